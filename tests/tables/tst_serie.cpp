/*
 * Checks the reader of monthly series, which takes a whole file as text, recognises its form (SGS
 * in CSV or JSON, SIDRA in JSON, or the project's own CSV) and returns the months in order with
 * exact decimal values. The tests cover the accepted forms, the guess between monthly variation
 * and index number, the size limits on both sides, and the wording of each refusal. Bad input
 * leaves valorim::serie::le as an ErroSerie whose message names the line when there is one. Two
 * helpers build the long or repetitive inputs, and the rows share no state.
 */
#include "tables/serie.h"

#include <QTest>

#include <string>

using namespace Qt::Literals::StringLiterals;

using valorim::serie::ErroSerie;
using valorim::serie::Forma;
using valorim::serie::Tipo;

// Lets the two types travel through the test columns, which store their values in a QVariant. The
// declaration has to stand outside any namespace.
Q_DECLARE_METATYPE(Forma)
Q_DECLARE_METATYPE(Tipo)

namespace {

// O cabeçalho que a API do SIDRA põe como primeiro objeto.
const QByteArray cabecalhoSidra =
    R"j({"NC":"Nível Territorial (Código)","NN":"Nível Territorial",)j"
    R"j("MC":"Unidade de Medida (Código)","MN":"Unidade de Medida","V":"Valor",)j"
    R"j("D1C":"Brasil (Código)","D1N":"Brasil","D2C":"Mês (Código)","D2N":"Mês",)j"
    R"j("D3C":"Variável (Código)","D3N":"Variável"})j"_ba;

// Um CSV do Valorim com tantos meses desde 01/1726, todos com 0.42.
QByteArray mesesDoProjeto(int meses)
{
    QByteArray csv = "mes;variacao_percentual\n"_ba;
    // i / 12 gives the year and i % 12 the month: i = 0 is 1726-01 and i = 3599 is 2025-12. The
    // months follow without a gap, so a long series can be refused just for its length.
    for (int i = 0; i < meses; ++i)
        csv += QByteArray::number(1726 + i / 12) + '-'
               + QByteArray::number(i % 12 + 1).rightJustified(2, '0') + ";0.42\n";
    return csv;
}

// The arguments go between the JSON quotes without escaping, so they must not contain quotes or
// backslashes. The month has the form AAAAMM, as in "202401", and the value is text even when it
// is a number.
QByteArray itemSidra(const char *mes, const char *valor, const char *variavel,
                     const char *unidade = "%")
{
    return R"({"NC":"1","NN":"Brasil","MC":"2","MN":")"_ba + unidade + R"(","V":")" + valor
           + R"(","D1C":"1","D1N":"Brasil","D2C":")" + mes + R"(","D2N":"","D3C":")" + variavel
           + R"(","D3N":""})";
}

} // namespace

class TesteSerie : public QObject
{
    Q_OBJECT

private slots:
    void leCadaFormaComTipoMesesEUltimaLinha_data();
    void leCadaFormaComTipoMesesEUltimaLinha();
    void palpiteDoTipoPelosValores_data();
    void palpiteDoTipoPelosValores();
    void serieMalFormadaRecusadaComOMotivo_data();
    void serieMalFormadaRecusadaComOMotivo();
    void serieNoLimiteAceitaEAlemRecusada_data();
    void serieNoLimiteAceitaEAlemRecusada();
    void recusaCortaOQueVemDoArquivo_data();
    void recusaCortaOQueVemDoArquivo();
};

