/*
 * Drives the editor's value dialog with simulated keys and clicks and checks what it leaves in the
 * list, in the message script and on disk. A test has abreEditor write a table and open the editor
 * by the menu, then reaches the dialog by one of two ways: Enter on a row through abreDialogo, to
 * change it, or the editor's Command2, to add a month at either end. It fills Text3 and leaves by
 * Ok, Cancel, Escape or the close box. The _data methods supply the cases that the method of the
 * same name fetches column by column.
 */
#include "comum/controles.h"
#include "app/plataforma.h"
#include "app/textos.h"
#include "ajudantes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using valorim::teste::aberta;
using valorim::teste::abreEditor;
using valorim::teste::carregada;
using valorim::teste::dialogoAberto;
using valorim::teste::digita;
using valorim::teste::itens;
using valorim::teste::principal;

namespace {

// Three consecutive months, so both ends are easy to predict: adding after the last row gives
// 06/1986 and before the first gives 02/1986. Tests also compare the file with these bytes, so the
// last row needs its CR LF too.
const QByteArray tabela = "03/1986/12.5\r\n04/1986/13\r\n05/1986/14\r\n";
// The same rows as the list shows them, without the line ends. It has to change together with the
// table above.
const QStringList tabelaLista = {u"03/1986/12.5"_s, u"04/1986/13"_s, u"05/1986/14"_s};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which it calls first to
// fill the table of cases. The class inherits the scenario that holds the folder and the expected
// messages.
class TesteDialogoValor : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void aparenciaEAcessibilidade();
    void okNaLinhaExistente_data();
    void okNaLinhaExistente();
    void cancelarEFecharNaLinhaExistente_data();
    void cancelarEFecharNaLinhaExistente();
    void indiceNovoNumaLinhaExistente();
    void separadorForaDosOitoBits_data();
    void separadorForaDosOitoBits();
    void okNaLinhaNova_data();
    void okNaLinhaNova();
    void sairDaInclusaoDevolveALista_data();
    void sairDaInclusaoDevolveALista();
    void passosDoMes_data();
    void passosDoMes();
    void anoForaDosQuatroAlgarismos_data();
    void anoForaDosQuatroAlgarismos();
    void adicionarNoMeio();
    void tabelaDeUmaLinhaCresceNoFim();
    void modificarDepoisDeIncluir();
    void saiJuntoComOEditor_data();
    void saiJuntoComOEditor();

private:
    // Stays out of the slots section, otherwise Qt Test would take it for a test.
    DialogoValor &abreDialogo(Editor &editor, int linha);
};

// Opens the dialog on an existing row and returns it. The editor must already be open and the row
// must exist. The result of the wait is dropped because QVERIFY returns without a value and can't
// be used in a function that returns a reference, so callers find out about a failed opening from
// their own checks.
DialogoValor &TesteDialogoValor::abreDialogo(Editor &editor, int linha)
{
    // Enter na lista: o foco volta a ela quando o diálogo fecha.
    controles(editor).List1->setCurrentRow(linha);
    // The key goes to the list, and the tests that close the dialog expect the focus to be here
    // again.
    controles(editor).List1->setFocus();
    QTest::keyClick(controles(editor).List1, Qt::Key_Return);
    DialogoValor &dialogo = aberta<DialogoValor>();
    (void)QTest::qWaitForWindowActive(&dialogo);
    return dialogo;
}

