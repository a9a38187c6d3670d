#include "conversion/moeda.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

struct Regra
{
    bool (*vale)(double mes, double ano);
    const char16_t *nome;
};

// Ordem importa: a última regra que vale dá o nome. Só meses fracionários ou
// fora de 1 a 12 satisfazem duas regras do mesmo ano.
constexpr std::array<Regra, 21> regras{{
    {[](double, double a) { return a < 1967; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1967 && m == 1; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1967 && m > 1; }, u"CRUZEIROS NOVOS"},
    {[](double, double a) { return 1967 < a && a < 1970; }, u"CRUZEIROS NOVOS"},
    {[](double m, double a) { return a == 1970 && m < 5; }, u"CRUZEIROS NOVOS"},
    {[](double m, double a) { return a == 1970 && m > 4; }, u"CRUZEIROS"},
    {[](double, double a) { return 1970 < a && a < 1986; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1986 && m < 3; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1986 && m > 2; }, u"CRUZADOS"},
    {[](double, double a) { return 1986 < a && a < 1989; }, u"CRUZADOS"},
    {[](double m, double a) { return a == 1989 && m == 1; }, u"CRUZADOS"},
    {[](double m, double a) { return a == 1989 && m > 1; }, u"CRUZADOS NOVOS"},
    {[](double m, double a) { return a == 1990 && m < 4; }, u"CRUZADOS NOVOS"},
    {[](double m, double a) { return a == 1990 && m > 3; }, u"CRUZEIROS"},
    {[](double, double a) { return 1990 < a && a < 1993; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1993 && m < 8; }, u"CRUZEIROS"},
    {[](double m, double a) { return a == 1993 && m > 7; }, u"CRUZEIROS REAIS"},
    {[](double m, double a) { return a == 1994 && m < 5; }, u"CRUZEIROS REAIS"},
    {[](double m, double a) { return a == 1994 && 4 < m && m < 7; }, u"URVs"},
    {[](double m, double a) { return a == 1994 && m > 6; }, u"REAIS"},
    {[](double, double a) { return a > 1994; }, u"REAIS"},
}};

} // namespace

QString nomeMoeda(double mes, double ano)
{
    const char16_t *nome = u"";
    for (const Regra &regra : regras)
        if (regra.vale(mes, ano))
            nome = regra.nome;
    return QString::fromUtf16(nome);
}

} // namespace valorim
