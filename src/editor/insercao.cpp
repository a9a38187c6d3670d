#include "editor/insercao.h"

#include "app/textos.h"
#include "tables/linha.h"
#include "tables/mes.h"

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

// O mês ao lado de uma linha bem formada, pela conta de meses.
MesIncluido incluido(Mes mes)
{
    if (mes.ano < 1 || mes.ano > 9999)
        return {QString(), QString(), true};
    return {QString::fromLatin1(mes.textoDoMes()), QString::fromLatin1(mes.textoDoAno())};
}

} // namespace

// Uma linha que não começa por "MM/AAAA" ainda dá um mês, pelas regras de
// texto do editor: "8/" vira "09", letras viram "01" no fim.
MesIncluido mesDepois(const QString &ultimaLinha)
{
    const auto [mesVizinho, anoVizinho, indice] = camposDaLinha(ultimaLinha);
    if (const std::optional<Mes> vizinho = Mes::dosCampos(mesVizinho, anoVizinho))
        return incluido(vizinho->seguinte());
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
    if (const std::optional<Mes> vizinho = Mes::dosCampos(mesVizinho, anoVizinho))
        return incluido(vizinho->anterior());
    const double valor = numero(mesVizinho);
    MesIncluido novo{QString(), anoVizinho};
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