// Checks the look of the dialog first and then what it loads from the row "03/1986/12.5": month,
// year and value in three separate boxes.
void TesteDialogoValor::aparenciaEAcessibilidade()
{
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    DialogoValor &d = abreDialogo(*e, 0);
    QVERIFY(dialogoAberto());
    QCOMPARE(d.windowTitle(), u"Modificar valores"_s);
    QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(d.geometry(), twips(7230, 3960, 3705, 1530));
    // The same box is checked in pixels here and in twips below, which fixes the scale at 15 twips
    // per pixel: 1200 / 15 = 80, 480 / 15 = 32, 2175 / 15 = 145 and 315 / 15 = 21.
    QCOMPARE(controles(d).Text3->geometry(), QRect(80, 32, 145, 21));
    const QList<std::pair<QWidget *, QRect>> lugares = {
        {controles(d).Command2, twips(1320, 1080, 975, 375)},
        {controles(d).Command1, twips(2400, 1080, 975, 375)},
        {controles(d).Text3, twips(1200, 480, 2175, 315)},
        {controles(d).Text2, twips(615, 480, 480, 315)},
        {controles(d).Text1, twips(120, 480, 300, 315)},
        {controles(d).Label5, twips(120, 1080, 975, 255)},
        {controles(d).Label4, twips(2640, 240, 975, 255)},
        {controles(d).Label3, twips(1320, 240, 1335, 255)},
        {controles(d).Label2, twips(720, 240, 375, 255)},
        {controles(d).Label1, twips(120, 240, 375, 255)},
    };
    for (const auto &[controle, lugar] : lugares)
        QCOMPARE(controle->geometry(), lugar);
    QCOMPARE(controles(d).Label3->text(), u"Valor  do Índice"_s);
    QCOMPARE(controles(d).Label2->text(), u"Ano"_s);
    QCOMPARE(controles(d).Label1->text(), u"Mês"_s);
    QCOMPARE(controles(d).Command1->text(), u"Ok"_s);
    QCOMPARE(controles(d).Command2->text(), u"Cancelar"_s);
    // Both labels are hidden but still carry text: Label4 the value the row had on opening, Label5
    // the end at which a month is added. Other tests read them, so they can't be dropped as mere
    // decoration.
    QVERIFY(controles(d).Label4->isHidden());
    QVERIFY(controles(d).Label5->isHidden());
    QCOMPARE(controles(d).Label5->text(), u"aonde inclui"_s);
    QCOMPARE(controles(d).Text1->accessibleName(), u"Mês"_s);
    QCOMPARE(controles(d).Text2->accessibleName(), u"Ano"_s);
    QCOMPARE(controles(d).Text3->accessibleName(), u"Valor do Índice"_s);
    QCOMPARE(controles(d).Label3->buddy(), controles(d).Text3);
    QCOMPARE(controles(d).Text1->maxLength(), 2);
    // Month and year can't be edited, only the value. Being disabled, they are also skipped by
    // Tab, which is why the order checked below goes from Text3 to Command1 and Command2.
    QVERIFY(!controles(d).Text1->isEnabled());
    QVERIFY(!controles(d).Text2->isEnabled());

    QCOMPARE(controles(d).Text1->text(), u"03"_s);
    QCOMPARE(controles(d).Text2->text(), u"1986"_s);
    QCOMPARE(controles(d).Text3->text(), u"12.5"_s);
    QCOMPARE(controles(d).Label4->text(), u"12.5"_s);
    QCOMPARE(QApplication::focusWidget(), controles(d).Text3);
    QTest::keyClick(controles(d).Text3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controles(d).Command1);
    QTest::keyClick(controles(d).Command1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controles(d).Command2);
}

