/*
 * Checks the two functions that judge typed input: validaNome for a table name and validaIndice
 * for a value. Each test takes its rows from its _data slot and compares a result code; for the
 * value it also compares the text handed back, which is filled in even when the value is refused.
 * No files are touched, and no state passes from one row to the next.
 */
#include "tables/validacao.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using valorim::ResultadoIndice;
using valorim::ResultadoNome;

class TesteValidacao : public QObject
{
    Q_OBJECT

private slots:
    void nomeDeTabelaComCaractereProibidoRecusado_data();
    void nomeDeTabelaComCaractereProibidoRecusado();
    void indiceDigitadoAceitoComPontoOuRecusado_data();
    void indiceDigitadoAceitoComPontoOuRecusado();
};

void TesteValidacao::nomeDeTabelaComCaractereProibidoRecusado_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<ResultadoNome>("esperado");

    QTest::newRow("vazio") << QString() << ResultadoNome::vazio;
    // Only a name of length zero counts as empty: a lone blank is accepted, so nothing trims the
    // name first.
    QTest::newRow("só branco") << u" "_s << ResultadoNome::aceito;
    QTest::newRow("com branco") << u"tabela 97"_s << ResultadoNome::aceito;
    QTest::newRow("acentos") << u"índices"_s << ResultadoNome::aceito;
    QTest::newRow("vírgula, hífen e parênteses") << u"ipc-a,(97)"_s << ResultadoNome::aceito;
    // The point is a forbidden character, so a name typed with its extension is refused rather
    // than having the extension removed.
    QTest::newRow("com extensão") << u"tabela.tbl"_s << ResultadoNome::caractereProibido;
    QTest::newRow("interrogação no fim") << u"tabela?"_s << ResultadoNome::caractereProibido;
    QTest::newRow("aspas no começo") << u"\"tabela"_s << ResultadoNome::caractereProibido;

    // Cada proibido sozinho, no meio de um nome que seria aceito.
    const struct
    {
        const char *nome;
        char16_t caractere;
    } proibidos[] = {
        {"ponto", u'.'},        {"aspas", u'"'},
        {"barra", u'/'},        {"barra invertida", u'\\'},
        {"dois-pontos", u':'},  {"asterisco", u'*'},
        {"interrogação", u'?'}, {"menor", u'<'},
        {"maior", u'>'},        {"barra vertical", u'|'},
    };
    // p.nome only labels the row. The name tested is ta, the character and bela, so the first row
    // tries ta.bela.
    for (const auto &p : proibidos)
        QTest::newRow(p.nome) << (u"ta"_s + QChar(p.caractere) + u"bela"_s)
                              << ResultadoNome::caractereProibido;
}

void TesteValidacao::nomeDeTabelaComCaractereProibidoRecusado()
{
    QFETCH(QString, nome);
    QFETCH(ResultadoNome, esperado);
    QCOMPARE(valorim::validaNome(nome), esperado);
}

void TesteValidacao::indiceDigitadoAceitoComPontoOuRecusado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<ResultadoIndice>("resultado");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("vazio") << QString() << ResultadoIndice::naoNumerico << QString();
    // O não numérico volta como foi digitado, para a janela mostrar.
    QTest::newRow("letras") << u"abc"_s << ResultadoIndice::naoNumerico << u"abc"_s;
    // The comma must come back as a comma: text that is not a number is returned without the
    // conversion to a point.
    QTest::newRow("letras com vírgula") << u"a,b"_s << ResultadoIndice::naoNumerico << u"a,b"_s;
    QTest::newRow("inteiro") << u"12"_s << ResultadoIndice::aceito << u"12"_s;
    QTest::newRow("vírgula vira ponto") << u"1,5"_s << ResultadoIndice::aceito << u"1.5"_s;
    QTest::newRow("negativo") << u"-0,5"_s << ResultadoIndice::aceito << u"-0.5"_s;
    // The point is not dropped as a thousands mark. The comma becomes a point as well, 1.234.56
    // then has two, and this converted text comes back with the refusal.
    QTest::newRow("milhar e decimal")
        << u"1.234,56"_s << ResultadoIndice::pontosDemais << u"1.234.56"_s;
    QTest::newRow("brancos ficam") << u" 1,5 "_s << ResultadoIndice::aceito << u" 1.5 "_s;
}

void TesteValidacao::indiceDigitadoAceitoComPontoOuRecusado()
{
    QFETCH(QString, texto);
    QFETCH(ResultadoIndice, resultado);
    QFETCH(QString, esperado);

    // The separators are passed by hand, so the expected results do not hang on the locale of the
    // machine that runs the test.
    const valorim::IndiceValidado validado =
        valorim::validaIndice(texto, valorim::Separadores{u',', u'.'});
    QCOMPARE(validado.resultado, resultado);
    QCOMPARE(validado.texto, esperado);
}

QTEST_GUILESS_MAIN(TesteValidacao)
#include "tst_validacao.moc"
