// leFaixa: primeiro mês do começo do texto, último mês antes da última "/".

#include "comum.h"
#include "tables/tabela.h"

using namespace valorim;
using valorim::fuzz::numeroDoErro;

namespace {

bool igual(const FaixaTabela &a, const FaixaTabela &b)
{
    return a.primeiroMes == b.primeiroMes && a.primeiroAno == b.primeiroAno
           && a.ultimoMes == b.ultimoMes && a.ultimoAno == b.ultimoAno;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray texto = fuzz::bytes(dados, tamanho);
    const qsizetype l = texto.lastIndexOf('/');
    FaixaTabela faixa;
    const int numero = numeroDoErro([&] { faixa = leFaixa(texto); });

    // Sem "/" onde caiba o mês e o ano de uma linha, o texto não é tabela:
    // argumento inválido, nunca arquivo ausente.
    if (l < 7) {
        EXIGE(numero == codigo::argumentoInvalido);
        return 0;
    }
    EXIGE(numero == -1);
    EXIGE(faixa.primeiroMes == texto.left(2));
    EXIGE(faixa.primeiroAno == texto.mid(3, 4));
    EXIGE(faixa.ultimoMes.size() == 2 && faixa.ultimoAno.size() == 4);
    EXIGE(texto.mid(l - 7, 7) == faixa.ultimoMes + texto.mid(l - 5, 1) + faixa.ultimoAno);

    // O que vem depois da última "/", sem outra "/", não muda nada; nem o que
    // vem antes muda o último mês.
    const QByteArray semBarra = QByteArray(texto).replace('/', '-');
    FaixaTabela comSufixo;
    EXIGE(numeroDoErro([&] { comSufixo = leFaixa(texto + semBarra); }) == -1);
    EXIGE(igual(faixa, comSufixo));
    const FaixaTabela comPrefixo = leFaixa(semBarra + texto);
    EXIGE(comPrefixo.ultimoMes == faixa.ultimoMes && comPrefixo.ultimoAno == faixa.ultimoAno);
    return 0;
}
