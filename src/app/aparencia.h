#pragma once

#include <QApplication>
#include <QIcon>

namespace valorim {

// Fonte, idioma, ícone e nome comuns a todas as janelas.
void configuraAplicacao(QApplication &aplicacao);

// O ícone do programa, desenhado do SVG na compilação em vários tamanhos.
QIcon iconeDoPrograma();

} // namespace valorim
