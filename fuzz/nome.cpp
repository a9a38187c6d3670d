// validaNome: vazio é recusado; um dos caracteres . " / \ : * ? < > | é
// recusado; todo o resto é aceito como está.

#include "comum.h"
#include "tables/validacao.h"

using namespace valorim;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QString nome = fuzz::utf16(dados, tamanho);
    const ResultadoNome r = validaNome(nome);
    if (nome.isEmpty()) {
        EXIGE(r == ResultadoNome::vazio);
        return 0;
    }
    bool proibido = false;
    for (const char16_t c : {u'.', u'"', u'/', u'\\', u':', u'*', u'?', u'<', u'>', u'|'})
        proibido = proibido || nome.contains(QChar(c));
    EXIGE(r == (proibido ? ResultadoNome::caractereProibido : ResultadoNome::aceito));
    // Juntar a um nome recusado nunca o torna aceito.
    if (r == ResultadoNome::caractereProibido)
        EXIGE(validaNome(nome + nome) == ResultadoNome::caractereProibido);
    return 0;
}
