#pragma once

#include <QByteArray>
#include <QString>

namespace valorim {

// Lê o arquivo inteiro. Arquivo ou pasta inexistente: erro 53.
QByteArray leArquivo(const QString &caminho);

// Substitui o arquivo inteiro pelo conteúdo dado. O novo conteúdo é escrito ao
// lado e só toma o lugar do antigo quando está completo: se algo falha, o
// arquivo antigo fica como estava e não sobra arquivo temporário.
void gravaArquivo(const QString &caminho, const QByteArray &conteudo);

} // namespace valorim
