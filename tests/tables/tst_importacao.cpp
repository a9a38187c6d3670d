/*
 * Feeds small series files and table rows to preparaImportacao and compares the returned Previa
 * with expected rows, refusal texts and a summary. A series holds monthly variations or index
 * numbers; the import takes the table's last row as its base, chains new rows from it and compares
 * months both sides have. Convencao decides whether the figure of month m leads to row m+1 or to
 * row m. A slot ending in _data fills the rows that its namesake runs one by one, so column names
 * and types must match the QFETCH calls.
 */
#include "tables/importacao.h"
#include "tables/tabela.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

using valorim::importacao::Convencao;
using valorim::importacao::preparaImportacao;
using valorim::importacao::Previa;
using valorim::serie::Forma;
using valorim::serie::Tipo;

Q_DECLARE_METATYPE(Convencao)
Q_DECLARE_METATYPE(Tipo)

namespace {

QString emDados(const QString &nome)
{
    // VALORIM_DADOS has to expand to a string literal, because QStringLiteral builds the text at
    // compile time and cannot take a variable.
    return QDir(QStringLiteral(VALORIM_DADOS)).filePath(nome);
}

// A file that does not open gives the same empty bytes as an empty file, so a caller cannot tell
// the two apart and only notices when the import fails.
QByteArray leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

// Verdadeiro quando a e b (maiores que 1) diferem no máximo em uma unidade
// do 15º algarismo significativo de b, em conta exata.
bool ateUmaUnidade(const QByteArray &a, const QByteArray &b)
{
    using valorim::decimal::Decimal;
    const auto x = Decimal::le(a.toStdString());
    const auto y = Decimal::le(b.toStdString());
    // The digits before the point tell where the 15th significant one falls: 100.982352 has three,
    // so the tolerance is one unit of the 12th decimal place. In a number below 1 the leading 0
    // would be counted as significant, hence the bound stated above.
    const qsizetype ponto = b.indexOf('.');
    const int inteiros = int(ponto < 0 ? b.size() : ponto);
    // Both readings are tested before they are dereferenced, so a text that is not a decimal makes
    // the result false.
    return x && y && compara((*x - *y).absoluto(), Decimal::unidadeDaCasa(15 - inteiros)) <= 0;
}

// As linhas de um texto de tabela, sem os CR LF.
QList<QByteArray> linhasDe(const QByteArray &tabela)
{
    // Splitting an empty text gives one empty row, not an empty list, and a final LF would add an
    // empty row at the end. Fixtures therefore leave the last row without a line end, and an empty
    // table must not come through here.
    QList<QByteArray> linhas = tabela.split('\n');
    for (QByteArray &linha : linhas)
        linha.replace('\r', QByteArray());
    return linhas;
}

} // namespace

class TesteImportacao : public QObject
{
    Q_OBJECT

private slots:
    void serieEncadeadaNasLinhasNovas_data();
    void serieEncadeadaNasLinhasNovas();
    void serieQueNaoContinuaATabelaRecusadaComOMotivo_data();
    void serieQueNaoContinuaATabelaRecusadaComOMotivo();
    void refazOIpcaDe2024_data();
    void refazOIpcaDe2024();
    void resumoDizFormaTipoMesesELinhasNovas();
    void piorCasoNoLimiteImportaEmPoucoTempo();
};

