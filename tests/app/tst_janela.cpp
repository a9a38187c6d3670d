/*
 * Exercises the life cycle of windows built on Janela<T> with two small windows, one with a fixed
 * border and one a QMainWindow with a menu. A window is loaded by the first instancia(), survives
 * being hidden, and is unloaded by descarrega() or by its close box; the object itself is deleted
 * later, from the event loop, so its counters can still be read right after the unload. Loaded
 * windows share the registry janelasCarregadas(), which cleanup() empties between tests. The last
 * tests cover activation, key handlers that remove their own window, and saving and restoring
 * focus.
 */
#include "app/aparencia.h"
#include "app/controles.h"
#include "app/janela.h"
#include "app/teclas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

namespace {

// Uma janela mínima feita do kit, que conta as cargas e descargas.
class Exemplo : public Janela<Exemplo>
{
    Q_OBJECT

public:
    explicit Exemplo(Chave)
    {
        vesteJanela(this, u"Exemplo"_s, u"Valorim"_s, Borda::fixa, twips(1500, 1500, 3000, 1500));
        Text1 = criaCaixaTexto(this, u"Text1"_s, u"Texto"_s, twips(120, 120, 1500, 315));
    }

    QLineEdit *Text1;
    int cargas = 0;
    int descargas = 0;
    bool descarregaDeNovoNoUnload = false;

protected:
    void Form_Load() override { ++cargas; }
    void Form_Unload() override
    {
        // Counted before the nested call, so a second run of this handler would show up as 2.
        ++descargas;
        if (descarregaDeNovoNoUnload)
            descarrega();
    }
};

Exemplo &exemplo()
{
    return Exemplo::instancia();
}

class Principal : public Janela<Principal, QMainWindow>
{
    Q_OBJECT

public:
    explicit Principal(Chave)
    {
        // The menu gets its entry before the window is dressed: vestimenta expects the rectangle
        // given below to describe the area under the menu bar, whose height depends on its
        // entries.
        menuBar()->addMenu(u"Arquivo"_s);
        setCentralWidget(new QWidget(this));
        vesteJanela(this, u"Principal"_s, u"Título"_s, Borda::redimensionavel,
                    twips(3000, 3000, 6000, 3000));
    }
};

} // namespace

class TesteJanela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void carregaNoPrimeiroToque();
    void esconderGuardaOEstado();
    void caixaDeFecharDescarregaUmaVez();
    void caixaDeFecharDaJanelaDesabilitada();
    void descargaReentranteRodaUnloadUmaVez();
    void registroDasJanelasCarregadas();
    void vestimenta_data();
    void vestimenta();
    void mostraEFocaAtivaJanelaMostradaDeNovo();
    void teclaParaDepoisDeDescarregar();
    void focoVoltaAoControleQueOTinha();
};

void TesteJanela::initTestCase()
{
    configuraAplicacao(*qApp);
}

// Runs after each test and each data row. The loop ends because a deleted window leaves the
// registry; without this, a window loaded by one test would break a later one that expects none.
void TesteJanela::cleanup()
{
    while (!janelasCarregadas().isEmpty())
        delete janelasCarregadas().last();
}

void TesteJanela::carregaNoPrimeiroToque()
{
    QVERIFY(!Exemplo::carregado());
    Exemplo &primeira = exemplo();
    QVERIFY(Exemplo::carregado());
    QCOMPARE(primeira.cargas, 1);
    QVERIFY(!primeira.isVisible()); // carregar não mostra
    QCOMPARE(&exemplo(), &primeira);
    QCOMPARE(primeira.cargas, 1);
}

void TesteJanela::esconderGuardaOEstado()
{
    exemplo().Text1->setText(u"guardado"_s);
    mostraEFoca(&exemplo());
    exemplo().hide();
    QVERIFY(Exemplo::carregado());
    QCOMPARE(exemplo().Text1->text(), u"guardado"_s);
    QCOMPARE(exemplo().cargas, 1);
    QCOMPARE(exemplo().descargas, 0);
}

