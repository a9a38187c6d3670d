/*
 * Feeds monthly inflation series to geraTabela as text and compares the table it returns, whose
 * lines read month/year/value and end in CR LF. The slots come in pairs: the one ending in _data
 * fills in the cases, and its partner runs once per case, fetching the columns by name and type.
 * Accepted input is checked for chained rounding, for the currency in force each month and for
 * equal results from several source formats. Refused input must raise ErroEntrada with a message
 * that starts as expected. The cases share only a constant header line, so they can run in any
 * order.
 */
#include "geratabela.h"

#include <QTest>

#include <string>

using namespace Qt::Literals::StringLiterals;

using valorim::oficiais::ErroEntrada;
using valorim::oficiais::geraTabela;
using valorim::serie::Mes;

namespace {

// Prepended where a test supplies only data rows. The refusal cases write their header out in full
// instead, because one of them has to leave it off.
const std::string cabecalho = "mes;variacao_percentual\n";

} // namespace

class TesteGeraTabela : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test links a slot to its cases by the _data suffix, so both names of a pair must change
    // together.
    void encadeiaEArredonda_data();
    void encadeiaEArredonda();
    void trocasDeMoeda_data();
    void trocasDeMoeda();
    void formasDaSerie_data();
    void formasDaSerie();
    void recusaEntradaMalFormada_data();
    void recusaEntradaMalFormada();
};

void TesteGeraTabela::encadeiaEArredonda_data()
{
    // Column names and types must match the QFETCH calls in the partner slot. The expected table
    // may be just the opening lines of the output.
    QTest::addColumn<QByteArray>("variacoes");
    QTest::addColumn<int>("anoBase");
    QTest::addColumn<int>("mesBase");
    QTest::addColumn<QByteArray>("tabela");

    // Em cruzeiros reais (08/1993 a 04/1994) a linha é o índice do mês
    // anterior vezes 2750; o índice do fim de 12/1993 vale 100.
    QTest::newRow("base vale 100, os meses antes dela dividem")
        << "1993-11;200.00\n1993-12;0.00\n1994-01;0.33\n"_ba << 1993 << 12
        << "11/1993/91666.6666666667\r\n12/1993/275000\r\n01/1994/275000\r\n"
           "02/1994/275907.5\r\n"_ba;
    // A rise of 200 % makes the factor 3, so the index before it is 100 ÷ 3, and times 2750 that
    // is 91666.666… Kept to 15 significant digits, the last one rounds up to 7.
    QTest::newRow("arredonda para cima") << "1993-12;200.00\n"_ba << 1993 << 12
                                         << "12/1993/91666.6666666667\r\n01/1994/275000\r\n"_ba;
    // Going back over a fall divides by less than one: 100 ÷ 0.75 × 2750 = 366666.666… Going
    // forward, 100 × 0.9932 × 2750 = 273130.
    QTest::newRow("variação negativa")
        << "1993-12;-25.00\n1994-01;-0.68\n"_ba << 1993 << 12
        << "12/1993/366666.666666667\r\n01/1994/275000\r\n02/1994/273130\r\n"_ba;
    // 100,2901050127005 e 100,3101610281015 exatos: o empate vai ao par.
    QTest::newRow("empate fica no par")
        << "2000-01;0.02\n2000-02;0.01\n2000-03;0.01\n2000-04;0.25\n"_ba << 1999 << 12
        << "01/2000/100\r\n02/2000/100.02\r\n03/2000/100.030002\r\n04/2000/100.0400050002\r\n"
           "05/2000/100.2901050127\r\n"_ba;
    // The sixteenth digit is an exact 5 after an odd 1, so it rounds to 2; truncating would fail
    // here. In the case above the digit before the 5 is 0, so it stays and is then dropped as a
    // trailing zero; rounding halves up would fail there.
    QTest::newRow("empate sobe ao par")
        << "2000-01;0.02\n2000-02;0.01\n2000-03;0.03\n2000-04;0.25\n"_ba << 1999 << 12
        << "01/2000/100\r\n02/2000/100.02\r\n03/2000/100.030002\r\n04/2000/100.0600110006\r\n"
           "05/2000/100.310161028102\r\n"_ba;
    // 100 ÷ 1,8239^24: muitos zeros depois do ponto, sem expoente.
    QByteArray longe;
    // Months need two digits, hence the padding zero. The two loops give 24 consecutive months
    // ending at the base month, so the first line lies 24 divisions below 100.
    for (int mes = 1; mes <= 12; ++mes)
        longe += "2000-" + QByteArray(mes < 10 ? "0" : "") + QByteArray::number(mes) + ";82.39\n";
    for (int mes = 1; mes <= 12; ++mes)
        longe += "2001-" + QByteArray(mes < 10 ? "0" : "") + QByteArray::number(mes) + ";82.39\n";
    QTest::newRow("índice pequeno sem expoente")
        << longe << 2001 << 12 << "01/2000/0.0000544471861220754\r\n"_ba;
    // 100 × 2 750 000 ÷ 1,01^12, em cruzeiros.
    QTest::newRow("CR LF na entrada, a primeira linha é a da primeira variação")
        << "1993-01;1.00\r\n1993-02;1.00\r\n1993-03;1.00\r\n1993-04;1.00\r\n1993-05;1.00\r\n"
           "1993-06;1.00\r\n1993-07;1.00\r\n1993-08;1.00\r\n1993-09;1.00\r\n1993-10;1.00\r\n"
           "1993-11;1.00\r\n1993-12;1.00\r\n"_ba
        << 1993 << 12 << "01/1993/244048536.947917\r\n"_ba;
    // As URVs de 05 e 06/1994 levam o fator de 07/1994, o índice do fim de
    // junho: 100 × 1,1 × 1,2 × 1,5.
    QTest::newRow("URVs com o fator de julho de 1994")
        << "1994-04;10.00\n1994-05;20.00\n1994-06;50.00\n1994-07;1.00\n"_ba << 1994 << 3
        << "04/1994/275000\r\n05/1994/198\r\n06/1994/198\r\n07/1994/198\r\n08/1994/199.98\r\n"_ba;
}