// In the case that crosses to the real, 275000 grows by 10, 20 and 50 % to 544500, and dividing by
// 2750 gives 198. That value fills rows 05 to 07/1994; July's 1 % then takes row 08/1994 to
// 199.98.
void TesteImportacao::serieEncadeadaNasLinhasNovas_data()
{
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<std::optional<Tipo>>("tipo");
    QTest::addColumn<Convencao>("convencao");
    QTest::addColumn<QByteArray>("novas");

    // An empty optional leaves preparaImportacao to guess the type from the file.
    const std::optional<Tipo> palpite;
    // Row 01/2024 is 100 and January rose 1 %, so row 02/2024 is 101; February's 2 % makes row
    // 03/2024 103.02. The table's earlier row, 12/2023, is not reached by the file and stays out
    // of the comparison.
    QTest::newRow("variação de m forma a linha de m+1")
        << "12/2023/99\r\n01/2024/100"_ba
        << "data;valor\n01/01/2024;1,00\n01/02/2024;2,00\n"_ba << palpite << Convencao::fatorDoMes
        << "02/2024/101 03/2024/103.02"_ba;
    QTest::newRow("variação de m na linha de m")
        << "01/2024/100"_ba
        << "data;valor\n01/02/2024;1,00\n01/03/2024;2,00\n"_ba << palpite << Convencao::indiceDoMes
        << "02/2024/101 03/2024/103.02"_ba;
    // Only ratios matter, not the level of the index: December's 200 matches row 01/2024, worth
    // 500, so 210 gives 500 × 210 / 200 = 525 and 220.5 gives 551.25.
    QTest::newRow("número-índice pelas razões")
        << "01/2024/500"_ba
        << "data;valor\n01/12/2023;200\n01/01/2024;210\n01/02/2024;220,5\n"_ba
        << std::optional<Tipo>(Tipo::numeroIndice) << Convencao::fatorDoMes
        << "02/2024/525 03/2024/551.25"_ba;
    // Here January's 200 belongs to row 01/2024 itself, so the base is one month later than in the
    // previous case and only one new row comes out.
    QTest::newRow("número-índice na linha do próprio mês")
        << "01/2024/500"_ba
        << "data;valor\n01/01/2024;200\n01/02/2024;210\n"_ba
        << std::optional<Tipo>(Tipo::numeroIndice) << Convencao::indiceDoMes << "02/2024/525"_ba;
    // December's 1 % leads from 100 to 101, which row 01/2024 already holds, so that month is only
    // compared and the one new row comes from January.
    QTest::newRow("meses que a tabela já tem conferem")
        << "11/2023/98\r\n12/2023/100\r\n01/2024/101"_ba
        << "data;valor\n01/12/2023;1,00\n01/01/2024;2,00\n"_ba << palpite << Convencao::fatorDoMes
        << "02/2024/103.02"_ba;
    // Dos cruzeiros reais às URVs e ao real: as linhas 05 a 07/1994 têm o
    // fator de julho, e os 2750 cruzeiros reais por real saem da conta.
    QTest::newRow("pela troca para o real")
        << "04/1994/275000"_ba
        << "mes;variacao_percentual\n1994-04;10.00\n1994-05;20.00\n1994-06;50.00\n1994-07;1.00\n"_ba
        << palpite << Convencao::fatorDoMes
        << "05/1994/198 06/1994/198 07/1994/198 08/1994/199.98"_ba;
    // Values such as 150 look like index numbers, but read as variations they multiply by 2.5 and
    // 2.6: 100 becomes 250, then 650.
    QTest::newRow("o tipo escolhido vence o palpite")
        << "01/2024/100"_ba
        << "data;valor\n01/01/2024;150\n01/02/2024;160\n"_ba << std::optional<Tipo>(Tipo::variacao)
        << Convencao::fatorDoMes << "02/2024/250 03/2024/650"_ba;
}

void TesteImportacao::serieEncadeadaNasLinhasNovas()
{
    QFETCH(QByteArray, tabela);
    QFETCH(QByteArray, arquivo);
    QFETCH(std::optional<Tipo>, tipo);
    QFETCH(Convencao, convencao);
    QFETCH(QByteArray, novas);
    const Previa previa = preparaImportacao(arquivo, linhasDe(tabela), tipo, convencao);
    QVERIFY2(previa.ok(), qPrintable(previa.erro));
    // Table rows hold no blanks, so one blank is enough to separate the expected rows. The
    // comparison covers their number, order and exact text.
    QCOMPARE(previa.linhasNovas, novas.split(' '));
}

