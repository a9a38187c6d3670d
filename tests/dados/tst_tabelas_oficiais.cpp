#include "tables/numeros.h"
#include "tables/tabela.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// As tabelas que o pacote instala, lidas pela mesma biblioteca das janelas.
QString tabelaOficial(const QString &nome)
{
    return QDir(QStringLiteral(VALORIM_DADOS)).filePath(nome);
}

// O mês seguinte ao da última variação, "MM/AAAA" (a última linha da tabela
// é a do começo dele), e quantos meses a tabela tem (um a mais que as
// variações): um mês novo no CSV não pede mudança aqui.
std::pair<QByteArray, int> fimDasVariacoes(const QString &csv)
{
    QFile arquivo(tabelaOficial(csv));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> linhas = arquivo.readAll().trimmed().split('\n');
    const QByteArray ultima = linhas.last();
    int ano = ultima.left(4).toInt();
    int mes = ultima.mid(5, 2).toInt() + 1;
    if (mes == 13) {
        mes = 1;
        ++ano;
    }
    // O cabeçalho conta pela linha depois da última variação.
    return {QByteArray::number(mes).rightJustified(2, '0') + '/' + QByteArray::number(ano),
            int(linhas.size())};
}

} // namespace

class TesteTabelasOficiais : public QObject
{
    Q_OBJECT

private slots:
    void cadaTabelaCobreOsMesesPublicadosEmLinhasValidas_data();
    void cadaTabelaCobreOsMesesPublicadosEmLinhasValidas();
    void linhaDeCadaMesTemONumeroIndiceEsperado_data();
    void linhaDeCadaMesTemONumeroIndiceEsperado();
    void conversaoNaTrocaDeMoeda();
    void contaDaPrincipalDaOsNumerosDasCalculadorasOficiais_data();
    void contaDaPrincipalDaOsNumerosDasCalculadorasOficiais();
};

void TesteTabelasOficiais::cadaTabelaCobreOsMesesPublicadosEmLinhasValidas_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("primeiro");
    QTest::addColumn<QByteArray>("ultimo");
    QTest::addColumn<int>("meses");

    // A primeira linha é o mês da primeira variação publicada.
    const auto ipca = fimDasVariacoes(u"ipca-variacao-mensal.csv"_s);
    const auto inpc = fimDasVariacoes(u"inpc-variacao-mensal.csv"_s);
    const auto igpm = fimDasVariacoes(u"igpm-variacao-mensal.csv"_s);
    const auto igpdi = fimDasVariacoes(u"igpdi-variacao-mensal.csv"_s);
    QTest::newRow("IPCA") << u"ipca.tbl"_s << "02/1980"_ba << ipca.first << ipca.second;
    QTest::newRow("INPC") << u"inpc.tbl"_s << "05/1979"_ba << inpc.first << inpc.second;
    QTest::newRow("IGP-M") << u"igpm.tbl"_s << "07/1989"_ba << igpm.first << igpm.second;
    QTest::newRow("IGP-DI") << u"igpdi.tbl"_s << "03/1944"_ba << igpdi.first << igpdi.second;
}

void TesteTabelasOficiais::cadaTabelaCobreOsMesesPublicadosEmLinhasValidas()
{
    QFETCH(QString, tabela);
    QFETCH(QByteArray, primeiro);
    QFETCH(QByteArray, ultimo);
    QFETCH(int, meses);

    const QByteArray texto = valorim::leTabela(tabelaOficial(tabela));
    const valorim::FaixaTabela faixa = valorim::leFaixa(texto);
    QCOMPARE(faixa.primeiroMes + '/' + faixa.primeiroAno, primeiro);
    QCOMPARE(faixa.ultimoMes + '/' + faixa.ultimoAno, ultimo);

    // Toda linha termina em CR LF, o último mês inclusive.
    QCOMPARE(texto.count("\r\n"), qsizetype(meses));
    QCOMPARE(texto.count('\n'), qsizetype(meses));
    QVERIFY(texto.endsWith("\r\n"));

    const QList<QByteArray> linhas = valorim::leLinhas(tabelaOficial(tabela));
    QCOMPARE(linhas.size(), qsizetype(meses));
    for (const QByteArray &linha : linhas) {
        QCOMPARE(linha.at(2), '/');
        QCOMPARE(linha.at(7), '/');
        const QByteArray valor = linha.mid(8);
        QVERIFY2(valor.count('.') <= 1, linha.constData());
        // Até 15 algarismos significativos: os zeros da frente não contam.
        QByteArray algarismos = valor;
        algarismos.replace('.', QByteArray());
        while (algarismos.startsWith('0'))
            algarismos.remove(0, 1);
        QVERIFY2(!algarismos.isEmpty() && algarismos.size() <= 15, linha.constData());
        QVERIFY2(valorim::leNumero(valor) > 0, linha.constData());
    }
}

