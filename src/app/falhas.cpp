/*
 * Builds one failure sentence from an action phrase and the reason for an error number.
 */
#include "app/falhas.h"

#include "tables/sistema.h"

using namespace Qt::Literals::StringLiterals;

namespace valorim {

QString mensagemDeFalha(const QString &oQue, int numero)
{
    return u"Não foi possível "_s + oQue + u": "_s + motivoDaFalha(numero) + u"."_s;
}

} // namespace valorim
