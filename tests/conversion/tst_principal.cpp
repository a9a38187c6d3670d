/*
 * Drives the main conversion window as a user would, through keys, clicks and menu choices, and
 * compares what its boxes, labels, focus and messages then show. A test usually writes an index
 * table and a padrao.tab pointing at it, opens the window, acts on the controls and reads the
 * result back. The files must exist before the window opens, because loading happens on opening.
 * Messages and program endings are recorded in the scenario's script, so tests compare exact
 * message lists and clear the script between steps when earlier messages would get in the way.
 */
#include "comum/controles.h"
#include "about/sobre.h"
#include "app/plataforma.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using valorim::teste::digita;
using valorim::teste::itens;

namespace {

// Tabela de mês a mês com o valor AAAAMM em cada linha ("198603" em 03/1986),
// para que cada índice mostrado diga de que linha veio.
QByteArray tabela(int mes, int ano, int ultimoMes, int ultimoAno)
{
    // Works on its by-value parameters, so mes and ano walk through the table and the caller's
    // values are untouched. A start later than the end gives an empty table.
    QByteArray texto;
    // Months are compared as one running count, which stays right even while mes is briefly 13:
    // 1986*12+13 equals 1987*12+1. For 03/1986 to 05/1997 the count goes from 23835 to 23969, so
    // 135 lines are written.
    for (; ano * 12 + mes <= ultimoAno * 12 + ultimoMes; ++mes) {
        // The rollover has to come before the line is written, otherwise a "13/1986" would land in
        // the table in place of "01/1987".
        if (mes > 12) {
            mes = 1;
            ++ano;
        }
        // The month is padded to two digits because the lookups under test match the full key:
        // March 1986 becomes "03/1986/198603" followed by CR LF.
        texto += QByteArray::number(mes).rightJustified(2, '0') + '/' + QByteArray::number(ano)
                 + '/' + QByteArray::number(ano * 100 + mes) + "\r\n";
    }
    // The last line also ends in CR LF; tables without that ending are written by hand in
    // fimDeLinhaDaTabela_data.
    return texto;
}

// Builds the month list expected in Combo1, both ends included and padded to two digits: meses(3,
// 12) gives ten strings, "03" to "12". With de greater than ate the list is empty.
QStringList meses(int de, int ate)
{
    QStringList lista;
    for (int m = de; m <= ate; ++m)
        lista.append(QString::number(m).rightJustified(2, u'0'));
    return lista;
}

} // namespace

// QtTest runs the private slots as tests, in declaration order, and a slot ending in _data
// supplies the rows for the test of the same name. The helpers abre and abreSemTabela sit outside
// the slots section so that they are not run as tests themselves.
class TestePrincipal : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so rows don't
    // inherit the date set by an earlier one.
    void init();

    void semPadraoTab();
    void aparenciaEAcessibilidade();
    void carregaTabelaCompleta();
    void tecladoAbreOsMenus_data();
    void tecladoAbreOsMenus();
    void tabelaQueComecaEmOutubro();
    void fimDeLinhaDaTabela_data();
    void fimDeLinhaDaTabela();
    void falhasNaCarga_data();
    void falhasNaCarga();
    void avisoDeTabelaDesatualizada_data();
    void avisoDeTabelaDesatualizada();
    void caminhoLongo_data();
    void caminhoLongo();
    void fatoresLongosMostramOComeco();

    void escolhaDoAno();
    void tabelaDeUmAno();
    void anoDoMeioVoltaAoMes01();
    void enterNoMes_data();
    void enterNoMes();
    void enterNoAno_data();
    void enterNoAno();
    void digitarNoAnoBuscaUmaTeclaAtras();
    void anoDigitadoDepoisDoEnterNoMesSubstitui();
    void setasNoAnoEscolhem();
    void mesOuAnoMalFormadoNaoEstaNaTabela_data();
    void mesOuAnoMalFormadoNaoEstaNaTabela();
    void mesRecusadoDepoisTabNoAnoNaoEncerra();

    void enterNoValorConverteComoOPortuguesEscreve_data();
    void enterNoValorConverteComoOPortuguesEscreve();
    void mesAusenteNaConversao();
    void mesIncompletoNaoAchaOutraLinha();
    void indiceQueNaoServeERecusado_data();
    void indiceQueNaoServeERecusado();
    void indicesLidosDeNovoDoArquivo();
    void tabelaApagadaDepoisDeCarregar();
    void limpaApagaValorEResultadoEVoltaAoValor();
    void ordemDeTabulacao();
    void sairEFechar_data();
    void sairEFechar();
    void sobreDesabilitaEReabilita_data();
    void sobreDesabilitaEReabilita();

private:
    JanelaPrincipal &abre(const QByteArray &conteudo, const QString &nome = u"indice.tbl"_s);
    JanelaPrincipal &abreSemTabela();
};

// Extends the base class's preparation. The base version is called explicitly because this one
// hides it from QtTest, and the date is set afterwards so that it is the one in force when the
// test opens the window.
void TestePrincipal::init()
{
    TesteComCenario::init();
    // The earliest closing month among the tables opened under this date is 02/1990, still ahead
    // of January 1990. A new test with an older table must set its own date, or the outdated-table
    // warning will upset its exact message list.
    defineHoje(QDate(1990, 1, 15)); // nenhuma tabela dos testes fica desatualizada
}

// Opens the window on a table with the given content. The table goes to disk first, then
// padrao.tab with its path, and only then is the window requested, since the load reads both
// files. Anything the load reports stays in the script for the caller to check.
JanelaPrincipal &TestePrincipal::abre(const QByteArray &conteudo, const QString &nome)
{
    const QString caminho = cenario->dir.grava(nome, conteudo);
    // The path is stored as file-system bytes through encodeName, ended by CR LF, which is the
    // form the window reads back.
    cenario->dir.grava(u"padrao.tab"_s, QFile::encodeName(caminho) + "\r\n");
    JanelaPrincipal &janela = principal();
    // A load that ended the program may leave no window to activate, so the wait is skipped then.
    // The result of the wait is dropped on purpose: a window that fails to activate shows up in
    // the caller's focus checks.
    if (!programaEncerrado())
        (void)QTest::qWaitForWindowActive(&janela);
    return janela;
}

// Counterpart of abre that writes no padrao.tab, so the window opens with no default table
// defined.
JanelaPrincipal &TestePrincipal::abreSemTabela()
{
    JanelaPrincipal &janela = principal();
    (void)QTest::qWaitForWindowActive(&janela);
    return janela;
}

