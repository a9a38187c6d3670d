/*
 * Drives the default-table editor through its widgets with Qt Test and checks the result in the
 * list, the scripted message boxes, the windows and the bytes on disk. The inherited `cenario`
 * supplies a working folder and a script of answers, and `abreEditor` puts a table there and opens
 * the editor on it. Answers go into `roteiro.respostas` before the click or key that asks the
 * question, and `roteiro.textos()` is read afterwards. Slots ending in `_data` fill rows that the
 * slot of the same name fetches, one run per row. Edits live in the list until "Gravar e Sair"
 * writes them.
 */
#include "comum/controles.h"
#include "app/plataforma.h"
#include "app/textos.h"
#include "chooser/listas.h"
#include "chooser/escolhedor.h"
#include "comum/escolhedor.h"
#include "ajudantes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using valorim::teste::aberta;
using valorim::teste::abreEditor;
using valorim::teste::carregada;
using valorim::teste::dialogoAberto;
using valorim::teste::itens;
using valorim::teste::principal;

namespace {

// Three consecutive months give a first, a middle and a last line, which the deletion rules tell
// apart, and leave 12/1996 as the month after the end. Tests that call chopped(2) rely on the text
// ending in exactly one CR LF.
const QByteArray tresLinhas = "09/1996/100\r\n10/1996/101.5\r\n11/1996/103\r\n";
const QStringList tresLinhasLista = {u"09/1996/100"_s, u"10/1996/101.5"_s, u"11/1996/103"_s};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// `_data` slot is tied to its test by name alone, so renaming one without the other leaves the
// test without its rows.
class TesteEditor : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void aparenciaEAcessibilidade();
    void listaTodasAsLinhas_data();
    void listaTodasAsLinhas();
    void semTabelaNaoAbre_data();
    void semTabelaNaoAbre();
    void teclasDaLista_data();
    void teclasDaLista();
    void cliqueDuploAbreALinhaClicada();
    void tecladoChegaAUltimaLinha();
    void selecaoNaoSeDesfaz_data();
    void selecaoNaoSeDesfaz();
    void acrescentaLinhasNoFim();
    void linhaLongaAlcancadaRolandoParaOLado();
    void soAPrimeiraOuAUltimaLinhaSeApagaComConfirmacao_data();
    void soAPrimeiraOuAUltimaLinhaSeApagaComConfirmacao();
    void modificarEApagarSemLinhas();
    void gravarESairByteAByte();
    void reabreComoFicouSemLerOArquivo();
    void reabreComAPadraoEscolhidaNaPrincipal();
    void gravarListaVazia();
    void caminhoForaDoLatin1();
    void gravarFalhaMantemOEditor();
    void gravarPorLinkPendurado();
    void cancelarNaoGrava_data();
    void cancelarNaoGrava();
    void naoFechaComODialogoAberto();
    void trocarTabelaPadrao_data();
    void trocarTabelaPadrao();
    void principalUsaOValorGravado();
};

void TesteEditor::aparenciaEAcessibilidade()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    // `abreEditor` hands back a pointer, and a failed QVERIFY returns from the test at once, so
    // the dereferences below are not reached with a null editor.
    QVERIFY(e);
    QVERIFY(!principal().isVisible());
    QCOMPARE(e->windowTitle(), u"Editar Tabela Padrão"_s);
    QVERIFY(e->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(e->geometry(), twips(2505, 2640, 7065, 4020));
    // These two rectangles are in plain pixels and pin down the twips conversion itself, at 15
    // twips to a pixel: 240, 960, 2535, 2790 in the table below becomes 16, 64, 169, 186. Without
    // them, an error in `twips` would show on both sides of the other comparisons and go
    // unnoticed.
    QCOMPARE(controles(*e).List1->geometry(), QRect(16, 64, 169, 186));
    QCOMPARE(controles(*e).Command6->geometry(), QRect(328, 224, 89, 25));
    const QList<std::pair<QWidget *, QRect>> lugares = {
        {controles(*e).Command6, twips(4920, 3360, 1335, 375)},
        {controles(*e).Command5, twips(3240, 3360, 1215, 375)},
        {controles(*e).Command4, twips(3240, 1920, 1215, 375)},
        {controles(*e).Command7, twips(3240, 2400, 1215, 375)},
        {controles(*e).Command3, twips(3240, 1440, 1215, 375)},
        {controles(*e).Command2, twips(3240, 960, 1215, 375)},
        {controles(*e).List1, twips(240, 960, 2535, 2790)},
        {controles(*e).Command1, twips(4800, 240, 2175, 300)},
        {controles(*e).Text1, twips(840, 240, 3855, 315)},
        {controles(*e).énovo, twips(5520, 1440, 735, 255)},
        {controles(*e).Label1, twips(240, 240, 615, 255)},
    };
    for (const auto &[controle, lugar] : lugares)
        QCOMPARE(controle->geometry(), lugar);
    QCOMPARE(controles(*e).Text1->text(), cenario->dir.caminho(u"indice.tbl"_s));
    QVERIFY(!controles(*e).Text1->isEnabled());
    // isHidden() reports the widget's own hidden flag, whereas !isVisible() would also hold for a
    // widget whose parent is not on screen.
    QVERIFY(controles(*e).énovo->isHidden());
    QCOMPARE(controles(*e).énovo->text(), u"nao"_s);
    QCOMPARE(controles(*e).List1->accessibleName(), u"Linhas da tabela"_s);
    QCOMPARE(controles(*e).Text1->accessibleName(), u"Tabela"_s);
    QCOMPARE(controles(*e).Label1->buddy(), controles(*e).Text1);
    QCOMPARE(controles(*e).Command7->accessibleName(), u"Importar série de um arquivo"_s);
    const QList<std::pair<QPushButton *, QString>> botoes = {
        {controles(*e).Command1, u"Trocar Tabela Padrão"_s},
        {controles(*e).Command2, u"Adicionar"_s},
        {controles(*e).Command3, u"Modificar"_s},
        {controles(*e).Command4, u"Apagar"_s},
        {controles(*e).Command5, u"Cancelar"_s},
        {controles(*e).Command6, u"Gravar e Sair"_s},
        {controles(*e).Command7, u"Importar…"_s},
    };
    for (const auto &[botao, legenda] : botoes)
        QCOMPARE(botao->text(), legenda);

    // A lista tem o foco ao abrir, com a linha 0 selecionada; o Tab passa
    // pelos botões na ordem da janela e volta à lista.
    QCOMPARE(QApplication::focusWidget(), controles(*e).List1);
    QCOMPARE(controles(*e).List1->currentRow(), 0);
    QList<QWidget *> ordem;
    // Eight steps cover the seven buttons and the return to the list. Each Tab is sent to
    // whichever widget holds the focus at that moment, because the previous one has moved it;
    // `Text1` is disabled and takes no part.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem.append(QApplication::focusWidget());
    }
    // The order follows the positions on screen and not the numbers in the names: `Command7` sits
    // at 2400 twips from the top, between `Command4` at 1920 and `Command5` at 3360.
    QCOMPARE(ordem, (QList<QWidget *>{controles(*e).Command1, controles(*e).Command2,
                                      controles(*e).Command3, controles(*e).Command4,
                                      controles(*e).Command7, controles(*e).Command5,
                                      controles(*e).Command6, controles(*e).List1}));
    // Opening the editor must not load the value dialog; it appears only once a line is edited or
    // added.
    QVERIFY(!carregada<DialogoValor>());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