void TesteGeraTabela::encadeiaEArredonda()
{
    QFETCH(QByteArray, variacoes);
    QFETCH(int, anoBase);
    QFETCH(int, mesBase);
    QFETCH(QByteArray, tabela);
    const QByteArray gerada = QByteArray::fromStdString(
        geraTabela(cabecalho + variacoes.toStdString(), Mes{anoBase, mesBase}));
    // Nas linhas longas basta conferir o começo da tabela.
    QCOMPARE(gerada.left(tabela.size()), tabela);
    // Checked apart from the prefix comparison, which may stop well before the end of the output.
    QVERIFY(gerada.endsWith("\r\n"));
    // A line uses the index of the end of the previous month, so n variations give n + 1 lines: 24
    // variations, 25 lines. Counting LF works for LF and CR LF input alike, provided the last row
    // ends in one.
    QCOMPARE(gerada.count('\n'), qsizetype(variacoes.count('\n') + 1));
}

// Variações nulas de 01/1967 a 08/1994: cada linha é 100 vezes as unidades da
// moeda do mês que formam um real, e cada troca cai no mês que o calendário
// da janela principal dá.
void TesteGeraTabela::trocasDeMoeda_data()
{
    // With a constant index of 100, only the currency factor moves the value. Most cases sit on
    // either side of a change, so a switch one month early or late breaks one of them.
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("valor");

    // This is 100 × 2750 × 10^12: three zeros go at each of 02/1967, 03/1986, 02/1989 and 08/1993,
    // and the 2750 goes at 05/1994. The value has more than 15 digits, yet it must be written in
    // full, without an exponent.
    QTest::newRow("cruzeiros até 01/1967") << "01/1967"_ba
                                           << "275000000000000000"_ba;
    QTest::newRow("cruzeiros novos de 02/1967") << "02/1967"_ba
                                                << "275000000000000"_ba;
    QTest::newRow("cruzeiros novos até 04/1970") << "04/1970"_ba
                                                 << "275000000000000"_ba;
    QTest::newRow("cruzeiros de 05/1970, ao par") << "05/1970"_ba
                                                  << "275000000000000"_ba;
    QTest::newRow("cruzeiros até 02/1986") << "02/1986"_ba
                                           << "275000000000000"_ba;
    QTest::newRow("cruzados de 03/1986") << "03/1986"_ba
                                         << "275000000000"_ba;
    QTest::newRow("cruzados até 01/1989") << "01/1989"_ba
                                          << "275000000000"_ba;
    QTest::newRow("cruzados novos de 02/1989") << "02/1989"_ba
                                               << "275000000"_ba;
    QTest::newRow("cruzeiros de 04/1990, ao par") << "04/1990"_ba
                                                  << "275000000"_ba;
    QTest::newRow("cruzeiros até 07/1993") << "07/1993"_ba
                                           << "275000000"_ba;
    QTest::newRow("cruzeiros reais de 08/1993") << "08/1993"_ba
                                                << "275000"_ba;
    QTest::newRow("cruzeiros reais até 04/1994") << "04/1994"_ba
                                                 << "275000"_ba;
    QTest::newRow("URVs em 05/1994") << "05/1994"_ba
                                     << "100"_ba;
    QTest::newRow("URVs em 06/1994") << "06/1994"_ba
                                     << "100"_ba;
    QTest::newRow("reais de 07/1994") << "07/1994"_ba
                                      << "100"_ba;
    QTest::newRow("a linha depois da última variação") << "09/1994"_ba
                                                       << "100"_ba;
}