void TesteImportacao::serieQueNaoContinuaATabelaRecusadaComOMotivo_data()
{
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<std::optional<Tipo>>("tipo");
    QTest::addColumn<QString>("motivo");

    const std::optional<Tipo> palpite;
    const QByteArray tabela = "12/2023/100\r\n01/2024/101"_ba;
    QTest::newRow("falta um mês entre a tabela e o arquivo")
        << tabela << "data;valor\n01/02/2024;0,83\n01/03/2024;0,16\n"_ba << palpite
        << u"linha 2: a série começa em 02/2024, mas a tabela termina em 01/2024: falta a "
           u"variação de 01/2024 para continuá-la"_s;
    // December's variation leads to row 01/2024, which exists already, so nothing would be added.
    QTest::newRow("nenhum mês novo")
        << tabela << "data;valor\n01/11/2023;0,28\n01/12/2023;0,56\n"_ba << palpite
        << u"linha 3: a série termina em 12/2023 e não traz nenhum mês novo para a tabela, que "
           u"vai até 01/2024: a linha seguinte pede a variação de 01/2024"_s;
    // The comparison runs backwards from the last row: 101 / 1.02 is 99.0196078431373, too far
    // from the 100 in row 12/2023.
    QTest::newRow("mês da tabela com outro valor")
        << tabela << "data;valor\n01/12/2023;2,00\n01/01/2024;0,42\n"_ba << palpite
        << u"linha 2: o arquivo dá à linha 12/2023 da tabela o valor 99.0196078431373, mas ela "
           u"tem 100: diferença maior que o arredondamento"_s;
    // November and December have the same index, so rows 12/2023 and 01/2024 should be equal; the
    // table has 100 and 101.
    QTest::newRow("número-índice que discorda")
        << tabela << "data;valor\n01/11/2023;200\n01/12/2023;200\n01/01/2024;210\n"_ba
        << std::optional<Tipo>(Tipo::numeroIndice)
        << u"linha 2: o arquivo dá à linha 12/2023 da tabela o valor 101, mas ela tem 100"_s;
    // A fall of 100 % makes the factor 0, and each later row would be 0 too.
    QTest::newRow("queda de 100 %") << tabela << "data;valor\n01/01/2024;-100,00\n"_ba << palpite
                                    << u"linha 2: uma queda de 100 % ou mais não forma índice"_s;
    // An index number serves as divisor in the ratios, so zero is refused even in a month that
    // only anchors the series.
    QTest::newRow("número-índice zero") << tabela << "data;valor\n01/12/2023;0\n01/01/2024;100\n"_ba
                                        << std::optional<Tipo>(Tipo::numeroIndice)
                                        << u"linha 2: um número-índice deve ser maior que zero"_s;
    QTest::newRow("tabela sem linhas") << QByteArray() << "data;valor\n01/01/2024;0,42\n"_ba
                                       << palpite << u"a tabela não tem linhas"_s;
    QTest::newRow("última linha sem número")
        << "12/2023/100\r\n01/2024/x"_ba
        << "data;valor\n01/01/2024;0,42\n"_ba << palpite
        << u"a última linha da tabela, \"01/2024/x\", não é MM/AAAA/valor"_s;
    QTest::newRow("a leitura também recusa")
        << tabela << "data;valor\n01/01/2024;0,42\n01/01/2024;0,42\n"_ba << palpite
        << u"linha 3: o mês 01/2024 (01/01/2024) aparece de novo"_s;
}

void TesteImportacao::serieQueNaoContinuaATabelaRecusadaComOMotivo()
{
    QFETCH(QByteArray, tabela);
    QFETCH(QByteArray, arquivo);
    QFETCH(std::optional<Tipo>, tipo);
    QFETCH(QString, motivo);
    QList<QByteArray> linhas;
    // Keeps the list truly empty for the case without rows; linhasDe would give it one empty row
    // and lead to a different refusal.
    if (!tabela.isEmpty())
        linhas = linhasDe(tabela);
    const Previa previa = preparaImportacao(arquivo, linhas, tipo);
    QVERIFY(!previa.ok());
    // Just the beginning is compared, so a message may go on with advice after the reason.
    QVERIFY2(previa.erro.startsWith(motivo), qPrintable(previa.erro));
    QVERIFY(previa.linhasNovas.isEmpty());
    // A refused import shows its error in place of the summary, so a window can print resumo() in
    // both cases.
    QCOMPARE(previa.resumo(), previa.erro);
}