void TesteEditor::listaTodasAsLinhas_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("CR LF") << tresLinhas << tresLinhasLista;
    // Dropping the last two bytes leaves 11/1996/103 unterminated, and it still counts as a line.
    QTest::newRow("sem CR LF final") << tresLinhas.chopped(2) << tresLinhasLista;
    QTest::newRow("só LF") << QByteArray(tresLinhas).replace("\r", "") << tresLinhasLista;
    QTest::newRow("só CR") << QByteArray(tresLinhas).replace("\n", "") << tresLinhasLista;
    // The second CR LF in a row ends an empty line, which is kept as a fourth, empty item instead
    // of being skipped.
    QTest::newRow("linha vazia extra") << tresLinhas + "\r\n"
                                       << (tresLinhasLista + QStringList{QString()});
    // The editor lists lines without validating them, so text that is no month and value is shown
    // as it stands.
    QTest::newRow("linha mal formada")
        << QByteArray("9/96/x\r\nabc\r\n") << QStringList{u"9/96/x"_s, u"abc"_s};
    // A lone CR terminates one empty line, while a file of zero bytes has no lines at all; this
    // row and the next keep the two cases apart.
    QTest::newRow("só um CR") << QByteArray("\r") << QStringList{QString()};
    QTest::newRow("arquivo vazio") << QByteArray() << QStringList();
    // Cada byte do arquivo é um caractere da linha e volta igual ao disco.
    QByteArray oitoBits("01/1990/");
    // CR and LF are left out because they would split the line. The other 254 values, the zero
    // byte included, follow the 8-character prefix, giving one line of 262 characters.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            oitoBits.append(char(b));
    QTest::newRow("bytes de 8 bits") << oitoBits + "\r\n" << QStringList{deOitoBits(oitoBits)};
}

void TesteEditor::listaTodasAsLinhas()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperadas);
    Editor *e = abreEditor(*cenario, conteudo);
    QVERIFY(e);
    QCOMPARE(itens(controles(*e).List1), esperadas);
    // With lines present the first one is selected on opening; an empty list has no current row,
    // which Qt reports as -1.
    QCOMPARE(controles(*e).List1->currentRow(), esperadas.isEmpty() ? -1 : 0);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // Gravar devolve cada linha com CR LF, a última também.
    if (esperadas.isEmpty())
        return;
    // Tables without lines have already returned, since saving an empty list is refused with a
    // message, as `gravarListaVazia` checks.
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    // join() puts CR LF only between lines, so the last one is added by hand. Input with bare LF,
    // bare CR or no final terminator therefore comes back normalised to CR LF, and the extra empty
    // line comes back as a CR LF of its own.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), paraOitoBits(esperadas.join(u"\r\n"_s) + u"\r\n"_s));
}

void TesteEditor::semTabelaNaoAbre_data()
{
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("mensagem");
    // This situation matches no branch in the test, so no padrao.tab is written at all. A file
    // holding only blanks gives the same message, whereas a file of zero bytes is reported as a
    // reading failure.
    QTest::newRow("sem padrao.tab") << u"sem padrao.tab"_s << u"Nenhuma tabela padrão definida."_s;
    QTest::newRow("padrao.tab vazio")
        << u"padrao.tab vazio"_s
        << u"Não foi possível ler a configuração padrao.tab: o arquivo está vazio."_s;
    QTest::newRow("padrao.tab sem caminho")
        << u"padrao.tab sem caminho"_s << u"Nenhuma tabela padrão definida."_s;
    QTest::newRow("tabela inexistente")
        << u"tabela inexistente"_s << u"Arquivo definido como padrão não existe!"_s;
    QTest::newRow("tabela é uma pasta")
        << u"tabela é uma pasta"_s
        << u"Não foi possível ler a tabela padrão: o sistema recusou o acesso ao arquivo ou à pasta."_s;
    QTest::newRow("tabela maior que o limite")
        << u"tabela maior que o limite"_s
        << u"Não foi possível ler a tabela padrão: o arquivo passa de 256 MiB, o limite de uma tabela."_s;
}

