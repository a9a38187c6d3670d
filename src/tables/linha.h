#pragma once

#include "tables/mes.h"

#include <QtGlobal>

#include <optional>

// A disposição de uma linha da tabela, "MM/AAAA/índice": o mês nos
// caracteres 1 e 2, o ano de 4 a 7 e o índice do 9 em diante. Numa linha
// mais curta os campos ficam mais curtos, ou vazios. Vale para o texto de 8
// bits (QByteArray) e para o da lista do editor (QString).

namespace valorim {

namespace posicao {
inline constexpr qsizetype mes = 0;
inline constexpr qsizetype tamanhoMes = 2;
inline constexpr qsizetype ano = 3;
inline constexpr qsizetype tamanhoAno = 4;
inline constexpr qsizetype indice = 8;
// As barras entre os campos.
inline constexpr qsizetype barraDoMes = mes + tamanhoMes;
inline constexpr qsizetype barraDoAno = ano + tamanhoAno;
} // namespace posicao

template <class Texto>
struct CamposDaLinha
{
    Texto mes;
    Texto ano;
    Texto indice;
};

template <class Texto>
CamposDaLinha<Texto> camposDaLinha(const Texto &linha)
{
    return {linha.mid(posicao::mes, posicao::tamanhoMes),
            linha.mid(posicao::ano, posicao::tamanhoAno), linha.mid(posicao::indice)};
}

// O mês da linha, quando ela começa por "MM/AAAA/"; vazio numa linha que não
// tem essa forma.
template <class Texto>
std::optional<Mes> mesDaLinha(const Texto &linha)
{
    if (linha.size() < posicao::indice || linha[posicao::barraDoMes] != u'/'
        || linha[posicao::barraDoAno] != u'/')
        return std::nullopt;
    const CamposDaLinha<Texto> campos = camposDaLinha(linha);
    return Mes::dosCampos(campos.mes, campos.ano);
}

} // namespace valorim
