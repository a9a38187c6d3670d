/*
 * Checks the number rules that the tables depend on: reading a number out of loose text, writing
 * one in the tables' own format, and accepting what a user types with the separators of their
 * language. Each data slot fills rows that Qt Test hands one by one to the slot of the same name,
 * which calls the function and compares the result. The reading tests build on each other:
 * leValorNoIdioma is strict and may return nothing, and leValorDigitado gives the same value when
 * it succeeds and otherwise falls back to the loose rule of leNumero. The rows share no state, but
 * the locale test changes the C locale of the whole process and has to put it back.
 */
#include "comum/arquivos.h"
#include "tables/calculomemoria.h"
#include "tables/erro.h"
#include "tables/numeros.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;
using valorim::Separadores;
using valorim::teste::numeroDoErro;

class TesteNumeros : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test links the two slots by name alone: the table comes from the slot with the _data
    // suffix and the other slot runs once per row. Renaming just one of the pair breaks the link.
    void numeroLidoAteOQueNaoEAlgarismo_data();
    void numeroLidoAteOQueNaoEAlgarismo();
    void comecaPorNumeroSoComAlgarismo_data();
    void comecaPorNumeroSoComAlgarismo();
    void numeroEscritoComBrancoDoSinalEQuinzeAlgarismos_data();
    void numeroEscritoComBrancoDoSinalEQuinzeAlgarismos();
    void escreveNumeroRecusaInfinito_data();
    void escreveNumeroRecusaInfinito();
    void escreveNumeroSemBranco_data();
    void escreveNumeroSemBranco();
    void mesEscritoComDoisAlgarismos_data();
    void mesEscritoComDoisAlgarismos();
    // This slot has no _data partner, so it runs once, without rows.
    void escreveNumeroComVirgulaDoC();
    void textoNumericoConformeOsSeparadores_data();
    void textoNumericoConformeOsSeparadores();
    void valorDigitadoLidoComoOIdiomaEscreve_data();
    void valorDigitadoLidoComoOIdiomaEscreve();
    void valorNoIdiomaUmaRegraSoParaTodos_data();
    void valorNoIdiomaUmaRegraSoParaTodos();
};

void TesteNumeros::numeroLidoAteOQueNaoEAlgarismo_data()
{
    // The column names and types must match the QFETCH lines of the partner slot, because the
    // lookup happens by name at run time.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");

    QTest::newRow("vírgula encerra") << u"1500,00"_s << 1500.0;
    QTest::newRow("branco na frente") << u" 3"_s << 3.0;
    QTest::newRow("negativo com fração") << u"-0.5"_s << -0.5;
    QTest::newRow("positivo com sinal") << u"+2"_s << 2.0;
    QTest::newRow("letra depois dos dígitos") << u"1ºano"_s << 1.0;
    QTest::newRow("começa por letra") << u"ulti.ano"_s << 0.0;
    QTest::newRow("vazio") << QString() << 0.0;
    QTest::newRow("só o ponto") << u"."_s << 0.0;
    QTest::newRow("só o sinal") << u"-"_s << 0.0;
    QTest::newRow("só letras") << u"abc"_s << 0.0;
    // Blanks are skipped even inside the number, so "1 500" gives 1500 and not 1. The next row
    // shows the same around the sign and the point: "- 1 . 5" is read as -1.5.
    QTest::newRow("branco entre dígitos") << u"1 500"_s << 1500.0;
    QTest::newRow("branco depois do sinal") << u"- 1 . 5"_s << -1.5;
    QTest::newRow("sem 0 antes do ponto") << u".5"_s << 0.5;
    QTest::newRow("negativo sem 0 antes do ponto") << u"-.5"_s << -0.5;
    // E is a letter like the others here: reading stops at it and "1E3" gives 1, not 1000. The
    // writer does produce exponents, so a text such as "1E+15" does not come back through this
    // rule with its value.
    QTest::newRow("sem expoente") << u"1E3"_s << 1.0;
    // One point is part of the number and a second one ends it, so "1.2.3" is 1.2.
    QTest::newRow("segundo ponto encerra") << u"1.2.3"_s << 1.2;
    QTest::newRow("sinal no meio encerra") << u"5-3"_s << 5.0;
    // A whole table line can be passed to get its month: the first slash ends the reading, and
    // "02/1986/101.5" gives 2.
    QTest::newRow("mês de uma linha de tabela") << u"02/1986/101.5"_s << 2.0;
    // Abaixo do menor double o valor é 0, não infinito.
    QTest::newRow("fração pequena demais") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
}