void TesteEditor::semTabelaNaoAbre()
{
    QFETCH(QString, situacao);
    QFETCH(QString, mensagem);
    // The call needs its `teste::` prefix: the local reference is already in scope in its own
    // initialiser and hides the `principal` function brought in by the using declaration.
    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    // Writes a padrao.tab that names the given path, whether or not anything exists there.
    // encodeName turns the path into the bytes the file system uses, so it is not limited to
    // Latin-1.
    const auto apontaPara = [this](const QString &caminho) {
        cenario->dir.grava(u"padrao.tab"_s, QFile::encodeName(caminho) + "\r\n");
    };
    if (situacao == u"padrao.tab vazio")
        cenario->dir.grava(u"padrao.tab"_s, QByteArray());
    else if (situacao == u"padrao.tab sem caminho")
        cenario->dir.grava(u"padrao.tab"_s, "  \r\n");
    else if (situacao == u"tabela inexistente")
        apontaPara(cenario->dir.caminho(u"nada.tbl"_s));
    else if (situacao == u"tabela é uma pasta")
        apontaPara(cenario->dir.criaPasta(u"p.tbl"_s));
    else if (situacao == u"tabela maior que o limite") {
        // Esparsa: não ocupa o disco, mas tem um byte além do limite.
        QFile grande(cenario->dir.grava(u"grande.tbl"_s, "01/1986/100\r\n"));
        // resize() extends the file to 268435457 bytes, one more than 256 MiB. The first line
        // stays a well-formed one, which leaves the size as the only reason for refusing the
        // table.
        QVERIFY(grande.resize(qint64(256) * 1024 * 1024 + 1));
        apontaPara(grande.fileName());
    }

    teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    // Comparing the whole list of texts also proves that exactly one message appeared, not merely
    // that the expected one was among them.
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    // A refused opening must leave no editor loaded, and the main window must stay visible and
    // enabled, or the user would have no window to go on with.
    QVERIFY(!carregada<Editor>());
    QVERIFY(principal.isVisible());
    QVERIFY(principal.isEnabled());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// `efeito` is not just a label: the test picks its branch by this text, and a text that matches
// none is checked as a key with no effect. A new row must use one of the existing spellings
// exactly.
void TesteEditor::teclasDaLista_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<quint32>("fisica"); // código físico do X11, 0 sem ele
    QTest::addColumn<QString>("efeito");
    // The columns are plain int, so keys and modifiers are converted here and turned back into Qt
    // flags when the event is built.
    const int teclado = int(Qt::KeypadModifier);
    QTest::newRow("0") << int(Qt::Key_0) << 0 << 0u << u"1 ou 0"_s;
    QTest::newRow("1") << int(Qt::Key_1) << 0 << 0u << u"1 ou 0"_s;
    QTest::newRow("0 do teclado numérico") << int(Qt::Key_0) << teclado << 0u << u"1 ou 0"_s;
    QTest::newRow("1 do teclado numérico") << int(Qt::Key_1) << teclado << 0u << u"1 ou 0"_s;
#if defined(Q_OS_LINUX)
    // With Shift held the key arrives as an exclamation mark, so nothing in the key value says
    // that it was the digit. Only the physical code 10 does, and that numbering belongs to X11,
    // hence the condition on the platform.
    QTest::newRow("Shift+1 pela tecla física")
        << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 10u << u"1 ou 0"_s;
#endif
    QTest::newRow("2") << int(Qt::Key_2) << 0 << 0u << u"diálogo"_s;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 0u << u"diálogo"_s;
    QTest::newRow("letra") << int(Qt::Key_X) << 0 << 0u << u"diálogo"_s;
    QTest::newRow("seta à esquerda") << int(Qt::Key_Left) << 0 << 0u << u"diálogo"_s;
    QTest::newRow("seta à direita") << int(Qt::Key_Right) << 0 << 0u << u"diálogo"_s;
    // As teclas de navegação andam pela lista, como numa lista, sem abrir
    // nada.
    QTest::newRow("seta abaixo") << int(Qt::Key_Down) << 0 << 0u << u"linha 2"_s;
    // The expected rows assume a start on row 1 of three: Up and Home both end on 0, Down and End
    // on 2. Page Up and Page Down also reach the ends because the three lines fit on one page.
    QTest::newRow("seta acima") << int(Qt::Key_Up) << 0 << 0u << u"linha 0"_s;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0u << u"linha 0"_s;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 0u << u"linha 2"_s;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 0u << u"linha 2"_s;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 0u << u"linha 0"_s;
    // The selected line is the middle one, so Delete is expected to be refused with a message and
    // to leave the list as it was.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 0u << u"apagar"_s;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 0u << u"cancelar"_s;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 0u << u"foco adiante"_s;
    QTest::newRow("Shift sozinho")
        << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 0u << u"nada"_s;
    QTest::newRow("Ctrl sozinho") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 0u
                                  << u"nada"_s;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0 << 0u << u"nada"_s;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << 0u << u"nada"_s;
    QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << 0 << 0u << u"nada"_s;
}

void TesteEditor::teclasDaLista()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(quint32, fisica);
    QFETCH(QString, efeito);
    // A linha do meio está selecionada; uma linha começa com "1", que a busca
    // da lista por teclado escolheria.
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    // Starting in the middle lets a step either way be seen. From row 0, Up would change nothing
    // and could not be told from a key that is ignored.
    controles(*e).List1->setCurrentRow(1);

    QString texto;
    // A real key event carries the text it types, and the list's keyboard search works from that
    // text. Key_0 to Key_Z match their character codes, so Key_X gives "x" and Key_2 gives "2";
    // arrows, Delete, Tab and the lock keys lie far above that range and keep an empty text.
    if (tecla == Qt::Key_Exclam)
        texto = u"!"_s;
    else if (tecla >= Qt::Key_0 && tecla <= Qt::Key_Z)
        texto = QString(QChar(tecla)).toLower();
    // The event is built by hand because QTest::keyClick has no parameter for the physical key
    // code, which is the fourth argument here.
    QKeyEvent evento(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores), fisica, 0, 0,
                     texto);
    // sendEvent delivers the event before it returns, so an event on the stack is enough and the
    // effects can be checked right below.
    QApplication::sendEvent(controles(*e).List1, &evento);

    if (efeito == u"1 ou 0") {
        QCOMPARE(cenario->roteiro.textos(), QStringList{u"1 ou 0"_s});
        QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::ok);
        QVERIFY(!dialogoAberto());
        QCOMPARE(controles(*e).List1->currentRow(), 1);
        QCOMPARE(itens(controles(*e).List1), tresLinhasLista);
    } else if (efeito == u"diálogo") {
        // O diálogo mostra a linha selecionada antes da tecla, e a seleção
        // não anda.
        QVERIFY(dialogoAberto());
        QCOMPARE(controles(*e).List1->currentRow(), 1);
        QCOMPARE(controles(aberta<DialogoValor>()).Text3->text(), u"101.5"_s);
        QVERIFY(cenario->roteiro.mensagens.isEmpty());
    } else if (efeito.startsWith(u"linha "_s)) {
        QVERIFY(!dialogoAberto());
        QVERIFY(cenario->roteiro.mensagens.isEmpty());
        // mid(6) skips the six characters of "linha ", so "linha 2" yields row 2.
        QCOMPARE(controles(*e).List1->currentRow(), efeito.mid(6).toInt());
        QCOMPARE(itens(controles(*e).List1), tresLinhasLista);
    } else if (efeito == u"apagar") {
        QCOMPARE(
            cenario->roteiro.textos(),
            QStringList{u"Não é possível apagar outros campos que não o primeiro ou o último!"_s});
        QCOMPARE(itens(controles(*e).List1), tresLinhasLista);
    } else if (efeito == u"cancelar") {
        // Escape unloads the editor, so this branch looks only at the main window and no longer
        // touches `e`.
        QVERIFY(!carregada<Editor>());
        QVERIFY(principal().isVisible());
        QVERIFY(principal().isEnabled());
    } else if (efeito == u"foco adiante") {
        QVERIFY(!dialogoAberto());
        // Tab is neither an edit key nor a move inside the list: it carries the focus to
        // `Command1`, the first button in the tab order.
        QCOMPARE(QApplication::focusWidget(), controles(*e).Command1);
    } else {
        QVERIFY(!dialogoAberto());
        QVERIFY(cenario->roteiro.mensagens.isEmpty());
        QCOMPARE(controles(*e).List1->currentRow(), 1);
    }
}

