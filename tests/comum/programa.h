#pragma once

#include "conversion/principal.h"
#include "comum/roteiro.h"

// O programa dos testes: a janela principal guardada como main() a guarda.

namespace valorim::teste {

// A janela principal, carregada no primeiro toque como na partida do
// programa; destroiJanelas() a destrói no fim de cada teste, e o próximo
// toque carrega outra.
inline JanelaPrincipal &principal()
{
    static auto *vaga = new Vaga<JanelaPrincipal>;
    return vaga->carrega();
}

} // namespace valorim::teste
