/*
 * Looks up the currency in force in a month and writes a conversion result as one line of text.
 * Each number goes through escreve, which returns the digits and the sign apart, so the caller
 * decides where the sign goes.
 */
#include "conversion/moeda.h"

#include "tables/eras.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

QString nomeMoeda(double mes, double ano)
{
    const eras::Moeda *moeda = eras::moedaEm(mes, ano);
    return moeda ? QString::fromUtf16(moeda->nome) : QString();
}

namespace {

// Um número escrito com as casas dadas, os separadores do idioma e os
// milhares agrupados de três em três, sem o sinal; zero quando o arredondado
// é zero (-0,001 não ganha sinal).
struct Escrito
{
    QString texto;
    bool negativo;
    bool zero;
};

Escrito escreve(double valor, int casas, Separadores separadores)
{
    const QString texto = QString::number(std::abs(valor), 'f', casas);
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteira = ponto < 0 ? texto : texto.left(ponto);
    QString agrupada;
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        // A separator goes in when the digits still to copy are a multiple of three: 8635 gets one
        // at i = 1, giving 8.635.
        if (i > 0 && (inteira.size() - i) % 3 == 0)
            agrupada += separadores.milhar;
        agrupada += inteira[i];
    }
    if (ponto >= 0)
        agrupada += separadores.decimal + texto.mid(ponto + 1);
    // Tested on the rounded text, not on valor, so the sign always agrees with the digits shown.
    const bool zero =
        std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    return {agrupada, valor < 0 && !zero, zero};
}

} // namespace

QString resultadoPorExtenso(double valor, double fator, double mesDestino, double anoDestino,
                            Separadores separadores)
{
    const Escrito dinheiro = escreve(valor, 2, separadores);
    QString texto = dinheiro.texto;
    if (const eras::Moeda *moeda = eras::moedaEm(mesDestino, anoDestino))
        texto = QString::fromUtf16(moeda->simbolo) + u' ' + texto;
    // Prepended after the symbol, so a negative amount reads "-R$ 1,00".
    if (dinheiro.negativo)
        texto.prepend(u'-');
    const double variacao = (fator - 1) * 100;
    // A finite but huge factor can still overflow when multiplied by 100, hence both tests.
    if (!std::isfinite(fator) || !std::isfinite(variacao))
        return texto;
    const Escrito acumulado = escreve(fator, 7, separadores);
    const Escrito porcento = escreve(variacao, 2, separadores);
    // A factor of 1.00001 is a 0.001 % change, shown as 0,00 without a sign.
    const QString sinal = porcento.negativo ? u"-"_s : porcento.zero ? QString() : u"+"_s;
    return texto + u" · fator "_s + (acumulado.negativo ? u"-"_s : QString()) + acumulado.texto
           + u" · "_s + sinal + porcento.texto + u" %"_s;
}

} // namespace valorim
