/*
 * Checks how a month-and-year value is written as text, read back, stepped and numbered, and how
 * it is picked out of table lines and whole tables. The tests are table-driven: a _data slot fills
 * the rows, and the slot of the same name fetches one row and compares it with what the valorim
 * code returns. Text that is not a month must come back as an empty optional. The toString
 * overloads only shape the messages of failed comparisons.
 */
#include "tables/linha.h"
#include "tables/mes.h"
#include "tables/tabela.h"

#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using valorim::Mes;

// Makes the optional known to the metatype system that carries test columns between addColumn and
// QFETCH. The macro specialises a Qt template, so it has to stay at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(std::optional<Mes>)

namespace valorim {

// Para as mensagens do QCOMPARE.
char *toString(const std::optional<Mes> &mes)
{
    // QCOMPARE finds this overload by argument-dependent lookup through Mes, so it belongs in
    // namespace valorim.
    if (!mes)
        return qstrdup("nenhum");
    // The raw numbers follow the text so that a value whose text looks right, or is out of range,
    // can still be told apart: {1994, 7} prints as "07/1994 (1994, 7)".
    const QByteArray texto = mes->texto() + " (" + QByteArray::number(mes->ano) + ", "
                             + QByteArray::number(mes->mes) + ')';
    // Qt Test frees the returned string with delete[], which matches the allocation made by
    // qstrdup; a pointer into the local QByteArray would dangle.
    return qstrdup(texto.constData());
}

char *toString(const Mes &mes)
{
    return toString(std::optional(mes));
}

} // namespace valorim

namespace {

// Nenhum mês: o que o texto dá quando não é mês.
const std::optional<Mes> nenhum;

} // namespace

// Qt Test finds the tests through the private slots and pairs each with its data slot by the _data
// suffix, so the two must be renamed together.
class TesteMes : public QObject
{
    Q_OBJECT

private slots:
    void escritoComoNaTabela_data();
    void escritoComoNaTabela();
    void vizinhosEDistancia_data();
    void vizinhosEDistancia();
    void lidoComoOUsuarioDigita_data();
    void lidoComoOUsuarioDigita();
    void lidoDosCamposSemCompletar_data();
    void lidoDosCamposSemCompletar();
    void mesDaLinhaPelaDisposicao_data();
    void mesDaLinhaPelaDisposicao();
    void faixaEmMeses_data();
    void faixaEmMeses();
};

void TesteMes::escritoComoNaTabela_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("mes");
    QTest::addColumn<QByteArray>("texto");

    QTest::newRow("um algarismo ganha o zero") << 1994 << 7 << "07/1994"_ba;
    QTest::newRow("dezembro") << 2025 << 12 << "12/2025"_ba;
    // The year is padded to four digits just as the month is to two, so 999 becomes "0999".
    QTest::newRow("ano de três algarismos") << 999 << 1 << "01/0999"_ba;
    QTest::newRow("ano zero") << 0 << 3 << "03/0000"_ba;
}

void TesteMes::escritoComoNaTabela()
{
    QFETCH(int, ano);
    QFETCH(int, mes);
    QFETCH(QByteArray, texto);
    const Mes m{ano, mes};
    QCOMPARE(m.texto(), texto);
    QCOMPARE(m.textoDoMes() + '/' + m.textoDoAno(), texto);
    // O que se escreve se lê de volta, pelas duas leituras.
    QCOMPARE(Mes::le(QString::fromLatin1(texto)), std::optional(m));
    // Here the two fields are passed as the writer produced them, without going through the joined
    // text.
    QCOMPARE(Mes::dosCampos(m.textoDoMes(), m.textoDoAno()), std::optional(m));
}

void TesteMes::vizinhosEDistancia_data()
{
    QTest::addColumn<Mes>("mes");
    QTest::addColumn<Mes>("seguinte");

    QTest::newRow("no meio do ano") << Mes{1994, 6} << Mes{1994, 7};
    QTest::newRow("virada do ano") << Mes{1999, 12} << Mes{2000, 1};
    QTest::newRow("do ano zero ao um") << Mes{0, 12} << Mes{1, 1};
    // Guards the numbering below zero. If a month were numbered as year * 12 + month - 1, {-1, 12}
    // would be -1, and a division truncating towards zero would wrongly give year 0.
    QTest::newRow("antes do ano zero") << Mes{-1, 12} << Mes{0, 1};
    QTest::newRow("último ano de quatro algarismos") << Mes{9999, 11} << Mes{9999, 12};
}

void TesteMes::vizinhosEDistancia()
{
    QFETCH(Mes, mes);
    QFETCH(Mes, seguinte);
    QCOMPARE(mes.seguinte(), seguinte);
    QCOMPARE(seguinte.anterior(), mes);
    // Neighbouring months must have consecutive numbers, also across a year boundary, so that
    // subtracting two numbers gives a distance in months.
    QCOMPARE(seguinte.numero() - mes.numero(), 1);
    QCOMPARE(Mes::deNumero(mes.numero()), mes);
    QVERIFY(mes < seguinte);
    // Doze passos dão o mesmo mês do ano seguinte.
    Mes passo = mes;
    // Starting from {9999, 11}, this walk ends at {10000, 11}, so stepping must not stop at the
    // last four-digit year.
    for (int i = 0; i < 12; ++i)
        passo = passo.seguinte();
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    QCOMPARE(passo, (Mes{mes.ano + 1, mes.mes}));
}

