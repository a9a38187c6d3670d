#pragma once

#include "tables/numeros.h"

#include <QString>

namespace valorim {

enum class ResultadoNome { aceito, vazio, caractereProibido };

// Nome de uma tabela ou pasta nova: vazio, ou com um dos caracteres
// . " / \ : * ? < > |, é recusado; todo o resto é aceito como está.
ResultadoNome validaNome(const QString &nome);

enum class ResultadoIndice { aceito, naoNumerico, pontosDemais };

struct IndiceValidado
{
    ResultadoIndice resultado;
    QString texto; // com as vírgulas trocadas por pontos (o digitado, se não numérico)
};

// Valor de índice digitado: precisa passar no teste numérico; as vírgulas
// viram pontos e mais de um ponto é recusado.
IndiceValidado validaIndice(const QString &texto, Separadores separadores);

} // namespace valorim
