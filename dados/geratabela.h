#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Monta uma tabela de índices (*.tbl) a partir das variações mensais que o
// IBGE publica, em aritmética decimal exata: nenhuma conta passa por ponto
// flutuante, e a mesma entrada dá sempre os mesmos bytes.
namespace valorim::oficiais {

// Uma entrada que não segue o formato; o texto diz a linha e o motivo.
class ErroEntrada : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Mês de base, cujo índice vale exatamente 100.
inline constexpr int anoBase = 1993;
inline constexpr int mesBase = 12;

// Algarismos significativos de cada índice.
inline constexpr int algarismos = 15;

// csv: uma linha de cabeçalho "mes;variacao_percentual" e depois uma linha
// por mês, "AAAA-MM;v", em ordem e sem falhas, com v em por cento e duas
// casas decimais. A tabela começa no mês anterior à primeira variação;
// cada mês vale o anterior vezes (1 + v/100), e tudo é escalado para que o
// mês de base valha 100. Cada valor sai com até 15 algarismos
// significativos, arredondado ao par mais próximo (ABNT NBR 5891), sem
// zeros à direita, e cada linha termina em CR LF.
std::string geraTabela(std::string_view csv);

} // namespace valorim::oficiais
