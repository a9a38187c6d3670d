/*
 * Checks typed names and index values, returning an enum outcome and, for values, the text with
 * commas turned into points.
 */
#include "tables/validacao.h"

namespace valorim {

ResultadoNome validaNome(const QString &nome)
{
    if (nome.isEmpty())
        return ResultadoNome::vazio;
    constexpr QStringView proibidos = u".\"/\\:*?<>|";
    for (const QChar c : nome)
        if (proibidos.contains(c))
            return ResultadoNome::caractereProibido;
    return ResultadoNome::aceito;
}

IndiceValidado validaIndice(const QString &texto, Separadores separadores)
{
    if (!eNumerico(texto, separadores))
        return {ResultadoIndice::naoNumerico, texto};
    QString normalizado = texto;
    // Once eNumerico accepts the text, 12,75 becomes 12.75, while 1.234,5 would become 1.234.5,
    // whose two points give pontosDemais.
    normalizado.replace(u',', u'.');
    const auto resultado =
        normalizado.count(u'.') > 1 ? ResultadoIndice::pontosDemais : ResultadoIndice::aceito;
    return {resultado, normalizado};
}

} // namespace valorim