// Having no padrao.tab is a normal start, not an error: the window appears without a message, the
// input boxes are disabled and empty, and the program goes on.
void TestePrincipal::semPadraoTab()
{
    JanelaPrincipal &m = abreSemTabela();
    QVERIFY(m.isVisible());
    QCOMPARE(m.windowTitle(), u"Valorim"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    // The fixed length catches accidental edits to the placeholder text, while the next check
    // makes sure that those 85 characters still fit the label in the font in use.
    QCOMPARE(controles(m).Label9->text().size(), 85);
    QVERIFY(controles(m).Label9->fontMetrics().horizontalAdvance(controles(m).Label9->text())
            <= controles(m).Label9->width());
    // The label's geometry is relative to Frame1, so its right edge can be compared directly with
    // the frame's width. QRect::right() is left + width - 1: a label at 24 and 417 wide ends at
    // pixel 440.
    QVERIFY(controles(m).Label9->geometry().right() < controles(m).Frame1->width());
    QCOMPARE(m.caminhoTabela(), JanelaPrincipal::naoDefinida());
    QVERIFY(!controles(m).Combo1->isEnabled());
    QVERIFY(!controles(m).Combo2->isEnabled());
    QVERIFY(!controles(m).Text1->isEnabled());
    QCOMPARE(controles(m).Combo1->count(), 0);
    QCOMPARE(controles(m).Combo2->count(), 0);
    // These four labels still hold their initial captions because a load is what replaces them
    // with numbers; falhasNaCarga uses the first one in the same way to show that a failed load
    // left them alone.
    QCOMPARE(controles(m).Label10->text(), u"1ºano"_s);
    QCOMPARE(controles(m).Label11->text(), u"ulti.ano"_s);
    QCOMPARE(controles(m).Label12->text(), u"1ºmes"_s);
    QCOMPARE(controles(m).Label13->text(), u"ulti.mes"_s);
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    QCOMPARE(QApplication::focusWidget(), controles(m).Command1); // o primeiro controle habilitado

    // "Limpa" sem caixa de valor habilitada esvazia e não quebra nada.
    controles(m).Text4->setText(u"x"_s);
    // With Text1 disabled the button cannot hand the focus back to it as it does in
    // limpaApagaValorEResultadoEVoltaAoValor, but the result still has to be cleared.
    QTest::mouseClick(controles(m).Command1, Qt::LeftButton);
    QCOMPARE(controles(m).Text4->text(), QString());
}

// Pins the fixed look of the window and what a screen reader gets from it: font, icon, sizes,
// positions, accessible names, label buddies, object names and menu captions.
void TestePrincipal::aparenciaEAcessibilidade()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    // QFontInfo reports the font really in use, not the one requested, so a silent substitution
    // for a missing font fails here instead of showing up as odd text widths.
    QCOMPARE(QFontInfo(controles(m).Label3->font()).family(), u"Liberation Sans"_s);
    // O ícone vem desenhado em cada tamanho, não em branco.
    const QIcon icone = m.windowIcon();
    QCOMPARE(icone.availableSizes().size(), 7);
    // Each size the icon offers is rendered at exactly that size, and its centre pixel must not be
    // fully transparent, which would be the sign of a blank image.
    for (const QSize &tamanho : icone.availableSizes()) {
        const QImage imagem = icone.pixmap(tamanho).toImage();
        QCOMPARE(imagem.size(), tamanho);
        QCOMPARE_NE(imagem.pixelColor(tamanho.width() / 2, tamanho.height() / 2).alpha(), 0);
    }
    QCOMPARE(m.centralWidget()->size(), QSize(472, 288));
    QCOMPARE(m.centralWidget()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which the
    // absolute positions checked below depend on.
    QCOMPARE(m.minimumSize(), m.maximumSize());

    // Lugares em pixels (15 twips cada); o do rótulo é relativo à moldura.
    QCOMPARE(controles(m).Command1->geometry(), QRect(352, 104, 57, 25));
    // At 15 twips to the pixel, a left edge of 88 pixels corresponds to 1320 twips and a top edge
    // of 40 to 600.
    QCOMPARE(controles(m).Combo1->geometry(), QRect(88, 40, 41, 22));
    QCOMPARE(controles(m).Text4->geometry(), QRect(200, 208, 105, 21));
    QCOMPARE(controles(m).Label9->parentWidget(), controles(m).Frame1);
    QCOMPARE(controles(m).Label9->geometry(), QRect(24, 16, 417, 17));
    QCOMPARE(controles(m).Frame1->title(), u"Tabela padrão: "_s);
    // The labels are hidden but in use: the load writes the table's first and last year and month
    // into them, and carregaTabelaCompleta reads those texts.
    for (QLabel *estado :
         {controles(m).Label10, controles(m).Label11, controles(m).Label12, controles(m).Label13})
        QVERIFY(estado->isHidden());
    // Output boxes are disabled, which also keeps them out of the Tab order checked in
    // ordemDeTabulacao. Tests can still fill them with setText to plant a marker.
    for (QLineEdit *saida : {controles(m).Text2, controles(m).Text3, controles(m).Text4,
                             controles(m).Text5, controles(m).Text6})
        QVERIFY(!saida->isEnabled());

    // Os títulos que se repetem ficam distintos para o leitor de tela.
    const QList<std::pair<QWidget *, QString>> nomes = {
        {controles(m).Combo1, u"Mês inicial"_s},
        {controles(m).Combo2, u"Ano inicial"_s},
        {controles(m).Text1, u"Valor a ser corrigido"_s},
        {controles(m).Text5, u"Fator do mês inicial"_s},
        {controles(m).Text2, u"Mês destino"_s},
        {controles(m).Text3, u"Ano destino"_s},
        {controles(m).Text6, u"Fator do mês destino"_s},
        {controles(m).Text4, u"Valor atualizado"_s},
    };
    for (const auto &[controle, nome] : nomes)
        QCOMPARE(controle->accessibleName(), nome);
    // The buddy ties a caption to its box, so a mnemonic or an assistive tool on the label leads
    // to the right control.
    QCOMPARE(controles(m).Label1->buddy(), controles(m).Combo1);
    QCOMPARE(controles(m).Label2->buddy(), controles(m).Combo2);
    QCOMPARE(controles(m).Label3->buddy(), controles(m).Text1);
    QCOMPARE(controles(m).Label14->buddy(), controles(m).Text5);
    QCOMPARE(controles(m).Label4->buddy(), controles(m).Text2);
    QCOMPARE(controles(m).Label5->buddy(), controles(m).Text3);
    QCOMPARE(controles(m).Label15->buddy(), controles(m).Text6);
    QCOMPARE(controles(m).Label6->buddy(), controles(m).Text4);

    // Todo controle tem seu nome de controle.
    for (const char16_t *nome :
         {u"Frame1",  u"Frame2", u"Frame3",  u"Text1",    u"Text2",     u"Text3",
          u"Text4",   u"Text5",  u"Text6",   u"Combo1",   u"Combo2",    u"Command1",
          u"Label1",  u"Label9", u"Label15", u"marquivo", u"defTabela", u"sair",
          u"meditar", u"criar",  u"editar",  u"apagar",   u"majuda",    u"ajuda"})
        QVERIFY2(m.findChild<QObject *>(QString::fromUtf16(nome)),
                 qPrintable(QString::fromUtf16(nome)));

    const QStringList titulos = {u"Arquivo"_s, u"Editar"_s, u"Ajuda"_s};
    // A legenda que se vê (o "&" só sublinha a letra do Alt) e o nome
    // acessível de cada menu.
    QStringList vistos, acessiveis;
    // The raw action text carries the "&" marker, so it is removed before comparing with the
    // visible caption.
    for (QAction *acao : m.menuBar()->actions())
        vistos.append(QString(acao->text()).remove(u'&'));
    // The names are read through the accessibility interface, as a screen reader would do it. The
    // pointer is checked before use, since a null one would crash the loop below.
    QAccessibleInterface *barra = QAccessible::queryAccessibleInterface(m.menuBar());
    QVERIFY(barra);
    for (int i = 0; i < barra->childCount(); ++i)
        acessiveis.append(barra->child(i)->text(QAccessible::Name));
    QCOMPARE(vistos, titulos);
    QCOMPARE(acessiveis, titulos);
    QCOMPARE(controles(m).defTabela->text(), u"Definir Tabela Padrão"_s);
    QCOMPARE(controles(m).sair->text(), u"Sair"_s);
    QCOMPARE(controles(m).criar->text(), u"Criar tabela"_s);
    QCOMPARE(controles(m).editar->text(), u"Editar tabela padrão"_s);
    QCOMPARE(controles(m).apagar->text(), u"Apagar tabelas"_s);
    QCOMPARE(controles(m).ajuda->text(), u"Ajuda"_s);
}

// F10 abre a barra de menus pelo primeiro; Alt e a letra sublinhada abrem
// cada menu.
void TestePrincipal::tecladoAbreOsMenus_data()
{
    // Keys and modifiers travel as int because that needs no metatype registration for the test
    // table; the test casts them back to the Qt types.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("menu");
    QTest::newRow("F10") << int(Qt::Key_F10) << 0 << u"marquivo"_s;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << u"marquivo"_s;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << u"meditar"_s;
    QTest::newRow("Alt+U") << int(Qt::Key_U) << int(Qt::AltModifier) << u"majuda"_s;
}

// Sends the shortcut to the focused control instead of the menu bar, so the test covers the route
// a real key press takes from an input box to the menu.
void TestePrincipal::tecladoAbreOsMenus()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, menu);
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla),
                    Qt::KeyboardModifiers(modificadores));
    auto *aberto = m.findChild<QMenu *>(menu);
    QVERIFY(aberto);
    // A menu may open only after events are processed, so visibility is polled instead of being
    // checked once.
    QTRY_VERIFY(aberto->isVisible());
    QCOMPARE(m.menuBar()->activeAction(), aberto->menuAction());
    // Escape closes the popup and the test waits until it is gone, so no open menu is left to grab
    // the keyboard for the next row.
    QTest::keyClick(aberto, Qt::Key_Escape);
    QTRY_VERIFY(!aberto->isVisible());
}

