// serie::le e importacao::preparaImportacao: qualquer arquivo é lido ou
// recusado com ErroSerie, nunca com outra exceção nem com queda; a série
// lida tem os meses um a um, dentro dos limites; a mensagem de uma recusa é
// curta (o que vem do arquivo entra cortado); o que a leitura recusa a
// importação recusa, sem linha nova; as linhas novas continuam a tabela mês
// a mês, cada uma com um número positivo.

#include "comum.h"
#include "tables/importacao.h"
#include "tables/linha.h"
#include "tables/serie.h"

#include <optional>
#include <string_view>

using namespace valorim;

namespace {

// Uma tabela curta que termina em 01/2024.
const QList<QByteArray> tabela{"12/2023/100", "01/2024/100.56"};

void confereImportacao(const QByteArray &arquivo, bool lida, std::optional<serie::Tipo> tipo,
                       importacao::Convencao convencao)
{
    const importacao::Previa previa =
        importacao::preparaImportacao(arquivo, tabela, tipo, convencao);
    if (!previa.ok()) {
        EXIGE(previa.linhasNovas.isEmpty());
        EXIGE(previa.erro.size() < 600);
        return;
    }
    EXIGE(lida);
    EXIGE(!previa.linhasNovas.isEmpty());
    EXIGE(!tipo || previa.tipo == *tipo);
    serie::Mes esperado{2024, 2};
    for (const QByteArray &linha : previa.linhasNovas) {
        const std::optional<Mes> mes = mesDaLinha(linha);
        EXIGE(mes && *mes == esperado);
        const std::optional<decimal::Decimal> valor =
            decimal::Decimal::le(camposDaLinha(linha).indice.toStdString());
        EXIGE(valor && !valor->negativo() && !valor->zero());
        esperado = esperado.seguinte();
    }
    EXIGE(!previa.resumo().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string_view bytes(reinterpret_cast<const char *>(dados), tamanho);
    std::optional<serie::Serie> lida;
    try {
        lida = serie::le(bytes);
    } catch (const serie::ErroSerie &erro) {
        const std::string_view mensagem = erro.what();
        EXIGE(!mensagem.empty());
        EXIGE(mensagem.size() < 400);
    }
    if (lida) {
        const std::vector<serie::Ponto> &pontos = lida->pontos;
        EXIGE(!pontos.empty() && pontos.size() <= serie::mesesMaximos);
        for (std::size_t i = 0; i < pontos.size(); ++i) {
            EXIGE(pontos[i].mes.mes >= 1 && pontos[i].mes.mes <= 12);
            EXIGE(pontos[i].linha >= 1);
            if (i > 0) {
                EXIGE(pontos[i].mes == pontos[i - 1].mes.seguinte());
                EXIGE(pontos[i].linha >= pontos[i - 1].linha);
            }
        }
        EXIGE(lida->tipo == serie::Tipo::variacao || lida->tipo == serie::Tipo::numeroIndice);
    }

    const QByteArray arquivo = fuzz::bytes(dados, tamanho);
    confereImportacao(arquivo, lida.has_value(), std::nullopt, importacao::Convencao::fatorDoMes);
    confereImportacao(arquivo, lida.has_value(),
                      lida && lida->tipo == serie::Tipo::variacao ? serie::Tipo::numeroIndice
                                                                  : serie::Tipo::variacao,
                      importacao::Convencao::indiceDoMes);
    return 0;
}
