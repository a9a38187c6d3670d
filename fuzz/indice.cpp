// validaIndice: recusa o que não passa no teste numérico; do resto, as
// vírgulas viram pontos e mais de um ponto é recusado.

#include "comum.h"
#include "tables/validacao.h"

using namespace valorim;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    const Separadores s = dados[0] & 1 ? Separadores{u'.', u','} : Separadores{u',', u'.'};
    const QString texto = fuzz::utf16(dados + 1, tamanho - 1);
    const IndiceValidado v = validaIndice(texto, s);

    if (!eNumerico(texto, s)) {
        EXIGE(v.resultado == ResultadoIndice::naoNumerico && v.texto == texto);
        return 0;
    }
    EXIGE(v.resultado != ResultadoIndice::naoNumerico);
    EXIGE(v.texto == QString(texto).replace(u',', u'.'));
    EXIGE((v.resultado == ResultadoIndice::pontosDemais) == (v.texto.count(u'.') > 1));
    return 0;
}
