// O programa dirigido só pelo teclado, como um usuário sem mouse: cada tecla
// vai ao controle que tem o foco, e um passo em que nenhum controle o tem é um
// beco sem saída.

#include "comum/controles.h"
#include "chooser/escolhedor.h"
#include "chooser/pastanova.h"
#include "comum/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using teste::tabelaDoAno;

namespace {

// O destino das teclas: o menu aberto, ou o controle com o foco.
QWidget *destino()
{
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu;
    return QApplication::focusWidget();
}

// Uma tecla ao destino; falha quando não há nenhum.
bool tecla(Qt::Key codigo, Qt::KeyboardModifiers modificadores = {})
{
    QWidget *alvo = destino();
    if (!alvo)
        return false;
    QTest::keyClick(alvo, codigo, modificadores);
    return true;
}

bool digita(const QString &texto)
{
    QWidget *alvo = destino();
    if (!alvo)
        return false;
    QTest::keyClicks(alvo, texto);
    return true;
}

} // namespace

class TesteTeclado : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void init();

    void menusPeloAlt();
    void pastaNovaFechadaPelaCaixaDevolveOTeclado();
};

void TesteTeclado::init()
{
    TesteComCenario::init();
    cenario->dir.gravaPadrao(u"padrao.tbl"_s, tabelaDoAno(1990));
}

// Sem teclas de acesso nos menus, o Alt leva à barra de menus e as setas aos
// itens: "Criar tabela" abre o escolhedor no modo criar, com o foco no nome.
void TesteTeclado::menusPeloAlt()
{
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(QApplication::focusWidget(), controles(m).Combo1);
    QVERIFY(tecla(Qt::Key_Alt));
    QTRY_VERIFY(m.menuBar()->hasFocus());
    QCOMPARE(m.menuBar()->activeAction(), controles(m).marquivo->menuAction());
    QVERIFY(tecla(Qt::Key_Right));
    QVERIFY(tecla(Qt::Key_Down));
    QTRY_VERIFY(controles(m).meditar->isVisible());
    QCOMPARE(controles(m).meditar->activeAction(), controles(m).criar);
    QVERIFY(tecla(Qt::Key_Return));
    QTRY_VERIFY(carregada<Escolhedor>());
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QCOMPARE(QApplication::focusWidget(), controles(e).Text1);
    QVERIFY(!m.isEnabled());
}

// Fechada pela caixa de fechar, a pasta nova devolve o escolhedor ativo, com
// o foco onde estava ("Nova Pasta"): o próximo Enter abre o diálogo de novo.
void TesteTeclado::pastaNovaFechadaPelaCaixaDevolveOTeclado()
{
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    Escolhedor &e = teste::abreEscolhedor(m, u"criar"_s);
    QVERIFY(digita(u"tabela"_s));
    // Do nome, Tab passa por "Voltar" e chega a "Nova Pasta".
    QVERIFY(tecla(Qt::Key_Tab));
    QVERIFY(tecla(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), controles(e).Command3);
    QVERIFY(tecla(Qt::Key_Return));
    QVERIFY(carregada<DialogoPastaNova>());
    QVERIFY(QTest::qWaitForWindowActive(&aberta<DialogoPastaNova>()));
    QVERIFY(digita(u"nova"_s));
    aberta<DialogoPastaNova>().close();
    QVERIFY(!carregada<DialogoPastaNova>());
    QVERIFY(!QDir(u"nova"_s).exists());

    QVERIFY(e.isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QCOMPARE(QApplication::focusWidget(), controles(e).Command3);
    QVERIFY(tecla(Qt::Key_Return));
    QVERIFY(carregada<DialogoPastaNova>());
    QCOMPARE(QApplication::focusWidget(), controles(aberta<DialogoPastaNova>()).Text1);
    QCOMPARE(controles(e).Text1->text(), u"tabela"_s);
}

QTEST_MAIN(TesteTeclado)
#include "tst_teclado.moc"
