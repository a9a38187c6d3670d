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

// O último mês das variações, "AAAA-MM" como "MM/AAAA", e quantos meses a
// tabela tem (um a mais que as variações): um mês novo no CSV não pede
// mudança aqui.
std::pair<QByteArray, int> fimDasVariacoes(const QString &csv)
{
    QFile arquivo(tabelaOficial(csv));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> linhas = arquivo.readAll().trimmed().split('\n');
    const QByteArray ultima = linhas.last();
    // O cabeçalho conta pelo mês anterior à primeira variação.
    return {ultima.mid(5, 2) + '/' + ultima.left(4), int(linhas.size())};
}

} // namespace

class TesteTabelasOficiais : public QObject
{
    Q_OBJECT

private slots:
    void faixaELinhas_data();
    void faixaELinhas();
    void valores_data();
    void valores();
    void conversaoNaTrocaDeMoeda();
};

void TesteTabelasOficiais::faixaELinhas_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("primeiro");
    QTest::addColumn<QByteArray>("ultimo");
    QTest::addColumn<int>("meses");

    const auto ipca = fimDasVariacoes(u"ipca-variacao-mensal.csv"_s);
    const auto inpc = fimDasVariacoes(u"inpc-variacao-mensal.csv"_s);
    QTest::newRow("IPCA") << u"ipca.tbl"_s << "01/1980"_ba << ipca.first << ipca.second;
    QTest::newRow("INPC") << u"inpc.tbl"_s << "04/1979"_ba << inpc.first << inpc.second;
}

void TesteTabelasOficiais::faixaELinhas()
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

void TesteTabelasOficiais::valores_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("ano");
    QTest::addColumn<QByteArray>("valor");

    QTest::newRow("IPCA, primeiro mês") << u"ipca.tbl"_s << "01"_ba
                                        << "1980"_ba
                                        << "0.00000000811962761136347"_ba;
    QTest::newRow("IPCA, base") << u"ipca.tbl"_s << "12"_ba
                                << "1993"_ba
                                << "100"_ba;
    QTest::newRow("IPCA, 01/1994") << u"ipca.tbl"_s << "01"_ba
                                   << "1994"_ba
                                   << "141.31"_ba;
    QTest::newRow("IPCA, real") << u"ipca.tbl"_s << "07"_ba
                                << "1994"_ba
                                << "915.903284725539"_ba;
    QTest::newRow("IPCA, último") << u"ipca.tbl"_s << "12"_ba
                                  << "2025"_ba
                                  << "7403.21683339534"_ba;
    QTest::newRow("INPC, base") << u"inpc.tbl"_s << "12"_ba
                                << "1993"_ba
                                << "100"_ba;
    QTest::newRow("INPC, 01/1994") << u"inpc.tbl"_s << "01"_ba
                                   << "1994"_ba
                                   << "141.32"_ba;
    QTest::newRow("INPC, último") << u"inpc.tbl"_s << "12"_ba
                                  << "2025"_ba
                                  << "7570.59727779496"_ba;
}

void TesteTabelasOficiais::valores()
{
    QFETCH(QString, tabela);
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, ano);
    QFETCH(QByteArray, valor);
    const QByteArray texto = valorim::leTabela(tabelaOficial(tabela));
    QCOMPARE(valorim::buscaIndice(texto, mes, ano, valorim::Busca::chaveDeLinha), valor);
    QCOMPARE(valorim::buscaIndice(texto, mes, ano), valor);
}

void TesteTabelasOficiais::conversaoNaTrocaDeMoeda()
{
    // 1000 de junho de 1994 (URVs, ainda contadas em cruzeiros reais no
    // índice) atualizados para julho, o primeiro mês do real, pela conta da
    // janela principal: o IPCA de julho foi 6,84 %.
    const QByteArray texto = valorim::leTabela(tabelaOficial(u"ipca.tbl"_s));
    const double junho = valorim::leNumero(*valorim::buscaIndice(texto, "06"_ba, "1994"_ba));
    const double julho = valorim::leNumero(*valorim::buscaIndice(texto, "07"_ba, "1994"_ba));
    const double atualizado = 1000 / junho * julho;
    QVERIFY2(qAbs(atualizado - 1068.4) < 1e-9, valorim::escreveNumero(atualizado).constData());
    QCOMPARE(valorim::escreveNumero(atualizado), " 1068.4"_ba);
}

QTEST_APPLESS_MAIN(TesteTabelasOficiais)
#include "tst_tabelas_oficiais.moc"
