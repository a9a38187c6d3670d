/*
 * Converts a month between text and its two numbers. Every reading route ends in one template that
 * checks lengths and digits before any arithmetic; the routes differ only in the fewest month
 * digits they accept.
 */
#include "tables/mes.h"

#include "tables/numeros.h"

namespace valorim {

namespace {

int algarismo(char c)
{
    return c - '0';
}

int algarismo(QChar c)
{
    return c.unicode() - u'0';
}

// Os algarismos de um campo já conferido por soAlgarismos.
template <class Texto>
int valorDosAlgarismos(const Texto &texto)
{
    // Unchecked arithmetic: "1994" runs 1, 19, 199, 1994, and the caller's four-digit limit keeps
    // it within int.
    int valor = 0;
    for (const auto c : texto)
        valor = valor * 10 + algarismo(c);
    return valor;
}

template <class Texto>
std::optional<Mes> mesDosCampos(const Texto &mes, const Texto &ano, qsizetype menorMes)
{
    if (mes.size() < menorMes || mes.size() > 2 || ano.size() != 4 || !soAlgarismos(mes)
        || !soAlgarismos(ano))
        return std::nullopt;
    const int m = valorDosAlgarismos(mes);
    if (m < 1 || m > 12)
        return std::nullopt;
    return Mes{valorDosAlgarismos(ano), m};
}

} // namespace

QByteArray Mes::textoDoMes() const
{
    return textoMes(mes);
}

QByteArray Mes::textoDoAno() const
{
    // Pads but never cuts: year 94 gives "0094", while 12345 keeps its five digits.
    return QByteArray::number(ano).rightJustified(4, '0');
}

QByteArray Mes::texto() const
{
    QByteArray texto = textoDoMes();
    texto += '/';
    texto += textoDoAno();
    return texto;
}

std::optional<Mes> Mes::le(QStringView texto)
{
    const QStringView t = texto.trimmed();
    const qsizetype barra = t.indexOf(u'/');
    if (barra < 0)
        return std::nullopt;
    // Splitting at the first slash leaves "7/1994" as the year of "1/7/1994", which fails the
    // length test.
    return mesDosCampos(t.left(barra), t.mid(barra + 1), 1);
}

std::optional<Mes> Mes::dosCampos(QStringView mes, QStringView ano)
{
    return mesDosCampos(mes, ano, 2);
}

std::optional<Mes> Mes::dosCampos(QByteArrayView mes, QByteArrayView ano)
{
    return mesDosCampos(mes, ano, 2);
}

} // namespace valorim