// Each case gives the first row of the table, what is typed over its value and the result
// expected. An empty "depois" stands for a refusal, in which the row must stay as it was.
void TesteDialogoValor::okNaLinhaExistente_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("peloEnter");
    QTest::addColumn<QString>("depois"); // a linha; vazio: o diálogo continua aberto
    QTest::addColumn<QString>("caixa"); // o que a caixa de índice mostra no fim
    QTest::addColumn<QStringList>("mensagens");
    const QStringList nenhuma;
    const QStringList soNumeros{u"Somente números permitidos neste campo!"_s};
    QTest::newRow("sem mudar") << u"03/1986/12.5"_s << u"12.5"_s << false << u"03/1986/12.5"_s
                               << u"12.5"_s << nenhuma;
    // Um valor que não mudou não é testado, nem mesmo o de uma linha torta.
    QTest::newRow("sem mudar, valor torto")
        << u"03/1986/abc"_s << u"abc"_s << false << u"03/1986/abc"_s << u"abc"_s << nenhuma;
    // The comma becomes a point both in the row and in the box, so 12,75 ends as 12.75 in the two
    // places.
    QTest::newRow("vírgula decimal")
        << u"03/1986/12.5"_s << u"12,75"_s << true << u"03/1986/12.75"_s << u"12.75"_s << nenhuma;
    QTest::newRow("inteiro") << u"03/1986/12.5"_s << u"13"_s << false << u"03/1986/13"_s << u"13"_s
                             << nenhuma;
    // Only the comma is exchanged, so 1.234,56 turns into 1.234.56, with two points. The dialog
    // stays open, and in this case no message appears.
    QTest::newRow("dois pontos") << u"03/1986/12.5"_s << u"1.234,56"_s << true << QString()
                                 << u"1.234.56"_s << nenhuma;
    QTest::newRow("letras") << u"03/1986/12.5"_s << u"abc"_s << false << QString() << u"abc"_s
                            << soNumeros;
    QTest::newRow("vazio") << u"03/1986/12.5"_s << QString() << true << QString() << QString()
                           << soNumeros;
    // Uma célula copiada de planilha vem com CR LF: ele não entra na linha.
    QTest::newRow("célula colada") << u"03/1986/12.5"_s << u"12,75\r\n"_s << true
                                   << u"03/1986/12.75"_s << u"12.75"_s << nenhuma;
    // Linha curta: o diálogo mostra o que há, e o Ok recompõe a linha.
    QTest::newRow("linha curta") << u"03/19"_s << u"2"_s << false << u"03/19/2"_s << u"2"_s
                                 << nenhuma;
}

void TesteDialogoValor::okNaLinhaExistente()
{
    QFETCH(QString, linha);
    QFETCH(QString, digitado);
    QFETCH(bool, peloEnter);
    QFETCH(QString, depois);
    QFETCH(QString, caixa);
    QFETCH(QStringList, mensagens);
    // The row under test goes first, followed by two ordinary ones, so the list must still have
    // three rows at the end whatever happens to the first.
    Editor *e = abreEditor(*cenario, paraOitoBits(linha) + "\r\n04/1986/13\r\n05/1986/14\r\n");
    QVERIFY(e);
    DialogoValor &d = abreDialogo(*e, 0);
    // Text with a line feed goes in through the clipboard, as a copied cell would, after selecting
    // everything so that it replaces the old value. The rest is typed.
    if (digitado.contains(u'\n')) {
        controles(d).Text3->selectAll();
        QApplication::clipboard()->setText(digitado);
        QTest::keyClick(controles(d).Text3, Qt::Key_V, Qt::ControlModifier);
    } else {
        digita(controles(d).Text3, digitado);
    }
    // Enter in the box and a click on Ok must have the same effect, so the cases are spread over
    // both.
    if (peloEnter)
        QTest::keyClick(controles(d).Text3, Qt::Key_Return);
    else
        QTest::mouseClick(controles(d).Command1, Qt::LeftButton);

    QCOMPARE(cenario->roteiro.textos(), mensagens);
    for (const auto &m : cenario->roteiro.mensagens)
        QCOMPARE(m.estilo, estilo::exclamacao);
    QCOMPARE(controles(d).Text3->text(), caixa);
    // Refused: the dialog keeps the focus on the value, ready for correction, and the row in the
    // list is untouched.
    if (depois.isEmpty()) {
        QVERIFY(dialogoAberto());
        QCOMPARE(QApplication::focusWidget(), controles(d).Text3);
        QCOMPARE(controles(*e).List1->texto(0), linha);
    } else {
        QVERIFY(!dialogoAberto());
        QVERIFY(carregada<DialogoValor>()); // só escondido
        QCOMPARE(controles(*e).List1->texto(0), depois);
        QCOMPARE(controles(*e).List1->currentRow(), 0);
        // QApplication::focusWidget only answers for the active window, so the editor has to be
        // active again before the focus is checked.
        QVERIFY(QTest::qWaitForWindowActive(e));
        QCOMPARE(QApplication::focusWidget(), controles(*e).List1);
    }
    QCOMPARE(controles(*e).List1->count(), 3);
}

