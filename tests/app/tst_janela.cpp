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

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

namespace {

// Uma janela mínima feita do kit, que conta as cargas e descargas e avisa
// quando carrega, como o escolhedor avisa a principal.
class Exemplo : public Janela<>
{
    Q_OBJECT

public:
    Exemplo()
    {
        vesteJanela(this, u"Exemplo"_s, u"Valorim"_s, Borda::fixa, twips(1500, 1500, 3000, 1500));
        Text1 = criaCaixaTexto(this, "Text1", u"Texto"_s, twips(120, 120, 1500, 315));
    }

    QLineEdit *Text1;
    int cargas = 0;
    int descargas = 0;
    bool descarregaDeNovoNoUnload = false;

signals:
    void carregou();

protected:
    void Form_Load() override
    {
        ++cargas;
        emit carregou();
    }
    void Form_Unload() override
    {
        ++descargas;
        if (descarregaDeNovoNoUnload)
            descarrega();
    }
};

class Principal : public Janela<QMainWindow>
{
    Q_OBJECT

public:
    Principal()
    {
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
    void init();
    void cleanup();

    void carregaPelaVaga();
    void esconderGuardaOEstado();
    void descargaEsvaziaAVaga_data();
    void descargaEsvaziaAVaga();
    void caixaDeFecharDaJanelaDesabilitada();
    void descargaReentranteRodaUnloadUmaVez();
    void vagaDestroiAJanela_data();
    void vagaDestroiAJanela();
    void registroDasJanelasCarregadas();
    void vestimenta_data();
    void vestimenta();
    void mostraEFocaAtivaJanelaMostradaDeNovo();
    void teclaParaDepoisDeDescarregar();
    void focoVoltaAoControleQueOTinha();

private:
    // As vagas de cada teste, como as de quem abre as janelas; o ligador
    // conta as janelas novas.
    std::unique_ptr<Vaga<Exemplo>> m_exemplo;
    std::unique_ptr<Vaga<Principal>> m_principal;
    int m_ligadas = 0;

    Exemplo &exemplo() { return m_exemplo->carrega(); }
    Principal &principal() { return m_principal->carrega(); }
};

void TesteJanela::initTestCase()
{
    configuraAplicacao(*qApp);
}

void TesteJanela::init()
{
    m_ligadas = 0;
    m_exemplo = std::make_unique<Vaga<Exemplo>>();
    m_exemplo->aoCriar([this](Exemplo &) { ++m_ligadas; });
    m_principal = std::make_unique<Vaga<Principal>>();
}

void TesteJanela::cleanup()
{
    // A vaga destrói a janela que guarda; uma descarregada antes de outra
    // carga, que a vaga já não guarda, some pelo deleteLater.
    m_exemplo.reset();
    m_principal.reset();
    QTRY_VERIFY(janelasCarregadas().isEmpty());
}

// A vaga cria a janela na primeira carga: o ligador do dono roda antes do
// Form_Load, e o que ele ligou já ouve a carga. Carregada, a janela volta
// como está.
void TesteJanela::carregaPelaVaga()
{
    Vaga<Exemplo> vaga;
    QVERIFY(!vaga.carregada());
    QCOMPARE(vaga.janela(), nullptr);
    int ligacoes = 0;
    int cargasAoLigar = -1;
    int avisos = 0;
    vaga.aoCriar([&](Exemplo &nova) {
        ++ligacoes;
        cargasAoLigar = nova.cargas;
        connect(&nova, &Exemplo::carregou, &nova, [&] { ++avisos; });
    });

    Exemplo &primeira = vaga.carrega();
    QVERIFY(vaga.carregada());
    QCOMPARE(vaga.janela(), &primeira);
    QCOMPARE(ligacoes, 1);
    QCOMPARE(cargasAoLigar, 0);
    QCOMPARE(avisos, 1);
    QCOMPARE(primeira.cargas, 1);
    QVERIFY(!primeira.isVisible()); // carregar não mostra
    QVERIFY(!primeira.descarregada());

    QCOMPARE(&vaga.carrega(), &primeira);
    QCOMPARE(primeira.cargas, 1);
    QCOMPARE(ligacoes, 1);
    QCOMPARE(avisos, 1);
}

void TesteJanela::esconderGuardaOEstado()
{
    Exemplo &janela = exemplo();
    janela.Text1->setText(u"guardado"_s);
    mostraEFoca(&janela);
    janela.hide();
    QVERIFY(m_exemplo->carregada());
    QCOMPARE(&exemplo(), &janela);
    QVERIFY(!janela.isVisible());
    QCOMPARE(janela.Text1->text(), u"guardado"_s);
    QCOMPARE(janela.cargas, 1);
    QCOMPARE(janela.descargas, 0);
    QCOMPARE(m_ligadas, 1);
}

// Pela caixa de fechar ou por descarrega(): Form_Unload uma vez, a janela
// escondida e a vaga vazia na hora, a janela destruída pelo deleteLater, e a
// próxima carga faz outra, nova.
void TesteJanela::descargaEsvaziaAVaga_data()
{
    QTest::addColumn<bool>("pelaCaixa");
    QTest::newRow("caixa de fechar") << true;
    QTest::newRow("descarrega()") << false;
}

void TesteJanela::descargaEsvaziaAVaga()
{
    QFETCH(bool, pelaCaixa);
    Exemplo &antiga = exemplo();
    antiga.Text1->setText(u"perdido"_s);
    mostraEFoca(&antiga);
    QVERIFY(QTest::qWaitForWindowActive(&antiga));
    const QPointer<Exemplo> vigia(&antiga);
    const QWidget *endereco = &antiga;

    if (pelaCaixa)
        QVERIFY(antiga.close());
    else
        antiga.descarrega();
    QCOMPARE(antiga.descargas, 1);
    QVERIFY(antiga.descarregada());
    QVERIFY(!m_exemplo->carregada());
    QCOMPARE(m_exemplo->janela(), nullptr);
    QVERIFY(!antiga.isVisible()); // escondida na hora, antes do deleteLater
    QTRY_VERIFY(vigia.isNull());
    QVERIFY(!janelasCarregadas().contains(endereco));

    Exemplo &nova = exemplo();
    QVERIFY(m_exemplo->carregada());
    QCOMPARE(m_ligadas, 2);
    QCOMPARE(nova.cargas, 1);
    QCOMPARE(nova.descargas, 0);
    QVERIFY(!nova.descarregada());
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
    QVERIFY(!janela.close());
    QVERIFY(m_exemplo->carregada());
    QVERIFY(janela.isVisible());
    QCOMPARE(janela.descargas, 0);

    janela.setEnabled(true);
    QVERIFY(janela.close());
    QVERIFY(!m_exemplo->carregada());
    QCOMPARE(janela.descargas, 1);

    Exemplo &outra = exemplo();
    mostraEFoca(&outra);
    outra.setEnabled(false);
    outra.descarrega();
    QVERIFY(!m_exemplo->carregada());
    QCOMPARE(outra.descargas, 1);
}

void TesteJanela::descargaReentranteRodaUnloadUmaVez()
{
    Exemplo &janela = exemplo();
    janela.descarregaDeNovoNoUnload = true;
    mostraEFoca(&janela);
    janela.descarrega();
    QCOMPARE(janela.descargas, 1);
    QVERIFY(!m_exemplo->carregada());
    janela.descarrega(); // já descarregada: não faz nada
    QCOMPARE(janela.descargas, 1);
    QVERIFY(!janela.isVisible());
}

// A vaga destrói a janela junto com ela, na hora, carregada ou já
// descarregada e à espera do deleteLater; sem Form_Unload.
void TesteJanela::vagaDestroiAJanela_data()
{
    QTest::addColumn<bool>("descarregada");
    QTest::newRow("carregada") << false;
    QTest::newRow("descarregada") << true;
}

void TesteJanela::vagaDestroiAJanela()
{
    QFETCH(bool, descarregada);
    QPointer<Exemplo> vigia;
    int descargas = -1;
    {
        Vaga<Exemplo> vaga;
        Exemplo &janela = vaga.carrega();
        vigia = &janela;
        mostraEFoca(&janela);
        if (descarregada)
            janela.descarrega();
        descargas = janela.descargas;
        QCOMPARE(janelasCarregadas(), QList<QWidget *>{&janela});
    }
    QVERIFY(vigia.isNull());
    QVERIFY(janelasCarregadas().isEmpty());
    QCOMPARE(descargas, descarregada ? 1 : 0);
    QCoreApplication::processEvents(); // o deleteLater pendente não destrói de novo
}

void TesteJanela::registroDasJanelasCarregadas()
{
    QVERIFY(janelasCarregadas().isEmpty());
    Exemplo &janela = exemplo();
    Principal &principal = this->principal();
    QCOMPARE(janelasCarregadas(), (QList<QWidget *>{&janela, &principal}));
    const QPointer<Exemplo> vigia(&janela);
    janela.descarrega();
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

    QWidget *janela =
        principal ? static_cast<QWidget *>(&this->principal()) : static_cast<QWidget *>(&exemplo());
    QCOMPARE(janela->objectName(), nome);
    QCOMPARE(janela->windowTitle(), titulo);
    QVERIFY(!janela->windowIcon().isNull());
    const Qt::WindowFlags bandeiras = janela->windowFlags();
    QCOMPARE(bool(bandeiras & Qt::WindowMaximizeButtonHint), maximiza);
    QVERIFY(bandeiras & Qt::WindowCloseButtonHint);
    QVERIFY(bandeiras & Qt::WindowMinimizeButtonHint);
    QCOMPARE(janela->minimumSize() == janela->maximumSize(), !maximiza);

    QRect cliente = janela->geometry();
    if (auto *mw = qobject_cast<QMainWindow *>(janela))
        cliente.setTop(cliente.top() + mw->menuBar()->sizeHint().height());
    QCOMPARE(cliente, areaCliente);
}

void TesteJanela::mostraEFocaAtivaJanelaMostradaDeNovo()
{
    Exemplo &janela = exemplo();
    Principal &principal = this->principal();
    mostraEFoca(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    mostraEFoca(&principal);
    QVERIFY(QTest::qWaitForWindowActive(&principal));

    // A principal esconde-se e abre a outra; a outra esconde-se e a
    // principal volta: ela tem de estar ativa já, sem esperar o sistema de
    // janelas, porque a próxima tecla do usuário é dela.
    principal.hide();
    mostraEFoca(&janela);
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
    aoPressionarTecla(caixa, [&janela](int codigo) {
        if (codigo == 65)
            janela.descarrega();
        else if (codigo == 66)
            janela.hide();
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
    QVERIFY(!caixa.isNull());
    QCOMPARE(caixa->text(), u"c"_s);
    QVERIFY(!m_exemplo->carregada());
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