// Reference case for a successful load. The first year and its first month are selected and give
// the initial index, while the last line of the table gives the destination month, year and index.
void TestePrincipal::carregaTabelaCompleta()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QStringList anos;
    for (int a = 1986; a <= 1997; ++a)
        anos.append(QString::number(a));
    QCOMPARE(itens(controles(m).Combo2), anos);
    QCOMPARE(controles(m).Combo2->currentText(), u"1986"_s);
    // The first year's list starts at the table's first month: 1986 begins in March here, so it
    // holds ten months, 03 to 12.
    QCOMPARE(itens(controles(m).Combo1), meses(3, 12));
    QCOMPARE(controles(m).Combo1->currentText(), u"03"_s);
    QCOMPARE(controles(m).Text2->text(), u"05"_s);
    QCOMPARE(controles(m).Text3->text(), u"1997"_s);
    // The helper's indexes name their own line, so "198603" proves that the initial factor came
    // from 03/1986 and "199705" that the final one came from 05/1997.
    QCOMPARE(controles(m).Text5->text(), u"198603"_s);
    QCOMPARE(controles(m).Text6->text(), u"199705"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZADOS"_s);
    // The leading blank belongs to the expected text: it is the place of the sign, as in the
    // converted values, where 1500 gives " 2250" and -10 gives "-15".
    QCOMPARE(controles(m).Label10->text(), u" 1986"_s);
    QCOMPARE(controles(m).Label11->text(), u" 1997"_s);
    QCOMPARE(controles(m).Label12->text(), u" 3"_s);
    QCOMPARE(controles(m).Label13->text(), u" 5"_s);
    QCOMPARE(controles(m).Label9->text(), cenario->dir.caminho(u"indice.tbl"_s));
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && controles(m).Text1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), controles(m).Combo1);
}

