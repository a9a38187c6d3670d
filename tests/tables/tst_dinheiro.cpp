/*
 * Checks how numbers become text for the user and how a typed amount travels to its file form and
 * back. Each test is driven by rows from its _data slot and compares complete strings, so
 * grouping, sign, rounding and blanks are all fixed at once. Most tests take one of two constant
 * pairs of separators, which keeps them independent of QLocale; two others derive the pair from a
 * locale. No state passes between the tests.
 */
#include "tables/dinheiro.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using valorim::Separadores;

namespace {

// The decimal separator comes first and the thousands separator second; swapping them would still
// compile, since both are characters.
const Separadores portugues{u',', u'.'};
const Separadores ingles{u'.', u','};

} // namespace

class TesteDinheiro : public QObject
{
    Q_OBJECT

private slots:
    void separadoresDoIdioma_data();
    void separadoresDoIdioma();
    void dinheiroComSimboloBrancoESinalNaFrente_data();
    void dinheiroComSimboloBrancoESinalNaFrente();
    void mesmaFormaEmQualquerIdioma_data();
    void mesmaFormaEmQualquerIdioma();
    void numeroComCasas_data();
    void numeroComCasas();
    void numeroComAlgarismosSignificativos_data();
    void numeroComAlgarismosSignificativos();
    void valorNaFormaDoArquivoEDeVolta_data();
    void valorNaFormaDoArquivoEDeVolta();
};

void TesteDinheiro::separadoresDoIdioma_data()
{
    QTest::addColumn<QLocale>("idioma");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");

    // The locales are built explicitly, so the outcome does not depend on the language of the
    // machine running the test.
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QChar(u',')
                           << QChar(u'.');
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.')
                           << QChar(u',');
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',')
                           << QChar(u'.');
}

void TesteDinheiro::separadoresDoIdioma()
{
    QFETCH(QLocale, idioma);
    QFETCH(QChar, decimal);
    QFETCH(QChar, milhar);
    const Separadores separadores = Separadores::doIdioma(idioma);
    QCOMPARE(separadores.decimal, decimal);
    QCOMPARE(separadores.milhar, milhar);
}

void TesteDinheiro::dinheiroComSimboloBrancoESinalNaFrente_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<QString>("escrito");

    QTest::newRow("milhar e centavos") << 1015.0 << u"R$"_s << u"R$ 1.015,00"_s;
    // The sign goes before the symbol, not between the symbol and the digits.
    QTest::newRow("negativo") << -2.5 << u"R$"_s << u"-R$ 2,50"_s;
    QTest::newRow("negativo com milhar") << -1500.0 << u"Cr$"_s << u"-Cr$ 1.500,00"_s;
    QTest::newRow("zero") << 0.0 << u"R$"_s << u"R$ 0,00"_s;
    // -0.001 rounds to 0,00 and must lose its sign, so the sign has to follow the rounded value
    // and not the original one.
    QTest::newRow("menos de meio centavo negativo, sem sinal") << -0.001 << u"R$"_s << u"R$ 0,00"_s;
    // The cut falls before 49999, just under half a cent, so 808.0249999 stays at 808,02.
    QTest::newRow("arredondado para baixo") << 808.0249999 << u"R$"_s << u"R$ 808,02"_s;
    QTest::newRow("arredondado para cima") << 8635.842885 << u"R$"_s << u"R$ 8.635,84"_s;
    QTest::newRow("mais de meio centavo sobe") << 0.125000001 << u"R$"_s << u"R$ 0,13"_s;
    // Rounding 999.999 to cents adds a digit to the integer part, so the thousands can only be
    // grouped after rounding.
    QTest::newRow("arredondar muda o milhar") << 999.999 << u"R$"_s << u"R$ 1.000,00"_s;
    QTest::newRow("milhões") << 1234567.891 << u"R$"_s << u"R$ 1.234.567,89"_s;
    // Doubles of this size are 1/64 apart, so the stored value is not exactly .67 but still rounds
    // to it in cents.
    QTest::newRow("centenas de trilhões")
        << 123456789012345.67 << u"R$"_s << u"R$ 123.456.789.012.345,67"_s;
    // Money never switches to an exponent: 1e20 is written out with all its 21 integer digits,
    // grouped in threes.
    QTest::newRow("além dos algarismos do double")
        << 1e20 << u"URV"_s << u"URV 100.000.000.000.000.000.000,00"_s;
    // Without a symbol the blank that would follow it goes too, leaving the sign right against the
    // digits.
    QTest::newRow("sem símbolo") << -1000.0 << QString() << u"-1.000,00"_s;
    // Infinity and NaN have no money form and give an empty text, even with a symbol supplied.
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << u"R$"_s << QString();
    QTest::newRow("indefinido") << std::numeric_limits<double>::quiet_NaN() << u"R$"_s << QString();
}