void TesteSerie::leCadaFormaComTipoMesesEUltimaLinha_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<Forma>("forma");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<QByteArray>("primeiro");
    QTest::addColumn<QByteArray>("ultimo");
    QTest::addColumn<int>("meses");
    QTest::addColumn<QByteArray>("ultimoValor");
    QTest::addColumn<int>("ultimaLinha");

    // SGS, série 433 (IPCA), como o Banco Central a entrega em CSV.
    QTest::newRow("SGS CSV entre aspas, CR LF")
        << "\"data\";\"valor\"\r\n\"01/01/2024\";\"0,42\"\r\n\"01/02/2024\";\"0,83\"\r\n"
           "\"01/03/2024\";\"0,16\"\r\n"_ba
        << Forma::sgsCsv << Tipo::variacao << "01/2024"_ba
        << "03/2024"_ba << 3 << "0.16"_ba << 4;
    // The BOM is a literal of its own because a hex escape takes every hex digit that follows: in
    // "\xBFdata" the letters "da" would be swallowed by it.
    QTest::newRow("SGS CSV sem aspas, com BOM e negativo")
        << "\xEF\xBB\xBF"
           "data;valor\n01/07/2024;0,38\n01/08/2024;-0,02\n01/09/2024;0,44\n"_ba
        << Forma::sgsCsv << Tipo::variacao << "07/2024"_ba
        << "09/2024"_ba << 3 << "0.44"_ba << 4;
    QTest::newRow("SGS JSON numa linha")
        << R"([{"data":"01/11/2024","valor":"0.39"},{"data":"01/12/2024","valor":"0.52"}])"_ba
        << Forma::sgsJson << Tipo::variacao << "11/2024"_ba
        << "12/2024"_ba << 2 << "0.52"_ba << 1;
    // The value comes once as a JSON number and once as a string, and both must be read.
    QTest::newRow("SGS JSON em várias linhas, valor numérico")
        << "[\n  {\"data\": \"01/12/2023\", \"valor\": 0.56},\n"
           "  {\"data\": \"01/01/2024\", \"valor\": \"0.42\"}\n]\n"_ba
        << Forma::sgsJson << Tipo::variacao << "12/2023"_ba
        << "01/2024"_ba << 2 << "0.42"_ba << 3;
    QTest::newRow("SIDRA, variação (tabela 1737, variável 63)")
        << "[" + cabecalhoSidra + ",\n" + itemSidra("202401", "0.42", "63") + ",\n"
               + itemSidra("202402", "0.83", "63") + "]"
        << Forma::sidraJson << Tipo::variacao << "01/2024"_ba
        << "02/2024"_ba << 2 << "0.83"_ba << 3;
    QTest::newRow("SIDRA, número-índice (variável 2266)")
        << "[" + cabecalhoSidra + ",\n" + itemSidra("202311", "6769.91", "2266", "Número-índice")
               + ",\n" + itemSidra("202312", "6806.47", "2266", "Número-índice") + "]"
        << Forma::sidraJson << Tipo::numeroIndice << "11/2023"_ba
        << "12/2023"_ba << 2 << "6806.47"_ba << 3;
    QTest::newRow("CSV do Valorim") << "mes;variacao_percentual\n2025-11;0.18\n2025-12;0.33\n"_ba
                                    << Forma::csvDoProjeto << Tipo::variacao << "11/2025"_ba
                                    << "12/2025"_ba << 2 << "0.33"_ba << 3;
}

void TesteSerie::leCadaFormaComTipoMesesEUltimaLinha()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(Forma, forma);
    QFETCH(Tipo, tipo);
    QFETCH(QByteArray, primeiro);
    QFETCH(QByteArray, ultimo);
    QFETCH(int, meses);
    QFETCH(QByteArray, ultimoValor);
    QFETCH(int, ultimaLinha);

    const valorim::serie::Serie serie = valorim::serie::le(arquivo.toStdString());
    QCOMPARE(serie.forma, forma);
    QCOMPARE(serie.tipo, tipo);
    // front and back need a series that is not empty. le guarantees it, since a file without
    // months is refused.
    QCOMPARE(serie.pontos.front().mes.texto(), primeiro);
    QCOMPARE(serie.pontos.back().mes.texto(), ultimo);
    QCOMPARE(int(serie.pontos.size()), meses);
    // The value is compared as text to show that no digit was lost or added. It is written with a
    // point whatever the file used: "0,16" comes back as "0.16".
    QCOMPARE(QByteArray::fromStdString(valorim::decimal::escreve(serie.pontos.back().valor)),
             ultimoValor);
    QCOMPARE(int(serie.pontos.back().linha), ultimaLinha);
}

// A "data;valor" file does not say what its values are, so the type is guessed from them.
void TesteSerie::palpiteDoTipoPelosValores_data()
{
    QTest::addColumn<QByteArray>("valores");
    QTest::addColumn<Tipo>("tipo");

    QTest::newRow("variações de 2024") << "0,42 0,83 0,16 0,38 0,46"_ba << Tipo::variacao;
    // High values alone do not make an index: these fall from 28,73 to 26,84 before rising again.
    QTest::newRow("variações altas de 1993, sobem e descem")
        << "28,73 26,84 27,58 28,37 32,27 30,72 31,96"_ba << Tipo::variacao;
    // 150 and 151 look like an index, but an index number is not negative, so the one value below
    // zero decides.
    QTest::newRow("um valor negativo") << "150 -0,02 151"_ba << Tipo::variacao;
    QTest::newRow("índice acima de 100") << "6806,47 6835,06"_ba << Tipo::numeroIndice;
    QTest::newRow("índice abaixo de 100, sempre sobe")
        << "35,12 45,02 59,26 79,46 100"_ba << Tipo::numeroIndice;
    // These rise as well, but two small values are too little to call it an index.
    QTest::newRow("dois valores pequenos") << "0,5 0,6"_ba << Tipo::variacao;
}