// O IPCA oficial cortado depois de 01/2024 recebe de volta as linhas de
// 02/2024 a 01/2025 das variações de 2024 (como o SGS as dá), ou dos
// números-índice do SIDRA: as oficiais vêm encadeadas desde 1980 em
// aritmética exata, as importadas da linha 01/2024 escrita com 15
// algarismos, por isso podem diferir em uma unidade do último. O CSV inteiro
// de dados/, desde 1980, confere também cada linha que a tabela já tem, por
// todas as trocas de moeda.
void TesteImportacao::refazOIpcaDe2024_data()
{
    QTest::addColumn<int>("forma");
    QTest::newRow("variações do SGS") << int(Forma::sgsCsv);
    QTest::newRow("números-índice do SIDRA") << int(Forma::sidraJson);
    QTest::newRow("o CSV inteiro de dados/") << int(Forma::csvDoProjeto);
}

void TesteImportacao::refazOIpcaDe2024()
{
    QFETCH(int, forma);
    const bool indice = forma == int(Forma::sidraJson);
    const QList<QByteArray> oficial = valorim::leLinhas(emDados(u"ipca.tbl"_s));
    qsizetype corte = 0;
    while (corte < oficial.size() && !oficial[corte].startsWith("01/2024/"))
        ++corte;
    // Also catches a table without row 01/2024, since corte then equals the size. Past this point
    // the twelve rows from 02/2024 to 01/2025 exist.
    QVERIFY(corte + 12 < oficial.size());
    // Row 01/2024 stays in, as the base of the new rows.
    const QList<QByteArray> cortada = oficial.first(corte + 1);

    QByteArray arquivo;
    if (forma == int(Forma::csvDoProjeto)) {
        arquivo = leArquivo(emDados(u"ipca-variacao-mensal.csv"_s));
    } else if (!indice) {
        arquivo = "\"data\";\"valor\"\r\n";
        const QByteArray csv = leArquivo(emDados(u"ipca-variacao-mensal.csv"_s));
        for (const QByteArray &linha : csv.split('\n')) {
            if (!linha.startsWith("2024-"))
                continue;
            // A row such as 2024-01;0.42 has its month at position 5 and its value from position
            // 8; it becomes "01/01/2024";"0,42", with a decimal comma.
            QByteArray valor = linha.mid(8);
            valor.replace('.', ',');
            arquivo += "\"01/" + linha.mid(5, 2) + "/2024\";\"" + valor + "\"\r\n";
        }
    } else {
        // O índice do fim de m é a linha de m+1 da tabela em reais.
        arquivo = R"j([{"V":"Valor","D2C":"Mês (Código)","D3C":"Variável (Código)"})j";
        // Thirteen entries are needed for twelve new rows, because the first one matches the last
        // row kept and only anchors the ratios.
        for (qsizetype i = corte; i <= corte + 12; ++i) {
            const QByteArray &linha = oficial[i];
            // Steps back one month: row 02/2024 becomes 202401, and row 01/2024 becomes 202312,
            // with the year reduced as well.
            const int mes = linha.left(2).toInt() == 1 ? 12 : linha.left(2).toInt() - 1;
            const int ano = linha.mid(3, 4).toInt() - (mes == 12 ? 1 : 0);
            arquivo += ",\n{\"V\":\"" + linha.mid(8) + "\",\"D2C\":\"" + QByteArray::number(ano)
                       + QByteArray::number(mes).rightJustified(2, '0') + "\",\"D3C\":\"2266\"}";
        }
        arquivo += "]";
    }

    const Previa previa = preparaImportacao(arquivo, cortada);
    QVERIFY2(previa.ok(), qPrintable(previa.erro));
    QCOMPARE(int(previa.forma), forma);
    QCOMPARE(previa.tipo, indice ? Tipo::numeroIndice : Tipo::variacao);
    // The whole CSV may run past 2024, so more than twelve rows are accepted; the loop then
    // expects the official table to have a row for each.
    QVERIFY(previa.linhasNovas.size() >= 12);
    for (qsizetype i = 0; i < previa.linhasNovas.size(); ++i) {
        const QByteArray &nova = previa.linhasNovas[i];
        const QByteArray &esperada = oficial[corte + 1 + i];
        // The first eight characters are MM/AAAA/ and must match exactly; only the value after
        // them gets the tolerance.
        QCOMPARE(nova.left(8), esperada.left(8));
        QVERIFY2(ateUmaUnidade(nova.mid(8), esperada.mid(8)),
                 QByteArray(nova + " contra " + esperada).constData());
    }
}