void TesteMes::lidoComoOUsuarioDigita_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<Mes>>("mes");

    QTest::newRow("dois algarismos") << u"07/1994"_s << std::optional(Mes{1994, 7});
    QTest::newRow("um algarismo") << u"7/1994"_s << std::optional(Mes{1994, 7});
    // Blanks are tolerated at the ends only; the row with a blank before the slash is refused.
    QTest::newRow("brancos nas pontas") << u" 07/1994 "_s << std::optional(Mes{1994, 7});
    QTest::newRow("mês 13") << u"13/2000"_s << nenhum;
    QTest::newRow("mês zero") << u"00/2000"_s << nenhum;
    QTest::newRow("ano curto") << u"1/99"_s << nenhum;
    QTest::newRow("ano longo") << u"07/19944"_s << nenhum;
    QTest::newRow("três algarismos no mês") << u"007/1994"_s << nenhum;
    QTest::newRow("branco antes da barra") << u"07 /1994"_s << nenhum;
    // A general conversion such as QString::toInt would accept "+7" as 7, so refusing this row
    // takes a check of the characters themselves.
    QTest::newRow("sinal") << u"+7/1994"_s << nenhum;
    QTest::newRow("hífen") << u"07-1994"_s << nenhum;
    QTest::newRow("dia, mês e ano") << u"01/07/1994"_s << nenhum;
    QTest::newRow("vazio") << QString() << nenhum;
}

void TesteMes::lidoComoOUsuarioDigita()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<Mes>, mes);
    QCOMPARE(Mes::le(texto), mes);
}

// Os campos da linha ou das caixas da janela principal formam a chave da
// linha: nada se completa, para "1" não achar a linha de janeiro.
void TesteMes::lidoDosCamposSemCompletar_data()
{
    QTest::addColumn<QString>("mesTexto");
    QTest::addColumn<QString>("anoTexto");
    QTest::addColumn<std::optional<Mes>>("mes");

    QTest::newRow("como na linha") << u"07"_s << u"1994"_s << std::optional(Mes{1994, 7});
    QTest::newRow("ano zero") << u"12"_s << u"0000"_s << std::optional(Mes{0, 12});
    QTest::newRow("mês de um algarismo") << u"7"_s << u"1994"_s << nenhum;
    QTest::newRow("branco depois do mês") << u"07 "_s << u"1994"_s << nenhum;
    // "94" is not expanded to 1994: the year field needs its four digits.
    QTest::newRow("ano de dois algarismos") << u"01"_s << u"94"_s << nenhum;
    QTest::newRow("mês 13") << u"13"_s << u"2000"_s << nenhum;
    QTest::newRow("vazios") << QString() << QString() << nenhum;
}

void TesteMes::lidoDosCamposSemCompletar()
{
    QFETCH(QString, mesTexto);
    QFETCH(QString, anoTexto);
    QFETCH(std::optional<Mes>, mes);
    QCOMPARE(Mes::dosCampos(mesTexto, anoTexto), mes);
    // The same fields as bytes must give the same answer as QString. The rows are plain ASCII, so
    // toLatin1 loses nothing.
    QCOMPARE(Mes::dosCampos(mesTexto.toLatin1(), anoTexto.toLatin1()), mes);
}

void TesteMes::mesDaLinhaPelaDisposicao_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<std::optional<Mes>>("mes");

    QTest::newRow("linha inteira") << u"02/1986/101.5"_s << std::optional(Mes{1986, 2});
    // The value after the second slash may be empty, but the slash itself is required, as the next
    // row shows.
    QTest::newRow("sem índice") << u"02/1986/"_s << std::optional(Mes{1986, 2});
    QTest::newRow("sem a segunda barra") << u"02/1986"_s << nenhum;
    QTest::newRow("mês de um algarismo") << u"2/1986/1"_s << nenhum;
    QTest::newRow("mês 13") << u"13/2099/1"_s << nenhum;
    QTest::newRow("outro texto") << u"lixo"_s << nenhum;
}

void TesteMes::mesDaLinhaPelaDisposicao()
{
    QFETCH(QString, linha);
    QFETCH(std::optional<Mes>, mes);
    QCOMPARE(valorim::mesDaLinha(linha), mes);
    QCOMPARE(valorim::mesDaLinha(linha.toLatin1()), mes);
}

void TesteMes::faixaEmMeses_data()
{
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<std::optional<Mes>>("primeiro");
    QTest::addColumn<std::optional<Mes>>("ultimo");

    QTest::newRow("dois meses") << "01/1986/100\r\n02/1986/101.5\r\n"_ba
                                << std::optional(Mes{1986, 1}) << std::optional(Mes{1986, 2});
    QTest::newRow("virada do ano") << "12/1999/1\r\n01/2000/2\r\n"_ba
                                   << std::optional(Mes{1999, 12}) << std::optional(Mes{2000, 1});
    // Each end of the range is judged on its own: "xx" leaves the first month empty, while the
    // last is still read as {1986, 2}.
    QTest::newRow("primeira linha sem mês")
        << "xx/1986/1\r\n02/1986/2\r\n"_ba << nenhum << std::optional(Mes{1986, 2});
}

void TesteMes::faixaEmMeses()
{
    QFETCH(QByteArray, tabela);
    QFETCH(std::optional<Mes>, primeiro);
    QFETCH(std::optional<Mes>, ultimo);
    const valorim::FaixaTabela faixa = valorim::leFaixa(tabela);
    QCOMPARE(faixa.primeiro(), primeiro);
    QCOMPARE(faixa.ultimo(), ultimo);
}

// Builds a main with no GUI application, so the tests run without a display. The moc include that
// follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TesteMes)
#include "tst_mes.moc"
