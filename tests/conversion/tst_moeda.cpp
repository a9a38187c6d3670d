/*
 * Checks two functions of conversion/moeda.h: nomeMoeda, which gives the currency name for a month
 * and year, and resultadoPorExtenso, which writes a converted amount with its factor and
 * percentage change. Qt Test pairs a slot ending in _data with the slot of the same name: the
 * first fills a table, then the second runs once per row and fetches the columns by name. The era
 * test has no table and works out its expected names in a loop, as a second check on nomeMoeda
 * that covers whole months without gaps.
 */
#include "conversion/moeda.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TesteMoeda : public QObject
{
    Q_OBJECT

private slots:
    void moedaVigenteEmCadaMes_data();
    void moedaVigenteEmCadaMes();
    void erasDosMesesInteiros();
    void resultadoPorExtenso_data();
    void resultadoPorExtenso();
};

// The rows sit on both sides of each currency change, such as 04/1970 and 05/1970, so a limit
// moved by one month fails a row. Month 0 and fractional values pin down what comes out when the
// input is not a real month.
void TesteMoeda::moedaVigenteEmCadaMes_data()
{
    QTest::addColumn<double>("mes");
    QTest::addColumn<double>("ano");
    QTest::addColumn<QString>("esperado");

    struct Caso
    {
        const char *nome;
        // Month and year are double so that the table can hold values such as 4.5 or 1989.5.
        double mes;
        double ano;
        // An empty text means that no currency is expected, as for month 0 in 1967.
        const char16_t *moeda;
    };
    const Caso casos[] = {
        {"antes de 1967", 7, 1950, u"CRUZEIROS"},
        {"01/1967", 1, 1967, u"CRUZEIROS"},
        {"02/1967", 2, 1967, u"CRUZEIROS NOVOS"},
        {"01/1968", 1, 1968, u"CRUZEIROS NOVOS"},
        {"12/1969", 12, 1969, u"CRUZEIROS NOVOS"},
        {"04/1970", 4, 1970, u"CRUZEIROS NOVOS"},
        {"05/1970", 5, 1970, u"CRUZEIROS"},
        {"02/1986", 2, 1986, u"CRUZEIROS"},
        {"03/1986", 3, 1986, u"CRUZADOS"},
        {"12/1988", 12, 1988, u"CRUZADOS"},
        {"01/1989", 1, 1989, u"CRUZADOS"},
        {"02/1989", 2, 1989, u"CRUZADOS NOVOS"},
        {"03/1990", 3, 1990, u"CRUZADOS NOVOS"},
        {"04/1990", 4, 1990, u"CRUZEIROS"},
        {"07/1993", 7, 1993, u"CRUZEIROS"},
        {"08/1993", 8, 1993, u"CRUZEIROS REAIS"},
        {"01/1994", 1, 1994, u"CRUZEIROS REAIS"},
        {"04/1994", 4, 1994, u"CRUZEIROS REAIS"},
        {"05/1994", 5, 1994, u"URVs"},
        {"06/1994", 6, 1994, u"URVs"},
        {"07/1994", 7, 1994, u"REAIS"},
        {"01/1995", 1, 1995, u"REAIS"},
        {"05/1997", 5, 1997, u"REAIS"},
        // Mês 0: caixa vazia, "00" ou texto que não começa por número.
        {"mês 0 em 1967", 0, 1967, u""},
        {"mês 0 em 1989", 0, 1989, u""},
        {"mês 0 em 1970", 0, 1970, u"CRUZEIROS NOVOS"},
        {"mês 0 em 1986", 0, 1986, u"CRUZEIROS"},
        {"mês 0 em 1990", 0, 1990, u"CRUZADOS NOVOS"},
        {"mês 0 em 1993", 0, 1993, u"CRUZEIROS"},
        {"mês 0 em 1994", 0, 1994, u"CRUZEIROS REAIS"},
        {"mês 0 em 1980", 0, 1980, u"CRUZEIROS"},
        {"mês 13 em 1994", 13, 1994, u"REAIS"},
        // Meses fracionários valem em duas regras vizinhas: a última ganha.
        {"mês 4.5 em 1994", 4.5, 1994, u"URVs"},
        {"mês 6.5 em 1994", 6.5, 1994, u"REAIS"},
        {"mês 4.5 em 1970", 4.5, 1970, u"CRUZEIROS"},
        {"mês 1.5 em 1967", 1.5, 1967, u"CRUZEIROS NOVOS"},
        {"ano 0", 5, 0, u"CRUZEIROS"},
        {"ano fracionário entre 1989 e 1990", 5, 1989.5, u""},
    };
    for (const Caso &c : casos)
        QTest::newRow(c.nome) << c.mes << c.ano << QString::fromUtf16(c.moeda);
}

void TesteMoeda::moedaVigenteEmCadaMes()
{
    QFETCH(double, mes);
    QFETCH(double, ano);
    QFETCH(QString, esperado);
    QCOMPARE(valorim::nomeMoeda(mes, ano), esperado);
}