// A two-digit starting month must be taken whole and used as the lower end of the list, which
// leaves just 10, 11 and 12.
void TestePrincipal::tabelaQueComecaEmOutubro()
{
    JanelaPrincipal &m = abre(tabela(10, 1995, 5, 1997));
    QCOMPARE(itens(controles(m).Combo1), meses(10, 12));
    QCOMPARE(controles(m).Combo1->currentText(), u"10"_s);
    QCOMPARE(controles(m).Text5->text(), u"199510"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Both lines have different indexes, so a parser that ran them together or lost the unterminated
// last one would show a wrong value in Text5 or Text6.
void TestePrincipal::fimDeLinhaDaTabela_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("sem CR LF final") << QByteArray("04/1997/1.5\r\n05/1997/2.5");
    QTest::newRow("só LF") << QByteArray("04/1997/1.5\n05/1997/2.5\n");
    QTest::newRow("só CR") << QByteArray("04/1997/1.5\r05/1997/2.5\r");
}

// Tabelas salvas por outros editores abrem e dão os mesmos índices.
void TestePrincipal::fimDeLinhaDaTabela()
{
    // The first line feeds Text5 and the last feeds Text6, so these two boxes show that both ends
    // of the file were split correctly.
    QFETCH(QByteArray, conteudo);
    JanelaPrincipal &m = abre(conteudo);
    QCOMPARE(controles(m).Text5->text(), u"1.5"_s);
    QCOMPARE(controles(m).Text6->text(), u"2.5"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// A default table that cannot be found is reported and the window stays usable; an empty
// padrao.tab or a table without a usable line ends the program. The padrao column has two markers:
// "*" stands for a table created by the test, and a leading "@" for a path inside the scenario's
// folder.
void TestePrincipal::falhasNaCarga_data()
{
    QTest::addColumn<QByteArray>("padrao");
    QTest::addColumn<QByteArray>("conteudo"); // vazio: a tabela não é criada
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("encerra");

    const QByteArray comTabela = "*"; // o padrao.tab aponta para a tabela criada
    QTest::newRow("tabela ausente") << QByteArray("/nao/existe/indice.tbl\r\n") << QByteArray()
                                    << u"Arquivo definido como padrão não existe!"_s << false;
    // The folder itself is absent here, not just the file, and the message must be the same. The
    // "@" path is also written without a line ending.
    QTest::newRow("pasta da tabela ausente")
        << QByteArray("@sumiu/indice.tbl") << QByteArray()
        << u"Arquivo definido como padrão não existe!"_s << false;
    QTest::newRow("padrao.tab vazio")
        << QByteArray("") << QByteArray() << u"Erro não previsto:62"_s << true;
    QTest::newRow("tabela sem barra") << comTabela << QByteArray("sem barra nenhuma\r\n")
                                      << u"Erro não previsto:5. Terminando..."_s << true;
    // With "*" the file is written even when the content is empty, so this row tests a table of
    // zero bytes and not an absent one.
    QTest::newRow("tabela vazia") << comTabela << QByteArray("")
                                  << u"Erro não previsto:5. Terminando..."_s << true;
}

// Writes padrao.tab itself instead of calling abre, because several rows need a content that is
// not the path of an existing table.
void TestePrincipal::falhasNaCarga()
{
    QFETCH(QByteArray, padrao);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);
    QFETCH(bool, encerra);

    // The markers are resolved into real paths before the file is written, since the scenario's
    // folder is known only at run time. A row with neither marker is written as it stands,
    // including the empty one.
    if (padrao == "*")
        padrao = QFile::encodeName(cenario->dir.grava(u"indice.tbl"_s, conteudo)) + "\r\n";
    else if (padrao.startsWith('@'))
        padrao = QFile::encodeName(cenario->dir.caminho(QString::fromLatin1(padrao.mid(1))));
    cenario->dir.grava(u"padrao.tab"_s, padrao);

    JanelaPrincipal &m = principal();
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    // The count is compared exactly, so a failure that ends the program must do so a single time.
    QCOMPARE(cenario->roteiro.encerramentos, encerra ? 1 : 0);
    // The window's state is checked only when the program goes on. It must then match a start
    // without padrao.tab: placeholder path, disabled inputs, no years and the initial captions.
    if (!encerra) {
        QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
        QCOMPARE(m.caminhoTabela(), JanelaPrincipal::naoDefinida());
        QVERIFY(!controles(m).Combo1->isEnabled() && !controles(m).Combo2->isEnabled()
                && !controles(m).Text1->isEnabled());
        QCOMPARE(controles(m).Combo2->count(), 0);
        QCOMPARE(controles(m).Label10->text(), u"1ºano"_s);
    }
}

// The warning depends on month and year, not on the day: a table ending in 05/1996 is current
// until 31 May and outdated on 1 June.
void TestePrincipal::avisoDeTabelaDesatualizada_data()
{
    QTest::addColumn<int>("ultimoMes");
    QTest::addColumn<int>("ultimoAno");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<bool>("avisa");
    QTest::newRow("primeiro dia do último mês") << 5 << 1996 << QDate(1996, 5, 1) << false;
    QTest::newRow("último dia do último mês") << 5 << 1996 << QDate(1996, 5, 31) << false;
    QTest::newRow("mês seguinte") << 5 << 1996 << QDate(1996, 6, 1) << true;
    // Guards against comparing months alone: January is less than May, yet 01/1997 comes after
    // 05/1996 and the warning is due.
    QTest::newRow("ano seguinte, mês menor") << 5 << 1996 << QDate(1997, 1, 15) << true;
    QTest::newRow("tabela além de hoje") << 3 << 1997 << QDate(1996, 5, 10) << false;
    QTest::newRow("dezembro para janeiro") << 12 << 1996 << QDate(1997, 1, 1) << true;
}

// The date must be set before abre, because the check against today happens during the load. It
// replaces the one chosen in init.
void TestePrincipal::avisoDeTabelaDesatualizada()
{
    QFETCH(int, ultimoMes);
    QFETCH(int, ultimoAno);
    QFETCH(QDate, data);
    QFETCH(bool, avisa);
    defineHoje(data);
    abre(tabela(1, 1996, ultimoMes, ultimoAno));
    const QStringList aviso = {
        u"Tabela com valores desatualizados! Atualize seus valores no Menu Editar."_s};
    QCOMPARE(cenario->roteiro.textos(), avisa ? aviso : QStringList());
}

// The two lengths sit on either side of the limit: 67 characters are shown whole, and 68 are the
// first to be cut.
void TestePrincipal::caminhoLongo_data()
{
    QTest::addColumn<int>("tamanho");
    QTest::newRow("67 caracteres") << 67;
    QTest::newRow("68 caracteres") << 68;
}

// Builds a file name that gives the full path an exact length, wherever the scenario's folder is.
// The shortening concerns the label alone: caminhoTabela() must return the whole path and the
// table must still load.
void TestePrincipal::caminhoLongo()
{
    QFETCH(int, tamanho);
    // Measures the folder plus separator by asking for the path of a one-letter name and taking
    // that letter off.
    const int base = int(cenario->dir.caminho(u"x"_s).size()) - 1; // a pasta e a barra
    // With a folder part of 40 characters, for example, 67 - 40 - 4 leaves 23 letters for the
    // name, and 40 + 23 + 4 is 67 again.
    const int falta = tamanho - base - 4; // ".tbl"
    // A folder too deep for the wanted length fails here with a clear cause, before a negative
    // count reaches the QString constructor.
    QVERIFY(falta > 0);
    const QString nome = QString(falta, u'x') + u".tbl"_s;
    JanelaPrincipal &m = abre(tabela(3, 1996, 5, 1997), nome);
    const QString caminho = cenario->dir.caminho(nome);
    QCOMPARE(caminho.size(), tamanho);
    QCOMPARE(m.caminhoTabela(), caminho);
    // At 68 characters the label shows the first 67 plus three dots, 70 in total.
    QCOMPARE(controles(m).Label9->text(), tamanho <= 67 ? caminho : caminho.left(67) + u"..."_s);
    QCOMPARE(controles(m).Text5->text(), u"199603"_s);
}

// Os dois "Fator:" mostram o índice desde o primeiro caractere, na carga e
// depois de escolher o ano pelo teclado.
void TestePrincipal::fatoresLongosMostramOComeco()
{
    // The indexes are long enough to scroll in their boxes, and the table crosses a year end so
    // that a single Down key changes the year and brings in another long index.
    JanelaPrincipal &m = abre("12/2098/7403.21683339534\r\n01/2099/0.00000000811962761136347\r\n"
                     "02/2099/7403.21683339534\r\n");
    // Two signs are needed: the cursor at position 0 and its rectangle in the left quarter of the
    // box. The position alone would not show where the text was really drawn.
    auto mostraOComeco = [](QLineEdit *caixa) {
        caixa->grab(); // desenhada, a caixa rola até o cursor
        return caixa->cursorPosition() == 0
               && caixa->inputMethodQuery(Qt::ImCursorRectangle).toRect().left()
                      < caixa->width() / 4;
    };
    QCOMPARE(controles(m).Text5->text(), u"7403.21683339534"_s);
    QVERIFY(mostraOComeco(controles(m).Text5));
    QCOMPARE(controles(m).Text6->text(), u"7403.21683339534"_s);
    QVERIFY(mostraOComeco(controles(m).Text6));

    controles(m).Combo2->setFocus();
    // Moving from 2098 to 2099 also moves the month to 01, so the new factor is the one of
    // 01/2099.
    QTest::keyClick(controles(m).Combo2, Qt::Key_Down);
    QCOMPARE(controles(m).Combo2->currentText(), u"2099"_s);
    QCOMPARE(controles(m).Text5->text(), u"0.00000000811962761136347"_s);
    QVERIFY(mostraOComeco(controles(m).Text5));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Walks through a middle, the last and the first year. The month list follows the table's limits:
// full in the middle, cut after the last month in 1997, and starting at March in 1986. A year
// chosen from the list selects the first month listed and looks up its index at once.
void TestePrincipal::escolhaDoAno()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    teste::escolheItem(controles(m).Combo2, u"1990"_s);
    QCOMPARE(itens(controles(m).Combo1), meses(1, 12));
    QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
    QCOMPARE(controles(m).Text5->text(), u"199001"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZADOS NOVOS"_s);

    teste::escolheItem(controles(m).Combo2, u"1997"_s);
    QCOMPARE(itens(controles(m).Combo1), meses(1, 5));
    QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
    QCOMPARE(controles(m).Text5->text(), u"199701"_s);

    teste::escolheItem(controles(m).Combo2, u"1986"_s);
    QCOMPARE(itens(controles(m).Combo1), meses(3, 12));
    QCOMPARE(controles(m).Combo1->currentText(), u"03"_s);
    QCOMPARE(controles(m).Text5->text(), u"198603"_s);

    // Choosing a month refreshes the index but leaves the currency, which goes with the year.
    teste::escolheItem(controles(m).Combo1, u"07"_s);
    QCOMPARE(controles(m).Text5->text(), u"198607"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZADOS"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// When first and last year are the same, the list differs between load and choice: the load gives
// 03 to 12, choosing 1996 gives 01 to 08.
void TestePrincipal::tabelaDeUmAno()
{
    defineHoje(QDate(1996, 8, 1));
    JanelaPrincipal &m = abre(tabela(3, 1996, 8, 1996));
    QCOMPARE(itens(controles(m).Combo1), meses(3, 12));
    teste::escolheItem(controles(m).Combo2, u"1996"_s);
    // O teste do primeiro ano e o do último valem os dois, nessa ordem.
    QCOMPARE(itens(controles(m).Combo1), meses(1, 8));
    // The choice selects 01, but the table starts in 03/1996, so the lookup of 01/1996 finds
    // nothing: the message appears and the factor from the load remains.
    QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Não há este mês/ano inicial na tabela!"_s});
    QCOMPARE(controles(m).Text5->text(), u"199603"_s);
}

// Month 09 exists in 1994 too, yet choosing the year from the list goes back to 01 instead of
// keeping it. A year typed and confirmed with Enter keeps the month, as enterNoAno shows.
void TestePrincipal::anoDoMeioVoltaAoMes01()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    teste::escolheItem(controles(m).Combo1, u"09"_s);
    teste::escolheItem(controles(m).Combo2, u"1994"_s);
    QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZEIROS REAIS"_s);
    QCOMPARE(controles(m).Text5->text(), u"199401"_s);
}

// Accepted entries keep a text and rejected ones leave the box empty. A single digit is padded,
// "5" to "05", but " 5" already has two characters and stays as typed.
void TestePrincipal::enterNoMes_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("um algarismo") << u"5"_s << u"05"_s << QString();
    QTest::newRow("dois algarismos") << u"11"_s << u"11"_s << QString();
    QTest::newRow("branco e algarismo") << u" 5"_s << u" 5"_s << QString();
    QTest::newRow("13") << u"13"_s << QString() << u"Entre o mês de <01 - 12>"_s;
    QTest::newRow("0") << u"0"_s << QString() << u"Entre o mês de <01 - 12>"_s;
    QTest::newRow("letra") << u"a"_s << QString() << u"Entre o mês em número!"_s;
    QTest::newRow("vazio") << QString() << QString() << u"Entre o mês em número!"_s;
}

// Enter in the month box checks and formats the month without looking up the index. An accepted
// month sends the focus to the year; a refused one is cleared and keeps the focus where it is.
void TestePrincipal::enterNoMes()
{
    QFETCH(QString, digitado);
    QFETCH(QString, fica);
    QFETCH(QString, mensagem);
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    digita(controles(m).Combo1, digitado);
    QTest::keyClick(controles(m).Combo1, Qt::Key_Return);
    QCOMPARE(controles(m).Combo1->currentText(), fica);
    QCOMPARE(cenario->roteiro.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    // O mês aceito passa o foco ao ano; índice e moeda só mudam depois.
    QCOMPARE(QApplication::focusWidget(),
             mensagem.isEmpty() ? controles(m).Combo2 : controles(m).Combo1);
    // Still the index of 03/1986, even when 05 or 11 was accepted, because the lookup waits for
    // the year.
    QCOMPARE(controles(m).Text5->text(), u"198603"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZADOS"_s);
    // Ten is the length of the list loaded for 1986, 03 to 12. An editable combo box can add the
    // typed text as a new item on Enter, and that must not happen.
    QCOMPARE(controles(m).Combo1->count(), 10); // o Enter não entra na lista
}

// Columns: the typed text, what remains in the box, the message and the initial index shown
// afterwards. A wrong number of digits leaves the text for correction, while letters clear it.
void TestePrincipal::enterNoAno_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("indice");
    // The month loaded, 03, is kept, so the result is 199003 and not the 199001 that choosing 1990
    // from the list gives.
    QTest::newRow("ano válido") << u"1990"_s << u"1990"_s << QString() << u"199003"_s;
    QTest::newRow("dois algarismos")
        << u"86"_s << u"86"_s << u"Entre o ano com quatro números!"_s << u"198603"_s;
    QTest::newRow("letras") << u"abcd"_s << QString() << u"Entre o ano em número!"_s << u"198603"_s;
    QTest::newRow("além da tabela")
        << u"1999"_s << u"1999"_s << u"Não há este mês/ano inicial na tabela!"_s
        << u"198603"_s; // o ano pela metade não achou linha: fica o da carga
}

// Enter checks the year's form first and then does the lookup, so a well-formed year outside the
// table gets a message about the table and not about its form.
void TestePrincipal::enterNoAno()
{
    QFETCH(QString, digitado);
    QFETCH(QString, fica);
    QFETCH(QString, mensagem);
    QFETCH(QString, indice);
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    digita(controles(m).Combo2, digitado);
    // Without this, the failed lookups made while the year was being typed would be in the list
    // compared below.
    cenario->roteiro.limpa(); // as buscas durante a digitação não interessam aqui
    QTest::keyClick(controles(m).Combo2, Qt::Key_Return);
    QCOMPARE(controles(m).Combo2->currentText(), fica);
    QCOMPARE(cenario->roteiro.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(controles(m).Text5->text(), indice);
    // A year missing from the table counts as accepted here: its form is right, so the focus moves
    // on to the value. Only an error of form keeps it in Combo2.
    const bool aceito = mensagem.isEmpty() || mensagem.startsWith(u"Não há");
    // The cast gives both branches of the conditional a common type, since a line edit and a combo
    // box pointer do not convert to each other.
    QCOMPARE(QApplication::focusWidget(),
             aceito ? static_cast<QWidget *>(controles(m).Text1) : controles(m).Combo2);
    QCOMPARE(controles(m).Combo2->count(), 12);
    if (digitado == u"1990")
        QCOMPARE(controles(m).Label8->text(), u"CRUZADOS NOVOS"_s);
}

// A busca roda antes de a tecla mudar o texto: o índice segue a digitação
// uma tecla atrás, e o Enter põe em dia. O ano pela metade não é a chave de
// linha nenhuma ("03/199" não é "03/1990"): não está na tabela, e o índice
// mostrado fica.
void TestePrincipal::digitarNoAnoBuscaUmaTeclaAtras()
{
    // The typing starts by emptying the box, so the four keys of "1991" trigger four lookups, on
    // "", "1", "19" and "199", and none of them finds a line.
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    digita(controles(m).Combo2, u"1991"_s);
    // As buscas por "", "1", "19" e "199".
    QCOMPARE(cenario->roteiro.textos(),
             QStringList(4, u"Não há este mês/ano inicial na tabela!"_s));
    QCOMPARE(controles(m).Text5->text(), u"198603"_s);
    // The currency follows the typed text even when the lookup fails, unlike the index checked
    // just above, which stays.
    QCOMPARE(controles(m).Label8->text(), u"CRUZEIROS"_s); // ano 199
    cenario->roteiro.limpa();
    QTest::keyClick(controles(m).Combo2, Qt::Key_Return);
    QCOMPARE(controles(m).Text5->text(), u"199103"_s);
    QCOMPARE(controles(m).Label8->text(), u"CRUZEIROS"_s);
}

// Enter no mês leva o foco ao ano com o texto dele selecionado: o ano
// digitado em seguida substitui o que estava lá ("1990", não "19861990").
void TestePrincipal::anoDigitadoDepoisDoEnterNoMesSubstitui()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    digita(controles(m).Combo1, u"05"_s);
    QTest::keyClick(controles(m).Combo1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), controles(m).Combo2);
    // The keys go straight to the focused control, with nothing selecting or clearing its text
    // first, so it is the selection made by Enter in the month that lets "1990" replace "1986".
    QTest::keyClicks(QApplication::focusWidget(), u"1990"_s);
    QCOMPARE(controles(m).Combo2->currentText(), u"1990"_s);
    // Uma tecla atrás: "1986" acha a linha; "1", "19" e "199" não.
    QCOMPARE(cenario->roteiro.textos(),
             QStringList(3, u"Não há este mês/ano inicial na tabela!"_s));
    cenario->roteiro.limpa();
    QTest::keyClick(controles(m).Combo2, Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    // Enter looks up the complete key at last, and the month typed before, 05, is used with the
    // new year.
    QCOMPARE(controles(m).Text5->text(), u"199005"_s);
    QCOMPARE(QApplication::focusWidget(), controles(m).Text1);
}

// An arrow key in the year box counts as a choice from the list: it moves to 1987, rebuilds the
// months and shows the index of 01/1987, without the one-key delay of typing.
void TestePrincipal::setasNoAnoEscolhem()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    controles(m).Combo2->setFocus();
    QTest::keyClick(controles(m).Combo2, Qt::Key_Down);
    QCOMPARE(controles(m).Combo2->currentText(), u"1987"_s);
    QCOMPARE(itens(controles(m).Combo1), meses(1, 12));
    QCOMPARE(controles(m).Text5->text(), u"198701"_s);
}

// Each row forms a key that a loose text search could find somewhere in the two-line table.
void TestePrincipal::mesOuAnoMalFormadoNaoEstaNaTabela_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    // Índices longos: um pedaço de linha lido como índice ficaria à vista.
    QTest::newRow("mês vazio") << QString() << u"2099"_s;
    // "1/2099" is contained in "11/2099", so searching anywhere in the line would wrongly match.
    QTest::newRow("mês de um algarismo") << u"1"_s << u"2099"_s;
    // The key becomes "11/", which is how the first line begins.
    QTest::newRow("ano vazio") << u"11"_s << QString();
    // "12/20" begins the line of 12/2099, so checking the start of the line is not enough: the
    // year has to be complete.
    QTest::newRow("ano de dois algarismos") << u"12"_s << u"20"_s;
    QTest::newRow("mês e ano vazios") << QString() << QString();
    // "11/2099/123" also begins a line and runs into its index, "123.456789"; a match would leave
    // a piece of the index to be read as the whole.
    QTest::newRow("ano com a barra e o índice") << u"11"_s << u"2099/123"_s;
}

// O índice inicial vem só da linha do mês: a chave inteira no começo de uma
// linha. Um mês ou ano vazio ou malformado não acha pedaço de outra linha
// nem termina o programa: não está na tabela, e o índice mostrado fica.
void TestePrincipal::mesOuAnoMalFormadoNaoEstaNaTabela()
{
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    JanelaPrincipal &m = abre("11/2099/123.456789\r\n12/2099/3.14159265\r\n");
    QCOMPARE(controles(m).Text5->text(), u"123.456789"_s);
    // setEditText places the text without key presses, so the lookups that typing causes don't add
    // messages. The list below therefore holds one message, from the Right key.
    controles(m).Combo1->setEditText(mes);
    controles(m).Combo2->setFocus();
    controles(m).Combo2->setEditText(ano);
    QTest::keyClick(controles(m).Combo2, Qt::Key_Right); // a busca roda com o texto como está
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Não há este mês/ano inicial na tabela!"_s});
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    QCOMPARE(controles(m).Text5->text(), u"123.456789"_s);
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled());
}

// O caminho de quem erra o mês: 13 e Enter esvaziam o mês; Tab e uma seta no
// ano buscam o mês vazio, que não está na tabela.
void TestePrincipal::mesRecusadoDepoisTabNoAnoNaoEncerra()
{
    // Uses real keys throughout, unlike the previous test, to show that the empty month can be
    // reached by ordinary use and that the two messages come in this order.
    JanelaPrincipal &m = abre("11/2099/2\r\n12/2099/3\r\n");
    digita(controles(m).Combo1, u"13"_s);
    QTest::keyClick(controles(m).Combo1, Qt::Key_Return);
    QCOMPARE(controles(m).Combo1->currentText(), QString());
    QTest::keyClick(controles(m).Combo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controles(m).Combo2);
    QTest::keyClick(controles(m).Combo2, Qt::Key_Right);
    QCOMPARE(cenario->roteiro.textos(), (QStringList{u"Entre o mês de <01 - 12>"_s,
                                                     u"Não há este mês/ano inicial na tabela!"_s}));
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    QCOMPARE(controles(m).Text5->text(), u"2"_s);
}

// The table used gives index 2 for 01/1990, 9 for 02/1990 and 3 for the last month, so the result
// is value ÷ initial × 3: 1500 ÷ 2 × 3 is 2250, and 1 ÷ 9 × 3 gives the third.
void TestePrincipal::enterNoValorConverteComoOPortuguesEscreve_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("resultado"); // vazio: nada acontece
    QTest::newRow("1500") << u"1500"_s << u"01"_s << u" 2250"_s;
    // O valor é lido como o português do Brasil o escreve.
    QTest::newRow("vírgula decimal") << u"1500,50"_s << u"01"_s << u" 2250.75"_s;
    // A point followed by a group of three digits separates thousands, so this is 1500 and not one
    // and a half. In "1.5" below, the point is taken as a decimal mark: 1.5 ÷ 2 × 3 is 2.25.
    QTest::newRow("ponto de milhar") << u"1.500"_s << u"01"_s << u" 2250"_s;
    QTest::newRow("milhar e centavos") << u"1.000,00"_s << u"01"_s << u" 1500"_s;
    QTest::newRow("ponto fora dos grupos de milhar") << u"1.5"_s << u"01"_s << u" 2.25"_s;
    // The minus sign takes the place of the blank that positive results begin with.
    QTest::newRow("negativo") << u"-10"_s << u"01"_s << u"-15"_s;
    QTest::newRow("terço") << u"1"_s << u"02"_s << u" .333333333333333"_s;
    // This and the next two rows expect silence: no message, no new result, and the focus still on
    // the value.
    QTest::newRow("valor vazio") << QString() << u"01"_s << QString();
    QTest::newRow("valor não numérico") << u"abc"_s << u"01"_s << QString();
    QTest::newRow("mês não numérico") << u"1500"_s << u"x"_s << QString();
}

