#pragma once

#include <QApplication>

namespace valorim {

// Fonte, idioma, ícone e nome comuns a todas as janelas.
void configuraAplicacao(QApplication &aplicacao);

} // namespace valorim