void TesteJanela::caixaDeFecharDescarregaUmaVez()
{
    Exemplo &antiga = exemplo();
    antiga.Text1->setText(u"perdido"_s);
    mostraEFoca(&antiga);
    QVERIFY(QTest::qWaitForWindowActive(&antiga));
    // Becomes null when the object is destroyed, which is how the deferred deletion is observed;
    // the reference antiga must not be used after that.
    const QPointer<Exemplo> vigia(&antiga);

    QVERIFY(antiga.close());
    QCOMPARE(antiga.descargas, 1);
    QVERIFY(!Exemplo::carregado());
    QVERIFY(!antiga.isVisible()); // escondida na hora, antes do deleteLater
    QTRY_VERIFY(vigia.isNull());

    Exemplo &nova = exemplo();
    QCOMPARE(nova.cargas, 1);
    QCOMPARE(nova.descargas, 0);
    QVERIFY(nova.Text1->text().isEmpty());
}

// Enquanto outra janela está aberta por cima (a que a abriu a desabilitou),
// a caixa de fechar não a descarrega; habilitada de novo, fecha. O programa a
// descarrega quando quer, desabilitada ou não.
void TesteJanela::caixaDeFecharDaJanelaDesabilitada()
{
    Exemplo &janela = exemplo();
    mostraEFoca(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    janela.setEnabled(false);
    // close() returns false when the window refuses the close event.
    QVERIFY(!janela.close());
    QVERIFY(Exemplo::carregado());
    QVERIFY(janela.isVisible());
    QCOMPARE(janela.descargas, 0);

    janela.setEnabled(true);
    QVERIFY(janela.close());
    QVERIFY(!Exemplo::carregado());
    // Still readable here, because the deletion waits for the event loop.
    QCOMPARE(janela.descargas, 1);

    Exemplo &outra = exemplo();
    mostraEFoca(&outra);
    outra.setEnabled(false);
    Exemplo::descarrega();
    QVERIFY(!Exemplo::carregado());
    QCOMPARE(outra.descargas, 1);
}

void TesteJanela::descargaReentranteRodaUnloadUmaVez()
{
    Exemplo &janela = exemplo();
    janela.descarregaDeNovoNoUnload = true;
    mostraEFoca(&janela);
    // Form_Unload calls descarrega() again while this call is in progress; the nested call must
    // return without running the handler a second time.
    Exemplo::descarrega();
    QCOMPARE(janela.descargas, 1);
    Exemplo::descarrega(); // nada carregado: não faz nada
    QCOMPARE(janela.descargas, 1);
    QVERIFY(!janela.isVisible());
}

void TesteJanela::registroDasJanelasCarregadas()
{
    QVERIFY(janelasCarregadas().isEmpty());
    Exemplo &janela = exemplo();
    Principal &principal = Principal::instancia();
    // The comparison depends on order: the registry lists windows as they were loaded.
    QCOMPARE(janelasCarregadas(), (QList<QWidget *>{&janela, &principal}));
    const QPointer<Exemplo> vigia(&janela);
    Exemplo::descarrega();
    // The registry is compared after the object is gone, so the event loop has to run its deferred
    // deletion first.
    QTRY_VERIFY(vigia.isNull());
    QCOMPARE(janelasCarregadas(), QList<QWidget *>{&principal});
}

void TesteJanela::vestimenta_data()
{
    QTest::addColumn<bool>("principal");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("maximiza");
    QTest::addColumn<QRect>("areaCliente");
    // The expected rectangles follow from 15 twips per pixel: twips(1500, 1500, 3000, 1500) gives
    // 100, 100, 200, 100, and twips(3000, 3000, 6000, 3000) gives 200, 200, 400, 200.
    QTest::newRow("borda fixa") << false << u"Exemplo"_s << u"Valorim"_s << false
                                << QRect(100, 100, 200, 100);
    QTest::newRow("redimensionável, abaixo do menu")
        << true << u"Principal"_s << u"Título"_s << true << QRect(200, 200, 400, 200);
}

void TesteJanela::vestimenta()
{
    QFETCH(bool, principal);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(bool, maximiza);
    QFETCH(QRect, areaCliente);

    // The casts give both branches of the conditional one type, since neither window class derives
    // from the other.
    QWidget *janela = principal ? static_cast<QWidget *>(&Principal::instancia())
                                : static_cast<QWidget *>(&exemplo());
    QCOMPARE(janela->objectName(), nome);
    QCOMPARE(janela->windowTitle(), titulo);
    QVERIFY(!janela->windowIcon().isNull());
    const Qt::WindowFlags bandeiras = janela->windowFlags();
    QCOMPARE(bool(bandeiras & Qt::WindowMaximizeButtonHint), maximiza);
    QVERIFY(bandeiras & Qt::WindowCloseButtonHint);
    QVERIFY(bandeiras & Qt::WindowMinimizeButtonHint);
    // A fixed border means equal minimum and maximum sizes, so the equality has to be the opposite
    // of maximiza.
    QCOMPARE(janela->minimumSize() == janela->maximumSize(), !maximiza);

    QRect cliente = janela->geometry();
    // geometry() includes the menu bar, so its height is taken off the top to reach the client
    // area. setTop() keeps the bottom edge, which shortens the rectangle by the same amount.
    if (auto *mw = qobject_cast<QMainWindow *>(janela))
        cliente.setTop(cliente.top() + mw->menuBar()->sizeHint().height());
    QCOMPARE(cliente, areaCliente);
}

void TesteJanela::mostraEFocaAtivaJanelaMostradaDeNovo()
{
    Exemplo &janela = exemplo();
    Principal &principal = Principal::instancia();
    mostraEFoca(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    mostraEFoca(&principal);
    QVERIFY(QTest::qWaitForWindowActive(&principal));

    // A principal esconde-se e abre a outra; a outra esconde-se e a
    // principal volta: ela tem de estar ativa já, sem esperar o sistema de
    // janelas, porque a próxima tecla do usuário é dela.
    principal.hide();
    mostraEFoca(&janela);
    // Checked with no event processing in between; the later check after processEvents() shows
    // that pending window events do not take the activation away again.
    QCOMPARE(QApplication::activeWindow(), &janela);
    janela.hide();
    mostraEFoca(&principal);
    QCOMPARE(QApplication::activeWindow(), &principal);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &principal);
    QVERIFY(principal.isActiveWindow());
}

// O tratador de KeyDown pode esconder ou descarregar a própria janela: a
// tecla não chega mais ao controle.
void TesteJanela::teclaParaDepoisDeDescarregar()
{
    Exemplo &janela = exemplo();
    const QPointer<QLineEdit> caixa(janela.Text1);
    // Codes 65 and 66 are the A and B keys: A unloads the window and B hides it. Another key, such
    // as C, goes on to the edit and is typed.
    aoPressionarTecla(caixa, [](int codigo) {
        if (codigo == 65)
            Exemplo::descarrega();
        else if (codigo == 66)
            exemplo().hide();
    });
    mostraEFoca(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    QTest::keyClick(caixa, Qt::Key_B);
    QCOMPARE(caixa->text(), QString());
    mostraEFoca(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(caixa, Qt::Key_C);
    QCOMPARE(caixa->text(), u"c"_s);
    QTest::keyClick(caixa, Qt::Key_A);
    // The unloaded window still awaits its deletion, so the edit exists and its text can show that
    // the A was not typed.
    QVERIFY(!caixa.isNull());
    QCOMPARE(caixa->text(), u"c"_s);
    QVERIFY(!Exemplo::carregado());
}

// Desabilitada enquanto outra janela está por cima, a janela devolve o foco
// ao controle que o tinha, não ao primeiro botão.
void TesteJanela::focoVoltaAoControleQueOTinha()
{
    QWidget janela;
    // Created first and placed first in the tab order, so the button is where focus could land if
    // it were not handed back to the edit.
    auto *botao = new QPushButton(u"Gravar"_s, &janela);
    auto *caixa = new QLineEdit(&janela);
    janela.setTabOrder(botao, caixa);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    caixa->setFocus();
    QCOMPARE(QApplication::focusWidget(), caixa);

    QWidget outra;
    outra.show();
    desabilitaGuardandoFoco(&janela);
    // Desabilitar de novo não troca o controle guardado.
    desabilitaGuardandoFoco(&janela);
    QVERIFY(!janela.isEnabled());
    habilitaDevolvendoFoco(&janela);
    QVERIFY(janela.isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(QApplication::focusWidget(), caixa);

    // Escondida e desabilitada (a principal enquanto o editor usa o
    // escolhedor), ela é habilitada antes de aparecer: o foco fica guardado
    // para quando ela aparecer.
    guardaFoco(&janela);
    // Disabling takes the focus away from the edit, so guardaFoco() has to run before this.
    janela.setEnabled(false);
    janela.hide();
    QCoreApplication::processEvents();
    janela.setEnabled(true);
    devolveFoco(&janela);
    // A hidden window holds no application focus; its own focusWidget() names the child that will
    // receive it on activation.
    QCOMPARE(janela.focusWidget(), caixa);
    mostraEFoca(&janela);
    QCOMPARE(QApplication::focusWidget(), caixa);
}

QTEST_MAIN(TesteJanela)
#include "tst_janela.moc"
