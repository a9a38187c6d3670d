/*
 * Runs caixaMensagem() and erroNaoPrevisto() with a real QMessageBox and compares what was shown
 * and returned with tables of expected results. Both calls block until the box is answered, so
 * each test first arms respondeAProximaCaixa(), whose timer fires inside the box's own event loop,
 * fills a Vista and then makes the gesture. The ending action is replaced by a function of the
 * test, so the process goes on after an unexpected error.
 */
#include "app/plataforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace valorim;
using namespace Qt::Literals::StringLiterals;

// A caixa de mensagem de verdade, aberta e respondida como o usuário faz:
// um temporizador espera a caixa modal aparecer, anota o que ela mostra e
// aperta a tecla (ou a caixa de fechar).

namespace {

enum class Gesto { enter, escape, fechar };

struct Vista
{
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    QString padrao;
    // Stays false if no box appeared, which the default values of the other fields could not tell
    // apart from a bare box.
    bool vista = false;
};

// Quando a próxima caixa modal aparecer, anota em vista o que ela mostra e
// a responde com o gesto.
void respondeAProximaCaixa(Gesto gesto, Vista &vista)
{
    // The timer has no parent and deletes itself once a box has appeared. It holds vista by
    // reference, so vista must outlive the wait; in the tests the blocking call keeps it on the
    // stack.
    auto *espera = new QTimer;
    espera->setInterval(5);
    QObject::connect(espera, &QTimer::timeout, espera, [espera, gesto, &vista] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        // Stopped before the gesture, since simulated input can process events and a second tick
        // would record the buttons twice.
        espera->stop();
        espera->deleteLater();
        vista.vista = true;
        vista.titulo = caixa->windowTitle();
        vista.texto = caixa->text();
        vista.icone = caixa->icon();
        for (QAbstractButton *botao : caixa->buttons())
            vista.botoes.append(botao->text());
        if (QPushButton *padrao = caixa->defaultButton())
            vista.padrao = padrao->text();
        switch (gesto) {
        case Gesto::enter:
            QTest::keyClick(caixa, Qt::Key_Return);
            break;
        case Gesto::escape:
            QTest::keyClick(caixa, Qt::Key_Escape);
            break;
        case Gesto::fechar:
            caixa->close();
            break;
        }
    });
    espera->start();
}

} // namespace

// QTest columns carry their values through the meta-type system, so these types have to be
// declared to it.
Q_DECLARE_METATYPE(Gesto)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TesteMensagem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cadaEstiloMostraSeusBotoesEDevolveAResposta_data();
    void cadaEstiloMostraSeusBotoesEDevolveAResposta();
    void erroNaoPrevistoMostraONumero_data();
    void erroNaoPrevistoMostraONumero();
};

void TesteMensagem::initTestCase()
{
    // The empty handler leaves the real box in use, and the ending action that does nothing keeps
    // the test process alive.
    defineCaixaMensagem({});
    defineEncerramento([] {});
}

