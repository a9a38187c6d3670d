#pragma once

#include "tables/decimal.h"
#include "tables/serie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Como uma série mensal vira linhas de tabela, em aritmética decimal exata:
// a mesma conta forma as tabelas de dados/ e as linhas que o editor importa.
namespace valorim::encadeamento {

using decimal::Decimal;
using serie::Mes;

// O que a linha de um mês guarda.
enum class Convencao {
    // O fator em vigor durante o mês, em reais, como nas tabelas oficiais:
    // a linha de m é o nível do fim de m−1 vezes as unidades da moeda de m
    // que formam um real; nas URVs (05 e 06/1994), o fator de 07/1994. A
    // variação de m forma a linha de m+1.
    fatorDoMes,
    // O nível do fim do próprio mês, sem trocas de moeda: a variação de m
    // entra na linha de m (uma tabela de números-índice comum).
    indiceDoMes,
};

// Os níveis de preço exatos de uma série. De variações: o nível do mês
// anterior à primeira vale 1 e cada mês vale o anterior × (1 + v/100). De
// números-índice: o próprio índice. Recusa (serie::ErroSerie, nomeando a
// linha) uma queda de 100 % ou mais e um índice que não seja positivo.
class Niveis
{
public:
    Niveis(const serie::Serie &serie, serie::Tipo tipo);

    Mes primeiro() const { return m_primeiro; }
    Mes ultimo() const { return m_ultimo; }
    // O nível do fim do mês; vazio fora da série.
    const Decimal *em(Mes mes) const;
    // A linha do arquivo que dá o nível do mês (0 para o mês antes da
    // primeira variação, que não vem do arquivo).
    std::size_t linhaDe(Mes mes) const;

private:
    Mes m_primeiro;
    Mes m_ultimo;
    std::vector<Decimal> niveis;
    std::vector<std::size_t> linhas;
};

// O mês cujo nível a linha de m usa (m−1, ou 06/1994 nas URVs, na primeira
// convenção; o próprio m na segunda).
Mes mesDoNivel(Mes mes, Convencao convencao);

// O peso da linha de m: o nível do mesDoNivel vezes as unidades da moeda de
// m por real (1 na segunda convenção). Vazio quando a série não alcança.
std::optional<Decimal> peso(const Niveis &niveis, Mes mes, Convencao convencao);

// A linha de m dada outra, conhecida: inicio × peso(m) ÷ referencia, com 15
// algarismos significativos (decimal::divide). O gerador usa inicio 100 e o
// nível do mês de base; a importação, a última linha da tabela e o peso dela.
std::string valorDaLinha(const Decimal &inicio, const Decimal &pesoDaLinha,
                         const Decimal &referencia);

} // namespace valorim::encadeamento
