#pragma once

#include "app/janela.h"

namespace valorim {

// Editor de tabelas (por ora só o que o escolhedor chama).
class Moeda3 : public Janela<Moeda3>
{
    Q_OBJECT

public:
    explicit Moeda3(Chave);

    void lePadrao();
    void carregaLista();
};

Moeda3 &moeda3();

} // namespace valorim