// The three ways out of the dialog without accepting the value. The text in "como" is compared
// literally by the test, so it must match there.
void TesteDialogoValor::cancelarEFecharNaLinhaExistente_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("Cancelar") << u"Cancelar"_s;
    QTest::newRow("caixa de fechar") << u"caixa de fechar"_s;
    QTest::newRow("Escape") << u"Escape"_s;
}

void TesteDialogoValor::cancelarEFecharNaLinhaExistente()
{
    QFETCH(QString, como);
    const bool caixaDeFechar = como == u"caixa de fechar"_s;
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    // Uses the middle row, so that a selection jumping to either end would be noticed.
    DialogoValor &d = abreDialogo(*e, 1);
    digita(controles(d).Text3, u"99"_s);
    if (caixaDeFechar)
        d.close();
    else if (como == u"Escape"_s)
        QTest::keyClick(controles(d).Text3, Qt::Key_Escape);
    else
        QTest::mouseClick(controles(d).Command2, Qt::LeftButton);
    QVERIFY(!dialogoAberto());
    // The close box unloads the dialog, while Cancel and Escape only hide it. After the close box
    // the reference d must not be used any more.
    QCOMPARE(carregada<DialogoValor>() != nullptr, !caixaDeFechar);
    QCOMPARE(itens(controles(*e).List1), tabelaLista);
    QCOMPARE(controles(*e).List1->currentRow(), 1);
    QVERIFY(e->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(e));
    QCOMPARE(QApplication::focusWidget(), controles(*e).List1);
}

void TesteDialogoValor::indiceNovoNumaLinhaExistente()
{
    // Uma linha existente cujo índice é a palavra "novo" não é tomada pela
    // linha que a inclusão acrescenta: "Cancelar" não a tira da lista.
    Editor *e = abreEditor(*cenario, "03/1986/novo\r\n04/1986/13\r\n");
    QVERIFY(e);
    DialogoValor &d = abreDialogo(*e, 0);
    QTest::mouseClick(controles(d).Command2, Qt::LeftButton);
    QCOMPARE(itens(controles(*e).List1), (QStringList{u"03/1986/novo"_s, u"04/1986/13"_s}));
    // Opens the row again to try the close box as well. The reference d is still good because
    // Cancel only hid the dialog, and the second opening shows that same object.
    abreDialogo(*e, 0);
    d.close();
    QCOMPARE(itens(controles(*e).List1), (QStringList{u"03/1986/novo"_s, u"04/1986/13"_s}));
}

// Each case sets the system's decimal and thousands separators, the text pasted and what the box
// shows after the refusal.
void TesteDialogoValor::separadorForaDosOitoBits_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("caixa");
    // O milhar do francês é o espaço estreito; o decimal do árabe, o U+066B.
    QTest::newRow("milhar") << QChar(u',') << QChar(0x202F) << u"1\u202F234,5"_s
                            << u"1\u202F234.5"_s;
    // Here the decimal separator is not a comma, so nothing is exchanged and the box keeps the
    // text exactly as pasted. In the other cases the comma becomes a point even though the value
    // is then refused.
    QTest::newRow("decimal") << QChar(0x066B) << QChar(u',') << u"12\u066B5"_s << u"12\u066B5"_s;
    // Cabem em 8 bits, mas o branco que não quebra à frente faria o valor
    // ser lido como 0, e a tabulação ficaria no meio da linha.
    QTest::newRow("branco que não quebra")
        << QChar(u',') << QChar(u'.') << u"\u00a012,5"_s << u"\u00a012.5"_s;
    QTest::newRow("tabulação") << QChar(u',') << QChar(u'.') << u"12,5\t"_s << u"12.5\t"_s;
}