void TesteTabelasOficiais::linhaDeCadaMesTemONumeroIndiceEsperado_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("ano");
    QTest::addColumn<QByteArray>("valor");

    // Em reais, a linha de m é o número-índice do fim de m−1: o do IBGE
    // (12/1993 = 100) no IPCA e no INPC, o da FGV (08/1994 = 100) nos IGPs.
    // Antes, ele vezes as unidades da moeda de m que formam um real.
    struct Caso
    {
        const char *nome;
        const char16_t *tabela;
        const char *mes;
        const char *ano;
        const char *valor;
    };
    const Caso casos[] = {
        {"IPCA, primeiro mês", u"ipca.tbl", "02", "1980", "22328.9759312496"},
        {"IPCA, cruzeiros", u"ipca.tbl", "05", "1985", "2055764.94897332"},
        {"IPCA, cruzeiros reais, base × 2750", u"ipca.tbl", "01", "1994", "275000"},
        {"IPCA, URVs com o fator de julho", u"ipca.tbl", "05", "1994", "857.266271738618"},
        {"IPCA, real", u"ipca.tbl", "07", "1994", "857.266271738618"},
        {"IPCA, índice do fim de julho de 1994", u"ipca.tbl", "08", "1994", "915.903284725539"},
        {"IPCA, último", u"ipca.tbl", "01", "2026", "7403.21683339534"},
        {"INPC, primeiro mês", u"inpc.tbl", "05", "1979", "15866.6894069924"},
        {"INPC, cruzeiros reais, base × 2750", u"inpc.tbl", "01", "1994", "275000"},
        {"INPC, último", u"inpc.tbl", "01", "2026", "7570.59727779496"},
        {"IGP-M, primeiro mês", u"igpm.tbl", "07", "1989", "117.826474604494"},
        {"IGP-M, base da FGV", u"igpm.tbl", "09", "1994", "100"},
        {"IGP-M, último", u"igpm.tbl", "01", "2026", "1185.27545308986"},
        {"IGP-DI, primeiro mês", u"igpdi.tbl", "03", "1944", "275.803090935089"},
        {"IGP-DI, cruzeiros antes de 1967", u"igpdi.tbl", "01", "1967", "57005.6029850795"},
        {"IGP-DI, cruzeiros novos", u"igpdi.tbl", "02", "1967", "59.5423523179155"},
        {"IGP-DI, base da FGV", u"igpdi.tbl", "09", "1994", "100"},
        {"IGP-DI, último", u"igpdi.tbl", "01", "2026", "1167.11358870319"},
    };
    for (const Caso &c : casos) {
        QTest::newRow(c.nome) << QString::fromUtf16(c.tabela) << QByteArray(c.mes)
                              << QByteArray(c.ano) << QByteArray(c.valor);
    }
}

void TesteTabelasOficiais::linhaDeCadaMesTemONumeroIndiceEsperado()
{
    QFETCH(QString, tabela);
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, ano);
    QFETCH(QByteArray, valor);
    const QByteArray texto = valorim::leTabela(tabelaOficial(tabela));
    QCOMPARE(valorim::buscaIndice(texto, mes, ano, valorim::Busca::chaveDeLinha), valor);
    QCOMPARE(valorim::buscaIndice(texto, mes, ano), valor);
}

