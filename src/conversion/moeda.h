#pragma once

#include <QString>

namespace valorim {

// Nome da moeda em vigor no mês e ano dados, pelo calendário das moedas
// brasileiras; vazio quando nenhuma regra vale (mês 0 em 1967, por exemplo).
QString nomeMoeda(double mes, double ano);

} // namespace valorim
