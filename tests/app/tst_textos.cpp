/*
 * Checks, row by row, which strings valorim::cabeNaLinha accepts: empty and printable ASCII texts
 * pass, while line breaks, tab, DEL and the sampled characters beyond ASCII do not.
 */
#include "app/textos.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

class TesteTextos : public QObject
{
    Q_OBJECT

private slots:
    void cabeNaLinha_data();
    void cabeNaLinha();
};

void TesteTextos::cabeNaLinha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("cabe");
    QTest::newRow("vazio") << QString() << true;
    QTest::newRow("número com brancos e sinal") << u" -1.234,5 "_s << true;
    // These are the two ends of the range, 0x20 and 0x7E; the DEL row tests the next code.
    QTest::newRow("todo o ASCII visível") << u" ~"_s << true;
    QTest::newRow("quebra de linha") << u"1.5\n"_s << false;
    QTest::newRow("retorno") << u"1.5\r"_s << false;
    QTest::newRow("tabulação") << u"\t1.5"_s << false;
    QTest::newRow("DEL") << u"1\u007f"_s << false;
    QTest::newRow("branco que não quebra") << u"\u00a01.5"_s << false;
    QTest::newRow("fora dos 8 bits") << u"1.5\u3000"_s << false;
    QTest::newRow("emoji") << u"\U0001F600"_s << false;
}

void TesteTextos::cabeNaLinha()
{
    QFETCH(QString, texto);
    QFETCH(bool, cabe);
    // The qualification is needed: inside the class, the slot of the same name hides the function.
    QCOMPARE(valorim::cabeNaLinha(texto), cabe);
}

QTEST_MAIN(TesteTextos)
#include "tst_textos.moc"