namespace {

// A tabela cortada depois da linha dada: o que a janela principal teria com
// ela como tabela padrão.
QByteArray cortada(const QString &tabela, const QByteArray &ultimaLinha)
{
    const QByteArray texto = valorim::leTabela(tabelaOficial(tabela));
    const qsizetype linha = texto.indexOf(QByteArray("\n" + ultimaLinha + '/'));
    if (linha < 0)
        return {};
    return texto.left(texto.indexOf('\n', linha + 1) + 1);
}

// A conta da janela principal: valor ÷ fator do mês inicial × fator do
// último mês da tabela, em ponto flutuante, escrita como ela escreve.
QByteArray converte(const QByteArray &tabela, double valor, const QByteArray &mes,
                    const QByteArray &ano)
{
    const valorim::FaixaTabela faixa = valorim::leFaixa(tabela);
    const auto inicial = valorim::buscaIndice(tabela, mes, ano);
    const auto destino = valorim::buscaIndice(tabela, faixa.ultimoMes, faixa.ultimoAno);
    if (!inicial || !destino)
        return {};
    return valorim::escreveNumero(valor / valorim::leNumero(*inicial)
                                  * valorim::leNumero(*destino));
}

} // namespace

void TesteTabelasOficiais::conversaoNaTrocaDeMoeda()
{
    // 1000 URVs de junho de 1994 viram 1000 reais em 1º de julho; com a
    // tabela até a linha 08/1994 (o começo de agosto), entra a inflação de
    // julho: o IPCA de julho foi 6,84 %.
    const QByteArray resultado =
        converte(cortada(u"ipca.tbl"_s, "08/1994"_ba), 1000, "06"_ba, "1994"_ba);
    QVERIFY2(qAbs(valorim::leNumero(resultado) - 1068.4) < 1e-9, resultado.constData());
    QCOMPARE(resultado, " 1068.4"_ba);
}

// Os números das calculadoras do Banco Central e do IBGE e os documentados
// do pacote R deflateBR: a tabela oficial cortada depois da linha do mês
// seguinte ao último mês do cálculo. Eles vêm arredondados aos centavos, e as
// variações publicadas com duas casas deixam cerca de 2e-5 de diferença.
void TesteTabelasOficiais::contaDaPrincipalDaOsNumerosDasCalculadorasOficiais_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("ultimaLinha");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("ano");
    QTest::addColumn<double>("esperado");

    QTest::newRow("R$ 100 de 07/1994 a 05/2024, Banco Central")
        << u"ipca.tbl"_s << "06/2024"_ba << 100.0 << "07"_ba
        << "1994"_ba << 808.02;
    QTest::newRow("Cr$ 1.500 de 05/1985 a 05/2020, IBGE")
        << u"ipca.tbl"_s << "06/2020"_ba << 1500.0 << "05"_ba
        << "1985"_ba << 3.88;
    QTest::newRow("R$ 100 de 01/2000 a 01/2018, IPCA, deflateBR")
        << u"ipca.tbl"_s << "02/2018"_ba << 100.0 << "01"_ba
        << "2000"_ba << 310.39;
    QTest::newRow("R$ 100 de 01/2000 a 01/2018, INPC, deflateBR")
        << u"inpc.tbl"_s << "02/2018"_ba << 100.0 << "01"_ba
        << "2000"_ba << 318.18;
    QTest::newRow("R$ 1.000 de 07/1994 a 12/2025")
        << u"ipca.tbl"_s << "01/2026"_ba << 1000.0 << "07"_ba
        << "1994"_ba << 8635.84;
}

void TesteTabelasOficiais::contaDaPrincipalDaOsNumerosDasCalculadorasOficiais()
{
    QFETCH(QString, tabela);
    QFETCH(QByteArray, ultimaLinha);
    QFETCH(double, valor);
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, ano);
    QFETCH(double, esperado);

    const QByteArray texto = cortada(tabela, ultimaLinha);
    QVERIFY(texto.endsWith("\r\n"));
    const valorim::FaixaTabela faixa = valorim::leFaixa(texto);
    QCOMPARE(faixa.ultimoMes + '/' + faixa.ultimoAno, ultimaLinha);
    const QByteArray resultado = converte(texto, valor, mes, ano);
    const double obtido = valorim::leNumero(resultado);
    qInfo("%s", resultado.constData());
    QVERIFY2(qAbs(obtido - esperado) <= 2e-5 * esperado + 0.005, resultado.constData());
}

QTEST_APPLESS_MAIN(TesteTabelasOficiais)
#include "tst_tabelas_oficiais.moc"