void TesteNumeros::numeroLidoAteOQueNaoEAlgarismo()
{
    QFETCH(QString, texto);
    QFETCH(double, esperado);

    // Both overloads, UTF-16 and bytes, must follow the same rule. The rows use just characters
    // that Latin-1 has, "º" and "í" included, so toLatin1 loses nothing. QCOMPARE allows a tiny
    // relative difference between doubles, but a row that expects 0 needs exactly zero.
    QCOMPARE(valorim::leNumero(QStringView(texto)), esperado);
    QCOMPARE(valorim::leNumero(texto.toLatin1()), esperado);
}

// O zero escrito se distingue do texto que a regra de leitura também lê
// como 0 por não achar número nenhum.
void TesteNumeros::comecaPorNumeroSoComAlgarismo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("comeca");

    QTest::newRow("zero") << u"0"_s << true;
    QTest::newRow("zero com fração") << u"0.000"_s << true;
    // Blanks, sign and point may come before the first digit. What decides is that a digit is
    // reached before some other character: " - .5" passes, "-." and ",5" do not.
    QTest::newRow("brancos e sinal") << u" - .5"_s << true;
    QTest::newRow("algarismo e lixo") << u"1abc"_s << true;
    QTest::newRow("vazio") << QString() << false;
    QTest::newRow("só brancos") << u"  "_s << false;
    QTest::newRow("só o sinal e o ponto") << u"-."_s << false;
    QTest::newRow("letras antes do algarismo") << u"abc1"_s << false;
    QTest::newRow("vírgula antes do algarismo") << u",5"_s << false;
}

void TesteNumeros::comecaPorNumeroSoComAlgarismo()
{
    QFETCH(QString, texto);
    QFETCH(bool, comeca);
    // A caller needs this besides leNumero, which returns 0 both for "0" and for "abc".
    QCOMPARE(valorim::comecaPorNumero(QStringView(texto)), comeca);
    QCOMPARE(valorim::comecaPorNumero(texto.toLatin1()), comeca);
}

// The format has a sign position that holds a blank or "-", up to 15 significant digits, no zero
// before the point, no trailing zeros, and an exponent of at least two digits with its sign.
void TesteNumeros::numeroEscritoComBrancoDoSinalEQuinzeAlgarismos_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QByteArray>("esperado");

    QTest::newRow("inteiro") << 2250.0 << " 2250"_ba;
    QTest::newRow("ano") << 1986.0 << " 1986"_ba;
    QTest::newRow("um terço") << 1.0 / 3 << " .333333333333333"_ba;
    QTest::newRow("arredonda o 15º algarismo") << 2.0 / 3 << " .666666666666667"_ba;
    // The sum is 0.30000000000000004 as a double. Rounded to 15 digits it becomes
    // .300000000000000, and dropping the trailing zeros leaves .3.
    QTest::newRow("ruído além do 15º algarismo some") << 0.1 + 0.2 << " .3"_ba;
    QTest::newRow("sem zeros no fim") << 100.10 << " 100.1"_ba;
    // 1e14 takes exactly 15 digits and is still written out in full. 1e15 would take 16, so the
    // next row switches to the exponent.
    QTest::newRow("15 algarismos sem expoente") << 1e14 << " 100000000000000"_ba;
    QTest::newRow("expoente grande") << 1e15 << " 1E+15"_ba;
    // The 18 digits are cut to 15 with rounding: 123456789012345|678 goes up to 1.23456789012346.
    QTest::newRow("expoente grande arredondado")
        << 123456789012345678.0 << " 1.23456789012346E+17"_ba;
    QTest::newRow("expoente pequeno") << 1e-5 << " 1E-05"_ba;
    QTest::newRow("expoente pequeno negativo") << -1.5e-5 << "-1.5E-05"_ba;
    // This is the lower edge of plain notation: .0001 is written out, while 1e-5 above already
    // takes the exponent.
    QTest::newRow("pequeno ainda sem expoente") << 1e-4 << " .0001"_ba;
    QTest::newRow("zero") << 0.0 << " 0"_ba;
    // The sign of a negative zero must not reach the text. The comparison is between bytes, so
    // "-0" would fail here even though -0.0 equals 0.0 as a double.
    QTest::newRow("zero negativo") << -0.0 << " 0"_ba;
    QTest::newRow("negativo") << -2.5 << "-2.5"_ba;
    QTest::newRow("meio") << 0.5 << " .5"_ba;
    QTest::newRow("menos meio") << -0.5 << "-.5"_ba;
}

