#include "geratabela.h"

#include <QTest>

#include <string>

using namespace Qt::Literals::StringLiterals;

using valorim::oficiais::ErroEntrada;
using valorim::oficiais::geraTabela;

namespace {

const std::string cabecalho = "mes;variacao_percentual\n";

} // namespace

class TesteGeraTabela : public QObject
{
    Q_OBJECT

private slots:
    void encadeiaEArredonda_data();
    void encadeiaEArredonda();
    void recusaEntradaMalFormada_data();
    void recusaEntradaMalFormada();
};

void TesteGeraTabela::encadeiaEArredonda_data()
{
    QTest::addColumn<QByteArray>("variacoes");
    QTest::addColumn<QByteArray>("tabela");

    QTest::newRow("base vale 100, os meses antes dela dividem")
        << "1993-11;200.00\n1993-12;0.00\n1994-01;0.33\n"_ba
        << "10/1993/33.3333333333333\r\n11/1993/100\r\n12/1993/100\r\n01/1994/100.33\r\n"_ba;
    QTest::newRow("arredonda para cima") << "1993-12;50.00\n"_ba
                                         << "11/1993/66.6666666666667\r\n12/1993/100\r\n"_ba;
    QTest::newRow("variação negativa")
        << "1993-12;-25.00\n1994-01;-0.68\n"_ba
        << "11/1993/133.333333333333\r\n12/1993/100\r\n01/1994/99.32\r\n"_ba;
    // 100,2901050127005 e 100,3101610281015 exatos: o empate vai ao par.
    QTest::newRow("empate fica no par")
        << "1994-01;0.02\n1994-02;0.01\n1994-03;0.01\n1994-04;0.25\n"_ba
        << "12/1993/100\r\n01/1994/100.02\r\n02/1994/100.030002\r\n03/1994/100.0400050002\r\n"
           "04/1994/100.2901050127\r\n"_ba;
    QTest::newRow("empate sobe ao par")
        << "1994-01;0.02\n1994-02;0.01\n1994-03;0.03\n1994-04;0.25\n"_ba
        << "12/1993/100\r\n01/1994/100.02\r\n02/1994/100.030002\r\n03/1994/100.0600110006\r\n"
           "04/1994/100.310161028102\r\n"_ba;
    // 100 ÷ 1,8239^24: muitos zeros depois do ponto, sem expoente.
    QByteArray longe;
    for (int mes = 1; mes <= 12; ++mes)
        longe += "1992-" + QByteArray(mes < 10 ? "0" : "") + QByteArray::number(mes) + ";82.39\n";
    for (int mes = 1; mes <= 12; ++mes)
        longe += "1993-" + QByteArray(mes < 10 ? "0" : "") + QByteArray::number(mes) + ";82.39\n";
    QTest::newRow("índice pequeno sem expoente") << longe << "12/1991/0.0000544471861220754\r\n"_ba;
    QTest::newRow("CR LF na entrada, janeiro começa em dezembro")
        << "1993-01;1.00\r\n1993-02;1.00\r\n1993-03;1.00\r\n1993-04;1.00\r\n1993-05;1.00\r\n"
           "1993-06;1.00\r\n1993-07;1.00\r\n1993-08;1.00\r\n1993-09;1.00\r\n1993-10;1.00\r\n"
           "1993-11;1.00\r\n1993-12;1.00\r\n"_ba
        << "12/1992/88.7449225265154\r\n"_ba;
}

void TesteGeraTabela::encadeiaEArredonda()
{
    QFETCH(QByteArray, variacoes);
    QFETCH(QByteArray, tabela);
    const QByteArray gerada =
        QByteArray::fromStdString(geraTabela(cabecalho + variacoes.toStdString()));
    // Nas linhas longas basta conferir o começo da tabela.
    QCOMPARE(gerada.left(tabela.size()), tabela);
    QVERIFY(gerada.endsWith("\r\n"));
    QCOMPARE(gerada.count('\n'), qsizetype(variacoes.count('\n') + 1));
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
    QTest::newRow("queda de 100 %")
        << "mes;variacao_percentual\n1993-12;-100.00\n"_ba << u"linha 2: uma queda de 100 %"_s;
    QTest::newRow("linha vazia no meio")
        << "mes;variacao_percentual\n1993-12;0.33\n\n1994-01;0.33\n"_ba
        << u"linha 3: linha vazia no meio"_s;
    QTest::newRow("sem o mês de base") << "mes;variacao_percentual\n1995-01;0.33\n"_ba
                                       << u"as variações não alcançam o mês de base"_s;
    QTest::newRow("vazio") << "mes;variacao_percentual\n"_ba << u"nenhuma variação"_s;
}

void TesteGeraTabela::recusaEntradaMalFormada()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, motivo);
    try {
        geraTabela(csv.toStdString());
        QFAIL("a entrada foi aceita");
    } catch (const ErroEntrada &erro) {
        QVERIFY2(QString::fromUtf8(erro.what()).startsWith(motivo), erro.what());
    }
}

QTEST_APPLESS_MAIN(TesteGeraTabela)
#include "tst_geratabela.moc"