// Um valor aceito pelo teste numérico com os separadores do sistema, mas que
// o arquivo de 8 bits não guarda, não entra na linha: viraria "?".
void TesteDialogoValor::separadorForaDosOitoBits()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, milhar);
    QFETCH(QString, digitado);
    QFETCH(QString, caixa);
    // The separators are changed before the editor opens, so that the whole path, from loading to
    // Ok, runs with them.
    defineSeparadores(Separadores{decimal, milhar});
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    DialogoValor &d = abreDialogo(*e, 0);
    // Um número copiado de outro programa, escrito com os separadores do
    // sistema.
    controles(d).Text3->selectAll();
    QApplication::clipboard()->setText(digitado);
    QTest::keyClick(controles(d).Text3, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(controles(d).Text3, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"O valor tem caracteres que o arquivo da tabela não guarda! "
                         u"Use só algarismos, sinal, ponto e vírgula."_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    QVERIFY(dialogoAberto());
    QCOMPARE(QApplication::focusWidget(), controles(d).Text3);
    QCOMPARE(controles(d).Text3->text(), caixa);
    // A refusal must leave the whole list alone, not just the row being edited.
    QCOMPARE(itens(controles(*e).List1), tabelaLista);
}

// The month typed for is worked out from the neighbour: after 05/1986 comes 06/1986, and before
// 03/1986 comes 02/1986. The number in "linha" is the row selected before adding.
void TesteDialogoValor::okNaLinhaNova_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("depois"); // vazio: o diálogo continua aberto
    QTest::addColumn<QStringList>("mensagens");
    const QStringList soNumeros{u"Somente números permitidos neste campo!"_s};
    QTest::newRow("no fim") << 2 << u"15,5"_s << (tabelaLista + QStringList{u"06/1986/15.5"_s})
                            << QStringList();
    QTest::newRow("no começo") << 0 << u"11"_s << (QStringList{u"02/1986/11"_s} + tabelaLista)
                               << QStringList();
    // "novo" é o valor antigo de uma linha nova, mas digitado é só letra.
    QTest::newRow("a palavra novo") << 2 << u"novo"_s << QStringList() << soNumeros;
    QTest::newRow("vazio") << 2 << QString() << QStringList() << soNumeros;
}

void TesteDialogoValor::okNaLinhaNova()
{
    QFETCH(int, linha);
    QFETCH(QString, digitado);
    QFETCH(QStringList, depois);
    QFETCH(QStringList, mensagens);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(linha);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QVERIFY(dialogoAberto());
    DialogoValor &d = aberta<DialogoValor>();
    // In an addition Label4 holds the word "novo" instead of an old value, and the editor's énovo
    // already reads "nao" while the dialog is open.
    QCOMPARE(controles(d).Label4->text(), u"novo"_s);
    QCOMPARE(controles(*e).énovo->text(), u"nao"_s);
    QCOMPARE(QApplication::focusWidget(), controles(d).Text3);
    QCOMPARE(controles(d).Text3->text(), QString());
    QTest::keyClicks(controles(d).Text3, digitado);
    QTest::keyClick(controles(d).Text3, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), mensagens);
    if (depois.isEmpty()) {
        QVERIFY(dialogoAberto());
        // After a refusal the blank fourth row remains in the list and selected, waiting for a
        // valid value. Only Ok with a number fills it, and only leaving the dialog removes it.
        QCOMPARE(controles(*e).List1->count(), 4);
        QCOMPARE(controles(*e).List1->texto(controles(*e).List1->currentRow()), QString());
        return;
    }
    QVERIFY(!dialogoAberto());
    QCOMPARE(itens(controles(*e).List1), depois);
    // The added row stays selected: index 0 at the start, or 3 after the three that were there.
    QCOMPARE(controles(*e).List1->currentRow(), linha == 0 ? 0 : 3);

    // Command6 writes the list to disk. The file must have every row ended by CR LF, the last one
    // included.
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), paraOitoBits(depois.join(u"\r\n"_s) + u"\r\n"_s));
}

void TesteDialogoValor::sairDaInclusaoDevolveALista_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("como");
    // Three ways out times two ends make six cases, named with addRow because the name is put
    // together from the values.
    for (const QString &como : {u"Cancelar"_s, u"caixa de fechar"_s, u"Escape"_s}) {
        QTest::addRow("%s, no fim", qPrintable(como)) << 2 << como;
        QTest::addRow("%s, no começo", qPrintable(como)) << 0 << como;
    }
}