void TesteNumeros::numeroEscritoComBrancoDoSinalEQuinzeAlgarismos()
{
    QFETCH(double, valor);
    QFETCH(QByteArray, esperado);
    QCOMPARE(valorim::escreveNumero(valor), esperado);
}

void TesteNumeros::escreveNumeroRecusaInfinito_data()
{
    QTest::addColumn<double>("valor");
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity();
    QTest::newRow("menos infinito") << -std::numeric_limits<double>::infinity();
    QTest::newRow("indefinido") << std::numeric_limits<double>::quiet_NaN();
}

void TesteNumeros::escreveNumeroRecusaInfinito()
{
    QFETCH(double, valor);
    // numeroDoErro turns the error raised by the lambda into its number. Infinity and NaN have no
    // text in this format, so both writers must refuse them with the overflow code instead of
    // writing something that a table could not hold.
    QCOMPARE(numeroDoErro([&] { valorim::escreveNumero(valor); }), valorim::codigo::estouro);
    QCOMPARE(numeroDoErro([&] { valorim::escreveNumeroSemBranco(valor); }),
             valorim::codigo::estouro);
}

void TesteNumeros::escreveNumeroSemBranco_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("ano") << 1986.0 << "1986"_ba;
    QTest::newRow("fração") << 0.5 << ".5"_ba;
    // Only the blank of the sign position goes away. A minus sign carries meaning and stays, so
    // "-2.5" is the same in both writers.
    QTest::newRow("negativo fica com o sinal") << -2.5 << "-2.5"_ba;
    QTest::newRow("expoente") << 1e15 << "1E+15"_ba;
}

void TesteNumeros::escreveNumeroSemBranco()
{
    QFETCH(double, valor);
    QFETCH(QByteArray, esperado);
    QCOMPARE(valorim::escreveNumeroSemBranco(valor), esperado);
}

// The month arrives as a double, as leNumero returns it, and leaves with two digits: 9 becomes
// "09" and 10 stays "10".
void TesteNumeros::mesEscritoComDoisAlgarismos_data()
{
    QTest::addColumn<double>("mes");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("janeiro") << 1.0 << "01"_ba;
    QTest::newRow("maio") << 5.0 << "05"_ba;
    QTest::newRow("setembro") << 9.0 << "09"_ba;
    QTest::newRow("outubro") << 10.0 << "10"_ba;
    QTest::newRow("dezembro") << 12.0 << "12"_ba;
}

void TesteNumeros::mesEscritoComDoisAlgarismos()
{
    QFETCH(double, mes);
    QFETCH(QByteArray, esperado);
    QCOMPARE(valorim::textoMes(mes), esperado);
}

