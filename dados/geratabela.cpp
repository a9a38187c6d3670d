/*
 * Turns a monthly series into the text of a table: reads it, derives the levels, then writes one
 * row per month relative to the base month's level, throwing ErroEntrada when the series doesn't
 * reach a month it needs.
 */
#include "geratabela.h"

#include "tables/encadeamento.h"

namespace valorim::oficiais {

using decimal::Decimal;
using encadeamento::Convencao;

std::string geraTabela(std::string_view arquivo, serie::Mes base, std::optional<serie::Tipo> tipo)
{
    const serie::Serie serie = serie::le(arquivo);
    const encadeamento::Niveis niveis(serie, tipo.value_or(serie.tipo));
    const Decimal *nivelDaBase = niveis.em(base);
    if (!nivelDaBase)
        throw ErroEntrada("as variações não alcançam o mês de base, " + base.texto().toStdString());

    std::string tabela;
    const Decimal cem(100);
    // Rows run one month behind the levels, so levels from 12/1993 to 02/1994 give rows from
    // 01/1994 to 03/1994.
    for (serie::Mes mes = niveis.primeiro().seguinte(); mes <= niveis.ultimo().seguinte();
         mes = mes.seguinte()) {
        const std::optional<Decimal> peso = encadeamento::peso(niveis, mes, Convencao::fatorDoMes);
        if (!peso)
            throw ErroEntrada(
                "a série acaba em " + niveis.ultimo().texto().toStdString() + ", e a linha de "
                + mes.texto().toStdString() + ", em URVs, leva o fator de 07/1994: falta até "
                + encadeamento::mesDoNivel(mes, Convencao::fatorDoMes).texto().toStdString());
        tabela += mes.texto().toStdString() + '/'
                  + encadeamento::valorDaLinha(cem, *peso, *nivelDaBase) + "\r\n";
    }
    return tabela;
}

} // namespace valorim::oficiais
