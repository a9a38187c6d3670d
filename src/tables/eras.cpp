/*
 * Finds the currency in force in a given month and year by running the pair through a fixed table
 * of date rules. Each rule pairs a test with one of the constant currency records, which carry the
 * name, the symbol and the units that make one real. The lookup keeps no state, so calls may come
 * in any order.
 */
#include "tables/eras.h"

#include <array>

namespace valorim::eras {

namespace {

// Cada troca cortou três zeros, menos a de 1970 e a de 1990 (só o nome
// mudou) e a do real (2750 cruzeiros reais por real).
constexpr Moeda cruzeiro1942{u"CRUZEIROS", u"Cr$", "2750000000000000", false};
// The unit counts build backwards from the real: 2750, then times 1000 at each cut of three zeros,
// so 2750000, 2750000000 and 2750000000000 here.
constexpr Moeda cruzeiroNovo{u"CRUZEIROS NOVOS", u"NCr$", "2750000000000", false};
constexpr Moeda cruzeiro1970{u"CRUZEIROS", u"Cr$", "2750000000000", false};
constexpr Moeda cruzado{u"CRUZADOS", u"Cz$", "2750000000", false};
constexpr Moeda cruzadoNovo{u"CRUZADOS NOVOS", u"NCz$", "2750000", false};
constexpr Moeda cruzeiro1990{u"CRUZEIROS", u"Cr$", "2750000", false};
constexpr Moeda cruzeiroReal{u"CRUZEIROS REAIS", u"CR$", "2750", false};
// Already at par with the real, hence "1"; the flag marks that these months take the 07/1994
// factor.
constexpr Moeda urv{u"URVs", u"URV", "1", true};
constexpr Moeda real{u"REAIS", u"R$", "1", false};

struct Regra
{
    bool (*vale)(double mes, double ano);
    // Points to one of the constants above; neighbouring rules of one era share the same record.
    const Moeda *moeda;
};

// Ordem importa: a última regra que vale dá a moeda. Só meses fracionários ou
// fora de 1 a 12 satisfazem duas regras do mesmo ano.
constexpr std::array<Regra, 21> regras{{
    {[](double, double a) { return a < 1967; }, &cruzeiro1942},
    {[](double m, double a) { return a == 1967 && m == 1; }, &cruzeiro1942},
    {[](double m, double a) { return a == 1967 && m > 1; }, &cruzeiroNovo},
    {[](double, double a) { return 1967 < a && a < 1970; }, &cruzeiroNovo},
    {[](double m, double a) { return a == 1970 && m < 5; }, &cruzeiroNovo},
    {[](double m, double a) { return a == 1970 && m > 4; }, &cruzeiro1970},
    {[](double, double a) { return 1970 < a && a < 1986; }, &cruzeiro1970},
    {[](double m, double a) { return a == 1986 && m < 3; }, &cruzeiro1970},
    {[](double m, double a) { return a == 1986 && m > 2; }, &cruzado},
    {[](double, double a) { return 1986 < a && a < 1989; }, &cruzado},
    {[](double m, double a) { return a == 1989 && m == 1; }, &cruzado},
    {[](double m, double a) { return a == 1989 && m > 1; }, &cruzadoNovo},
    {[](double m, double a) { return a == 1990 && m < 4; }, &cruzadoNovo},
    {[](double m, double a) { return a == 1990 && m > 3; }, &cruzeiro1990},
    {[](double, double a) { return 1990 < a && a < 1993; }, &cruzeiro1990},
    {[](double m, double a) { return a == 1993 && m < 8; }, &cruzeiro1990},
    {[](double m, double a) { return a == 1993 && m > 7; }, &cruzeiroReal},
    {[](double m, double a) { return a == 1994 && m < 5; }, &cruzeiroReal},
    {[](double m, double a) { return a == 1994 && 4 < m && m < 7; }, &urv},
    {[](double m, double a) { return a == 1994 && m > 6; }, &real},
    {[](double, double a) { return a > 1994; }, &real},
}};

} // namespace

const Moeda *moedaEm(double mes, double ano)
{
    const Moeda *moeda = nullptr;
    // No early exit, since a later match must replace an earlier one: month 4.5 of 1970 passes
    // both m < 5 and m > 4 and ends as cruzeiro1970.
    for (const Regra &regra : regras)
        if (regra.vale(mes, ano))
            moeda = regra.moeda;
    // Still null if no rule held, as for month 0 of 1989 or a NaN; otherwise it points to static
    // data that the caller must not free.
    return moeda;
}

} // namespace valorim::eras