void TesteDinheiro::dinheiroComSimboloBrancoESinalNaFrente()
{
    QFETCH(double, valor);
    QFETCH(QString, simbolo);
    QFETCH(QString, escrito);
    // The separators are fixed here, so a failure points at the money format and not at the locale
    // lookup.
    QCOMPARE(valorim::escreveDinheiro(valor, simbolo, portugues), escrito);
}

// O jeito de cada idioma escrever moeda ("R$ -2,50", "-R$2.50", "1.015,00
// R$") não muda a forma do dinheiro: só os separadores são do idioma.
void TesteDinheiro::mesmaFormaEmQualquerIdioma_data()
{
    QTest::addColumn<QLocale>("idioma");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("escrito");

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("pt_BR") << pt << 1015.0 << u"R$ 1.015,00"_s;
    QTest::newRow("pt_BR negativo") << pt << -2.5 << u"-R$ 2,50"_s;
    // English swaps the two separators and nothing else: the blank after the symbol stays,
    // although that locale's own currency style has none.
    QTest::newRow("en_US") << en << 1015.0 << u"R$ 1,015.00"_s;
    QTest::newRow("en_US negativo") << en << -2.5 << u"-R$ 2.50"_s;
    QTest::newRow("de_DE") << de << 1015.0 << u"R$ 1.015,00"_s;
    QTest::newRow("de_DE negativo") << de << -2.5 << u"-R$ 2,50"_s;
}

void TesteDinheiro::mesmaFormaEmQualquerIdioma()
{
    QFETCH(QLocale, idioma);
    QFETCH(double, valor);
    QFETCH(QString, escrito);
    // This joins both halves, deriving the separators from the locale and then writing with them.
    const QString dinheiro = valorim::escreveDinheiro(valor, u"R$", Separadores::doIdioma(idioma));
    QCOMPARE(dinheiro, escrito);
    // O branco é o comum, não o que não quebra do toCurrencyString.
    QVERIFY(!dinheiro.contains(QChar(0x00A0)));
}

void TesteDinheiro::numeroComCasas_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<bool>("emPortugues");
    QTest::addColumn<QString>("escrito");

    // 8.635842893 has nine decimals; at seven, the remaining 93 rounds the last 8 up to 9.
    QTest::newRow("fator com sete casas") << 8.635842893 << 7 << true << u"8,6358429"_s;
    QTest::newRow("menor que um") << 0.0025838 << 7 << true << u"0,0025838"_s;
    QTest::newRow("negativo") << -4.5 << 2 << true << u"-4,50"_s;
    // The same rule as for money: a negative that rounds to zero is written without a sign.
    QTest::newRow("negativo que arredonda a zero") << -0.004 << 2 << true << u"0,00"_s;
    // With zero places the decimal separator disappears too. 1234567.5 is an exact tie, and both
    // rounding half up and rounding half to even give 1234568, so this row does not settle which
    // one applies.
    QTest::newRow("sem casas") << 1234567.5 << 0 << true << u"1.234.568"_s;
    QTest::newRow("separadores do inglês") << 1234567.891 << 2 << false << u"1,234,567.89"_s;
}

void TesteDinheiro::numeroComCasas()
{
    QFETCH(double, valor);
    QFETCH(int, casas);
    QFETCH(bool, emPortugues);
    QFETCH(QString, escrito);
    // The flag picks one of the constant pairs, which spares the rows a column of a custom type.
    QCOMPARE(valorim::escreveComCasas(valor, casas, emPortugues ? portugues : ingles), escrito);
}

