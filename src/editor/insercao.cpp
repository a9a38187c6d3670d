/*
 * Works out the month and year of a line to be added after the last line of a table or before its
 * first. Each function reads the neighbouring line's fields, moves one month and, across a year's
 * end, lets mudaAno change the year: after 12 of 1999 comes 01 of 2000. A month that fits no case
 * leaves mes empty.
 */
#include "editor/insercao.h"

#include "app/textos.h"
#include "tables/linha.h"

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// "0" e o primeiro algarismo do número escrito pela regra de escrita (o
// caractere depois do branco): 8 dá "08".
QString zeroEAlgarismo(double valor)
{
    // Keeps a single digit, so the value must be below 10; both callers respect that.
    return u"0"_s + textoNumero(valor).mid(1, 1);
}

// O ano ao lado, sempre com quatro algarismos: 999 dá "0999".
MesIncluido mudaAno(MesIncluido mes, const QString &anoVizinho, int passo)
{
    const double ano = numero(anoVizinho) + passo;
    // After 12 of 9999 the year would be 10000: foraDosAnos is set, mes is already "01" and ano
    // still holds the neighbour's 9999.
    if (ano < 1 || ano >= 10000) {
        mes.foraDosAnos = true;
        return mes;
    }
    mes.ano = QString::number(qint64(ano)).rightJustified(4, u'0');
    return mes;
}

} // namespace

MesIncluido mesDepois(const QString &ultimaLinha)
{
    const auto [mesVizinho, anoVizinho, indice] = camposDaLinha(ultimaLinha);
    const double valor = numero(mesVizinho);
    MesIncluido novo{QString(), anoVizinho};
    if (valor < 9)
        novo.mes = zeroEAlgarismo(valor + 1);
    else if (mesVizinho == u"09")
        novo.mes = u"10"_s;
    else if (mesVizinho == u"10")
        novo.mes = u"11"_s;
    else if (mesVizinho == u"11")
        novo.mes = u"12"_s;
    else if (mesVizinho == u"12") {
        novo.mes = u"01"_s;
        return mudaAno(novo, anoVizinho, +1);
    }
    return novo;
}

MesIncluido mesAntes(const QString &primeiraLinha)
{
    const auto [mesVizinho, anoVizinho, indice] = camposDaLinha(primeiraLinha);
    const double valor = numero(mesVizinho);
    MesIncluido novo{QString(), anoVizinho};
    // Covers "02" to "10", so 10 gives "09"; 11 and 12 are matched as text below because their
    // results have two digits.
    if (valor > 1 && valor < 11)
        novo.mes = zeroEAlgarismo(valor - 1);
    else if (mesVizinho == u"01") {
        novo.mes = u"12"_s;
        return mudaAno(novo, anoVizinho, -1);
    } else if (mesVizinho == u"12")
        novo.mes = u"11"_s;
    else if (mesVizinho == u"11")
        novo.mes = u"10"_s;
    return novo;
}

} // namespace valorim