// As tabelas precisam do ponto sempre, mesmo num processo cujo idioma do C
// escreve com vírgula. Sem um idioma assim instalado, o teste compila um com
// o localedef numa pasta própria (LOCPATH).
void TesteNumeros::escreveNumeroComVirgulaDoC()
{
    // The copy into a std::string is needed: setlocale returns a pointer to storage that later
    // setlocale calls may overwrite, and this name is used again at the end to restore the locale.
    const std::string anterior = std::setlocale(LC_NUMERIC, nullptr);
    // This both tries and selects: when it returns true, the locale with the comma is already
    // active for the process. setlocale returns null for a locale that is not installed, and
    // decimal_point is checked as well because the name alone does not prove a comma.
    auto usaVirgula = [] {
        for (const char *nome : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (std::setlocale(LC_NUMERIC, nome)
                && std::localeconv()->decimal_point == std::string(","))
                return true;
        return false;
    };
    // Declared outside the block so that the folder, which is deleted with the object, still
    // exists while the conversions below use the locale compiled into it.
    QTemporaryDir idiomas;
    if (!usaVirgula()) {
        QVERIFY(idiomas.isValid());
        QProcess localedef;
        // The output name has to be one that usaVirgula tries, here pt_BR.UTF-8, or the compiled
        // locale would never be selected.
        localedef.start(u"localedef"_s, {u"-i"_s, u"pt_BR"_s, u"-f"_s, u"UTF-8"_s,
                                         idiomas.filePath(u"pt_BR.UTF-8"_s)});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 "localedef não compilou o pt_BR (falta o pacote locales?)");
        // Must be set before the second usaVirgula call, since setlocale looks for locales in
        // LOCPATH when it is called.
        qputenv("LOCPATH", QFile::encodeName(idiomas.path()));
        QVERIFY2(usaVirgula(), "nenhum idioma do C com vírgula decimal");
    }

    // The results are stored first and compared after the locale is restored. A failing QCOMPARE
    // returns from the slot at once, and the slots that follow would then run with the comma still
    // active.
    const QByteArray fracao = valorim::escreveNumero(-2.5);
    const QByteArray pequeno = valorim::escreveNumero(1.5e-5);
    const QByteArray semBranco = valorim::escreveNumeroSemBranco(0.25);
    std::setlocale(LC_NUMERIC, anterior.c_str());

    QCOMPARE(fracao, "-2.5"_ba);
    QCOMPARE(pequeno, " 1.5E-05"_ba);
    QCOMPARE(semBranco, ".25"_ba);
}

void TesteNumeros::textoNumericoConformeOsSeparadores_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");
    QTest::addColumn<bool>("esperado");

    // Adds a row with decimal comma and thousands point. The lambda us below swaps the two, so
    // that the same text can be judged under both conventions.
    const auto br = [](const char *nome, const QString &texto, bool esperado) {
        QTest::newRow(nome) << texto << QChar(u',') << QChar(u'.') << esperado;
    };
    br("decimal", u"1,5"_s, true);
    br("milhar e decimal", u"1.234,56"_s, true);
    // Thousands separators are accepted before the decimal one, without a look at the size of the
    // groups: "1,5,0" passes below when the comma is the thousands mark. Group size matters just
    // to leValorNoIdioma.
    br("só milhar", u"1.500"_s, true);
    br("negativo", u"-0,5"_s, true);
    br("positivo com sinal", u"+3"_s, true);
    br("brancos nas pontas", u" 12 "_s, true);
    br("inteiro", u"12"_s, true);
    br("só a parte decimal", u",5"_s, true);
    br("vazio", QString(), false);
    br("letras", u"abc"_s, false);
    br("letra no fim", u"12a"_s, false);
    br("dois separadores decimais", u"1,5,0"_s, false);
    br("milhar depois do decimal", u"1,5.0"_s, false);
    br("expoente", u"1e3"_s, false);
    br("só o sinal", u"-"_s, false);
    br("só o separador", u","_s, false);
    br("só branco", u" "_s, false);
    br("branco no meio", u"1 2"_s, false);
    br("sinal no fim", u"12-"_s, false);

    // Os separadores vêm do idioma do usuário, não do código.
    const auto us = [](const char *nome, const QString &texto, bool esperado) {
        QTest::newRow(nome) << texto << QChar(u'.') << QChar(u',') << esperado;
    };
    us("trocados: ponto decimal", u"1.5"_s, true);
    // The same text is refused above under the Brazilian separators, where it has two decimal
    // marks.
    us("trocados: vírgulas de milhar", u"1,5,0"_s, true);
    us("trocados: milhar e decimal", u"1,234.56"_s, true);
    us("trocados: dois pontos", u"1.5.0"_s, false);
    us("trocados: modo brasileiro recusado", u"1.234,56"_s, false);
}

