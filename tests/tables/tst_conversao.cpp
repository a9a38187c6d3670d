/*
 * Checks the conversion of a value between two months of an index table held as text, covering
 * both the arithmetic and the refusals. Qt Test runs each _data slot first to collect rows, then
 * calls the slot of the same name once per row. One pair compares whole conversions, a single test
 * looks at what a refused conversion still carries, and the last pair calls the month lookup
 * directly. The tests share only constant months and a helper that builds the text, so none
 * depends on another having run.
 */
#include "tables/conversao.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using valorim::Conversao;
using valorim::Mes;
using valorim::PontaDaConversao;
using valorim::RecusaDaConversao;

// The data tables store their cells as meta-type values, and QFETCH asks for them back by this
// same type.
Q_DECLARE_METATYPE(RecusaDaConversao)
Q_DECLARE_METATYPE(PontaDaConversao)

namespace {

// 01/1990 com índice 2 e 02/1990 com 3: 1500 vira 2250.
QByteArray tabela(const QByteArray &inicial, const QByteArray &final)
{
    // The December line comes first so that January is never the first line of this text: a lookup
    // has to get past another line to reach it. With "2" and "3" the text is 12/1989/1, 01/1990/2
    // and 02/1990/3, each ended by CRLF.
    return "12/1989/1\r\n01/1990/"_ba + inicial + "\r\n02/1990/" + final + "\r\n";
}

const Mes janeiro{1990, 1};
const Mes fevereiro{1990, 2};

} // namespace

// The runner finds the slots by name, so a _data slot must keep the exact name of its test plus
// the suffix, or the test loses its rows.
class TesteConversao : public QObject
{
    Q_OBJECT

private slots:
    void contaOuRecusaComAMensagem_data();
    void contaOuRecusaComAMensagem();
    void indicesLidosMesmoNaRecusa();
    void indiceDoMesSoNoComecoDaLinha_data();
    void indiceDoMesSoNoComecoDaLinha();
};