void TesteSerie::palpiteDoTipoPelosValores()
{
    QFETCH(QByteArray, valores);
    QFETCH(Tipo, tipo);
    QByteArray csv = "data;valor\n"_ba;
    // The months must be consecutive or le would refuse the file, so they count up from 01 in
    // 1993. A row can therefore have at most 12 values.
    int mes = 1;
    for (const QByteArray &valor : valores.split(' '))
        csv += "01/" + QByteArray::number(mes++).rightJustified(2, '0') + "/1993;" + valor + '\n';
    QCOMPARE(valorim::serie::le(csv.toStdString()).tipo, tipo);
}

void TesteSerie::serieMalFormadaRecusadaComOMotivo_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("vazio") << QByteArray() << u"o arquivo está vazio"_s;
    QTest::newRow("só brancos") << "\r\n  \n"_ba << u"o arquivo está vazio"_s;
    // One byte over the limit of 4194304. The content is just blanks, which would otherwise count
    // as an empty file, so the row also shows that the size is checked first.
    QTest::newRow("grande demais")
        << QByteArray(int(valorim::serie::tamanhoMaximo) + 1, ' ')
        << u"o arquivo tem 4,0 MiB (4194305 bytes), mais que o limite de 4,0 MiB"_s;
    QTest::newRow("CSV de outra forma")
        << "valor;data\n0,42;01/01/2024\n"_ba
        << u"linha 1: o cabeçalho \"valor;data\" não é o de nenhuma forma conhecida"_s;
    QTest::newRow("JSON de outra forma")
        << R"([{"mes":"2024-01","v":0.42}])"_ba << u"linha 1: o JSON não é do SGS"_s;
    QTest::newRow("JSON que não é lista")
        << R"({"data":"01/01/2024","valor":"0.42"})"_ba
        << u"linha 1: JSON mal formado: o JSON deve ser uma lista"_s;
    QTest::newRow("JSON cortado")
        << "[{\"data\":\"01/01/2024\",\"valor\":\"0.42\"},\n{\"data\":\"01/02/2024\""_ba
        << u"linha 2: JSON mal formado"_s;
    QTest::newRow("lista vazia") << "[]"_ba << u"a lista do arquivo está vazia"_s;
    // Unlike "[]", this list has an object, but it is the one with the titles, so there is no
    // month left.
    QTest::newRow("SIDRA só com o cabeçalho")
        << "[" + cabecalhoSidra + "]" << u"nenhum mês no arquivo"_s;
    QTest::newRow("mês que falta")
        << "data;valor\n01/01/2024;0,42\n01/03/2024;0,16\n"_ba
        << u"linha 3: 01/03/2024 depois de 01/01/2024: os meses devem seguir um a um, sem "
           u"falhas (falta 02/2024)"_s;
    // The message also gives the line where the month first appeared, which requires the reader to
    // keep the line of each point.
    QTest::newRow("mês repetido")
        << "data;valor\n01/01/2024;0,42\n01/01/2024;0,42\n"_ba
        << u"linha 3: o mês 01/2024 (01/01/2024) aparece de novo; já estava na linha 2"_s;
    QTest::newRow("fora de ordem") << "data;valor\n01/02/2024;0,83\n01/01/2024;0,42\n"_ba
                                   << u"linha 3: 01/01/2024 depois de 01/02/2024: os meses "
                                      u"devem estar em ordem"_s;
    QTest::newRow("valor que não é número, SGS")
        << "data;valor\n01/01/2024;0,42\n01/02/2024;n/d\n"_ba
        << u"linha 3: o valor \"n/d\" de 02/2024 não é um número"_s;
    QTest::newRow("valor que não é número, SIDRA")
        << "[" + cabecalhoSidra + ",\n" + itemSidra("202401", "...", "63") + "]"
        << u"linha 2: o valor \"...\" de 01/2024 não é um número"_s;
    // The shape dd/mm/aaaa is right and just the month is out of range, which has a message of its
    // own. The next row has the wrong shape and gets the message about the expected format.
    QTest::newRow("mês 13 no SGS")
        << "data;valor\n01/13/2024;0,42\n"_ba << u"linha 2: mês inválido em \"01/13/2024\""_s;
    QTest::newRow("data que não é do SGS")
        << "data;valor\n2024-01;0,42\n"_ba << u"linha 2: esperado dd/mm/aaaa;valor"_s;
    // The second item also repeats month 202401. The mix of variables must be reported first,
    // because a repeated month would be a misleading reason.
    QTest::newRow("SIDRA com duas variáveis")
        << "[" + cabecalhoSidra + ",\n" + itemSidra("202401", "0.42", "63") + ",\n"
               + itemSidra("202401", "6890.12", "2266") + "]"
        << u"linha 3: o arquivo traz mais de uma variável (63 e 2266): baixe uma só"_s;
    // One digit before the comma and 30 after it make 31, one over the limit.
    QTest::newRow("valor com 31 algarismos")
        << "data;valor\n01/01/2024;0,42\n01/02/2024;1,"_ba + QByteArray(30, '7') + '\n'
        << u"linha 3: o valor \"1,777777777777777777777777777777\" de 02/2024 tem 31 "
           u"algarismos, mais que o limite de 30"_s;
    // The 30 zeros after the comma and the final 1 make 31 digits. The zero before the comma is
    // not counted, but those of the fraction are, because they give the last digit its place.
    QTest::newRow("zeros da fração contam")
        << "data;valor\n01/01/2024;0,"_ba + QByteArray(30, '0') + "1\n"
        << u"linha 2: o valor \"0,0000000000000000000000000000001\" de 01/2024 tem 31 "
           u"algarismos"_s;
    // The digits are counted in full, 100000, but the message quotes just the first 60 of them.
    QTest::newRow("valor de 100 mil algarismos, cortado na mensagem")
        << "[{\"data\":\"01/01/2024\",\"valor\":"_ba + QByteArray(100000, '9') + "}]"
        << u"linha 1: o valor \""_s + QString(60, u'9')
               + u"…\" de 01/2024 tem 100000 algarismos, mais que o limite de 30"_s;
    QTest::newRow("3601 meses")
        << mesesDoProjeto(3601)
        << u"linha 3602: a série passa de 3600 meses (300 anos), o limite de uma série mensal"_s;
}

