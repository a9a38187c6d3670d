/*
 * Checks the Sobre window as a user meets it: opened from the help menu of the main window,
 * compared with fixed texts and pixel positions, resized, and closed by key or by mouse. Two tests
 * open it through abreSobre and must check the pointer before using it. The closing test repeats
 * those steps itself, because it has to note the focused control before the menu is used. While
 * the Sobre is open the main window stays disabled.
 */
#include "comum/controles.h"
#include "about/sobre.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

namespace {

// Abre o Sobre como o usuário: pelo item "Ajuda" do menu da principal.
Sobre *abreSobre()
{
    JanelaPrincipal &principal = teste::principal();
    // Failure is reported as a null pointer because QVERIFY returns without a value, which a
    // function returning a pointer cannot do.
    if (!QTest::qWaitForWindowActive(&principal))
        return nullptr;
    teste::escolheMenu(principal, controles(principal).majuda, controles(principal).ajuda);
    Sobre *sobre = teste::carregada<Sobre>();
    if (!sobre || !QTest::qWaitForWindowActive(sobre))
        return nullptr;
    return sobre;
}

} // namespace

class TesteSobre : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void textosELugares();
    void redimensionarNaoMoveControles();
    // QTest runs the _data slot first, then the test of the same name once per row.
    void escapeFechaComoOBotao_data();
    void escapeFechaComoOBotao();
};

// Escape fecha o Sobre como "OK": a principal volta habilitada e ativa, com
// o foco no controle que o tinha.
void TesteSobre::escapeFechaComoOBotao_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("OK") << false;
}

void TesteSobre::escapeFechaComoOBotao()
{
    QFETCH(bool, escape);
    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco);
    // The focus must start inside the main window, or the last comparison would not show that it
    // came back.
    QCOMPARE(foco->window(), &principal);
    teste::escolheMenu(principal, controles(principal).majuda, controles(principal).ajuda);
    QVERIFY(teste::carregada<Sobre>());
    Sobre &sobre = teste::aberta<Sobre>();
    QVERIFY(QTest::qWaitForWindowActive(&sobre));
    QVERIFY(!principal.isEnabled());
    if (escape)
        QTest::keyClick(controles(sobre).Command1, Qt::Key_Escape);
    else
        QTest::mouseClick(controles(sobre).Command1, Qt::LeftButton);
    // Unloaded or merely hidden both count as closed. The window is looked up again, since the
    // reference above may no longer be valid, and the short circuit skips aberta when nothing is
    // loaded.
    QVERIFY(!teste::carregada<Sobre>() || !teste::aberta<Sobre>().isVisible());
    QVERIFY(principal.isEnabled());
    // Activation may arrive later from the window system, so this one waits.
    QTRY_VERIFY(principal.isActiveWindow());
    QCOMPARE(QApplication::activeWindow(), &principal);
    QCOMPARE(QApplication::focusWidget(), foco);
}

void TesteSobre::textosELugares()
{
    Sobre *aberto = abreSobre();
    QVERIFY(aberto);
    Sobre &sobre = *aberto;
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QCOMPARE(sobre.windowTitle(), u"Valorim"_s);
    QVERIFY(!sobre.windowIcon().isNull());
    QVERIFY(sobre.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(sobre.size(), QSize(445, 405));

    QCOMPARE(controles(sobre).Label1->text(), u"Sobre o Valorim:"_s);
    QCOMPARE(controles(sobre).Command1->text(), u"OK"_s);
    QCOMPARE(controles(sobre).Frame1->title(), QString());
    QCOMPARE(
        controles(sobre).Label3->text(),
        u"Por exemplo: 1500,00 Cruzeiros Novos, em 01/1970 é o equivalente, em 04/1997, a 365 Reais. "_s);
    QCOMPARE(controles(sobre).Label5->text(), u"Endereço na Internet:"_s);
    QCOMPARE(controles(sobre).Label7->text(),
             u"Qualquer outra dúvida, mande e-mail para quem fez este programa:"_s);
    QVERIFY(controles(sobre).Label2->text().startsWith(
        u"Este programa realiza a atualização monetária"_s));
    QVERIFY(controles(sobre).Label2->text().endsWith(u"seja esta o mês atual ou não."_s));
    QVERIFY(controles(sobre).Label4->text().endsWith(u"obtido gratuitamente, isto é:"_s));
    QVERIFY(controles(sobre).Label6->text().startsWith(u"URL="_s));
    // "URL=" alone has 4 characters, so something must follow it.
    QVERIFY(controles(sobre).Label6->text().size() > 4);
    QVERIFY(controles(sobre).Label8->text().contains(u'@'));

    // Geometry is relative to the parent: Label2 at (24, 40) inside Frame1 at (16, 40) lies at
    // (40, 80) in the window.
    for (QLabel *l : {controles(sobre).Label2, controles(sobre).Label3, controles(sobre).Label4,
                      controles(sobre).Label5, controles(sobre).Label6, controles(sobre).Label7,
                      controles(sobre).Label8})
        QCOMPARE(l->parentWidget(), controles(sobre).Frame1);
    QCOMPARE(controles(sobre).Frame1->geometry(), QRect(16, 40, 409, 313));
    QCOMPARE(controles(sobre).Label2->geometry(), QRect(24, 40, 369, 65));
    QVERIFY(controles(sobre).Label2->wordWrap());
    QCOMPARE(controles(sobre).Command1->geometry(), QRect(184, 368, 81, 25));
}

void TesteSobre::redimensionarNaoMoveControles()
{
    Sobre *aberto = abreSobre();
    QVERIFY(aberto);
    Sobre &sobre = *aberto;
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    // Copies taken before resizing, so later changes cannot alter them.
    const QRect botao = controles(sobre).Command1->geometry();
    const QRect moldura = controles(sobre).Frame1->geometry();
    sobre.resize(800, 700);
    // The controls are compared only once the new size has taken effect.
    QTRY_COMPARE(sobre.size(), QSize(800, 700));
    QCOMPARE(controles(sobre).Command1->geometry(), botao);
    QCOMPARE(controles(sobre).Frame1->geometry(), moldura);
    sobre.showMaximized();
    QCOMPARE(controles(sobre).Command1->geometry(), botao);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TesteSobre)
#include "tst_sobre.moc"
