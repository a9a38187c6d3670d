/*
 * Sets up a fixed-border window behind one shared instance; lePadrao and carregaLista have empty
 * bodies.
 */
#include "editor/moeda3.h"

using namespace Qt::Literals::StringLiterals;

namespace valorim {

Moeda3 &moeda3()
{
    return Moeda3::instancia();
}

Moeda3::Moeda3(Chave)
{
    vesteJanela(this, u"Moeda3"_s, u"Valorim"_s, Borda::fixa, twips(2000, 2000, 6000, 4000));
}

void Moeda3::lePadrao() {}

void Moeda3::carregaLista() {}

} // namespace valorim
