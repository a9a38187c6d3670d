/*
 * Writes numbers with the separators of the user's language and converts typed values to and from
 * the file's decimal-point form. The writers format the absolute value with a point, then
 * comSeparadores groups it and comSinal adds the sign last, so a minus never counts as a digit in
 * the grouping. The two file conversions rewrite the text itself, keeping the digits as typed.
 */
#include "tables/dinheiro.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Um número escrito com ponto decimal e sem sinal ("1015.00", "1.5e+20")
// passado para os separadores do idioma: a parte inteira agrupada de três em
// três, o expoente como está.
QString comSeparadores(QStringView texto, Separadores separadores)
{
    const qsizetype expoente = texto.indexOf(u'e');
    const QStringView mantissa = expoente < 0 ? texto : texto.left(expoente);
    const qsizetype ponto = mantissa.indexOf(u'.');
    const QStringView inteira = ponto < 0 ? mantissa : mantissa.left(ponto);
    QString escrito;
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        // A separator goes in when the digits still to write are a multiple of three: "1234567"
        // gets one at i = 1 and i = 4, giving 1.234.567. The i > 0 test keeps "123" from starting
        // with one.
        if (i > 0 && (inteira.size() - i) % 3 == 0)
            escrito += separadores.milhar;
        escrito += inteira[i];
    }
    if (ponto >= 0)
        escrito += separadores.decimal + mantissa.mid(ponto + 1);
    if (expoente >= 0)
        escrito += texto.mid(expoente);
    return escrito;
}

// O sinal só quando algum algarismo escrito não é zero.
QString comSinal(double valor, const QString &escrito)
{
    // Judges the text after rounding, not the value, so it must run once the digits are final.
    const bool zero = std::none_of(escrito.cbegin(), escrito.cend(),
                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    return valor < 0 && !zero ? u'-' + escrito : escrito;
}

} // namespace

QString escreveComCasas(double valor, int casas, Separadores separadores)
{
    if (!std::isfinite(valor))
        return {};
    // O QString::number escreve sempre com ponto e arredonda o número que o
    // double guarda: 808,0249999 dá 808,02.
    const QString texto = QString::number(std::abs(valor), 'f', casas);
    return comSinal(valor, comSeparadores(texto, separadores));
}

QString escreveComAlgarismos(double valor, int algarismos, Separadores separadores)
{
    if (!std::isfinite(valor))
        return {};
    char buffer[64];
    // to_chars writes no terminator, so the length comes from fim.ptr. It also ignores the C
    // locale, so the point comSeparadores looks for is there. With three digits, 1234 gives
    // "1.23e+03".
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, std::abs(valor),
                                   std::chars_format::general, algarismos);
    const QString texto = QString::fromLatin1(buffer, fim.ptr - buffer);
    return comSinal(valor, comSeparadores(texto, separadores));
}

QString escreveDinheiro(double valor, QStringView simbolo, Separadores separadores)
{
    const QString numero = escreveComCasas(valor, 2, separadores);
    if (simbolo.isEmpty() || numero.isEmpty())
        return numero;
    // Moves the minus in front of the symbol.
    if (numero.startsWith(u'-'))
        return u'-' + simbolo + u' ' + QStringView(numero).mid(1);
    return simbolo + u' ' + numero;
}

QString valorNaFormaDoArquivo(const QString &digitado, Separadores separadores)
{
    // Without this check, the loop below would turn a misgrouped "1.00,0" into a plausible
    // "100.0".
    if (!leValorNoIdioma(digitado, separadores))
        return digitado;
    QString canonico;
    for (const QChar c : digitado.trimmed()) {
        if (c == separadores.milhar)
            continue;
        canonico += c == separadores.decimal ? u'.' : c;
    }
    return canonico;
}

QString valorNaFormaDoIdioma(const QString &doArquivo, Separadores separadores)
{
    // A lone point counts as decimal, whatever the language: "1000.50" matches, and so does
    // "1.000", which becomes "1,000" in Portuguese, meaning one. "1.000,50" does not match and
    // stays as it is.
    static const QRegularExpression canonico(u"^[+-]?[0-9]+(\\.[0-9]+)?$"_s);
    if (!canonico.match(doArquivo).hasMatch())
        return doArquivo;
    QString noIdioma = doArquivo;
    // The match allows one point at most, so only the decimal one is replaced.
    noIdioma.replace(u'.', separadores.decimal);
    return noIdioma;
}

} // namespace valorim
