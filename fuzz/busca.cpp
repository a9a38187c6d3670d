// buscaIndice nos dois modos. A entrada: um byte do modo e dos tamanhos do
// mês (de 0 a 3, quase sempre 2) e do ano (de 0 a 7, quase sempre 4), os bytes
// do mês e do ano, e o texto da tabela.

#include "comum.h"
#include "tables/tabela.h"

using namespace valorim;
using valorim::fuzz::numeroDoErro;

namespace {

bool fimDeLinha(char c)
{
    return c == '\r' || c == '\n';
}

// A referência do modo chaveDeLinha: linha por linha, do jeito mais simples.
std::optional<QByteArray> porLinhas(const QByteArray &texto, const QByteArray &chave)
{
    qsizetype inicio = 0;
    while (inicio <= texto.size()) {
        qsizetype fim = inicio;
        while (fim < texto.size() && !fimDeLinha(texto[fim]))
            ++fim;
        const QByteArray linha = texto.mid(inicio, fim - inicio);
        if (linha.startsWith(chave + '/'))
            return linha.mid(chave.size() + 1);
        if (fim == texto.size())
            break;
        inicio = fim + 1;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    const bool deLinha = dados[0] & 1;
    const bool outrosTamanhos = (dados[0] & 0x80) != 0;
    const size_t tamanhoMes = outrosTamanhos ? (dados[0] >> 1) & 3 : 2;
    const size_t tamanhoAno = outrosTamanhos ? (dados[0] >> 3) & 7 : 4;
    if (tamanho < 1 + tamanhoMes + tamanhoAno)
        return 0;
    const QByteArray mes = fuzz::bytes(dados + 1, tamanhoMes);
    const QByteArray ano = fuzz::bytes(dados + 1 + tamanhoMes, tamanhoAno);
    const size_t resto = 1 + tamanhoMes + tamanhoAno;
    const QByteArray texto = fuzz::bytes(dados + resto, tamanho - resto);
    const QByteArray chave = mes + '/' + ano;

    std::optional<QByteArray> valor;
    const int numero = numeroDoErro([&] {
        valor =
            buscaIndice(texto, mes, ano, deLinha ? Busca::chaveDeLinha : Busca::emQualquerLugar);
    });
    EXIGE(numero != codigo::arquivoNaoEncontrado);
    if (valor)
        EXIGE(!valor->contains('\r') && !valor->contains('\n'));

    if (deLinha) {
        // Só no começo de uma linha, seguida de "/"; nunca falha. Uma chave com
        // fim de linha dentro (que nenhuma caixa da janela deixa digitar) não
        // tem linha para começar: basta não falhar.
        EXIGE(numero == -1);
        if (!chave.contains('\r') && !chave.contains('\n'))
            EXIGE(valor == porLinhas(texto, chave));
        return 0;
    }

    // Em qualquer lugar: a primeira ocorrência; o valor começa no nono
    // caractere dela e vai até o fim da linha.
    const qsizetype p = texto.indexOf(chave);
    if (p < 0) {
        EXIGE(numero == -1 && !valor);
        return 0;
    }
    const QByteArray comeco = texto.mid(p, 8);
    // A linha (ou o texto) acaba antes do nono caractere: não há valor.
    if (comeco.size() < 8 || comeco.contains('\r') || comeco.contains('\n')) {
        EXIGE(numero == codigo::argumentoInvalido);
        return 0;
    }
    EXIGE(numero == -1 && valor);
    EXIGE(texto.mid(p + 8, valor->size()) == *valor);
    const qsizetype depois = p + 8 + valor->size();
    EXIGE(depois >= texto.size() || fimDeLinha(texto[depois]));
    return 0;
}
