#pragma once

#include "tables/mes.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A conta do programa: um valor de um mês levado a outro pela tabela,
// valor ÷ índice do mês inicial × índice do mês final, na ordem da janela
// principal. A janela principal e a memória de cálculo fazem esta mesma conta.

namespace valorim {

// O índice do mês como a tabela o traz: o texto depois da segunda barra da
// linha que começa pelo mês. Vazio (nullopt) quando o mês não tem linha ou
// não é um mês.
std::optional<QByteArray> indiceDoMes(const QByteArray &tabela, Mes mes);

// O que impede a conta, na ordem em que converte confere: primeiro o mês
// inicial, depois o final, por fim o resultado.
enum class RecusaDaConversao {
    nenhuma,
    mesAusente, // o mês não tem linha na tabela
    indiceVazio, // a linha não tem nada depois da segunda barra
    indiceIlegivel, // o índice não começa por número, ou não cabe num double
    indiceZero,
    resultadoInfinito, // o valor atualizado não cabe num double
};

// Qual dos dois meses a recusa aponta.
enum class PontaDaConversao { inicial, final };

struct Conversao
{
    RecusaDaConversao recusa = RecusaDaConversao::nenhuma;
    PontaDaConversao ponta = PontaDaConversao::inicial;
    // Os índices como a tabela os escreve e como a regra de leitura os lê;
    // preenchidos sempre que o mês tem linha, mesmo numa conta recusada.
    QByteArray indiceInicial;
    QByteArray indiceFinal;
    double fatorInicial = 0;
    double fatorFinal = 0;
    // Só numa conta aceita: fator final ÷ fator inicial, e
    // valor ÷ fator inicial × fator final, sem arredondar.
    double fatorAcumulado = 0;
    double resultado = 0;
    // A frase da recusa para o usuário; vazia numa conta aceita.
    QString mensagem;

    bool aceita() const { return recusa == RecusaDaConversao::nenhuma; }
};

// Faz a conta com os índices lidos de novo da tabela. Um mês que não é mês
// (Mes{}) conta como ausente da tabela.
Conversao converte(const QByteArray &tabela, Mes inicial, Mes final, double valor);

// A frase de cada recusa, a mesma na janela principal e na memória: para um
// mês ausente, as da janela principal ("Não há este mês/ano inicial na
// tabela!", "Não há este mês/ano destino na tabela!"); para um índice que
// não serve, a frase nomeia o mês ("O índice de 03/1990 na tabela é zero:
// não é possível atualizar por ele.").
QString mensagemDaConversao(RecusaDaConversao recusa, PontaDaConversao ponta, Mes mes);

// A variação em por cento de um fator acumulado: 1,5 é +50 %.
inline double variacaoPercentual(double fatorAcumulado)
{
    return (fatorAcumulado - 1) * 100;
}

} // namespace valorim