void TesteConversao::contaOuRecusaComAMensagem_data()
{
    // Every row must stream its cells in this column order and with these exact types; that is why
    // amounts are written 1500.0 and 0.0, since an int cell would not match a double column.
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<Mes>("inicial");
    QTest::addColumn<Mes>("final");
    QTest::addColumn<double>("valor");
    QTest::addColumn<RecusaDaConversao>("recusa");
    QTest::addColumn<PontaDaConversao>("ponta");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<double>("resultado");
    QTest::addColumn<double>("fatorAcumulado");

    const auto nenhuma = RecusaDaConversao::nenhuma;
    const auto inicial = PontaDaConversao::inicial;
    const auto final = PontaDaConversao::final;

    // 1500 / 2 * 3 = 2250, with a factor of 3 / 2 = 1.5. In accepted rows the "ponta" cell only
    // fills its column, as the test compares that field on refusals alone.
    QTest::newRow("normal") << tabela("2", "3") << janeiro << fevereiro << 1500.0 << nenhuma
                            << inicial << QString() << 2250.0 << 1.5;
    // Going backwards swaps the roles of the indices: 300 / 3 * 2 = 200.
    QTest::newRow("para trás no tempo") << tabela("2", "3") << fevereiro << janeiro << 300.0
                                        << nenhuma << inicial << QString() << 200.0 << 2 / 3.0;
    // Blanks around the index must not stop it from being read: 10 / 2.5 * 3 = 12. The expected
    // value is written as the same sequence of operations that the conversion is held to.
    QTest::newRow("índice com fração e brancos")
        << tabela(" 2.5 ", "3") << janeiro << fevereiro << 10.0 << nenhuma << inicial << QString()
        << 10 / 2.5 * 3 << 3 / 2.5;
    QTest::newRow("valor negativo") << tabela("2", "3") << janeiro << fevereiro << -2.0 << nenhuma
                                    << inicial << QString() << -3.0 << 1.5;
    QTest::newRow("o mesmo mês") << tabela("2", "3") << fevereiro << fevereiro << 7.0 << nenhuma
                                 << inicial << QString() << 7.0 << 1.0;
    QTest::newRow("linhas só com LF, a última sem fim de linha")
        << "01/1990/2\n02/1990/3"_ba << janeiro << fevereiro << 1500.0 << nenhuma << inicial
        << QString() << 2250.0 << 1.5;

    QTest::newRow("zero no mês inicial")
        << tabela("0", "3") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceZero
        << inicial << u"O índice de 01/1990 na tabela é zero: não é possível atualizar por ele."_s
        << 0.0 << 0.0;
    QTest::newRow("zero com casas no mês inicial")
        << tabela("0.000", "3") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceZero
        << inicial << u"O índice de 01/1990 na tabela é zero: não é possível atualizar por ele."_s
        << 0.0 << 0.0;
    // A final index of zero divides nothing, and 1500 / 2 * 0 would simply give 0, but it is
    // refused like a zero at the initial end.
    QTest::newRow("zero no mês final")
        << tabela("2", "0") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceZero
        << final << u"O índice de 02/1990 na tabela é zero: não é possível atualizar por ele."_s
        << 0.0 << 0.0;
    QTest::newRow("índice vazio no mês inicial")
        << tabela("", "3") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceVazio
        << inicial
        << u"O índice de 01/1990 na tabela está vazio: não é possível atualizar por ele."_s << 0.0
        << 0.0;
    // An index made only of blanks counts as empty, not as unreadable, so it gets a different
    // refusal from "abc".
    QTest::newRow("índice só de brancos no mês final")
        << tabela("2", "  ") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceVazio
        << final << u"O índice de 02/1990 na tabela está vazio: não é possível atualizar por ele."_s
        << 0.0 << 0.0;
    QTest::newRow("índice que não é número")
        << tabela("abc", "3") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceIlegivel
        << inicial
        << u"O índice de 01/1990 na tabela não se lê como número: não é possível atualizar por "
           u"ele."_s
        << 0.0 << 0.0;
    // A 1 followed by 400 zeros is well-formed text but beyond the largest double, about 1.8e308,
    // so it is refused as unreadable instead of becoming infinity.
    QTest::newRow("índice grande demais para um double")
        << tabela("2", "1" + QByteArray(400, '0')) << janeiro << fevereiro << 1500.0
        << RecusaDaConversao::indiceIlegivel << final
        << u"O índice de 02/1990 na tabela não se lê como número: não é possível atualizar por "
           u"ele."_s
        << 0.0 << 0.0;
    QTest::newRow("o mês inicial é conferido antes do final")
        << tabela("0", "") << janeiro << fevereiro << 1500.0 << RecusaDaConversao::indiceZero
        << inicial << u"O índice de 01/1990 na tabela é zero: não é possível atualizar por ele."_s
        << 0.0 << 0.0;

    QTest::newRow("mês inicial fora da tabela")
        << tabela("2", "3") << Mes{2099, 1} << fevereiro << 1500.0 << RecusaDaConversao::mesAusente
        << inicial << u"Não há este mês/ano inicial na tabela!"_s << 0.0 << 0.0;
    // The message for a missing month depends on the end ("destino" here, "inicial" above) and
    // does not name the month, unlike the index messages.
    QTest::newRow("mês final fora da tabela")
        << tabela("2", "3") << janeiro << Mes{1990, 3} << 1500.0 << RecusaDaConversao::mesAusente
        << final << u"Não há este mês/ano destino na tabela!"_s << 0.0 << 0.0;
    // With both months missing, only one refusal is reported, so the order of the checks is
    // visible to the user.
    QTest::newRow("os dois fora: o inicial primeiro")
        << tabela("2", "3") << Mes{2099, 1} << Mes{2099, 2} << 1500.0
        << RecusaDaConversao::mesAusente << inicial << u"Não há este mês/ano inicial na tabela!"_s
        << 0.0 << 0.0;
    // A janela principal passa Mes{} quando as caixas não formam um mês.
    QTest::newRow("o que não é mês conta como ausente")
        << tabela("2", "3") << Mes{} << fevereiro << 1500.0 << RecusaDaConversao::mesAusente
        << inicial << u"Não há este mês/ano inicial na tabela!"_s << 0.0 << 0.0;

    // Both indices are valid here, and ".5" is read without a leading zero. The largest double
    // divided by 0.5 already overflows to infinity, so the refusal comes from the result and is
    // attributed to the final end.
    QTest::newRow("resultado grande demais")
        << tabela(".5", "1") << janeiro << fevereiro << std::numeric_limits<double>::max()
        << RecusaDaConversao::resultadoInfinito << final
        << u"O valor atualizado é grande demais para ser calculado."_s << 0.0 << 0.0;
}

