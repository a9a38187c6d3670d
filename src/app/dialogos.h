#pragma once

#include <QString>

#include <functional>

class QWidget;

// Os diálogos de arquivo do sistema, com um substituto que os testes
// instalam, como o da caixa de mensagem (app/plataforma.h).

namespace valorim {

// Diálogo modal do sistema para escolher um arquivo existente a abrir, sobre
// a janela pai. Começa na última pasta escolhida nesta execução ou, na
// primeira vez, na pasta de downloads do usuário. Devolve o caminho
// completo, ou vazio quando o usuário desiste.
QString escolheArquivoParaAbrir(QWidget *pai, const QString &titulo, const QString &filtros);

// Ponto de troca para os testes: recebe o título e os filtros e devolve o
// caminho escolhido (vazio: o usuário desistiu). Uma função vazia volta ao
// diálogo real.
using FuncaoArquivoParaAbrir =
    std::function<QString(const QString &titulo, const QString &filtros)>;
void defineArquivoParaAbrir(FuncaoArquivoParaAbrir funcao);

} // namespace valorim