// Enter in the value box converts when both month and value can be read. The text "antes" planted
// in the result box tells an untouched result from one that was written again.
void TestePrincipal::enterNoValorConverteComoOPortuguesEscreve()
{
    QFETCH(QString, valor);
    QFETCH(QString, mes);
    QFETCH(QString, resultado);
    JanelaPrincipal &m = abre("01/1990/2\r\n02/1990/9\r\n03/1990/3\r\n");
    controles(m).Combo1->setEditText(mes);
    controles(m).Text4->setText(u"antes"_s);
    digita(controles(m).Text1, valor);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(controles(m).Text4->text(), resultado.isEmpty() ? u"antes"_s : resultado);
    // A finished conversion moves the focus to Command1, so a further Enter clears the form; a
    // refused one stays in the value box for correction.
    QCOMPARE(QApplication::focusWidget(), resultado.isEmpty()
                                              ? static_cast<QWidget *>(controles(m).Text1)
                                              : controles(m).Command1);
    // Still "2" in the row that converts from month 02, whose index is 9: the conversion reads its
    // own indexes and does not refresh the factor boxes.
    QCOMPARE(controles(m).Text5->text(), u"2"_s);
    QCOMPARE(controles(m).Text6->text(), u"3"_s);
}

// Covers both ends of the conversion: first the initial month is missing from the table, then the
// destination month. Neither case touches the result.
void TestePrincipal::mesAusenteNaConversao()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    digita(controles(m).Combo2, u"1999"_s);
    QTest::keyClick(controles(m).Combo2, Qt::Key_Return);
    // Looks at the last message only, because typing the year has already produced others.
    QCOMPARE(cenario->roteiro.textos().last(), u"Não há este mês/ano inicial na tabela!"_s);
    QCOMPARE(controles(m).Text5->text(), u"198603"_s);
    cenario->roteiro.limpa();
    controles(m).Text4->setText(u"antes"_s);
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Não há este mês/ano inicial na tabela!"_s});
    QCOMPARE(controles(m).Text4->text(), u"antes"_s);

    // O mês destino é o da última carga; some se a tabela perde o último mês.
    cenario->dir.grava(u"indice.tbl"_s, tabela(3, 1986, 4, 1997));
    cenario->roteiro.limpa();
    // The initial year must be valid again before converting; otherwise the message about the
    // initial month would come up and the destination would not be tested.
    digita(controles(m).Combo2, u"1990"_s);
    QTest::keyClick(controles(m).Combo2, Qt::Key_Return);
    cenario->roteiro.limpa(); // as buscas do ano pela metade
    // Text2 and Text3 still ask for 05/1997, which the rewritten file no longer has, since it now
    // ends in 04/1997.
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Não há este mês/ano destino na tabela!"_s});
    QCOMPARE(controles(m).Text4->text(), u"antes"_s);
}