void TesteEditor::cliqueDuploAbreALinhaClicada()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    // Row 2 differs from the row selected on opening, so a dialog that took the old selection
    // would show month 09 instead of 11. The mouse events go to the viewport, the widget that
    // receives them in a Qt item view.
    const QRect lugar = teste::lugarDaLinha(controles(*e).List1, 2);
    QTest::mouseClick(controles(*e).List1->viewport(), Qt::LeftButton, {}, lugar.center());
    QTest::mouseDClick(controles(*e).List1->viewport(), Qt::LeftButton, {}, lugar.center());
    QVERIFY(dialogoAberto());
    DialogoValor &d = aberta<DialogoValor>();
    QCOMPARE(controles(d).Text1->text(), u"11"_s);
    QCOMPARE(controles(d).Text2->text(), u"1996"_s);
    QCOMPARE(controles(d).Text3->text(), u"103"_s);
}

// Só pelo teclado: End leva à última linha, Enter abre o diálogo nela e é
// nela que o Ok escreve; dali "Adicionar" inclui o mês seguinte, Home volta à
// primeira e Delete a apaga.
void TesteEditor::tecladoChegaAUltimaLinha()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    ListaDeLinhas *lista = controles(*e).List1;
    QTest::keyClick(lista, Qt::Key_End);
    QCOMPARE(lista->currentRow(), 2);
    QTest::keyClick(lista, Qt::Key_Return);
    QVERIFY(dialogoAberto());
    QCOMPARE(controles(aberta<DialogoValor>()).Text1->text(), u"11"_s);
    QCOMPARE(controles(aberta<DialogoValor>()).Text3->text(), u"103"_s);
    // Typing replaces selected text; without this the digits would be inserted next to the
    // existing 103.
    controles(aberta<DialogoValor>()).Text3->selectAll();
    QTest::keyClicks(controles(aberta<DialogoValor>()).Text3, u"104"_s);
    QTest::keyClick(controles(aberta<DialogoValor>()).Text3, Qt::Key_Return);
    QVERIFY(!dialogoAberto());
    // The Ok rewrites the line it was opened on and leaves the other two and the selection alone.
    QCOMPARE(itens(lista), (QStringList{u"09/1996/100"_s, u"10/1996/101.5"_s, u"11/1996/104"_s}));
    QCOMPARE(lista->currentRow(), 2);

    controles(*e).Command2->click();
    QVERIFY(dialogoAberto());
    QCOMPARE(controles(aberta<DialogoValor>()).Text1->text(), u"12"_s);
    // The value is typed without selecting anything first, as the field of an added month starts
    // out empty; otherwise the file below could not contain 12/1996/105.
    QTest::keyClicks(controles(aberta<DialogoValor>()).Text3, u"105"_s);
    QTest::keyClick(controles(aberta<DialogoValor>()).Text3, Qt::Key_Return);
    QVERIFY(!dialogoAberto());

    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Home);
    // The answer must be queued before Delete is pressed, because the question is asked and
    // answered while that key is being handled.
    cenario->roteiro.respostas = {resposta::sim};
    QTest::keyClick(lista, Qt::Key_Delete);
    controles(*e).Command6->click();
    // The three edits meet in a single save: 09/1996 is gone, 11/1996 holds 104 and 12/1996 has
    // been added, so 10/1996 is now the first line.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s),
             QByteArray("10/1996/101.5\r\n11/1996/104\r\n12/1996/105\r\n"));
}

// O que aparece selecionado é aquilo em que os botões agem: Ctrl+clique na
// linha selecionada e clique abaixo da última não tiram o destaque, e o botão
// age na linha destacada.
void TesteEditor::selecaoNaoSeDesfaz_data()
{
    QTest::addColumn<bool>("comCtrl");
    QTest::addColumn<QString>("botao");
    // Two gestures and three buttons give six rows. Each row starts from a fresh editor, so an
    // edit made by one button does not reach the next.
    for (const bool comCtrl : {true, false}) {
        const char *gesto = comCtrl ? "Ctrl+clique na selecionada" : "clique abaixo da última";
        for (const char *botao : {"Apagar", "Modificar", "Adicionar"})
            QTest::addRow("%s, %s", gesto, botao) << comCtrl << QString::fromUtf8(botao);
    }
}