void TesteGeraTabela::trocasDeMoeda()
{
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, valor);
    std::string csv = cabecalho;
    // Months are numbered as year × 12 + month − 1, so a plain increment crosses year ends. The
    // last value, 1994 × 12 + 7, splits back into 1994 and month 8.
    for (int numero = 1967 * 12; numero <= 1994 * 12 + 7; ++numero) {
        const int ano = numero / 12;
        const int m = numero % 12 + 1;
        csv += std::to_string(ano) + (m < 10 ? "-0" : "-") + std::to_string(m) + ";0.00\n";
    }
    const QByteArray gerada = QByteArray::fromStdString(geraTabela(csv, Mes{1994, 8}));
    QVERIFY(gerada.startsWith("01/1967/"));
    QVERIFY(gerada.endsWith("09/1994/100\r\n"));
    // The leading LF ties the match to the start of a line. The first line has none before it, so
    // 01/1967 is not found this way and is accepted by the startsWith test below.
    const qsizetype onde = gerada.indexOf(QByteArray("\n" + mes + '/'));
    QVERIFY2(onde >= 0 || gerada.startsWith(QByteArray(mes + '/')), mes.constData());
    // Skips the LF that was matched, or starts at 0 for the first line.
    const qsizetype inicio = onde >= 0 ? onde + 1 : 0;
    const QByteArray linha = gerada.mid(inicio, gerada.indexOf('\r', inicio) - inicio);
    QCOMPARE(linha, mes + '/' + valor);
}

// O gerador lê as mesmas formas que a importação do editor: a mesma série em
// cada uma dá a mesma tabela (o IPCA de 12/1993 a 03/1994). Do número-índice, a tabela começa um
// mês depois (a linha de m pede o índice do fim de m−1).
void TesteGeraTabela::formasDaSerie_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<int>("linhasAPular");

    // Full dates with day first and a decimal comma, unlike the generator's own year-month rows
    // with a decimal point.
    QTest::newRow("SGS em CSV") << "\"data\";\"valor\"\r\n\"01/12/1993\";\"36,84\"\r\n"
                                   "\"01/01/1994\";\"41,31\"\r\n\"01/02/1994\";\"40,27\"\r\n"
                                   "\"01/03/1994\";\"42,75\"\r\n"_ba
                                << 0;
    QTest::newRow("SGS em JSON")
        << R"([{"data":"01/12/1993","valor":"36.84"},{"data":"01/01/1994","valor":"41.31"},)"
           R"({"data":"01/02/1994","valor":"40.27"},{"data":"01/03/1994","valor":"42.75"}])"_ba
        << 0;
    // The j delimiter is needed because the header text contains a parenthesis followed by a
    // quote, which would end a plain raw string. The indices are exact products, such as 141.31 ×
    // 1.4027 = 198.215537, so they yield the same variations. Four indices give only three
    // variations, hence one line fewer.
    QTest::newRow("SIDRA, número-índice")
        << R"j([{"V":"Valor","D2C":"Mês (Código)","D3C":"Variável (Código)"},)j"
           "\n"
           R"j({"V":"100","D2C":"199312","D3C":"2266"},)j"
           "\n"
           R"j({"V":"141.31","D2C":"199401","D3C":"2266"},)j"
           "\n"
           R"j({"V":"198.215537","D2C":"199402","D3C":"2266"},)j"
           "\n"
           R"j({"V":"282.9526790675","D2C":"199403","D3C":"2266"}])j"_ba
        << 1;
}