void TesteMensagem::cadaEstiloMostraSeusBotoesEDevolveAResposta_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<Gesto>("gesto");
    QTest::addColumn<QMessageBox::Icon>("icone");
    QTest::addColumn<QStringList>("botoes");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<int>("resposta");

    const QStringList ok{u"OK"_s};
    const QStringList okCancelar{u"OK"_s, u"Cancelar"_s};
    const QStringList simNao{u"Sim"_s, u"Não"_s};
    const auto nenhum = QMessageBox::NoIcon;
    const auto exclamacao = QMessageBox::Warning;
    const auto pergunta = QMessageBox::Question;

    // Escape and the close box give the refusing answer where there is one: 2 for Cancelar, 7 for
    // Não. With OK alone they give 1, like Enter.
    QTest::newRow("0, Enter") << 0 << Gesto::enter << nenhum << ok << u"OK"_s << 1;
    QTest::newRow("0, Escape") << 0 << Gesto::escape << nenhum << ok << u"OK"_s << 1;
    QTest::newRow("0, fechar") << 0 << Gesto::fechar << nenhum << ok << u"OK"_s << 1;
    QTest::newRow("48, Enter") << 48 << Gesto::enter << exclamacao << ok << u"OK"_s << 1;
    QTest::newRow("48, Escape") << 48 << Gesto::escape << exclamacao << ok << u"OK"_s << 1;
    QTest::newRow("49, Enter") << 49 << Gesto::enter << exclamacao << okCancelar << u"OK"_s << 1;
    QTest::newRow("49, Escape") << 49 << Gesto::escape << exclamacao << okCancelar << u"OK"_s << 2;
    QTest::newRow("49, fechar") << 49 << Gesto::fechar << exclamacao << okCancelar << u"OK"_s << 2;
    QTest::newRow("36, Enter") << 36 << Gesto::enter << pergunta << simNao << u"Sim"_s << 6;
    QTest::newRow("36, Escape") << 36 << Gesto::escape << pergunta << simNao << u"Sim"_s << 7;
    QTest::newRow("36, fechar") << 36 << Gesto::fechar << pergunta << simNao << u"Sim"_s << 7;
    // 292 is 36 plus 256: icon and buttons are the same, but the default moves to Não, so Enter
    // returns 7 instead of 6.
    QTest::newRow("292, Enter") << 292 << Gesto::enter << pergunta << simNao << u"Não"_s << 7;
    QTest::newRow("292, Escape") << 292 << Gesto::escape << pergunta << simNao << u"Não"_s << 7;
    QTest::newRow("292, fechar") << 292 << Gesto::fechar << pergunta << simNao << u"Não"_s << 7;
}

void TesteMensagem::cadaEstiloMostraSeusBotoesEDevolveAResposta()
{
    QFETCH(int, estilo);
    QFETCH(Gesto, gesto);
    QFETCH(QMessageBox::Icon, icone);
    QFETCH(QStringList, botoes);
    QFETCH(QString, padrao);
    QFETCH(int, resposta);

    Vista vista;
    respondeAProximaCaixa(gesto, vista);
    const int respondido = caixaMensagem(u"Apagar a tabela?"_s, estilo);
    QVERIFY(vista.vista);
    QCOMPARE(vista.titulo, u"Valorim"_s);
    QCOMPARE(vista.texto, u"Apagar a tabela?"_s);
    QCOMPARE(vista.icone, icone);
    // Button order varies with the platform's dialog layout, so both lists are sorted before they
    // are compared.
    QStringList mostrados = vista.botoes;
    mostrados.sort();
    botoes.sort();
    QCOMPARE(mostrados, botoes);
    QCOMPARE(vista.padrao, padrao);
    QCOMPARE(respondido, resposta);
    QVERIFY(!QApplication::activeModalWidget());
}

void TesteMensagem::erroNaoPrevistoMostraONumero_data()
{
    QTest::addColumn<bool>("terminando");
    QTest::addColumn<QString>("texto");
    QTest::newRow("sem terminar") << false << u"Erro não previsto:62"_s;
    QTest::newRow("terminando") << true << u"Erro não previsto:62. Terminando..."_s;
}

void TesteMensagem::erroNaoPrevistoMostraONumero()
{
    QFETCH(bool, terminando);
    QFETCH(QString, texto);

    int encerramentos = 0;
    defineEncerramento([&encerramentos] { ++encerramentos; });
    Vista vista;
    respondeAProximaCaixa(Gesto::enter, vista);
    erroNaoPrevisto(62, terminando);
    // The lambda above refers to a local counter, so it is replaced before the checks, which
    // return from the function when they fail.
    defineEncerramento([] {});

    QVERIFY(vista.vista);
    QCOMPARE(vista.texto, texto);
    QCOMPARE(vista.icone, QMessageBox::Warning);
    // One call is expected in both rows: terminando changes the text, not the number of calls.
    QCOMPARE(encerramentos, 1);
}

QTEST_MAIN(TesteMensagem)
#include "tst_mensagem.moc"
