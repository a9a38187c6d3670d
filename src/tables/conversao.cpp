/*
 * Reads the indices of two months from the table, moves a value from the first month to the
 * second, and words the refusal when that cannot be done. Both indices come through leIndice,
 * which searches with indiceDoMes and classifies what it finds. converte then reports the first
 * problem met: initial month, then final month, then result.
 */
#include "tables/conversao.h"

#include "tables/numeros.h"
#include "tables/tabela.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

struct IndiceLido
{
    RecusaDaConversao recusa;
    QByteArray texto;
    double fator = 0;
};

// The checks run in a fixed order because a text such as "abc" also reads as 0: testing for zero
// before legibility would report it as a zero index. The text and factor found go back even with a
// refusal, so converte can still show them.
IndiceLido leIndice(const QByteArray &tabela, Mes mes)
{
    const std::optional<QByteArray> texto = indiceDoMes(tabela, mes);
    if (!texto)
        return {RecusaDaConversao::mesAusente, {}, 0};
    const double fator = leNumero(*texto);
    if (texto->trimmed().isEmpty())
        return {RecusaDaConversao::indiceVazio, *texto, fator};
    // "abc" a regra de leitura lê como 0, e um índice de centenas de
    // algarismos como infinito: nenhum dos dois é um índice.
    if (!comecaPorNumero(*texto) || !std::isfinite(fator))
        return {RecusaDaConversao::indiceIlegivel, *texto, fator};
    if (fator == 0)
        return {RecusaDaConversao::indiceZero, *texto, fator};
    return {RecusaDaConversao::nenhuma, *texto, fator};
}

} // namespace

std::optional<QByteArray> indiceDoMes(const QByteArray &tabela, Mes mes)
{
    // A month that is not one ends here as empty, which leIndice turns into mesAusente.
    if (!mes.valido())
        return std::nullopt;
    // Só a linha do mês: a chave no começo de uma linha, seguida de "/".
    return buscaIndice(tabela, mes.textoDoMes(), mes.textoDoAno(), Busca::chaveDeLinha);
}

Conversao converte(const QByteArray &tabela, Mes inicial, Mes final, double valor)
{
    // Both months are read before either is judged, so a refused initial month still leaves the
    // final index and factor filled in.
    const IndiceLido deInicial = leIndice(tabela, inicial);
    const IndiceLido deFinal = leIndice(tabela, final);
    Conversao conversao;
    conversao.indiceInicial = deInicial.texto;
    conversao.indiceFinal = deFinal.texto;
    conversao.fatorInicial = deInicial.fator;
    conversao.fatorFinal = deFinal.fator;
    // Returns a copy taken before resultado and fatorAcumulado are assigned, so both stay 0 in a
    // refused conversion.
    auto recusa = [&conversao](RecusaDaConversao motivo, PontaDaConversao ponta, Mes mes) {
        conversao.recusa = motivo;
        conversao.ponta = ponta;
        conversao.mensagem = mensagemDaConversao(motivo, ponta, mes);
        return conversao;
    };
    if (deInicial.recusa != RecusaDaConversao::nenhuma)
        return recusa(deInicial.recusa, PontaDaConversao::inicial, inicial);
    if (deFinal.recusa != RecusaDaConversao::nenhuma)
        return recusa(deFinal.recusa, PontaDaConversao::final, final);

    // A mesma ordem de conta da janela principal desde sempre: o valor
    // dividido pelo fator inicial, depois multiplicado pelo final.
    const double resultado = valor / deInicial.fator * deFinal.fator;
    // Finite, nonzero factors can still overflow, even midway: 1e300 ÷ 1e-10 is already infinite,
    // and multiplying by 1e-10 does not bring it back.
    if (!std::isfinite(resultado))
        return recusa(RecusaDaConversao::resultadoInfinito, PontaDaConversao::final, final);
    conversao.resultado = resultado;
    conversao.fatorAcumulado = deFinal.fator / deInicial.fator;
    return conversao;
}

QString mensagemDaConversao(RecusaDaConversao recusa, PontaDaConversao ponta, Mes mes)
{
    const QString doMes = QString::fromLatin1(mes.texto());
    switch (recusa) {
    case RecusaDaConversao::nenhuma:
        return {};
    case RecusaDaConversao::mesAusente:
        return ponta == PontaDaConversao::inicial ? u"Não há este mês/ano inicial na tabela!"_s
                                                  : u"Não há este mês/ano destino na tabela!"_s;
    case RecusaDaConversao::indiceVazio:
        return u"O índice de %1 na tabela está vazio: não é possível atualizar por ele."_s.arg(
            doMes);
    case RecusaDaConversao::indiceIlegivel:
        return u"O índice de %1 na tabela não se lê como número: não é possível atualizar "
               u"por ele."_s.arg(doMes);
    case RecusaDaConversao::indiceZero:
        return u"O índice de %1 na tabela é zero: não é possível atualizar por ele."_s.arg(doMes);
    case RecusaDaConversao::resultadoInfinito:
        return u"O valor atualizado é grande demais para ser calculado."_s;
    }
    // Reached only by a value outside the enumeration. With no default in the switch, compilers
    // can warn when a new refusal has no case.
    return {};
}

} // namespace valorim