void TesteNumeros::textoNumericoConformeOsSeparadores()
{
    QFETCH(QString, texto);
    QFETCH(QChar, decimal);
    QFETCH(QChar, milhar);
    QFETCH(bool, esperado);
    QCOMPARE(valorim::eNumerico(texto, Separadores{decimal, milhar}), esperado);
}

// The expected values show which path was taken: the strict reading of the language, or the loose
// rule of leNumero when the text does not fit the language.
void TesteNumeros::valorDigitadoLidoComoOIdiomaEscreve_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");
    QTest::addColumn<double>("esperado");

    // Vírgula decimal e ponto de milhar: o valor como o usuário o escreve.
    const auto br = [](const char *nome, const QString &texto, double esperado) {
        QTest::newRow(nome) << texto << QChar(u',') << QChar(u'.') << esperado;
    };
    br("milhar e centavos", u"1.000,00"_s, 1000.0);
    br("centavos sem milhar", u"1000,50"_s, 1000.5);
    br("só milhar", u"1.500"_s, 1500.0);
    br("dois grupos de milhar", u"1.000.000,5"_s, 1000000.5);
    br("negativo", u"-1.000,5"_s, -1000.5);
    br("sinal de mais", u"+2,25"_s, 2.25);
    br("só a parte decimal", u",5"_s, 0.5);
    br("brancos nas pontas", u" 1.234,5 "_s, 1234.5);
    br("inteiro", u"1500"_s, 1500.0);
    // Fora dos grupos de três o idioma não lê: vale a regra de leitura.
    br("grupo de um", u"1.5"_s, 1.5);
    // Four digits after the point are no thousands group, so the loose rule takes the point as
    // decimal and gives 1.5, not 15000.
    br("grupo de quatro", u"1.5000"_s, 1.5);
    br("primeiro grupo de quatro", u"1000.000"_s, 1000.0);
    // Fora do teste numérico, a regra de leitura como sempre.
    br("letras depois", u"12abc"_s, 12.0);
    br("branco no meio", u"1 500"_s, 1500.0);
    br("vazio", QString(), 0.0);

    // Ponto decimal e vírgula de milhar (o idioma C): nada muda para o que
    // esse idioma não escreve.
    const auto c = [](const char *nome, const QString &texto, double esperado) {
        QTest::newRow(nome) << texto << QChar(u'.') << QChar(u',') << esperado;
    };
    // Two digits after the comma are no thousands group, so the loose rule applies and stops at
    // the comma: 1500, not 150000.
    c("C: vírgula que não é de milhar", u"1500,00"_s, 1500.0);
    c("C: ponto decimal", u"1500.75"_s, 1500.75);
    c("C: milhar e decimal", u"1,000.25"_s, 1000.25);
    // With the point as decimal mark, a comma after it does not fit the language. The loose rule
    // reads "1.000" and stops at the comma, which gives 1.
    c("C: modo brasileiro", u"1.000,00"_s, 1.0);
}

// O valor digitado é lido como o idioma o lê: "1.000,00" não vira 1 nem
// "1000,50" perde os centavos.
void TesteNumeros::valorDigitadoLidoComoOIdiomaEscreve()
{
    QFETCH(QString, texto);
    QFETCH(QChar, decimal);
    QFETCH(QChar, milhar);
    QFETCH(double, esperado);
    QCOMPARE(valorim::leValorDigitado(texto, Separadores{decimal, milhar}), esperado);
}