// Um mês deixado como "1" acharia "1/1990" dentro de "01/1990/50.25" e leria
// o valor errado; a conversão só aceita a linha do mês.
void TestePrincipal::mesIncompletoNaoAchaOutraLinha()
{
    JanelaPrincipal &m = abre("01/1990/50.25\r\n02/1990/100\r\n");
    // Placing the text directly avoids Enter in the month box, which would have padded "1" to "01"
    // and made the key valid.
    controles(m).Combo1->setEditText(u"1"_s);
    controles(m).Text4->setText(u"antes"_s);
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Não há este mês/ano inicial na tabela!"_s});
    QCOMPARE(controles(m).Text4->text(), u"antes"_s);
}

// Um índice zero ou vazio no mês inicial ou no último mês não termina o
// programa: a conta é recusada com o mês na mensagem, o resultado fica como
// estava, e a janela continua em uso (outro mês converte na hora).
void TestePrincipal::indiceQueNaoServeERecusado_data()
{
    // An empty index and a zero one get different messages, and the message names the month at
    // fault, whether it is the initial or the last one.
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("inicial vazio") << "01/1990/\r\n02/1990/3\r\n03/1990/6\r\n"_ba
                                   << u"O índice de 01/1990 na tabela está vazio: não é possível "
                                      u"atualizar por ele."_s;
    QTest::newRow("inicial zero") << "01/1990/0\r\n02/1990/3\r\n03/1990/6\r\n"_ba
                                  << u"O índice de 01/1990 na tabela é zero: não é possível "
                                     u"atualizar por ele."_s;
    QTest::newRow("final zero") << "01/1990/2\r\n02/1990/3\r\n03/1990/0\r\n"_ba
                                << u"O índice de 03/1990 na tabela é zero: não é possível "
                                   u"atualizar por ele."_s;
    QTest::newRow("final vazio") << "01/1990/2\r\n02/1990/3\r\n03/1990/\r\n"_ba
                                 << u"O índice de 03/1990 na tabela está vazio: não é possível "
                                    u"atualizar por ele."_s;
}

