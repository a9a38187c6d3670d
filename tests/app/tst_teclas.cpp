/*
 * Checks how a Qt key event becomes a numeric key code in codigoTecla, and how a handler installed
 * with aoPressionarTecla runs in relation to the widget that receives the key. The first two tests
 * are table-driven: a _data slot fills the rows and its partner builds a QKeyEvent by hand, with
 * no window. The other four show a window with a line edit and send keys through QTest, so that
 * the text and signals of the line edit tell whether the key went on after the handler ran.
 */
#include "app/teclas.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

class TesteTeclas : public QObject
{
    Q_OBJECT

private slots:
    void cadaTeclaDaSeuCodigo_data();
    void cadaTeclaDaSeuCodigo();
    void algarismosPelaTeclaFisica_data();
    void algarismosPelaTeclaFisica();
    void keyDownVemAntesDaTecla();
    void enterEEscapeNaoSeguem();
    void teclaParaQuandoAJanelaFoiDesabilitada();
    void teclaCanceladaNaoChegaAoControle();
};

void TesteTeclas::cadaTeclaDaSeuCodigo_data()
{
    // The enum values are stored as int because QFETCH must ask for exactly the type the column
    // was declared with.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("codigo");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("Enter do teclado numérico")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46;
    QTest::newRow("0") << int(Qt::Key_0) << 0 << 48;
    QTest::newRow("1") << int(Qt::Key_1) << 0 << 49;
    // Key_0 appears twice, and only KeypadModifier separates the rows: 48 without it, 96 with it.
    QTest::newRow("0 do teclado numérico") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 96;
    QTest::newRow("1 do teclado numérico") << int(Qt::Key_1) << int(Qt::KeypadModifier) << 97;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("Z com Shift") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
    QTest::newRow("seta esquerda") << int(Qt::Key_Left) << 0 << 37;
    QTest::newRow("seta abaixo") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
    QTest::newRow("Shift sozinho") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16;
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << 0 << 18;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0 << 20;
    QTest::newRow("tecla Windows") << int(Qt::Key_Meta) << 0 << 91;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << 144;
}

void TesteTeclas::cadaTeclaDaSeuCodigo()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(int, codigo);
    // The event carries no scan code, virtual key or text, so the code has to come from the key
    // and the modifiers alone.
    const QKeyEvent evento(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores));
    QCOMPARE(codigoTecla(evento), codigo);
}

// A tecla física que o sistema descreve no evento: no X11 e no Wayland o
// código do evdev mais 8, no Windows o código virtual.
struct TeclaFisica
{
    quint32 varredura;
    quint32 virtual_;
};

// Gives the physical key for a digit of the top row. Outside Windows the digits 1 to 9 run in
// order and 0 comes after 9: 1 gives 9 + 1 = 10, 9 gives 18, and 0 needs its own case, 19. On
// Windows 7 gives 0x30 + 7 = 55. The field that the platform does not use stays 0.
TeclaFisica fileiraDeCima(int algarismo)
{
#if defined(Q_OS_WIN)
    return {0, quint32(0x30 + algarismo)};
#else
    return {quint32(algarismo == 0 ? 19 : 9 + algarismo), 0};
#endif
}

void TesteTeclas::algarismosPelaTeclaFisica_data()
{
    QTest::addColumn<int>("algarismo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    // Shift+1 e Shift+0 num teclado americano.
    QTest::newRow("Shift+1 americano")
        << 1 << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << u"!"_s << 49;
    QTest::newRow("Shift+0 americano")
        << 0 << int(Qt::Key_ParenRight) << int(Qt::ShiftModifier) << u")"_s << 48;
    // Sem Shift o teclado francês dá "&" e "à" nessas teclas.
    QTest::newRow("1 francês") << 1 << int(Qt::Key_Ampersand) << 0 << u"&"_s << 49;
    QTest::newRow("0 francês") << 0 << int(Qt::Key_Agrave) << 0 << u"à"_s << 48;
    // Key_Ampersand stands here for the 7 and above for the French 1, so the logical key cannot
    // decide between 55 and 49; only the physical key can.
    QTest::newRow("Shift+7 americano")
        << 7 << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << u"&"_s << 55;
}

void TesteTeclas::algarismosPelaTeclaFisica()
{
    QFETCH(int, algarismo);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    const TeclaFisica fisica = fileiraDeCima(algarismo);
    const QKeyEvent evento(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores),
                           fisica.varredura, fisica.virtual_, 0, texto);
    QCOMPARE(codigoTecla(evento), codigo);
}

void TesteTeclas::keyDownVemAntesDaTecla()
{
    QWidget janela;
    // janela owns the line edit and destroys it at the end of the test.
    auto *caixa = new QLineEdit(&janela);
    QStringList vistos;
    aoPressionarTecla(caixa, [&](int) { vistos.append(caixa->text()); });
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTest::keyClicks(caixa, QStringLiteral("12"));
    // The first key finds the box empty and the second finds "1", so the handler ran before each
    // character was inserted.
    QCOMPARE(vistos, (QStringList{QString(), QStringLiteral("1")}));
    QCOMPARE(caixa->text(), QStringLiteral("12"));
}

void TesteTeclas::enterEEscapeNaoSeguem()
{
    QWidget janela;
    auto *caixa = new QLineEdit(&janela);
    QList<int> codigos;
    aoPressionarTecla(caixa, [&](int codigo) { codigos.append(codigo); });
    QSignalSpy enter(caixa, &QLineEdit::returnPressed);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(caixa, Qt::Key_Return);
    QTest::keyClick(caixa, Qt::Key_Escape);
    QCOMPARE(codigos, (QList<int>{13, 27}));
    // The handler got both codes, yet returnPressed was not emitted: Enter stopped before the line
    // edit.
    QCOMPARE(enter.count(), 0);
}

void TesteTeclas::teclaParaQuandoAJanelaFoiDesabilitada()
{
    QWidget janela;
    auto *caixa = new QLineEdit(&janela);
    aoPressionarTecla(caixa, [&](int codigo) {
        if (codigo == 65)
            janela.setEnabled(false);
    });
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // B is typed while the window is still enabled. A then disables the window from inside its own
    // handler, and its letter must not be inserted.
    QTest::keyClick(caixa, Qt::Key_B);
    QTest::keyClick(caixa, Qt::Key_A);
    QCOMPARE(caixa->text(), QStringLiteral("b"));
}

void TesteTeclas::teclaCanceladaNaoChegaAoControle()
{
    QWidget janela;
    auto *caixa = new QLineEdit(&janela);
    aoPressionarTecla(caixa, [&](int codigo) {
        if (codigo == 49)
            cancelaTecla();
    });
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // The cancellation holds for the key being handled and no further: both 1s (code 49) are
    // dropped, while the 3 between them still arrives.
    QTest::keyClicks(caixa, u"2131"_s);
    QCOMPARE(caixa->text(), u"23"_s);
}

QTEST_MAIN(TesteTeclas)
#include "tst_teclas.moc"
