#include "conversion/moeda.h"

#include "tables/eras.h"

namespace valorim {

QString nomeMoeda(double mes, double ano)
{
    const eras::Moeda *moeda = eras::moedaEm(mes, ano);
    return moeda ? QString::fromUtf16(moeda->nome) : QString();
}

} // namespace valorim