// The load accepts these tables; the refusal comes when a conversion is tried. It must leave the
// result, the window and the program as they were.
void TestePrincipal::indiceQueNaoServeERecusado()
{
    QFETCH(QByteArray, tabela);
    QFETCH(QString, mensagem);
    JanelaPrincipal &m = abre(tabela);
    cenario->roteiro.limpa();
    controles(m).Text4->setText(u"antes"_s);
    digita(controles(m).Text1, u"1500"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    QCOMPARE(controles(m).Text4->text(), u"antes"_s);
    QVERIFY(m.isVisible() && m.isEnabled());
    // When the last month is at fault, no other initial month helps, because its index is part of
    // each conversion. The retry below makes sense just for the initial-month rows.
    if (mensagem.contains(u"03/1990"))
        return;
    // O mês seguinte converte: 1500 ÷ 3 × 6.
    cenario->roteiro.limpa();
    // Choosing 02 leaves the bad line of 01/1990 out of the calculation.
    teste::escolheItem(controles(m).Combo1, u"02"_s);
    digita(controles(m).Text1, u"1500"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(controles(m).Text4->text().trimmed(), u"3000"_s);
}

// The conversion reads the file again instead of trusting what was loaded: 1000 ÷ 4 × 3 is 750,
// while the old index 2 would give 1500.
void TestePrincipal::indicesLidosDeNovoDoArquivo()
{
    JanelaPrincipal &m = abre("01/1990/2\r\n02/1990/3\r\n");
    cenario->dir.grava(u"indice.tbl"_s, "01/1990/4\r\n02/1990/3\r\n");
    digita(controles(m).Text1, u"1000"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(controles(m).Text4->text(), u" 750"_s);
    QCOMPARE(controles(m).Text5->text(), u"2"_s); // só a próxima busca atualiza
}

// A table that vanishes during use is handled like one missing at the start: same message,
// placeholder path and disabled inputs, with the program still running.
void TestePrincipal::tabelaApagadaDepoisDeCarregar()
{
    JanelaPrincipal &m = abre("01/1990/2\r\n02/1990/3\r\n");
    QVERIFY(QFile::remove(cenario->dir.caminho(u"indice.tbl"_s)));
    digita(controles(m).Text1, u"1000"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Arquivo definido como padrão não existe!"_s});
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    QCOMPARE(m.caminhoTabela(), JanelaPrincipal::naoDefinida());
    QVERIFY(!controles(m).Combo1->isEnabled() && !controles(m).Combo2->isEnabled()
            && !controles(m).Text1->isEnabled());
    // Unlike a failed load, what had already been read stays visible: the factor and the single
    // year in the list are not cleared.
    QCOMPARE(controles(m).Text5->text(), u"2"_s);
    QCOMPARE(controles(m).Combo2->count(), 1);
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// The button clears the value and the result alone. Month, year, factors and destination remain,
// so another value for the same period can be typed at once.
void TestePrincipal::limpaApagaValorEResultadoEVoltaAoValor()
{
    JanelaPrincipal &m = abre("01/1990/2\r\n02/1990/3\r\n");
    digita(controles(m).Text1, u"1500"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), controles(m).Command1);
    // Enter no botão com foco aperta o botão.
    QTest::keyClick(controles(m).Command1, Qt::Key_Return);
    QCOMPARE(controles(m).Text1->text(), QString());
    QCOMPARE(controles(m).Text4->text(), QString());
    QCOMPARE(QApplication::focusWidget(), controles(m).Text1);
    QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
    QCOMPARE(controles(m).Combo2->currentText(), u"1990"_s);
    QCOMPARE(controles(m).Text5->text(), u"2"_s);
    QCOMPARE(controles(m).Text6->text(), u"3"_s);
    QCOMPARE(controles(m).Text2->text(), u"02"_s);
}

// Starts at the first enabled control and follows Tab until it comes back to it. The disabled
// output boxes are skipped, so the cycle has four stops.
void TestePrincipal::ordemDeTabulacao()
{
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    QCOMPARE(QApplication::focusWidget(), controles(m).Combo1);
    const QList<QWidget *> ordem = {controles(m).Combo2, controles(m).Text1, controles(m).Command1,
                                    controles(m).Combo1};
    for (QWidget *proximo : ordem) {
        // The key goes to whichever control has the focus at that moment, so each step starts from
        // the result of the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), proximo);
    }
}

void TestePrincipal::sairEFechar_data()
{
    QTest::addColumn<bool>("peloMenu");
    QTest::newRow("Sair") << true;
    QTest::newRow("caixa de fechar") << false;
}

// The menu and the close box must have the same effect: one ending, with no message or question.
// An exact count of 1 also catches a route that ends the program twice.
void TestePrincipal::sairEFechar()
{
    QFETCH(bool, peloMenu);
    JanelaPrincipal &m = abre(tabela(3, 1986, 5, 1997));
    if (peloMenu)
        teste::escolheMenu(m, controles(m).marquivo, controles(m).sair);
    else
        m.close();
    QCOMPARE(cenario->roteiro.encerramentos, 1);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// The two ways out of the window must give the same outcome, so the checks after closing are
// shared by both rows.
void TestePrincipal::sobreDesabilitaEReabilita_data()
{
    QTest::addColumn<bool>("peloOk");
    QTest::newRow("OK") << true;
    QTest::newRow("caixa de fechar") << false;
}

// While Sobre is open the main window is disabled; closing it enables the main window again, keeps
// the conversion done before and does not end the program.
void TestePrincipal::sobreDesabilitaEReabilita()
{
    QFETCH(bool, peloOk);
    JanelaPrincipal &m = abre("01/1990/2\r\n02/1990/3\r\n");
    // The conversion gives the window something to lose: its result, 1500 ÷ 2 × 3, must still be
    // there when Sobre closes.
    digita(controles(m).Text1, u"1500"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QVERIFY(!carregada<Sobre>());

    teste::escolheMenu(m, controles(m).majuda, controles(m).ajuda);
    QVERIFY(carregada<Sobre>());
    Sobre &sobre = aberta<Sobre>();
    QVERIFY(QTest::qWaitForWindowActive(&sobre));
    QVERIFY(!m.isEnabled());

    if (peloOk)
        QTest::keyClick(controles(sobre).Command1, Qt::Key_Return);
    else
        sobre.close();
    QVERIFY(m.isEnabled());
    QVERIFY(!carregada<Sobre>());
    QCOMPARE(controles(m).Text4->text(), u" 2250"_s);
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// Supplies the main function with a QApplication. The .moc include after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header; without it the meta-object
// code would be missing at link time.
QTEST_MAIN(TestePrincipal)
#include "tst_principal.moc"
