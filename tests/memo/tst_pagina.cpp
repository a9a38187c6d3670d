/*
 * Runs one calculation under three locales and checks that the numbers keep one form while only
 * the separators change. Each data row brings a locale, the same two amounts typed with its
 * separators, and the expected texts. The test calculates once and passes that result to the row
 * texts, the total, the tabbed copy and the HTML, using the same separators for reading and for
 * writing.
 */
#include "memo/pagina.h"
#include "tables/calculomemoria.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using valorim::Separadores;

namespace {

// 1.000 de 11/2099 a 12/2099 vira 1.015; -2,50 vira -2,54 (2,5375).
const QByteArray tabela = "11/2099/100\r\n12/2099/101.5\r\n"_ba;

} // namespace

// A página da memória escreve dinheiro na forma do programa em qualquer
// idioma; o idioma só dá os separadores.
class TestePagina : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the test once per row, so
    // the two names must stay in step.
    void dinheiroNaMesmaFormaEmCadaIdioma_data();
    void dinheiroNaMesmaFormaEmCadaIdioma();
};

void TestePagina::dinheiroNaMesmaFormaEmCadaIdioma_data()
{
    QTest::addColumn<QLocale>("idioma");
    QTest::addColumn<QString>("mil"); // o valor de 1.000 digitado no idioma
    QTest::addColumn<QString>("negativo"); // -2,50 digitado no idioma
    QTest::addColumn<QStringList>("primeira"); // valor, fator, acumulado, %, atualizado
    QTest::addColumn<QStringList>("segunda");
    QTest::addColumn<QString>("total");

    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << u"1.000,00"_s
                           << u"-2,50"_s
                           << QStringList{u"R$ 1.000,00"_s, u"100"_s, u"1,015"_s, u"1,50 %"_s,
                                          u"R$ 1.015,00"_s}
                           << QStringList{u"-R$ 2,50"_s, u"100"_s, u"1,015"_s, u"1,50 %"_s,
                                          u"-R$ 2,54"_s}
                           << u"R$ 1.012,46"_s;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << u"1,000.00"_s
                           << u"-2.50"_s
                           << QStringList{u"R$ 1,000.00"_s, u"100"_s, u"1.015"_s, u"1.50 %"_s,
                                          u"R$ 1,015.00"_s}
                           << QStringList{u"-R$ 2.50"_s, u"100"_s, u"1.015"_s, u"1.50 %"_s,
                                          u"-R$ 2.54"_s}
                           << u"R$ 1,012.46"_s;
    // German shares the Brazilian separators, so these texts equal those of pt_BR, with the
    // currency sign still in front of the number.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << u"1.000,00"_s
                           << u"-2,50"_s
                           << QStringList{u"R$ 1.000,00"_s, u"100"_s, u"1,015"_s, u"1,50 %"_s,
                                          u"R$ 1.015,00"_s}
                           << QStringList{u"-R$ 2,50"_s, u"100"_s, u"1,015"_s, u"1,50 %"_s,
                                          u"-R$ 2,54"_s}
                           << u"R$ 1.012,46"_s;
}

void TestePagina::dinheiroNaMesmaFormaEmCadaIdioma()
{
    QFETCH(QLocale, idioma);
    QFETCH(QString, mil);
    QFETCH(QString, negativo);
    QFETCH(QStringList, primeira);
    QFETCH(QStringList, segunda);
    QFETCH(QString, total);

    const Separadores separadores = Separadores::doIdioma(idioma);
    const valorim::CalculoMemoria calculo = valorim::calculaMemoria(
        tabela, {{u"11/2099"_s, mil, {}}, {u"11/2099"_s, negativo, {}}}, u"12/2099"_s, separadores);
    QCOMPARE(calculo.recusadas, 0);

    // Valor, fator do mês, fator acumulado, % e valor atualizado.
    auto numeros = [&](int linha) {
        // Skips three columns and keeps indexes 3 to 7, which puts the updated value at index 7.
        return valorim::textosDaLinha(calculo.linhas.at(linha), separadores).mid(3, 5);
    };
    QCOMPARE(numeros(0), primeira);
    QCOMPARE(numeros(1), segunda);
    QCOMPARE(valorim::dinheiroEmReais(calculo.total, separadores), total);

    // Na cópia em colunas os mesmos textos; no HTML, sem quebra de linha
    // dentro do número.
    const QStringList colunas = valorim::textoTabulado(calculo, separadores).split(u'\n');
    // Row 0 comes before the values, so row 1 is the first amount and row 3 the total, which sits
    // in column 7 under the updated values.
    QCOMPARE(colunas.at(1).split(u'\t').mid(3, 5), primeira);
    QCOMPARE(colunas.at(3).split(u'\t').at(7), total);
    const QString html = valorim::htmlDaTabela(calculo, separadores);
    // Taken by value because replace changes the string itself. Searching with > before and </
    // after requires the amount to fill its element to both ends.
    for (QString dinheiro : {primeira.last(), segunda.last(), total})
        QVERIFY2(html.contains(u'>' + dinheiro.replace(u' ', QChar(0x00A0)) + u"</"_s),
                 qPrintable(dinheiro));
}

QTEST_MAIN(TestePagina)
#include "tst_pagina.moc"
