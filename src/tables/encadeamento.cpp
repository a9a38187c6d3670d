/*
 * Turns a monthly series into chained levels and uses them to carry an amount from one month to
 * another. Niveis builds one exact level per month, mesDoNivel chooses which month's level a
 * convention calls for, and peso combines that level with the month's currency. valorDaLinha then
 * divides by a reference weight, the point where rounding happens.
 */
#include "tables/encadeamento.h"

#include "tables/eras.h"

namespace valorim::encadeamento {

namespace {

[[noreturn]] void recusa(std::size_t linha, const std::string &motivo)
{
    throw serie::ErroSerie("linha " + std::to_string(linha) + ": " + motivo);
}

const eras::Moeda &moedaDe(Mes mes)
{
    // Todo mês inteiro de 1 a 12 tem moeda no calendário.
    return *eras::moedaEm(mes.mes, mes.ano);
}

} // namespace

// The series must be non-empty and run month by month without gaps, because em and linhaDe use the
// distance from m_primeiro as an index.
Niveis::Niveis(const serie::Serie &serie, serie::Tipo tipo)
{
    const Decimal cem(100);
    const auto &pontos = serie.pontos;
    if (tipo == serie::Tipo::variacao) {
        m_primeiro = pontos.front().mes.anterior();
        niveis.push_back(Decimal(1));
        // The starting level of 1 belongs to the month before the first point and has no source
        // line, hence 0.
        linhas.push_back(0);
        for (const serie::Ponto &ponto : pontos) {
            // Variations of 0.5 and then -2 give factors 100.5 and 98, and levels 1.005 and
            // 0.9849.
            const Decimal fator = cem + ponto.valor;
            if (fator.negativo() || fator.zero())
                recusa(ponto.linha, "uma queda de 100 % ou mais não forma índice");
            // nível × (100 + v) ÷ 100, exato: a divisão por 100 fica na escala.
            niveis.push_back(niveis.back() * fator * Decimal::unidadeDaCasa(2));
            linhas.push_back(ponto.linha);
        }
    } else {
        m_primeiro = pontos.front().mes;
        for (const serie::Ponto &ponto : pontos) {
            if (ponto.valor.negativo() || ponto.valor.zero())
                recusa(ponto.linha, "um número-índice deve ser maior que zero");
            niveis.push_back(ponto.valor);
            linhas.push_back(ponto.linha);
        }
    }
    m_ultimo = pontos.back().mes;
}

const Decimal *Niveis::em(Mes mes) const
{
    if (mes < m_primeiro || mes > m_ultimo)
        return nullptr;
    return &niveis[std::size_t(mes.numero() - m_primeiro.numero())];
}

std::size_t Niveis::linhaDe(Mes mes) const
{
    if (mes < m_primeiro || mes > m_ultimo)
        return 0;
    return linhas[std::size_t(mes.numero() - m_primeiro.numero())];
}

Mes mesDoNivel(Mes mes, Convencao convencao)
{
    if (convencao == Convencao::indiceDoMes)
        return mes;
    if (moedaDe(mes).fatorDeJulhoDe1994)
        return Mes{1994, 6};
    return mes.anterior();
}

std::optional<Decimal> peso(const Niveis &niveis, Mes mes, Convencao convencao)
{
    const Decimal *nivel = niveis.em(mesDoNivel(mes, convencao));
    if (!nivel)
        return std::nullopt;
    if (convencao == Convencao::indiceDoMes)
        return *nivel;
    // The dereference relies on unidadesPorReal being plain decimal text with "." as separator.
    return *nivel * *Decimal::le(moedaDe(mes).unidadesPorReal);
}

std::string valorDaLinha(const Decimal &inicio, const Decimal &pesoDaLinha,
                         const Decimal &referencia)
{
    // The product is exact, so the result is rounded once; a zero referencia makes divide throw.
    return decimal::divide(inicio * pesoDaLinha, referencia);
}

} // namespace valorim::encadeamento
