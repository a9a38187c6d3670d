#pragma once

#include "tables/serie.h"

#include <optional>
#include <string>
#include <string_view>

// Monta uma tabela oficial (*.tbl) a partir de uma série mensal publicada, em
// aritmética decimal exata (tables/decimal.h): nenhuma conta passa por ponto
// flutuante, e a mesma entrada dá sempre os mesmos bytes.
namespace valorim::oficiais {

// Uma entrada recusada; o texto diz a linha e o motivo.
using ErroEntrada = serie::ErroSerie;

// Mês de base do IBGE: o índice do fim de dezembro de 1993 vale 100.
inline constexpr serie::Mes baseDoIbge{1993, 12};
// Mês de base da FGV (IGP-M, IGP-DI): agosto de 1994.
inline constexpr serie::Mes baseDaFgv{1994, 8};

// arquivo: a série em qualquer forma que serie::le reconhece (o CSV
// mes;variacao_percentual de dados/, o SGS em CSV ou JSON, o SIDRA em JSON),
// de variações ou de números-índice (tipo; sem ele, o palpite da leitura).
//
// A linha do mês m guarda o fator em vigor durante m, em reais: o
// número-índice do fim de m−1 (o do mês de base vale 100) vezes as unidades
// da moeda de m que formam um real, pelo calendário das moedas
// (tables/eras.h); nas URVs (05 e 06/1994), o fator de 07/1994. A primeira
// linha é o mês da primeira variação, a última o mês seguinte à última.
// Cada valor sai com até 15 algarismos significativos, arredondado ao par
// mais próximo (ABNT NBR 5891), sem zeros à direita nem expoente, e cada
// linha termina em CR LF.
std::string geraTabela(std::string_view arquivo, serie::Mes base = baseDoIbge,
                       std::optional<serie::Tipo> tipo = std::nullopt);

} // namespace valorim::oficiais