void TesteEditor::selecaoNaoSeDesfaz()
{
    QFETCH(bool, comCtrl);
    QFETCH(QString, botao);
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    ListaDeLinhas *lista = controles(*e).List1;
    // The click below the list lands two row heights under this rectangle. With rows 20 pixels
    // high the third ends at y = 59, and the click falls at y = 99, where there is no item.
    const QRect ultima = teste::lugarDaLinha(lista, 2);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ultima.center());
    QCOMPARE(lista->currentRow(), 2);
    if (comCtrl)
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier, ultima.center());
    else
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          QPoint(ultima.center().x(), ultima.bottom() + ultima.height() * 2));
    // Qt keeps the current row apart from the selected rows, and Ctrl+click can clear the
    // selection while the current row stays. Both are checked, since agreement between them is
    // what makes the highlight truthful.
    QCOMPARE(lista->currentRow(), 2);
    QCOMPARE(lista->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(lista->selectionModel()->selectedRows().first().row(), 2);

    if (botao == u"Apagar"_s) {
        cenario->roteiro.respostas = {resposta::sim};
        controles(*e).Command4->click();
        QCOMPARE(itens(lista), tresLinhasLista.mid(0, 2));
    } else if (botao == u"Modificar"_s) {
        controles(*e).Command3->click();
        QVERIFY(dialogoAberto());
        QCOMPARE(controles(aberta<DialogoValor>()).Text3->text(), u"103"_s);
    } else {
        controles(*e).Command2->click();
        QVERIFY(dialogoAberto());
        QCOMPARE(controles(aberta<DialogoValor>()).Text1->text(), u"12"_s);
        // The new line is already in the list while the dialog is still open: three lines have
        // become four, and the selection has moved to row 3, the added one.
        QCOMPARE(lista->count(), 4);
        QCOMPARE(lista->currentRow(), 3);
    }
    // Only deleting asks for confirmation; the other two buttons open the dialog without any
    // message.
    QCOMPARE(cenario->roteiro.textos(),
             botao == u"Apagar"_s ? QStringList{u"Você deseja realmente apagar esta linha?"_s}
                                  : QStringList());
}

// Linhas prontas entram depois da última, sem gravar nada, com a última delas
// selecionada; um fim de linha dentro de uma delas não vira outra linha.
void TesteEditor::acrescentaLinhasNoFim()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    // The second entry is cut at its first line end, so 02/1997/106 is dropped rather than listed.
    // Three lines plus two make five, which puts the selection on row 4.
    e->acrescentaLinhas({"12/1996/104"_ba, "01/1997/105\r\n02/1997/106"_ba});
    const QStringList esperadas = tresLinhasLista + QStringList{u"12/1996/104"_s, u"01/1997/105"_s};
    QCOMPARE(itens(controles(*e).List1), esperadas);
    QCOMPARE(controles(*e).List1->currentRow(), 4);
    // The file still holds the three original lines at this point; the added ones reach it only
    // through the save below.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tresLinhas);
    controles(*e).Command6->click();
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tresLinhas + "12/1996/104\r\n01/1997/105\r\n");
}

void TesteEditor::soAPrimeiraOuAUltimaLinhaSeApagaComConfirmacao_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("depois");
    QTest::addColumn<int>("selecionada");
    const QString pergunta = u"Você deseja realmente apagar esta linha?"_s;
    const QString recusa = u"Não é possível apagar outros campos que não o primeiro ou o último!"_s;
    // After a deletion the selection stays beside the removed line: deleting row 0 selects the new
    // row 0, deleting row 2 of three selects row 1, and deleting the only line leaves -1.
    QTest::newRow("primeira") << tresLinhas << 0 << resposta::sim << QStringList{pergunta}
                              << tresLinhasLista.mid(1) << 0;
    QTest::newRow("última") << tresLinhas << 2 << resposta::sim << QStringList{pergunta}
                            << tresLinhasLista.mid(0, 2) << 1;
    // The scripted answer is Yes here too, yet the line stays: a middle line is refused before any
    // question is asked, since removing it would leave a gap between months.
    QTest::newRow("do meio") << tresLinhas << 1 << resposta::sim << QStringList{recusa}
                             << tresLinhasLista << 1;
    QTest::newRow("primeira, Não")
        << tresLinhas << 0 << resposta::nao << QStringList{pergunta} << tresLinhasLista << 0;
    QTest::newRow("única") << QByteArray("05/1997/7\r\n") << 0 << resposta::sim
                           << QStringList{pergunta} << QStringList() << -1;
}

void TesteEditor::soAPrimeiraOuAUltimaLinhaSeApagaComConfirmacao()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, linha);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, depois);
    QFETCH(int, selecionada);
    Editor *e = abreEditor(*cenario, conteudo);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(linha);
    // `resposta` is here the integer fetched for this row, not the namespace of the same name that
    // supplies the constants.
    cenario->roteiro.respostas = {resposta};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(), mensagens);
    // The expected style follows from the text: the question begins with "Você" and must be a
    // yes/no box with the question icon, while the refusal is a plain exclamation.
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, mensagens.first().startsWith(u"Você")
                                                            ? estilo::simNao | estilo::pergunta
                                                            : estilo::exclamacao);
    QCOMPARE(itens(controles(*e).List1), depois);
    QCOMPARE(controles(*e).List1->currentRow(), selecionada);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), conteudo); // nada chega ao disco
}

void TesteEditor::modificarEApagarSemLinhas()
{
    Editor *e = abreEditor(*cenario, "05/1997/7\r\n");
    QVERIFY(e);
    cenario->roteiro.respostas = {resposta::sim};
    // The list is emptied by deleting its only line, not by loading an empty file, so the state
    // tested is one reached through editing.
    QTest::keyClick(controles(*e).List1, Qt::Key_Delete);
    QCOMPARE(controles(*e).List1->count(), 0);
    // Forgets the confirmation just asked, so that the comparison below sees only the refusals.
    cenario->roteiro.limpa();

    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    QTest::mouseClick(controles(*e).Command3, Qt::LeftButton);
    controles(*e).List1->setFocus();
    QTest::keyClick(controles(*e).List1, Qt::Key_Return);
    QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
    // Four actions give four messages in order: delete, modify, Enter and add. Enter on the list
    // is refused with the same text as the modify button, which is why that text appears twice.
    QCOMPARE(cenario->roteiro.textos(),
             (QStringList{u"A tabela não tem nenhuma linha para apagar!"_s,
                          u"A tabela não tem nenhuma linha para modificar!"_s,
                          u"A tabela não tem nenhuma linha para modificar!"_s,
                          u"A tabela não tem nenhum mês ao lado do qual incluir outro!"_s}));
    for (const auto &m : cenario->roteiro.mensagens)
        QCOMPARE(m.estilo, estilo::exclamacao);
    QCOMPARE(controles(*e).List1->count(), 0);
    QVERIFY(!carregada<DialogoValor>());
    QVERIFY(e->isEnabled());
}