void TesteNumeros::valorNoIdiomaUmaRegraSoParaTodos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");
    QTest::addColumn<bool>("noIdioma");
    // Rows with noIdioma false carry 0.0 just to fill the column; the test does not compare the
    // value in that case.
    QTest::addColumn<double>("valor");

    const auto br = [](const char *nome, const QString &texto, bool noIdioma, double valor) {
        QTest::newRow(nome) << texto << QChar(u',') << QChar(u'.') << noIdioma << valor;
    };
    br("milhar e centavos", u"1.000,00"_s, true, 1000.0);
    br("sem milhar", u"1000,50"_s, true, 1000.5);
    br("só milhar", u"1.500"_s, true, 1500.0);
    br("dois grupos, negativo", u"-1.000.000,5"_s, true, -1000000.5);
    br("sinal de mais, brancos", u" +2,25 "_s, true, 2.25);
    br("só a parte decimal", u",5"_s, true, 0.5);
    br("grupo de dois", u"1.00,0"_s, false, 0.0);
    // The typed reading turns this same "1.5" into 1.5 through its loose rule. Here it must be
    // refused.
    br("grupo de um", u"1.5"_s, false, 0.0);
    // Groups after the first need exactly three digits, also in the middle: "34" spoils the
    // number. The first group may have one to three, so "1000.000" fails as well.
    br("grupo do meio curto", u"12.34.567"_s, false, 0.0);
    br("primeiro grupo de quatro", u"1000.000"_s, false, 0.0);
    br("milhar no começo", u".500"_s, false, 0.0);
    br("milhar no fim", u"1.000."_s, false, 0.0);
    br("milhar depois do decimal", u"1,000.5"_s, false, 0.0);
    br("letras", u"12abc"_s, false, 0.0);
    br("vazio", QString(), false, 0.0);
    // Idiomas que separam o milhar com um branco que não quebra.
    const auto fr = [](const char *nome, const QString &texto, bool noIdioma, double valor) {
        QTest::newRow(nome) << texto << QChar(u',') << QChar(0x202F) << noIdioma << valor;
    };
    // The separator is U+202F and not an ordinary blank, and it obeys the same grouping: "1 000,5"
    // is read, "10 00,5" is refused.
    fr("branco fino de milhar", u"1\u202F000,5"_s, true, 1000.5);
    fr("branco fino fora do grupo", u"10\u202F00,5"_s, false, 0.0);
    const auto c = [](const char *nome, const QString &texto, bool noIdioma, double valor) {
        QTest::newRow(nome) << texto << QChar(u'.') << QChar(u',') << noIdioma << valor;
    };
    c("C: milhar e decimal", u"1,000.25"_s, true, 1000.25);
    c("C: modo brasileiro", u"1.000,00"_s, false, 0.0);
}

// Uma regra só para "escrito como o idioma escreve": a leitura do valor
// digitado e a memória de cálculo, que recusa o resto, a usam igual.
void TesteNumeros::valorNoIdiomaUmaRegraSoParaTodos()
{
    QFETCH(QString, texto);
    QFETCH(QChar, decimal);
    QFETCH(QChar, milhar);
    QFETCH(bool, noIdioma);
    QFETCH(double, valor);
    const Separadores separadores{decimal, milhar};
    // The optional keeps a text that was refused apart from a number that is really 0.
    const std::optional<double> lido = valorim::leValorNoIdioma(texto, separadores);
    QCOMPARE(lido.has_value(), noIdioma);
    if (lido) {
        QCOMPARE(*lido, valor);
        // Whenever the strict reading succeeds, the typed reading must return that same value. The
        // loose rule is just for the texts refused here.
        QCOMPARE(valorim::leValorDigitado(texto, separadores), valor);
    }
    // One table line, one entry and the same month throughout, so the result has a single line to
    // look at. Its valorLido must agree with the strict reading: "1.5" with Brazilian separators
    // is marked as not read instead of becoming 1.5.
    const valorim::CalculoMemoria calculo = valorim::calculaMemoria(
        "01/2024/2\r\n"_ba, {{u"01/2024"_s, texto, {}}}, u"01/2024"_s, separadores);
    QCOMPARE(calculo.linhas.first().valorLido, noIdioma);
    if (noIdioma)
        QCOMPARE(calculo.linhas.first().valor, valor);
}

// Runs the slots under a QCoreApplication, without a display. The .moc include that follows is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TesteNumeros)
#include "tst_numeros.moc"
