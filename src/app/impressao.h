#pragma once

#include <QString>

#include <functional>

class QPrinter;

namespace valorim {

// O que se imprime: desenha as páginas na impressora dada (a da prévia ou a
// de verdade), já com o papel A4 em pé e as margens de 15 mm.
using Desenho = std::function<void(QPrinter *impressora)>;

// A prévia de impressão do Qt, modal, com o botão que abre o diálogo da
// impressora; "titulo" é o da janela da prévia.
void previaDeImpressao(const QString &titulo, const Desenho &desenha);

// Ponto de troca para os testes: uma função vazia volta à prévia de verdade.
using FuncaoPrevia = std::function<void(const QString &titulo, const Desenho &desenha)>;
void definePreviaDeImpressao(FuncaoPrevia funcao);

} // namespace valorim
