// escreveNumero: até 15 algarismos significativos, "." decimal, sem 0 antes
// do ponto, branco na frente quando não é negativo; infinito e indefinido
// falham com estouro. E a volta pela leitura: o texto lido de novo e escrito
// de novo é o mesmo texto.

#include "comum.h"
#include "tables/numeros.h"

#include <charconv>
#include <cmath>
#include <cstring>

using namespace valorim;
using valorim::fuzz::numeroDoErro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < sizeof(double))
        return 0;
    double valor;
    std::memcpy(&valor, dados, sizeof valor);

    QByteArray texto;
    const int numero = numeroDoErro([&] { texto = escreveNumero(valor); });
    if (!std::isfinite(valor)) {
        EXIGE(numero == codigo::estouro);
        return 0;
    }
    EXIGE(numero == -1);
    EXIGE(texto.startsWith(valor < 0 ? '-' : ' '));
    EXIGE(escreveNumeroSemBranco(valor) == (valor < 0 ? texto : texto.mid(1)));
    const QByteArray corpo = texto.mid(1);
    EXIGE(!corpo.startsWith("0.") && !corpo.contains(',') && corpo.count('.') <= 1);
    EXIGE(corpo == "0" || !corpo.startsWith('0'));

    // Algarismos significativos: os da mantissa, sem os zeros da frente.
    const qsizetype e = corpo.indexOf('E');
    QByteArray mantissa = e < 0 ? corpo : corpo.left(e);
    mantissa.replace(".", "");
    while (mantissa.size() > 1 && mantissa.startsWith('0'))
        mantissa.remove(0, 1);
    EXIGE(mantissa.size() <= 15);

    // O texto, lido como o C lê, dá o valor arredondado a 15 algarismos; e
    // escrito de novo, o mesmo texto.
    const QByteArray semBranco = texto.startsWith(' ') ? corpo : texto;
    double relido = 0;
    const auto fim =
        std::from_chars(semBranco.constData(), semBranco.constData() + semBranco.size(), relido);
    EXIGE(fim.ptr == semBranco.constData() + semBranco.size());
    // Os maiores doubles arredondados a 15 algarismos passam do maior double
    // (1.79769313486232E+308): esse texto não volta a ser número.
    if (fim.ec == std::errc::result_out_of_range) {
        EXIGE(std::fabs(valor) > 1.797693134862315e308);
        return 0;
    }
    EXIGE(fim.ec == std::errc());
    EXIGE(std::fabs(relido - valor) <= std::fabs(valor) * 1e-14);
    EXIGE(escreveNumero(relido) == texto);

    // Sem expoente, a regra de leitura do programa lê o mesmo valor.
    if (e < 0)
        EXIGE(leNumero(texto) == relido);
    return 0;
}
