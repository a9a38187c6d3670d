#pragma once

#include <QRect>

namespace valorim {

// Posições e tamanhos das janelas são dados em twips: 15 por pixel lógico.
constexpr int twips(int valor)
{
    return (valor + 7) / 15;
}

constexpr QRect twips(int esquerda, int topo, int largura, int altura)
{
    return {twips(esquerda), twips(topo), twips(largura), twips(altura)};
}

} // namespace valorim