void TesteGeraTabela::formasDaSerie()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(int, linhasAPular);
    const QByteArray esperada = QByteArray::fromStdString(
        geraTabela(cabecalho + "1993-12;36.84\n1994-01;41.31\n1994-02;40.27\n1994-03;42.75\n"));
    // Guards the reference itself: four variations must give five lines before anything is
    // compared with it.
    QCOMPARE(esperada.count('\n'), 5);
    // linhasAPular acts as a flag here: zero compares the whole table, and a nonzero value drops
    // exactly the first line.
    QCOMPARE(QByteArray::fromStdString(geraTabela(arquivo.toStdString())),
             esperada.mid(linhasAPular == 0 ? 0 : esperada.indexOf('\n') + 1));
}

void TesteGeraTabela::recusaEntradaMalFormada_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("sem cabeçalho") << "1993-12;0.33\n"_ba << u"linha 1: o cabeçalho"_s;
    QTest::newRow("mês que falta") << "mes;variacao_percentual\n1993-11;0.33\n1994-01;0.33\n"_ba
                                   << u"linha 3: 1994-01 depois de 1993-11"_s;
    QTest::newRow("uma casa decimal") << "mes;variacao_percentual\n1993-12;0.3\n"_ba
                                      << u"linha 2: a variação deve ter duas casas"_s;
    QTest::newRow("vírgula decimal") << "mes;variacao_percentual\n1993-12;0,33\n"_ba
                                     << u"linha 2: a variação deve ter duas casas"_s;
    QTest::newRow("mês 13") << "mes;variacao_percentual\n1993-13;0.33\n"_ba
                            << u"linha 2: mês inválido"_s;
    // The factor would be 1 − 1 = 0, which wipes out the index and cannot be divided by when going
    // back from the base.
    QTest::newRow("queda de 100 %")
        << "mes;variacao_percentual\n1993-12;-100.00\n"_ba << u"linha 2: uma queda de 100 %"_s;
    QTest::newRow("linha vazia no meio")
        << "mes;variacao_percentual\n1993-12;0.33\n\n1994-01;0.33\n"_ba
        << u"linha 3: linha vazia no meio"_s;
    // Relies on the default base month, which a series starting in 1995-01 does not reach.
    QTest::newRow("sem o mês de base") << "mes;variacao_percentual\n1995-01;0.33\n"_ba
                                       << u"as variações não alcançam o mês de base"_s;
    QTest::newRow("vazio") << "mes;variacao_percentual\n"_ba << u"nenhuma variação"_s;
    // Variations up to 04/1994 call for a 05/1994 line, but its factor is the index of the end of
    // June, which needs the May and June variations too.
    QTest::newRow("série que acaba nas URVs")
        << "mes;variacao_percentual\n1993-12;0.33\n1994-01;0.33\n1994-02;0.33\n1994-03;0.33\n"
           "1994-04;0.33\n"_ba
        << u"a série acaba em 04/1994, e a linha de 05/1994, em URVs, leva o fator de 07/1994"_s;
}

void TesteGeraTabela::recusaEntradaMalFormada()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, motivo);
    try {
        // Reaching the next line means nothing was thrown, so the case fails there. Only
        // ErroEntrada is caught; another exception type does not count as a refusal.
        geraTabela(csv.toStdString());
        QFAIL("a entrada foi aceita");
    } catch (const ErroEntrada &erro) {
        // Decoded as UTF-8 because the expected texts carry accents. Comparing only the start
        // leaves the rest of the message free to change.
        QVERIFY2(QString::fromUtf8(erro.what()).startsWith(motivo), erro.what());
    }
}

// No application object is created, so tests added here cannot depend on one. The moc include that
// follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TesteGeraTabela)
#include "tst_geratabela.moc"