void TesteConversao::contaOuRecusaComAMensagem()
{
    QFETCH(QByteArray, tabela);
    QFETCH(Mes, inicial);
    QFETCH(Mes, final);
    QFETCH(double, valor);
    QFETCH(RecusaDaConversao, recusa);
    QFETCH(PontaDaConversao, ponta);
    QFETCH(QString, mensagem);
    QFETCH(double, resultado);
    QFETCH(double, fatorAcumulado);

    const Conversao conversao = valorim::converte(tabela, inicial, final, valor);
    QCOMPARE(conversao.recusa, recusa);
    QCOMPARE(conversao.aceita(), recusa == RecusaDaConversao::nenhuma);
    // An accepted conversion has no end at fault, so its "ponta" is left unchecked.
    if (!conversao.aceita())
        QCOMPARE(conversao.ponta, ponta);
    QCOMPARE(conversao.mensagem, mensagem);
    // Rebuilding the message from the refusal, the end and that end's month ties both functions to
    // one text. Accepted rows pass through here too, so "nenhuma" must give an empty message.
    QCOMPARE(conversao.mensagem,
             valorim::mensagemDaConversao(recusa, ponta,
                                          ponta == PontaDaConversao::inicial ? inicial : final));
    // QCOMPARE on doubles tolerates a tiny relative difference, which lets 2 / 3.0 match. Against
    // an expected 0.0 that tolerance vanishes, so a refused conversion must carry exactly zero in
    // both fields.
    QCOMPARE(conversao.resultado, resultado);
    QCOMPARE(conversao.fatorAcumulado, fatorAcumulado);
    if (conversao.aceita()) {
        // A ordem de conta da janela principal, número a número.
        QCOMPARE(conversao.resultado, valor / conversao.fatorInicial * conversao.fatorFinal);
    }
}

// A memória mostra o fator do mês de um valor recusado pelo mês final.
void TesteConversao::indicesLidosMesmoNaRecusa()
{
    const Conversao conversao = valorim::converte(tabela(" 2.5", "0"), janeiro, fevereiro, 1);
    QCOMPARE(conversao.recusa, RecusaDaConversao::indiceZero);
    // The index is kept as the bytes of the table, leading blank included, while the factor beside
    // it is the number read from them.
    QCOMPARE(conversao.indiceInicial, " 2.5"_ba);
    QCOMPARE(conversao.fatorInicial, 2.5);
    QCOMPARE(conversao.indiceFinal, "0"_ba);
    QCOMPARE(conversao.fatorFinal, 0.0);

    // A missing final month must not discard what was already read for the initial one; the final
    // index just stays empty.
    const Conversao semFinal = valorim::converte(tabela("2", "3"), janeiro, Mes{2000, 1}, 1);
    QCOMPARE(semFinal.indiceInicial, "2"_ba);
    QCOMPARE(semFinal.fatorInicial, 2.0);
    QCOMPARE(semFinal.indiceFinal, QByteArray());
}

void TesteConversao::indiceDoMesSoNoComecoDaLinha_data()
{
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<Mes>("mes");
    QTest::addColumn<std::optional<QByteArray>>("indice");

    // std::optional deduces QByteArray from the literal, which matches the column type; the rows
    // without an index have to spell the type out.
    QTest::newRow("a linha do mês") << tabela("2", "3") << fevereiro << std::optional("3"_ba);
    QTest::newRow("a primeira linha do texto")
        << tabela("2", "3") << Mes{1989, 12} << std::optional("1"_ba);
    // The text contains 01/1990/7, but inside the line of 03/1990. A plain search for the key
    // would wrongly return 7.
    QTest::newRow("chave no meio de outra linha")
        << "03/1990/01/1990/7\r\n"_ba << janeiro << std::optional<QByteArray>();
    QTest::newRow("chave repetida: a primeira linha")
        << "01/1990/5\r\n01/1990/6\r\n"_ba << janeiro << std::optional("5"_ba);
    // The line does start with 00/1990, yet month 0 is not a month, so a textual match is not
    // enough.
    QTest::newRow("mês que não é mês")
        << "00/1990/5\r\n"_ba << Mes{1990, 0} << std::optional<QByteArray>();
}

void TesteConversao::indiceDoMesSoNoComecoDaLinha()
{
    QFETCH(QByteArray, tabela);
    QFETCH(Mes, mes);
    QFETCH(std::optional<QByteArray>, indice);
    // Comparing the optionals keeps a month without a line apart from a month whose index is
    // empty, two cases that the conversion refuses for different reasons.
    QCOMPARE(valorim::indiceDoMes(tabela, mes), indice);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TesteConversao)
#include "tst_conversao.moc"