void TesteEditor::gravarESairByteAByte()
{
    // The table starts without its final CR LF, so the comparison after saving also shows that the
    // last line gains one even though it was not edited.
    Editor *e = abreEditor(*cenario, tresLinhas.chopped(2));
    QVERIFY(e);
    // Muda o índice do meio pelo diálogo e apaga a primeira linha.
    controles(*e).List1->setCurrentRow(1);
    QTest::keyClick(controles(*e).List1, Qt::Key_Return);
    QVERIFY(dialogoAberto());
    // The value is typed with a decimal comma and must reach the file with a point, as 102.25.
    teste::digita(controles(aberta<DialogoValor>()).Text3, u"102,25"_s);
    QTest::keyClick(controles(aberta<DialogoValor>()).Text3, Qt::Key_Return);
    QVERIFY(!dialogoAberto());
    controles(*e).List1->setCurrentRow(0);
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);

    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), QByteArray("10/1996/102.25\r\n11/1996/103\r\n"));
    // Saving hides the editor but keeps it loaded, unlike cancelling, which unloads it. The
    // reopening tests depend on this difference.
    QVERIFY(carregada<Editor>());
    QVERIFY(!e->isVisible());
    QVERIFY(principal().isVisible());
    QVERIFY(principal().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&principal()));
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Você deseja realmente apagar esta linha?"_s});
}

void TesteEditor::reabreComoFicouSemLerOArquivo()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(2);
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QVERIFY(!e->isVisible());

    // O arquivo muda por fora, e padrao.tab é gravado de novo com o mesmo
    // caminho: o editor escondido não lê a tabela.
    cenario->dir.gravaPadrao(u"indice.tbl"_s, "01/1990/5\r\n");
    teste::escolheMenu(principal(), controles(principal()).meditar, controles(principal()).editar);
    // The same address shows that the menu brought back the hidden editor instead of creating
    // another one.
    QCOMPARE(&aberta<Editor>(), e);
    QVERIFY(e->isVisible());
    QVERIFY(!principal().isVisible());
    // The list still has the three lines and not the 01/1990/5 now on disk. With an unchanged path
    // the editor keeps its contents and selection, and saving again would write these lines over
    // the outside change.
    QCOMPARE(itens(controles(*e).List1), tresLinhasLista);
    QCOMPARE(controles(*e).List1->currentRow(), 2);
    QCOMPARE(controles(*e).Text1->text(), cenario->dir.caminho(u"indice.tbl"_s));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    // O foco volta à lista, não a "Gravar e Sair", onde um Enter sairia de novo.
    QVERIFY(QTest::qWaitForWindowActive(e));
    // Focus settles only as window events are processed, so the check is retried until it holds or
    // times out. The cast gives both sides the type QWidget *, which the comparison requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(controles(*e).List1));
}

// Depois de "Gravar e Sair" a principal escolhe outra tabela padrão: o
// editor aberto de novo pelo menu mostra essa, e grava nela, não na antiga.
void TesteEditor::reabreComAPadraoEscolhidaNaPrincipal()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QVERIFY(!e->isVisible());
    // Keeps the bytes as the first save left them, to compare at the end and prove that the second
    // save did not touch the old table.
    const QByteArray antiga = cenario->dir.le(u"indice.tbl"_s);
    const QString outras = cenario->dir.criaPasta(u"outras"_s);
    const QString nova = cenario->dir.grava(u"outras/nova.tbl"_s, "01/2000/1\r\n02/2000/2\r\n");

    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    teste::escolheMenu(principal, controles(principal).marquivo, controles(principal).defTabela);
    Escolhedor &escolhedor = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&escolhedor));
    controles(escolhedor).Dir1->defineCaminho(outras);
    // The folder holds a single table, and entering it is enough to put its name in the field; no
    // click on the file list is needed.
    QCOMPARE(controles(escolhedor).Text1->text(), u"nova.tbl"_s);
    QTest::mouseClick(controles(escolhedor).Command1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    QCOMPARE(principal.caminhoTabela(), nova);
    // Discards whatever the choice of a table made the main window report, so the final check sees
    // only the deletion question.
    cenario->roteiro.limpa();

    teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    // The editor object is the same as before, yet its contents are not: a default path different
    // from the one it holds makes it read the table again and select row 0.
    QCOMPARE(&aberta<Editor>(), e);
    QVERIFY(QTest::qWaitForWindowActive(e));
    QVERIFY(!principal.isVisible());
    QCOMPARE(e->windowTitle(), u"Editar Tabela Padrão"_s);
    QCOMPARE(controles(*e).Text1->text(), nova);
    QCOMPARE(itens(controles(*e).List1), (QStringList{u"01/2000/1"_s, u"02/2000/2"_s}));
    QCOMPARE(controles(*e).List1->currentRow(), 0);
    QCOMPARE(controles(*e).énovo->text(), u"nao"_s);

    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"outras/nova.tbl"_s), "02/2000/2\r\n"_ba);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), antiga);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Você deseja realmente apagar esta linha?"_s});
}

void TesteEditor::gravarListaVazia()
{
    Editor *e = abreEditor(*cenario, "05/1997/7\r\n");
    QVERIFY(e);
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    cenario->roteiro.limpa();
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    // Saving an empty list is refused: the file keeps its 05/1997/7, and the editor stays open
    // with the main window still hidden.
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"A tabela precisa ter pelo menos um mês! Nada foi gravado."_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), QByteArray("05/1997/7\r\n"));
    QVERIFY(e->isVisible());
    QVERIFY(!principal().isVisible());
}

void TesteEditor::caminhoForaDoLatin1()
{
    // O caminho não passa pelos 8 bits das linhas: uma pasta com "€" ou
    // ideogramas é lida e gravada como está.
    const QString nome = u"índices € 日本.tbl"_s;
    Editor *e = abreEditor(*cenario, tresLinhas, nome);
    QVERIFY(e);
    QCOMPARE(controles(*e).Text1->text(), cenario->dir.caminho(nome));
    QCOMPARE(itens(controles(*e).List1), tresLinhasLista);
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    // The expected text is everything after the first line feed. That byte is at index 12 of
    // 09/1996/100 CR LF, so the file must start at index 13, with 10/1996.
    QCOMPARE(cenario->dir.le(nome), tresLinhas.mid(tresLinhas.indexOf('\n') + 1));
    QVERIFY(principal().isVisible());
}

