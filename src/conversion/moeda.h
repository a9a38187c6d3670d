#pragma once

#include "tables/numeros.h"

#include <QString>

namespace valorim {

// Nome da moeda em vigor no mês e ano dados, pelo calendário das moedas
// brasileiras; vazio quando nenhuma regra vale (mês 0 em 1967, por exemplo).
QString nomeMoeda(double mes, double ano);

// O resultado de uma conversão como se lê dinheiro, com os separadores do
// idioma do usuário: o valor arredondado aos centavos, depois do símbolo da
// moeda em vigor no mês destino (nenhum quando nenhuma regra vale), o fator
// acumulado com 7 casas e a variação com 2, como
// "R$ 8.635,84 · fator 8,6358429 · +763,58 %". Um fator infinito ou
// indefinido fica de fora, com a variação.
QString resultadoPorExtenso(double valor, double fator, double mesDestino, double anoDestino,
                            Separadores separadores);

} // namespace valorim