// Para meses inteiros, as regras formam eras contíguas: confere todo mês de
// 1950 a 2000 contra o começo de cada era.
void TesteMoeda::erasDosMesesInteiros()
{
    // Only the start of an era is stored; it lasts until the next entry begins.
    struct Era
    {
        int ano;
        int mes;
        const char16_t *nome;
    };
    // Must stay in ascending order, because the search below keeps the last entry that matches.
    const Era eras[] = {
        {1967, 2, u"CRUZEIROS NOVOS"},
        {1970, 5, u"CRUZEIROS"},
        {1986, 3, u"CRUZADOS"},
        {1989, 2, u"CRUZADOS NOVOS"},
        {1990, 4, u"CRUZEIROS"},
        {1993, 8, u"CRUZEIROS REAIS"},
        {1994, 5, u"URVs"},
        {1994, 7, u"REAIS"},
    };
    for (int ano = 1950; ano <= 2000; ++ano) {
        for (int mes = 1; mes <= 12; ++mes) {
            // Stays as the expected name for months before 02/1967, the first entry.
            QString esperado = u"CRUZEIROS"_s;
            // Year and month become one month count, and the loop goes on after a match. For
            // 06/1994 the count is 23934: URVs start at 23933 and match, REAIS start at 23935 and
            // do not, so URVs remains.
            for (const Era &era : eras)
                if (ano * 12 + mes >= era.ano * 12 + era.mes)
                    esperado = QString::fromUtf16(era.nome);
            QCOMPARE(valorim::nomeMoeda(mes, ano), esperado);
        }
    }
}

void TesteMoeda::resultadoPorExtenso_data()
{
    // Each value streamed into a row must have exactly the type of its column, hence 1.0 and
    // 2026.0 instead of integers.
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("fator");
    QTest::addColumn<double>("mes");
    QTest::addColumn<double>("ano");
    QTest::addColumn<bool>("virgulaDecimal"); // senão, os separadores do inglês
    QTest::addColumn<QString>("esperado");

    // The percentage is (factor - 1) × 100: 8.635842893 gives 763.5842893, shown as +763,58.
    QTest::newRow("reais, milhar e centavos") << 8635.842893 << 8.635842893 << 1.0 << 2026.0 << true
                                              << u"R$ 8.635,84 · fator 8,6358429 · +763,58 %"_s;
    // Rounding has to start from the full value: 808.0249999 gives 808,02, while passing through
    // 808,025 first could give 808,03.
    QTest::newRow("arredondado aos centavos") << 808.0249999 << 8.080249999 << 6.0 << 2024.0 << true
                                              << u"R$ 808,02 · fator 8,0802500 · +708,02 %"_s;
    QTest::newRow("milhões") << 1234567.891 << 1.5 << 1.0 << 2000.0 << true
                             << u"R$ 1.234.567,89 · fator 1,5000000 · +50,00 %"_s;
    QTest::newRow("separadores do inglês") << 1234567.891 << 1.5 << 1.0 << 2000.0 << false
                                           << u"R$ 1,234,567.89 · fator 1.5000000 · +50.00 %"_s;
    QTest::newRow("deflação") << 95.5 << 0.955 << 1.0 << 2000.0 << true
                              << u"R$ 95,50 · fator 0,9550000 · -4,50 %"_s;
    QTest::newRow("sem variação") << 100.0 << 1.0 << 1.0 << 2000.0 << true
                                  << u"R$ 100,00 · fator 1,0000000 · 0,00 %"_s;
    QTest::newRow("valor negativo")
        << -1500.0 << 1.0 << 1.0 << 2000.0 << true << u"-R$ 1.500,00 · fator 1,0000000 · 0,00 %"_s;
    // The amount rounds to zero, and the minus sign must go with it.
    QTest::newRow("menos de meio centavo, sem sinal")
        << -0.001 << 1.0 << 1.0 << 2000.0 << true << u"R$ 0,00 · fator 1,0000000 · 0,00 %"_s;
    QTest::newRow("destino em cruzados")
        << 3.88 << 2.0 << 12.0 << 1987.0 << true << u"Cz$ 3,88 · fator 2,0000000 · +100,00 %"_s;
    QTest::newRow("destino em URVs")
        << 10.0 << 1.0 << 6.0 << 1994.0 << true << u"URV 10,00 · fator 1,0000000 · 0,00 %"_s;
    // nomeMoeda gives an empty name here, so the amount comes with neither symbol nor leading
    // space.
    QTest::newRow("mês sem moeda no calendário")
        << 10.0 << 1.0 << 0.0 << 1967.0 << true << u"10,00 · fator 1,0000000 · 0,00 %"_s;
    // With an infinite factor, both the factor and the percentage are left out.
    QTest::newRow("fator infinito") << 0.0 << qInf() << 1.0 << 2000.0 << true << u"R$ 0,00"_s;
}

void TesteMoeda::resultadoPorExtenso()
{
    QFETCH(double, valor);
    QFETCH(double, fator);
    QFETCH(double, mes);
    QFETCH(double, ano);
    QFETCH(bool, virgulaDecimal);
    QFETCH(QString, esperado);
    // The decimal separator comes first, then the thousands separator.
    const valorim::Separadores separadores =
        virgulaDecimal ? valorim::Separadores{u',', u'.'} : valorim::Separadores{u'.', u','};
    QCOMPARE(valorim::resultadoPorExtenso(valor, fator, mes, ano, separadores), esperado);
}

QTEST_GUILESS_MAIN(TesteMoeda)
#include "tst_moeda.moc"