void TesteDialogoValor::sairDaInclusaoDevolveALista()
{
    QFETCH(int, linha);
    QFETCH(QString, como);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(linha);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QVERIFY(dialogoAberto());
    // The blank row enters the list as soon as the dialog opens, so there are four rows until the
    // addition is given up.
    QCOMPARE(controles(*e).List1->count(), 4);
    QTest::keyClicks(controles(aberta<DialogoValor>()).Text3, u"7"_s);
    if (como == u"caixa de fechar"_s)
        aberta<DialogoValor>().close();
    else if (como == u"Escape"_s)
        QTest::keyClick(controles(aberta<DialogoValor>()).Text3, Qt::Key_Escape);
    else
        QTest::mouseClick(controles(aberta<DialogoValor>()).Command2, Qt::LeftButton);
    QVERIFY(!dialogoAberto());
    QCOMPARE(itens(controles(*e).List1), tabelaLista);
    // Besides losing the blank row, the list must select again the row from which the addition
    // started, 0 or 2.
    QCOMPARE(controles(*e).List1->currentRow(), linha);
    QVERIFY(e->isEnabled());

    // Nada de linha vazia chega ao disco.
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);
}

void TesteDialogoValor::passosDoMes_data()
{
    QTest::addColumn<QString>("vizinha");
    QTest::addColumn<bool>("noFim");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    // Indexed by the neighbour's month minus 1: the following month here, the preceding one in the
    // next array. Month 12 at the end gives fim[11], "01", and the year goes from 1996 to 1997;
    // month 01 at the start gives comeco[0], "12", and the year falls to 1995.
    const QString fim[] = {u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s,
                           u"08"_s, u"09"_s, u"10"_s, u"11"_s, u"12"_s, u"01"_s};
    const QString comeco[] = {u"12"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s,
                              u"06"_s, u"07"_s, u"08"_s, u"09"_s, u"10"_s, u"11"_s};
    for (int m = 1; m <= 12; ++m) {
        const QString mes = QString::number(m).rightJustified(2, u'0');
        QTest::addRow("%s no fim", qPrintable(mes))
            << mes + u"/1996/5"_s << true << fim[m - 1] << (m == 12 ? u"1997"_s : u"1996"_s);
        QTest::addRow("%s no começo", qPrintable(mes))
            << mes + u"/1996/5"_s << false << comeco[m - 1] << (m == 1 ? u"1995"_s : u"1996"_s);
    }
    // Linhas mal formadas.
    QTest::newRow("letras no fim") << u"ab/1996/5"_s << true << u"01"_s << u"1996"_s;
    QTest::newRow("00 no fim") << u"00/1996/5"_s << true << u"01"_s << u"1996"_s;
    // The parts are cut by position, not by the slashes: in "8/1996/5" the month is the first two
    // characters, "8/", and the year the four from the fourth on, "996/". The month still counts
    // as 8 and gives 09.
    QTest::newRow("8/ no fim") << u"8/1996/5"_s << true << u"09"_s << u"996/"_s;
    // There is no month after 13, so the box is left blank and the year is copied unchanged.
    QTest::newRow("13 no fim") << u"13/1996/5"_s << true << QString() << u"1996"_s;
    QTest::newRow("9/ no fim") << u"9/1996/5"_s << true << QString() << u"996/"_s;
    QTest::newRow("vazia no fim") << QString() << true << u"01"_s << QString();
    QTest::newRow("5/ no começo") << u"5/1996/5"_s << false << u"04"_s << u"996/"_s;
    // Letters, 00 or an empty row act as month zero: at the end the next is 01, but at the start
    // there is none before it and the month is blank.
    QTest::newRow("00 no começo") << u"00/1996/5"_s << false << QString() << u"1996"_s;
    QTest::newRow("13 no começo") << u"13/1996/5"_s << false << QString() << u"1996"_s;
    QTest::newRow("1/ no começo") << u"1/1996/5"_s << false << QString() << u"996/"_s;
    QTest::newRow("vazia no começo") << QString() << false << QString() << QString();
    // Anos de quatro algarismos.
    QTest::newRow("12/0998 no fim") << u"12/0998/5"_s << true << u"01"_s << u"0999"_s;
    // The year keeps its four digits when it falls below 1000: 1000 - 1 is shown as 0999, not 999.
    QTest::newRow("01/1000 no começo") << u"01/1000/5"_s << false << u"12"_s << u"0999"_s;
    // This and the next case reach the last years allowed, 9999 and 0001. One step beyond them is
    // refused, as anoForaDosQuatroAlgarismos checks.
    QTest::newRow("12/9998 no fim") << u"12/9998/5"_s << true << u"01"_s << u"9999"_s;
    QTest::newRow("01/0002 no começo") << u"01/0002/5"_s << false << u"12"_s << u"0001"_s;
}

