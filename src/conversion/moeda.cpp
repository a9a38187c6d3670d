/*
 * Turns a conversion's numbers into text for the user, taking the currency from the calendar for
 * the given month and year, which may have none.
 */
#include "conversion/moeda.h"

#include "tables/conversao.h"
#include "tables/dinheiro.h"
#include "tables/eras.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

QString nomeMoeda(double mes, double ano)
{
    const eras::Moeda *moeda = eras::moedaEm(mes, ano);
    return moeda ? QString::fromUtf16(moeda->nome) : QString();
}

QString resultadoPorExtenso(double valor, double fator, double mesDestino, double anoDestino,
                            Separadores separadores)
{
    const eras::Moeda *moeda = eras::moedaEm(mesDestino, anoDestino);
    const QString texto =
        escreveDinheiro(valor, moeda ? QStringView(moeda->simbolo) : QStringView(), separadores);
    const double variacao = variacaoPercentual(fator);
    // Without a finite factor and variation only the money text is returned, with no trailing
    // separator.
    if (!std::isfinite(fator) || !std::isfinite(variacao))
        return texto;
    // The sign is decided on the rounded text: a rise of 0.001 is written as "0,00", equals the
    // written zero and gets no "+".
    const QString porcento = escreveComCasas(variacao, 2, separadores);
    // A variação leva o sinal também quando sobe: "+763,58 %".
    const bool sobe = variacao > 0 && porcento != escreveComCasas(0, 2, separadores);
    return texto + u" · fator "_s + escreveComCasas(fator, 7, separadores) + u" · "_s
           + (sobe ? u"+"_s : QString()) + porcento + u" %"_s;
}

} // namespace valorim