void TesteEditor::gravarFalhaMantemOEditor()
{
    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    cenario->dir.grava(u"tabelas/indice.tbl"_s, tresLinhas);
    // The table lives in a subfolder of its own, and padrao.tab stays outside it, so the folder
    // can be removed later without disturbing the rest of the scenario.
    cenario->dir.grava(u"padrao.tab"_s, QFile::encodeName(pasta + u"/indice.tbl"_s) + "\r\n");
    teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    QVERIFY(carregada<Editor>());
    Editor &e = aberta<Editor>();
    // The folder goes away only after the lines have been read. The list is then the only copy
    // left, so after the failed save the editor must remain open with all its lines.
    QVERIFY(QDir(pasta).removeRecursively());

    QTest::mouseClick(controles(e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Não foi possível gravar a tabela: caminho não encontrado."_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    QVERIFY(e.isVisible());
    QCOMPARE(itens(controles(e).List1), tresLinhasLista);
    QVERIFY(!principal.isVisible());
}

// A tabela padrão é um link, e o alvo dele some com o editor aberto: gravar
// cria o alvo com as linhas, e o link continua link.
void TesteEditor::gravarPorLinkPendurado()
{
    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    cenario->dir.criaPasta(u"guardadas"_s);
    cenario->dir.grava(u"guardadas/indice.tbl"_s, tresLinhas);
    const QString link = cenario->dir.caminho(u"ligada.tbl"_s);
    // The target is given relative to the folder of the link, while symLinkTarget() returns it as
    // an absolute path, hence the two spellings in this test.
    QVERIFY(QFile::link(u"guardadas/indice.tbl"_s, link));
    cenario->dir.grava(u"padrao.tab"_s, QFile::encodeName(link) + "\r\n");
    teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    QVERIFY(carregada<Editor>());
    Editor &e = aberta<Editor>();
    QCOMPARE(itens(controles(e).List1), tresLinhasLista);
    // Only the target is removed, so padrao.tab now names a link that leads nowhere. A save that
    // replaced the path itself would turn the link into a regular file, which the isSymLink()
    // check would catch.
    QVERIFY(QFile::remove(cenario->dir.caminho(u"guardadas/indice.tbl"_s)));

    QTest::mouseClick(controles(e).Command6, Qt::LeftButton);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), cenario->dir.caminho(u"guardadas/indice.tbl"_s));
    QCOMPARE(cenario->dir.le(u"guardadas/indice.tbl"_s), tresLinhas);
    QVERIFY(!e.isVisible());
    QVERIFY(principal.isVisible());
}

void TesteEditor::cancelarNaoGrava_data()
{
    QTest::addColumn<bool>("caixaDeFechar");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("caixa de fechar") << true;
}

void TesteEditor::cancelarNaoGrava()
{
    QFETCH(bool, caixaDeFechar);
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    // Proves that there is an unsaved change to lose; otherwise the unchanged file at the end
    // would say nothing about cancelling.
    QCOMPARE(controles(*e).List1->count(), 2);
    if (caixaDeFechar)
        e->close();
    else
        QTest::mouseClick(controles(*e).Command5, Qt::LeftButton);
    QVERIFY(!carregada<Editor>());
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tresLinhas);
    QVERIFY(principal().isVisible());
    QVERIFY(principal().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&principal()));

    // A próxima abertura lê o arquivo de novo.
    teste::escolheMenu(principal(), controles(principal()).meditar, controles(principal()).editar);
    QVERIFY(carregada<Editor>());
    // All three lines are back, the deleted one included: the editor had been unloaded, so this
    // opening had nothing in memory and read the file.
    QCOMPARE(itens(controles(aberta<Editor>()).List1), tresLinhasLista);
}

void TesteEditor::naoFechaComODialogoAberto()
{
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    QTest::mouseClick(controles(*e).Command3, Qt::LeftButton);
    QVERIFY(dialogoAberto());
    // close() returns false when the window refuses the close event, so both windows stay loaded
    // and the main window stays hidden.
    QVERIFY(!e->close());
    QVERIFY(carregada<Editor>());
    QVERIFY(dialogoAberto());
    QVERIFY(!principal().isVisible());
}

void TesteEditor::trocarTabelaPadrao_data()
{
    QTest::addColumn<QString>("saida");
    // O escolhedor já usado pela principal, escondido depois do "Padrão"
    // dela: aberto agora pelo editor, é ao editor que ele volta.
    QTest::addColumn<bool>("usadoPelaPrincipal");
    for (const bool usado : {false, true}) {
        const char *antes = usado ? ", depois de usado pela principal" : "";
        for (const char *saida : {"Padrão", "Voltar", "caixa de fechar"})
            QTest::addRow("%s%s", saida, antes) << QString::fromUtf8(saida) << usado;
    }
}