void TesteDinheiro::numeroComAlgarismosSignificativos_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("algarismos");
    QTest::addColumn<bool>("emPortugues");
    QTest::addColumn<QString>("escrito");

    // Here the count covers significant digits, not decimals: four before the comma and eleven
    // after it make 15.
    QTest::newRow("fator da tabela") << 7403.21683339534 << 15 << true << u"7.403,21683339534"_s;
    // The digit count is an upper limit, so 110 is not padded with zeros.
    QTest::newRow("inteiro, sem zeros") << 110.0 << 15 << true << u"110"_s;
    QTest::newRow("fração sem zeros no fim") << 1.21 << 10 << true << u"1,21"_s;
    // The quotient has more digits than the limit, so the ten requested are split into one before
    // the comma and nine after it.
    QTest::newRow("cortado nos algarismos")
        << 7403.21683339534 / 857.266271738618 << 10 << true << u"8,635842885"_s;
    QTest::newRow("pequeno: expoente") << 1e-7 << 15 << true << u"1e-07"_s;
    // 1.5e20 would need 21 integer digits, more than the 15 allowed, so it gets an exponent. The
    // mantissa still uses the language's decimal separator.
    QTest::newRow("grande: expoente") << 1.5e20 << 15 << true << u"1,5e+20"_s;
    QTest::newRow("negativo") << -1234.5 << 15 << true << u"-1.234,5"_s;
    // Negative zero is a distinct double that compares equal to 0, so its sign has to be dropped
    // explicitly or by the formatting.
    QTest::newRow("zero negativo") << -0.0 << 15 << true << u"0"_s;
    QTest::newRow("separadores do inglês")
        << 7403.21683339534 << 15 << false << u"7,403.21683339534"_s;
}

void TesteDinheiro::numeroComAlgarismosSignificativos()
{
    QFETCH(double, valor);
    QFETCH(int, algarismos);
    QFETCH(bool, emPortugues);
    QFETCH(QString, escrito);
    QCOMPARE(valorim::escreveComAlgarismos(valor, algarismos, emPortugues ? portugues : ingles),
             escrito);
}

void TesteDinheiro::valorNaFormaDoArquivoEDeVolta_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("emPortugues");
    QTest::addColumn<QString>("noArquivo");
    QTest::addColumn<QString>("deVolta");

    // The file form has a point for decimals and no grouping. The way back restores only the
    // decimal separator: 1.000,50 becomes 1000.50 and then 1000,50.
    QTest::newRow("milhar e centavos") << u"1.000,50"_s << true << u"1000.50"_s << u"1000,50"_s;
    // The zeros after the comma survive, which a trip through a double would lose.
    QTest::newRow("os algarismos como foram digitados")
        << u"1.000,00"_s << true << u"1000.00"_s << u"1000,00"_s;
    QTest::newRow("negativo") << u"-50"_s << true << u"-50"_s << u"-50"_s;
    QTest::newRow("brancos nas pontas") << u" 7,5 "_s << true << u"7.5"_s << u"7,5"_s;
    QTest::newRow("em inglês") << u"1,000.50"_s << false << u"1000.50"_s << u"1000.50"_s;
    // A group of two digits is not a valid amount, so the text passes through unchanged. The way
    // back must recognise this as well: merely exchanging the point for a comma would give 1,00,0.
    QTest::newRow("não é valor do idioma") << u"1.00,0"_s << true << u"1.00,0"_s << u"1.00,0"_s;
}

void TesteDinheiro::valorNaFormaDoArquivoEDeVolta()
{
    QFETCH(QString, digitado);
    QFETCH(bool, emPortugues);
    QFETCH(QString, noArquivo);
    QFETCH(QString, deVolta);
    const Separadores separadores = emPortugues ? portugues : ingles;
    QCOMPARE(valorim::valorNaFormaDoArquivo(digitado, separadores), noArquivo);
    // The way back starts from the expected file text. QCOMPARE leaves the function on a mismatch,
    // so this line is reached only when the first conversion produced that same text.
    QCOMPARE(valorim::valorNaFormaDoIdioma(noArquivo, separadores), deVolta);
}

// Only a QCoreApplication is created, enough for QLocale and text, so the tests run without a
// display.
QTEST_GUILESS_MAIN(TesteDinheiro)
#include "tst_dinheiro.moc"