void TesteSerie::serieMalFormadaRecusadaComOMotivo()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, motivo);
    // QFAIL returns from the slot and throws nothing, so the catch below does not hide it. An
    // exception of another type is not caught here either, and would not pass for a refusal.
    try {
        valorim::serie::le(std::string(arquivo.constData(), std::size_t(arquivo.size())));
        QFAIL("a entrada foi aceita");
    } catch (const ErroSerie &erro) {
        // The row holds just the start of the message, so its tail may change without touching the
        // table. The full text is printed on failure.
        QVERIFY2(QString::fromUtf8(erro.what()).startsWith(motivo), erro.what());
    }
}

void TesteSerie::serieNoLimiteAceitaEAlemRecusada_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<int>("meses");

    // The other side of the limit: 1 and 29 sevens make exactly 30 digits.
    QTest::newRow("valor com 30 algarismos")
        << "data;valor\n01/01/2024;1,"_ba + QByteArray(29, '7') + '\n'
        << 1;
    // The 1000 zeros in front do not change the value and do not use up the limit, unlike those of
    // a fraction.
    QTest::newRow("zeros à esquerda não contam")
        << "data;valor\n01/01/2024;"_ba + QByteArray(1000, '0') + "0,42\n"
        << 1;
    QTest::newRow("3600 meses") << mesesDoProjeto(3600) << 3600;
}

void TesteSerie::serieNoLimiteAceitaEAlemRecusada()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(int, meses);
    QCOMPARE(int(valorim::serie::le(arquivo.toStdString()).pontos.size()), meses);
}

// O que vem do arquivo entra na mensagem com até 60 bytes, sem partir um
// caractere, e "…" no lugar do resto.
void TesteSerie::recusaCortaOQueVemDoArquivo_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("mensagem");

    // A million characters on one line. Its first 8 bytes are "2024-01 ", so a cut at 60 bytes
    // leaves 52 of the "x", as the rows expect.
    const QByteArray longa = "2024-01 " + QByteArray(1'000'000, 'x');
    QTest::newRow("CSV do Valorim")
        << "mes;variacao_percentual\n"_ba + longa + '\n'
        << u"linha 2: esperado AAAA-MM;variação, veio \"2024-01 "_s + QString(52, u'x') + u"…\""_s;
    QTest::newRow("SGS em CSV") << "data;valor\n"_ba + longa + '\n'
                                << u"linha 2: esperado dd/mm/aaaa;valor, veio \"2024-01 "_s
                                       + QString(52, u'x') + u"…\""_s;
    // "é" tem dois bytes: o 60º byte é a metade dele, que fica de fora.
    QTest::newRow("sem partir um caractere")
        << "data;valor\n"_ba + QByteArray(59, 'a') + "\xC3\xA9zzz\n"
        << u"linha 2: esperado dd/mm/aaaa;valor, veio \""_s + QString(59, u'a') + u"…\""_s;
}

void TesteSerie::recusaCortaOQueVemDoArquivo()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, mensagem);
    try {
        valorim::serie::le(std::string(arquivo.constData(), std::size_t(arquivo.size())));
        QFAIL("a entrada foi aceita");
    } catch (const ErroSerie &erro) {
        // The whole message is compared here, not just its start, because the point is where it
        // ends: after the ellipsis and the closing quote.
        QCOMPARE(QString::fromUtf8(erro.what()), mensagem);
    }
}

// These tests need no application object, because the reader works on a string in memory and uses
// no event loop.
QTEST_APPLESS_MAIN(TesteSerie)
#include "tst_serie.moc"
