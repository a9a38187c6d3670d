#pragma once

// O calendário das moedas brasileiras: o nome de cada era, que a janela
// principal mostra ao lado do mês inicial, e quantas unidades dela formam um
// real, que as tabelas oficiais embutem. Só C++, sem janela.
namespace valorim::eras {

struct Moeda
{
    const char16_t *nome;
    // O símbolo com que se escreve um valor nela ("Cr$", "NCz$", "R$").
    const char16_t *simbolo;
    // Unidades desta moeda que formam um real, em decimal ("2750", "1").
    const char *unidadesPorReal;
    // As URVs viraram reais ao par em 1º de julho de 1994: o fator de um mês
    // em URVs é o de 07/1994.
    bool fatorDeJulhoDe1994;
};

// A moeda em vigor no mês e ano dados; nenhuma (nullptr) quando nenhuma
// regra vale (mês 0 em 1967, por exemplo). Mês e ano são os números das
// caixas, sem arredondar: um mês fracionário pode valer em duas regras
// vizinhas, e a última ganha.
const Moeda *moedaEm(double mes, double ano);

} // namespace valorim::eras
