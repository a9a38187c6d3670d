/*
 * Data-driven checks of the month given to a row added at either end of a table, worked out only
 * from the text of the neighbouring row. The _data slots fill one shared set of columns, and the
 * slot of the same name runs once per data row, calling mesDepois past the last line or mesAntes
 * ahead of the first. Months and years are compared as text, so leading zeros count.
 */
#include "editor/insercao.h"

#include <QTest>

using namespace valorim;
using namespace Qt::Literals::StringLiterals;

// O mês que a inclusão põe numa ponta da tabela, tirado da linha vizinha, sem
// abrir o editor.
class TesteInsercao : public QObject
{
    Q_OBJECT

private slots:
    void mesDepoisDaUltimaLinha_data();
    void mesDepoisDaUltimaLinha();
    void mesAntesDaPrimeiraLinha_data();
    void mesAntesDaPrimeiraLinha();

private:
    void declaraAsColunas();
};

// Both _data slots call this before their first newRow: the values after << fill the columns by
// position, while QFETCH finds them by name and type.
void TesteInsercao::declaraAsColunas()
{
    QTest::addColumn<QString>("vizinha");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<bool>("foraDosAnos");
}

void TesteInsercao::mesDepoisDaUltimaLinha_data()
{
    declaraAsColunas();
    QTest::newRow("meio do ano") << u"05/1997/7"_s << u"06"_s << u"1997"_s << false;
    QTest::newRow("setembro vira outubro") << u"09/1997/7"_s << u"10"_s << u"1997"_s << false;
    QTest::newRow("novembro vira dezembro") << u"11/1997/7"_s << u"12"_s << u"1997"_s << false;
    QTest::newRow("dezembro vira o ano") << u"12/1997/7"_s << u"01"_s << u"1998"_s << false;
    QTest::newRow("ano com zeros") << u"12/0099/7"_s << u"01"_s << u"0100"_s << false;
    QTest::newRow("depois de 9999") << u"12/9999/7"_s << u"01"_s << u"10000"_s << true;
    // With only two year characters after the slash, the year comes out as "19", without the zeros
    // that the December row below gains.
    QTest::newRow("linha curta") << u"05/19"_s << u"06"_s << u"19"_s << false;
    // Sem "MM/AAAA", as regras de texto: o ano lido até a barra, com zeros.
    QTest::newRow("dezembro com ano curto") << u"12/99/7"_s << u"01"_s << u"0100"_s << false;
}

void TesteInsercao::mesDepoisDaUltimaLinha()
{
    QFETCH(QString, vizinha);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(bool, foraDosAnos);
    const MesIncluido novo = mesDepois(vizinha);
    QCOMPARE(novo.foraDosAnos, foraDosAnos);
    // Out of the range of years only the flag counts, so the "10000" and "0000" of those rows are
    // never compared.
    if (foraDosAnos)
        return;
    QCOMPARE(novo.mes, mes);
    QCOMPARE(novo.ano, ano);
}

void TesteInsercao::mesAntesDaPrimeiraLinha_data()
{
    declaraAsColunas();
    QTest::newRow("meio do ano") << u"05/1997/7"_s << u"04"_s << u"1997"_s << false;
    QTest::newRow("outubro vira setembro") << u"10/1997/7"_s << u"09"_s << u"1997"_s << false;
    QTest::newRow("dezembro vira novembro") << u"12/1997/7"_s << u"11"_s << u"1997"_s << false;
    QTest::newRow("janeiro volta o ano") << u"01/1997/7"_s << u"12"_s << u"1996"_s << false;
    QTest::newRow("ano com zeros") << u"01/0100/7"_s << u"12"_s << u"0099"_s << false;
    QTest::newRow("antes de 0001") << u"01/0001/7"_s << u"12"_s << u"0000"_s << true;
    // The year is cut by position: four characters from the fourth of "5/1997/7" are "997/", and
    // they come back unchanged.
    QTest::newRow("mês de um algarismo") << u"5/1997/7"_s << u"04"_s << u"997/"_s << false;
}

void TesteInsercao::mesAntesDaPrimeiraLinha()
{
    QFETCH(QString, vizinha);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(bool, foraDosAnos);
    const MesIncluido novo = mesAntes(vizinha);
    QCOMPARE(novo.foraDosAnos, foraDosAnos);
    if (foraDosAnos)
        return;
    QCOMPARE(novo.mes, mes);
    QCOMPARE(novo.ano, ano);
}

QTEST_GUILESS_MAIN(TesteInsercao)
#include "tst_insercao.moc"