void TesteImportacao::resumoDizFormaTipoMesesELinhasNovas()
{
    const Previa previa = preparaImportacao(
        "\"data\";\"valor\"\r\n\"01/01/2024\";\"0,42\"\r\n\"01/02/2024\";\"0,83\"\r\n"_ba,
        {"12/2023/100"_ba, "01/2024/100.56"_ba});
    QVERIFY2(previa.ok(), qPrintable(previa.erro));
    QCOMPARE(previa.resumo(), u"SGS do Banco Central (CSV)\n"
                              u"variação mensal em % (palpite pelo arquivo)\n"
                              u"Meses no arquivo: 01/2024 a 02/2024 (2)\n"
                              u"Linhas novas: 2, de 02/2024/100.982352 a 03/2024/101.8205055216"_s);
}

// O maior arquivo que a leitura aceita para a conta mais cara: 3.600 meses,
// cada variação com 30 algarismos, os níveis exatos chegando a mais de cem
// mil algarismos. Roda na janela do editor: tem de ser coisa de instantes
// (antes, uns 12 s; um arquivo desses com 20.000 meses levava 45 s e 442 MB).
void TesteImportacao::piorCasoNoLimiteImportaEmPoucoTempo()
{
    QByteArray arquivo = "data;valor\n"_ba;
    // One digit and 29 decimals; divided by 100, each factor has 31 decimals, so the exact product
    // of 3600 of them has 111600.
    const QByteArray valor = "9,"_ba + QByteArray(29, '1');
    for (int i = 0; i < 3600; ++i) {
        // Counts months from year 0, with December as remainder 11: i = 0 gives 12/1725, right
        // where the table ends, and i = 3599 gives 11/2025.
        const int mes = 1725 * 12 + 11 + i;
        arquivo += "01/" + QByteArray::number(mes % 12 + 1).rightJustified(2, '0') + '/'
                   + QByteArray::number(mes / 12) + ';' + valor + '\n';
    }
    QElapsedTimer relogio;
    relogio.start();
    // Only the import is timed; building the text stays outside the clock.
    const Previa previa = preparaImportacao(arquivo, {"12/1725/1"_ba}, Tipo::variacao);
    const qint64 ms = relogio.elapsed();
    QVERIFY2(previa.ok(), qPrintable(previa.erro));
    QCOMPARE(previa.linhasNovas.size(), 3600);
    // The factor 1.09111… cut to 15 significant digits, which shows that the shortcut to speed did
    // not cost precision in the first row.
    QCOMPARE(previa.linhasNovas.first(), "01/1726/1.09111111111111"_ba);
    QVERIFY2(ms < 5000, qPrintable(u"levou %1 ms"_s.arg(ms)));
}

// These tests need no application object or event loop. The .moc include below is needed because
// the Q_OBJECT class is declared in a .cpp.
QTEST_APPLESS_MAIN(TesteImportacao)
#include "tst_importacao.moc"