void TesteDialogoValor::passosDoMes()
{
    QFETCH(QString, vizinha);
    QFETCH(bool, noFim);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    // A vizinha fica na ponta onde se inclui; a outra ponta é bem formada.
    const QByteArray outra = "06/1990/1";
    // Adding at the end puts the neighbour in row 1, adding at the start puts it in row 0. The
    // selection below depends on this order.
    const QByteArray conteudo = noFim ? outra + "\r\n" + paraOitoBits(vizinha) + "\r\n"
                                      : paraOitoBits(vizinha) + "\r\n" + outra + "\r\n";
    Editor *e = abreEditor(*cenario, conteudo);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(noFim ? 1 : 0);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QVERIFY(dialogoAberto());
    DialogoValor &d = aberta<DialogoValor>();
    QCOMPARE(controles(d).Text1->text(), mes);
    QCOMPARE(controles(d).Text2->text(), ano);
    QCOMPARE(controles(d).Label5->text(), noFim ? u"no fim"_s : u"no começo"_s);
    QCOMPARE(controles(*e).List1->count(), 3);
    QCOMPARE(controles(*e).List1->currentRow(), noFim ? 2 : 0);
    QCOMPARE(controles(*e).List1->texto(controles(*e).List1->currentRow()), QString());
    // A malformed neighbour isn't reported: the dialog opens with whatever month and year could be
    // worked out.
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// A month after 12/9999 would need the year 10000, and one before 01/0001 the year 0000. Neither
// fits the range from 0001 to 9999.
void TesteDialogoValor::anoForaDosQuatroAlgarismos_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("linha");
    QTest::newRow("depois de 12/9999") << QByteArray("11/9999/1\r\n12/9999/2\r\n") << 1;
    QTest::newRow("antes de 01/0001") << QByteArray("01/0001/1\r\n02/0001/2\r\n") << 0;
}

void TesteDialogoValor::anoForaDosQuatroAlgarismos()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, linha);
    Editor *e = abreEditor(*cenario, conteudo);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(linha);
    // Copied before the click, to prove that the refusal comes without a blank row being left in
    // the list.
    const QStringList antes = itens(controles(*e).List1);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"O ano do mês incluído precisa ficar entre 0001 e 9999!"_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    QVERIFY(!dialogoAberto());
    QCOMPARE(itens(controles(*e).List1), antes);
    QCOMPARE(controles(*e).List1->currentRow(), linha);
    QCOMPARE(controles(*e).énovo->text(), u"nao"_s);
}

void TesteDialogoValor::adicionarNoMeio()
{
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    // Row 1 of three is neither the first nor the last, so the addition is refused and the dialog
    // doesn't open.
    controles(*e).List1->setCurrentRow(1);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Só é possível incluir mês no começo e no final da tabela!"_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    QVERIFY(!dialogoAberto());
    QCOMPARE(itens(controles(*e).List1), tabelaLista);
    QCOMPARE(controles(*e).List1->currentRow(), 1);
}

