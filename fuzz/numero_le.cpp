// leNumero: a parte inicial que forma um número com "." decimal, brancos
// ignorados em qualquer lugar, sinal opcional; sem número, 0.

#include "comum.h"
#include "tables/numeros.h"

#include <cmath>

using namespace valorim;

namespace {

bool branco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool mesmo(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QString texto = fuzz::utf16(dados, tamanho);
    const double valor = leNumero(texto);
    EXIGE(!std::isnan(valor));

    // Os brancos não contam, estejam onde estiverem.
    QString semBrancos = texto;
    semBrancos.removeIf(branco);
    EXIGE(mesmo(leNumero(semBrancos), valor));

    // O primeiro caractere que não forma número encerra a leitura: o que vem
    // depois dele não muda nada.
    EXIGE(mesmo(leNumero(texto + u'x' + texto), valor));

    // Um sinal na frente de um número sem sinal: "-" troca o sinal, "+" não.
    if (!semBrancos.isEmpty() && (semBrancos[0].isDigit() || semBrancos[0] == u'.')
        && semBrancos[0].unicode() < 128) {
        EXIGE(leNumero(u'-' + texto) == -valor);
        EXIGE(leNumero(u'+' + texto) == valor);
    }

    // Os bytes de 8 bits valem como os caracteres Latin-1 que representam.
    const QByteArray latin1 = fuzz::bytes(dados, tamanho);
    EXIGE(mesmo(leNumero(latin1), leNumero(QString::fromLatin1(latin1))));

    // Até 15 algarismos seguidos são lidos exatos.
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9' && digitos.size() < 15)
            digitos += c;
    if (!digitos.isEmpty())
        EXIGE(leNumero(digitos) == double(digitos.toLongLong()));
    return 0;
}
