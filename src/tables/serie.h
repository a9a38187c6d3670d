#pragma once

#include "tables/decimal.h"
#include "tables/mes.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Séries mensais oficiais como o IBGE, o Banco Central e o próprio Valorim as
// publicam, lidas de um arquivo baixado, reconhecido pelo conteúdo e não pelo
// nome. Só C++, sem janela: usado pelo gerador de dados/ e pela importação do
// editor (importacao.h).
namespace valorim::serie {

enum class Forma {
    sgsCsv, // SGS do Banco Central, CSV: data;valor, dd/mm/aaaa, vírgula decimal
    sgsJson, // SGS do Banco Central, JSON: [{"data":"dd/mm/aaaa","valor":"0.42"}, …]
    sidraJson, // API do SIDRA (IBGE): o primeiro objeto nomeia os campos
    csvDoProjeto // mes;variacao_percentual, AAAA-MM;v (como em dados/)
};

enum class Tipo {
    variacao, // variação do mês em por cento (0.42 é 0,42 %)
    numeroIndice // nível de preços no fim do mês
};

// O nome da forma como a prévia mostra ("SGS do Banco Central (CSV)").
const char *nomeDaForma(Forma forma);
const char *nomeDoTipo(Tipo tipo);

using Mes = valorim::Mes;

struct Ponto
{
    Mes mes;
    decimal::Decimal valor;
    std::size_t linha = 0; // linha do arquivo, contada de 1
    std::string data; // o mês como o arquivo o escreve ("2024-01", "01/01/2024")
};

struct Serie
{
    Forma forma = Forma::csvDoProjeto;
    // Palpite tirado do arquivo (o cabeçalho do SIDRA, a forma do projeto) ou,
    // sem indicação, dos próprios valores.
    Tipo tipo = Tipo::variacao;
    // Um mês por ponto, em ordem, sem falhas nem repetições; ao menos um.
    std::vector<Ponto> pontos;
};

// Uma entrada recusada; o texto, em português (UTF-8), diz a linha e o motivo.
class ErroSerie : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Nenhum arquivo destas formas chega perto disto (a série inteira do SIDRA,
// com todos os campos, tem menos de 1 MiB).
inline constexpr std::size_t tamanhoMaximo = 4 * 1024 * 1024;

// Nenhuma série oficial tem um valor com mais de uns 20 algarismos, nem chega
// a mil meses (o IGP-DI vem de 1944). Os limites, folgados, seguram o custo
// da conta exata, que cresce com os algarismos de cada valor e com o
// quadrado dos meses.
inline constexpr int algarismosMaximos = 30; // sem os zeros à esquerda
inline constexpr std::size_t mesesMaximos = 12 * 300; // três séculos

// Lê os bytes de um arquivo numa das formas acima, ou recusa com ErroSerie:
// arquivo vazio ou grande demais, forma desconhecida, JSON mal formado, mês
// inválido, repetido, fora de ordem ou que falta no meio, valor que não é
// número, valor com algarismos demais, série com meses demais. Um BOM do
// UTF-8 no começo e linhas terminadas em CR LF são aceitos.
Serie le(std::string_view bytes);

// O palpite pelos valores: qualquer valor <= 0 é variação; um valor acima de
// 100 é número-índice (nenhuma destas séries teve um mês de mais de 100 %);
// fora isso, número-índice quando a série tem ao menos três valores e quase
// nunca cai (nove em cada dez passos sobem ou ficam, nenhum mais que dobra).
Tipo palpite(const std::vector<Ponto> &pontos);

} // namespace valorim::serie