// A single row is both the first and the last. The end wins: 12/1996 is followed by 01/1997 in row
// 1, and nothing is added before it.
void TesteDialogoValor::tabelaDeUmaLinhaCresceNoFim()
{
    Editor *e = abreEditor(*cenario, "12/1996/5\r\n");
    QVERIFY(e);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QVERIFY(dialogoAberto());
    QCOMPARE(controles(aberta<DialogoValor>()).Text1->text(), u"01"_s);
    QCOMPARE(controles(aberta<DialogoValor>()).Text2->text(), u"1997"_s);
    QCOMPARE(controles(aberta<DialogoValor>()).Label5->text(), u"no fim"_s);
    QCOMPARE(controles(*e).List1->currentRow(), 1);
}

// The dialog hidden by an addition must be filled afresh when it next opens on an existing row.
// Were "novo" to linger in Label4, or the addition be remembered, Cancel could take out a good
// row.
void TesteDialogoValor::modificarDepoisDeIncluir()
{
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(2);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    QTest::keyClicks(controles(aberta<DialogoValor>()).Text3, u"15"_s);
    QTest::mouseClick(controles(aberta<DialogoValor>()).Command1, Qt::LeftButton);
    QVERIFY(!dialogoAberto());

    DialogoValor &d = abreDialogo(*e, 1);
    QCOMPARE(controles(d).Text1->text(), u"04"_s);
    QCOMPARE(controles(d).Text2->text(), u"1986"_s);
    QCOMPARE(controles(d).Text3->text(), u"13"_s);
    QCOMPARE(controles(d).Label4->text(), u"13"_s);
    // "Cancelar" numa linha existente não tira nada.
    QTest::mouseClick(controles(d).Command2, Qt::LeftButton);
    // All four rows remain, the one added before included.
    QCOMPARE(itens(controles(*e).List1), tabelaLista + QStringList{u"06/1986/15"_s});
    QCOMPARE(controles(*e).List1->currentRow(), 1);
}

// Ways to leave the editor, not the dialog: its own Command5, Escape on the list and the close
// box.
void TesteDialogoValor::saiJuntoComOEditor_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("Cancelar") << u"Cancelar"_s;
    QTest::newRow("Escape na lista") << u"Escape"_s;
    QTest::newRow("caixa de fechar") << u"caixa de fechar"_s;
}

// O diálogo escondido pelo Ok é do editor: sai junto com ele, e o editor
// aberto de novo pelo menu mostra a linha num diálogo novo.
void TesteDialogoValor::saiJuntoComOEditor()
{
    QFETCH(QString, como);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    DialogoValor &d = abreDialogo(*e, 1);
    digita(controles(d).Text3, u"99"_s);
    QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
    QVERIFY(!dialogoAberto());
    QVERIFY(carregada<DialogoValor>());
    // A QPointer becomes null when the object is destroyed, which lets the test watch the dialog
    // without touching d once it may be gone.
    const QPointer<DialogoValor> escondido = &d;

    if (como == u"Cancelar"_s)
        QTest::mouseClick(controles(*e).Command5, Qt::LeftButton);
    else if (como == u"Escape"_s)
        QTest::keyClick(controles(*e).List1, Qt::Key_Escape);
    else
        QVERIFY(e->close());
    QVERIFY(!carregada<Editor>());
    // Waits with the event loop running, so a deletion left for later also has time to happen.
    QTRY_VERIFY(escondido.isNull());
    QVERIFY(!carregada<DialogoValor>());
    QVERIFY(principal().isVisible());
    QVERIFY(principal().isEnabled());
    // Ok only changed the list. As Command6 wasn't clicked, 99 never reaches the file, and row 1
    // must read 13 again below.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);

    // Goes through the menu instead of abreEditor, which would write the table again and hide a
    // change made to the file.
    teste::escolheMenu(principal(), controles(principal()).meditar, controles(principal()).editar);
    Editor &outro = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&outro));
    DialogoValor &novo = abreDialogo(outro, 1);
    QVERIFY(dialogoAberto());
    QCOMPARE(controles(novo).Text1->text(), u"04"_s);
    QCOMPARE(controles(novo).Text3->text(), u"13"_s);
    QCOMPARE(controles(novo).Label4->text(), u"13"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Supplies main with a QApplication, needed for windows and clipboard. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TesteDialogoValor)
#include "tst_dialogovalor.moc"