void TesteEditor::trocarTabelaPadrao()
{
    QFETCH(QString, saida);
    QFETCH(bool, usadoPelaPrincipal);
    const QString outras = cenario->dir.criaPasta(u"outras"_s);
    // Bare line feeds and no final terminator: the new table must still be read as two lines when
    // it is chosen.
    cenario->dir.grava(u"outras/nova.tbl"_s, "01/2000/1\n02/2000/2");
    // Uses the chooser once from the main window and leaves it loaded but hidden, so the editor
    // will later find an existing chooser whose last caller was another window.
    if (usadoPelaPrincipal) {
        cenario->dir.gravaPadrao(u"indice.tbl"_s, tresLinhas);
        JanelaPrincipal &principal = teste::principal();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        Escolhedor &escolhedor = teste::abreEscolhedor(principal, u"defTabela"_s);
        QVERIFY(teste::clicaArquivo(escolhedor, u"indice.tbl"_s));
        QTest::mouseClick(controles(escolhedor).Command1, Qt::LeftButton);
        QVERIFY(!escolhedor.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        QVERIFY(principal.isEnabled());
        cenario->roteiro.limpa(); // o aviso de tabela desatualizada
    }
    Editor *e = abreEditor(*cenario, tresLinhas);
    QVERIFY(e);
    // Null when the chooser has not been used yet; otherwise the address to compare with the one
    // the editor opens.
    const Escolhedor *usado = carregada<Escolhedor>();
    // Uma mudança ainda não gravada.
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(*e).Command4, Qt::LeftButton);
    // Of the two lines left, the second is selected. Having a row other than 0 shows below whether
    // the selection was kept or reset.
    controles(*e).List1->setCurrentRow(1);
    cenario->roteiro.limpa();

    QTest::mouseClick(controles(*e).Command1, Qt::LeftButton);
    QVERIFY(!e->isVisible());
    QVERIFY(carregada<Escolhedor>());
    Escolhedor &escolhedor = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&escolhedor));
    // É o mesmo escolhedor da principal, e não outro.
    if (usadoPelaPrincipal)
        QCOMPARE(&escolhedor, usado);
    QVERIFY(!controles(escolhedor).Command3->isEnabled());
    QVERIFY(!controles(escolhedor).Command4->isEnabled());
    QVERIFY(!principal().isVisible());
    // Carregado agora, o escolhedor deixa a principal desabilitada enquanto
    // está carregado.
    if (!usadoPelaPrincipal)
        QVERIFY(!principal().isEnabled());

    controles(escolhedor).Dir1->defineCaminho(outras);
    QCOMPARE(controles(escolhedor).Text1->text(), u"nova.tbl"_s);
    if (saida == u"Padrão")
        QTest::mouseClick(controles(escolhedor).Command1, Qt::LeftButton);
    else if (saida == u"Voltar")
        QTest::mouseClick(controles(escolhedor).Command2, Qt::LeftButton);
    else
        escolhedor.close();

    // O escolhedor volta ao editor, que o abriu por último, e não à
    // principal, que continua escondida.
    QVERIFY(e->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(e));
    QVERIFY(!principal().isVisible());
    if (saida == u"Padrão") {
        // The default button leaves the chooser loaded and hidden, while going back or closing it
        // unloads it. A chooser loaded by the editor therefore still holds the main window
        // disabled here.
        QVERIFY(carregada<Escolhedor>() && !aberta<Escolhedor>().isVisible());
        if (!usadoPelaPrincipal)
            QVERIFY(!principal().isEnabled());
        QCOMPARE(controles(*e).Text1->text(), QDir(outras).filePath(u"nova.tbl"_s));
        // Choosing another table replaces the list and drops the pending deletion without a
        // question; the selection returns to row 0.
        QCOMPARE(itens(controles(*e).List1), (QStringList{u"01/2000/1"_s, u"02/2000/2"_s}));
        QCOMPARE(controles(*e).List1->currentRow(), 0);
    } else {
        QVERIFY(!carregada<Escolhedor>());
        QCOMPARE(controles(*e).Text1->text(), cenario->dir.caminho(u"indice.tbl"_s));
        // Leaving without a choice keeps the editor as it was, with the pending deletion and the
        // selected row intact and the old path still shown.
        QCOMPARE(itens(controles(*e).List1), tresLinhasLista.mid(1));
        QCOMPARE(controles(*e).List1->currentRow(), 1);
    }
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // A saída pela caixa de fechar devolve a principal habilitada, embora o
    // escolhedor a tenha desabilitado.
    e->close();
    QVERIFY(!carregada<Editor>());
    QVERIFY(principal().isVisible());
    QVERIFY(principal().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&principal()));
}

void TesteEditor::principalUsaOValorGravado()
{
    // Aqui a principal abre já com a tabela.
    cenario->dir.gravaPadrao(u"indice.tbl"_s, tresLinhas);
    JanelaPrincipal &principal = teste::principal();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    cenario->roteiro.limpa(); // o aviso de tabela desatualizada
    teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    Editor &e = aberta<Editor>();
    controles(e).List1->setCurrentRow(2);
    QTest::mouseClick(controles(e).Command3, Qt::LeftButton);
    teste::digita(controles(aberta<DialogoValor>()).Text3, u"206"_s);
    QTest::mouseClick(controles(aberta<DialogoValor>()).Command1, Qt::LeftButton);
    QTest::mouseClick(controles(e).Command6, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&principal));

    teste::digita(controles(principal).Text1, u"1000"_s);
    QTest::keyClick(controles(principal).Text1, Qt::Key_Return);
    // The result needs the value just saved: with the 103 loaded at the start it would be 1030. It
    // also fixes the leading space that the field keeps before the number.
    QCOMPARE(controles(principal).Text4->text(), u" 2060"_s); // 1000 / 100 × 206
}

// Uma linha mais comprida que a primeira, na tabela ou posta depois, se lê
// inteira rolando a lista para o lado.
void TesteEditor::linhaLongaAlcancadaRolandoParaOLado()
{
    const QByteArray longa = "03/1996/1234567890.12345678901234567890123456789";
    // The long line is the third one, so a scroll range measured from the first line alone would
    // be too short.
    Editor *e = abreEditor(*cenario, "01/1996/1\r\n02/1996/2\r\n" + longa + "\r\n");
    QVERIFY(e);
    auto *lista = controles(*e).List1;
    // The scroll maximum plus the visible width is the furthest pixel that can be brought into
    // view, and it must cover the text. A text 400 pixels wide in a viewport of 165 needs a
    // maximum of at least 235.
    auto alcanca = [lista](const QString &texto) {
        return lista->horizontalScrollBar()->maximum() + lista->viewport()->width()
               >= lista->fontMetrics().horizontalAdvance(texto);
    };
    QVERIFY(alcanca(QString::fromLatin1(longa)));
    // At 88 characters this is longer than the 48 of the line already in the table, so the scroll
    // range has to grow when lines are added and not only when a table is loaded.
    const QString maisLonga = u"04/1996/"_s + QString(80, u'9');
    e->acrescentaLinhas({maisLonga.toLatin1()});
    QVERIFY(alcanca(maisLonga));
}

// Generates main(), which creates the application object the widgets need and runs the slots. The
// moc output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TesteEditor)
#include "tst_editor.moc"
