/*
 * Drives the table chooser window through simulated mouse and keyboard input and checks what the
 * user sees against what is on disk. Each test lays out a scratch folder, opens the main window,
 * brings the chooser up in the mode it needs and acts on it. It then compares the recorded message
 * boxes, the window states and the bytes of padrao.tab. The order matters: the default table must
 * be on disk before the main window opens, and later disk changes are made on purpose to show who
 * rereads what. The year put in each table serves as its fingerprint, since the year list of the
 * main window tells which file was loaded.
 */
#include "comum/controles.h"
#include "app/janela.h"
#include "app/plataforma.h"
#include "chooser/listas.h"
#include "chooser/escolhedor.h"
#include "comum/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "create/criacao.h"
#include "editor/editor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::abreEscolhedor;
using teste::abrePasta;
using teste::carregada;
using teste::clicaArquivo;
using teste::digita;
using teste::duploClique;
using teste::itens;
using teste::linhaDoArquivo;
using teste::principal;
using teste::tabelaDoAno;

namespace {

// Builds the exact bytes expected in padrao.tab for a path: the name as encoded for the file
// system, then CR LF. A path /x/a.tbl gives "/x/a.tbl\r\n". Comparing bytes rather than decoded
// text also catches a changed line ending or encoding.
QByteArray linhaPadrao(const QString &caminho)
{
    return QFile::encodeName(caminho) + "\r\n";
}

// Joins a box's number and its text into the form that textosComEstilo() is compared with, so
// caixa(48, "abc") gives "48: abc". A box with the right words but another number therefore fails
// the comparison.
QString caixa(int numero, const QString &texto)
{
    return QString::number(numero) + u": "_s + texto;
}

// These texts are compared whole, so any change of wording, accent or punctuation in the program's
// messages has to be repeated here.
const QString semPadrao = u"Defina um arquivo de tabela para torná-la padrão!"_s;
const QString semTabela = u"Nao existe nenhuma tabela neste diretório!"_s;
const QString pergunta = u"Você deseja realmente apagar esta tabela?"_s;

// Luminância relativa de uma cor (sRGB).
double luminancia(QRgb cor)
{
    // Turns one 0 to 255 channel into linear light. The curve has a straight part near black: 10
    // gives 10/255 = 0.0392, which is under the limit and is divided by 12.92, while 11 gives
    // 0.0431 and takes the power branch.
    auto canal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white gives 1 and black gives 0. The alpha part of the
    // colour plays no role.
    return 0.2126 * canal(qRed(cor)) + 0.7152 * canal(qGreen(cor)) + 0.0722 * canal(qBlue(cor));
}

// O contraste entre o fundo da caixa desenhada (a cor mais comum dentro da
// borda) e o ponto do texto que mais se destaca dele.
double contrasteDoTexto(QWidget *caixa)
{
    // The widget is rendered to an image, so the measure covers the colours really painted,
    // including the disabled look, and not just what the palette declares.
    const QImage imagem = caixa->grab().toImage();
    QHash<QRgb, int> contagem;
    // Three pixels are skipped on every side to keep the border colours out of the count. An image
    // of six pixels or less in either direction would leave nothing to count, and the result would
    // stay at 1.
    for (int y = 3; y < imagem.height() - 3; ++y)
        for (int x = 3; x < imagem.width() - 3; ++x)
            ++contagem[imagem.pixel(x, y)];
    QRgb fundo = 0;
    // Looking up a colour that was not counted yields 0, so the starting value of fundo loses to
    // the first colour visited. On a tie the colour met first in the hash stays, and that order is
    // not defined.
    for (auto i = contagem.cbegin(); i != contagem.cend(); ++i)
        if (i.value() > contagem.value(fundo))
            fundo = i.key();
    // 1 is the lowest possible ratio, that of a colour against itself.
    double maior = 1;
    for (auto i = contagem.cbegin(); i != contagem.cend(); ++i) {
        const double a = luminancia(fundo), b = luminancia(i.key());
        // The lighter luminance goes on top, so the order of the two colours does not matter.
        // Black against white gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio possible.
        maior = std::max(maior, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return maior;
}

} // namespace

// Each private slot is a test that Qt Test calls by itself, and a slot with a twin ending in _data
// runs once for every row that the twin adds. The base class supplies cenario, which holds the
// scratch folder (dir) and the scripted message boxes (roteiro).
class TesteEscolhedor : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void cadaModoAbreComSeuRotuloBotoesEFoco_data();
    void cadaModoAbreComSeuRotuloBotoesEFoco();
    void aparenciaEAcessibilidade();
    void ordemDeTabulacao_data();
    void ordemDeTabulacao();
    void semTabelaSelecionada_data();
    void semTabelaSelecionada();
    void mudarDePastaSelecionaOPrimeiro();

    void padraoGravaERecarrega_data();
    void padraoGravaERecarrega();
    void padraoDeTabelaQueSumiu();
    void padraoRecusaTabelaQueImpedeAPartida_data();
    void padraoRecusaTabelaQueImpedeAPartida();
    void nomesEstranhos_data();
    void nomesEstranhos();
    void apagaTabelas();
    void apagaAPadraoEVolta();
    void teclasEDuploCliqueNaLista_data();
    void teclasEDuploCliqueNaLista();
    void caixaDeFechar_data();
    void caixaDeFechar();
    void escondidoVoltaComoFoiDeixado();
    void escondidoPeloModoApagar();
    void escondidoMostraAPastaComoEstaAgora();
    void escondidoSemOArquivoSelecionado();
    void semMarcaNadaSelecionado_data();
    void semMarcaNadaSelecionado();

    void nomeDaTabelaNova_data();
    void nomeDaTabelaNova();
    void escapeNoNomeVolta();
    void nomeDigitadoSomeAoMudarDePasta();

    void editorComoChamador_data();
    void editorComoChamador();

    void unidadeQueSumiu();
    void escolherUnidade();
    void gravacaoRecusada();
    void apagarRecusado();
    void tabelaJaRemovida();
    void pastaQueNaoPodeSerListada();
    void nomeDesabilitadoLegivel();
    void nomeDigitadoNaListaDePastasAcha();

private:
    JanelaPrincipal &abrePrincipal();
};

// Hands back the main window after waiting for it to become active. The result of the wait is
// dropped, so a timeout shows up in the caller's own checks instead. Call it after gravaPadrao()
// when the test needs a loaded table: a padrao.tab written later is not seen until something makes
// the window reload.
JanelaPrincipal &TesteEscolhedor::abrePrincipal()
{
    JanelaPrincipal &m = principal();
    (void)QTest::qWaitForWindowActive(&m);
    return m;
}

// One row per menu entry that opens the chooser. Of the three modes, the one for defining the
// default table is the one that hides the main window; the other two leave it visible but
// disabled.
void TesteEscolhedor::cadaModoAbreComSeuRotuloBotoesEFoco_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<QString>("prompt"); // o rótulo visível
    QTest::addColumn<QList<bool>>("habilitados"); // Command1..Command4
    QTest::addColumn<bool>("principalVisivel");
    QTest::addColumn<QString>("foco");
    QTest::newRow("Definir Tabela Padrão")
        << u"defTabela"_s << u"Label3"_s << QList<bool>{true, true, false, false} << false
        << u"Drive1"_s;
    QTest::newRow("Apagar tabelas")
        << u"apagar"_s << u"Label4"_s << QList<bool>{false, true, false, true} << true
        << u"Command4"_s;
    QTest::newRow("Criar tabela") << u"criar"_s << u"Label6"_s
                                  << QList<bool>{false, true, true, false} << true << u"Text1"_s;
}

// A primeira abertura em cada modo: o diretório atual, nenhuma tabela
// selecionada e a principal escondida ou desabilitada.
void TesteEscolhedor::cadaModoAbreComSeuRotuloBotoesEFoco()
{
    QFETCH(QString, abridor);
    QFETCH(QString, prompt);
    QFETCH(QList<bool>, habilitados);
    QFETCH(bool, principalVisivel);
    QFETCH(QString, foco);
    // The tables are created in reverse name order so that the sorted listing below proves
    // something. Their years differ, 1990 for the default and 1991 for the other, so the reload at
    // the end can be told from the first load.
    cenario->dir.gravaPadrao(u"b.tbl"_s, tabelaDoAno(1990));
    cenario->dir.grava(u"a.tbl"_s, tabelaDoAno(1991));
    cenario->dir.criaPasta(u"sub"_s);

    JanelaPrincipal &m = abrePrincipal();
    // The chooser does not exist until a menu entry asks for it, so what follows really is a first
    // opening.
    QVERIFY(!carregada<Escolhedor>());
    Escolhedor &e = abreEscolhedor(m, abridor);
    QVERIFY(e.isVisible());
    QCOMPARE(QApplication::activeWindow(), &e);
    QCOMPARE(e.windowTitle(), u"Valorim"_s);
    QCOMPARE(controles(e).Label5->text(), QString());
    QVERIFY(controles(e).Label5->isHidden());
    // Both sides are true for the labels that are not the prompt and false for the one that is.
    // With Label4 as prompt, Label3 must be hidden (true equals true) and Label4 must not be
    // (false equals false).
    for (QLabel *rotulo : {controles(e).Label3, controles(e).Label4, controles(e).Label6})
        QCOMPARE(rotulo->isHidden(), rotulo->objectName() != prompt);
    // The order of this list has to match the order of the flags in the habilitados column, since
    // the loop pairs them by index.
    const QList<QPushButton *> botoes = {controles(e).Command1, controles(e).Command2,
                                         controles(e).Command3, controles(e).Command4};
    for (int i = 0; i < botoes.size(); ++i)
        QCOMPARE(botoes[i]->isEnabled(), habilitados[i]);
    // Name box and file list swap roles: when creating, the user types a name and the list is
    // disabled; in the other two modes the user picks from the list and the box is disabled.
    const bool criar = abridor == u"criar";
    QCOMPARE(controles(e).Text1->isEnabled(), criar);
    QCOMPARE(controles(e).File1->isEnabled(), !criar);
    QVERIFY(controles(e).Drive1->isEnabled() && controles(e).Dir1->isEnabled());
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);

    QCOMPARE(m.isVisible(), principalVisivel);
    // Holds in all three modes, even where the main window stays in view: the user cannot act on
    // it while the chooser is open.
    QVERIFY(!m.isEnabled());

    QCOMPARE(e.pastaMostrada(), cenario->dir.caminho());
    // The folder list holds the ancestors, then the current folder, then its subfolders. The
    // current row is the folder being shown, and with sub as the only subfolder it must be the
    // last row.
    QCOMPARE(controles(e).Dir1->caminhoDoItem(controles(e).Dir1->currentRow()),
             cenario->dir.caminho());
    QCOMPARE(controles(e).Dir1->caminhoDoItem(controles(e).Dir1->count() - 1),
             cenario->dir.caminho(u"sub"_s));
    QCOMPARE(itens(controles(e).File1), (QStringList{u"a.tbl"_s, u"b.tbl"_s}));
    // On a first opening the tables are listed but none is selected, unlike after a change of
    // folder, where the first one gets selected.
    QCOMPARE(controles(e).File1->arquivoSelecionado(), QString());
    QCOMPARE(controles(e).Text1->text(), QString());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // Aberto pela principal, é a ela que o escolhedor volta: "Voltar" a
    // mostra habilitada e relê o "padrao.tab".
    cenario->dir.grava(u"padrao.tab"_s, linhaPadrao(cenario->dir.caminho(u"a.tbl"_s)));
    // "Voltar" discards the chooser, so e must not be used after this click. The main window
    // loaded b.tbl at the start, and the 1991 expected below can come only from rereading the
    // padrao.tab that now names a.tbl.
    QTest::mouseClick(controles(e).Command2, Qt::LeftButton);
    QVERIFY(!carregada<Escolhedor>());
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(m.isVisible() && m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), cenario->dir.caminho(u"a.tbl"_s));
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1991"_s});
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Pins down position, sizes, captions and the names given to assistive tools. The literals are the
// expected layout itself, so a deliberate change of layout has to be made here too.
void TesteEscolhedor::aparenciaEAcessibilidade()
{
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QCOMPARE(e.geometry(), QRect(169, 134, 450, 340));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which goes with
    // the absent maximize button checked next.
    QCOMPARE(e.minimumSize(), e.maximumSize());
    QVERIFY(!(e.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(controles(e).Command1->geometry(), QRect(352, 264, 73, 25));
    QCOMPARE(controles(e).File1->geometry(), QRect(40, 96, 177, 74));
    QCOMPARE(controles(e).Text1->geometry(), QRect(88, 264, 225, 21));
    QCOMPARE(controles(e).Label2->geometry(), QRect(40, 264, 49, 57));
    QCOMPARE(controles(e).Dir1->geometry(), QRect(224, 96, 193, 107));
    QCOMPARE(controles(e).Drive1->geometry(), QRect(224, 64, 177, 21));
    QCOMPARE(controles(e).Label5->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(controles(e).Command1->text(), u"Padrão"_s);
    QCOMPARE(controles(e).Command2->text(), u"Voltar"_s);
    QCOMPARE(controles(e).Command3->text(), u"Nova Pasta"_s);
    QCOMPARE(controles(e).Command4->text(), u"Apaga"_s);
    QCOMPARE(controles(e).Label1->text(), u"Unidade de Disco:"_s);
    QCOMPARE(controles(e).Label2->text(), u"Nome do Arquivo:"_s);
    QCOMPARE(controles(e).Label3->text(), u"Defina a Tabela Padrão:"_s);
    QCOMPARE(controles(e).Label4->text(), u"Aponte o arquivo a ser excluído:"_s);
    QCOMPARE(controles(e).Label6->text(), u"Digite o nome da tabela a ser criada:"_s);

    QCOMPARE(controles(e).Drive1->accessibleName(), u"Unidade de Disco"_s);
    QCOMPARE(controles(e).Dir1->accessibleName(), u"Pastas"_s);
    QCOMPARE(controles(e).File1->accessibleName(), u"Tabelas"_s);
    QCOMPARE(controles(e).Text1->accessibleName(), u"Nome do Arquivo"_s);
    // A buddy ties the caption to its control, so a mnemonic on the label moves the focus there.
    // Label1 serves the drive list and Label2 the name box.
    QCOMPARE(controles(e).Label1->buddy(), controles(e).Drive1);
    QCOMPARE(controles(e).Label2->buddy(), controles(e).Text1);
}

// Each row starts from the initial focus of its mode and ends on the same control, which proves
// that the cycle closes. Disabled controls are passed over: in the "definir" row neither Text1,
// Command3 nor Command4 appears, and in the "criar" row neither File1, Command1 nor Command4 does.
void TesteEscolhedor::ordemDeTabulacao_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<QStringList>("ordem"); // a partir do foco inicial, até voltar a ele
    QTest::newRow("definir") << u"defTabela"_s
                             << QStringList{u"Dir1"_s, u"File1"_s, u"Command1"_s, u"Command2"_s,
                                            u"Drive1"_s};
    QTest::newRow("apagar") << u"apagar"_s
                            << QStringList{u"Drive1"_s, u"Dir1"_s, u"File1"_s, u"Command2"_s,
                                           u"Command4"_s};
    QTest::newRow("criar") << u"criar"_s
                           << QStringList{u"Command2"_s, u"Command3"_s, u"Drive1"_s, u"Dir1"_s,
                                          u"Text1"_s};
}

void TesteEscolhedor::ordemDeTabulacao()
{
    QFETCH(QString, abridor);
    QFETCH(QStringList, ordem);
    JanelaPrincipal &m = abrePrincipal();
    abreEscolhedor(m, abridor);
    // The key goes to whichever control has the focus at that moment, not to a fixed one, so each
    // step depends on the one before and the first wrong stop ends the test.
    for (const QString &proximo : ordem) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), proximo);
    }
}

// The last row differs from the second in that the list itself is empty. Both must give the same
// message, so "Apaga" does not tell an empty folder from an unselected list.
void TesteEscolhedor::semTabelaSelecionada_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<bool>("pastaVazia");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("Padrão na primeira abertura") << u"defTabela"_s << false << caixa(0, semPadrao);
    QTest::newRow("Apaga com tabelas e nenhuma selecionada")
        << u"apagar"_s << false << caixa(48, semTabela);
    QTest::newRow("Apaga numa pasta sem tabelas") << u"apagar"_s << true << caixa(48, semTabela);
}

// Sem tabela selecionada os botões só avisam: nada é gravado nem apagado e o
// escolhedor continua como estava.
void TesteEscolhedor::semTabelaSelecionada()
{
    QFETCH(QString, abridor);
    QFETCH(bool, pastaVazia);
    QFETCH(QString, mensagem);
    const QString padrao = cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString vazia = cenario->dir.criaPasta(u"vazia"_s);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, abridor);
    // Opening a folder that has tables would select the first one, so an empty folder is the way
    // to change folder here and still have no selection.
    if (pastaVazia) {
        QVERIFY(abrePasta(e, vazia));
        QCOMPARE(controles(e).File1->count(), 0);
    }
    // The button under test is the one enabled in each mode: "Padrão" when defining the default,
    // "Apaga" when deleting.
    QPushButton *botao = abridor == u"defTabela" ? controles(e).Command1 : controles(e).Command4;
    QTest::mouseClick(botao, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{mensagem});
    QVERIFY(e.isVisible());
    QVERIFY(!m.isEnabled());
    // The single message expected above already shows that no deletion question was asked; these
    // two checks show that the disk was not touched either.
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(padrao));
    QVERIFY(QFile::exists(padrao));
}

// Abrir uma pasta com tabelas seleciona a primeira e põe o nome dela na
// caixa; uma pasta sem tabelas deixa a caixa vazia.
void TesteEscolhedor::mudarDePastaSelecionaOPrimeiro()
{
    // The names mix upper and lower case on purpose. By byte value Z.TBL would come before m.tbl,
    // so the expected order proves that sorting ignores case, and the listing itself proves that
    // the extension is matched in either case.
    const QString tabelas = cenario->dir.criaPasta(u"tabelas"_s);
    cenario->dir.grava(u"tabelas/Z.TBL"_s, tabelaDoAno(1990));
    cenario->dir.grava(u"tabelas/m.tbl"_s, tabelaDoAno(1990));
    cenario->dir.criaPasta(u"tabelas/vazia"_s);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(abrePasta(e, tabelas));
    QCOMPARE(itens(controles(e).File1), (QStringList{u"m.tbl"_s, u"Z.TBL"_s}));
    QCOMPARE(controles(e).File1->arquivoSelecionado(), u"m.tbl"_s);
    QCOMPARE(controles(e).Text1->text(), u"m.tbl"_s);

    QVERIFY(clicaArquivo(e, u"Z.TBL"_s));
    QCOMPARE(controles(e).Text1->text(), u"Z.TBL"_s);

    // m.tbl and Z.TBL are not in this subfolder, so a name left in the box would point to a file
    // that the list no longer shows.
    QVERIFY(abrePasta(e, tabelas + u"/vazia"_s));
    QCOMPARE(controles(e).File1->count(), 0);
    QCOMPARE(controles(e).Text1->text(), QString());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// The second folder name contains markup that a label left to detect rich text could render,
// hiding part of the path from the user.
void TesteEscolhedor::padraoGravaERecarrega_data()
{
    QTest::addColumn<QString>("pasta");
    QTest::newRow("pasta comum") << u"tabelas"_s;
    QTest::newRow("pasta que parece HTML") << u"<b>x"_s;
}

// "Padrão" grava a pasta, a barra e o nome, e a principal volta com a tabela
// nova; o caminho aparece como está, sem virar negrito.
void TesteEscolhedor::padraoGravaERecarrega()
{
    QFETCH(QString, pasta);
    // Three tables and three years: 1990 is the old default, 1991 is the table selected on
    // entering the folder and 1992 is the one clicked. Ending with 1992 proves that the click
    // decided the result and not the automatic selection.
    cenario->dir.gravaPadrao(u"antiga.tbl"_s, tabelaDoAno(1990));
    const QString destino = cenario->dir.criaPasta(pasta);
    cenario->dir.grava(pasta + u"/primeira.tbl"_s, tabelaDoAno(1991));
    const QString escolhida = cenario->dir.grava(pasta + u"/segunda.tbl"_s, tabelaDoAno(1992));

    JanelaPrincipal &m = abrePrincipal();
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1990"_s});
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(abrePasta(e, destino));
    QVERIFY(clicaArquivo(e, u"segunda.tbl"_s));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);

    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(escolhida));
    // "Padrão" hides the chooser but keeps it loaded, while "Voltar" and the close box unload it.
    // Later openings depend on this difference.
    QVERIFY(carregada<Escolhedor>());
    QVERIFY(!e.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(m.isEnabled());
    QCOMPARE(m.caminhoTabela(), escolhida);
    QCOMPARE(controles(m).Label9->text(), escolhida);
    // The format is checked as well as the text, since text() returns the raw string even when the
    // label would draw it as markup.
    QCOMPARE(controles(m).Label9->textFormat(), Qt::PlainText);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1992"_s});
    // The table loaded, so month, year and value must all be usable.
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && controles(m).Text1->isEnabled());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// A tabela escolhida sumiu depois de listada: "Padrão" grava o caminho, a
// principal avisa que ela não existe, e mês, ano e valor ficam habilitados
// mesmo assim, como "Padrão" sempre os deixa.
void TesteEscolhedor::padraoDeTabelaQueSumiu()
{
    // a.tbl stays as a valid default until the button is pressed, so the warning expected below
    // can concern only b.tbl.
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString sumiu = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    // The file goes away after the click and before the button, while the chooser still lists and
    // selects it.
    QVERIFY(QFile::remove(sumiu));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(sumiu));
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Arquivo definido como padrão não existe!"_s});
    QVERIFY(!e.isVisible() && m.isVisible() && m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && controles(m).Text1->isEnabled());
    // The warning about the table must not end the program, which is recorded here as a count of
    // shutdowns.
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// Each row is one reason for refusal, and motivo is the part of the message that changes. The test
// adds the common beginning and the final full stop.
void TesteEscolhedor::padraoRecusaTabelaQueImpedeAPartida_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("semLeitura"); // o arquivo sem permissão de leitura
    QTest::addColumn<QString>("motivo");

    const QByteArray tabela = tabelaDoAno(1991);
    // QByteArray("") is empty but not null, while QByteArray() in the oversized row is null. The
    // test tells the two apart with isNull(), so writing one for the other would turn this case
    // into the oversized one.
    QTest::newRow("0 bytes") << u"vazia.tbl"_s << QByteArray("") << false
                             << u"o arquivo está vazio"_s;
    QTest::newRow("sem barra") << u"texto.tbl"_s << "janeiro 100\r\nfevereiro 101\r\n"_ba << false
                               << u"o arquivo não tem linhas de tabela (mês/ano/índice)"_s;
    QTest::newRow("ilegível") << u"fechada.tbl"_s << tabela << true << u"permissão negada"_s;
    // The null content asks the test to stretch the file to 256 * 1024 * 1024 + 1 = 268435457
    // bytes, a single byte over the limit named in the message.
    QTest::newRow("maior que o limite") << u"enorme.tbl"_s << QByteArray() << false
                                        << u"o arquivo passa de 256 MiB, o limite de uma tabela"_s;
    const QString quebra = u"o caminho tem quebra de linha ou caractere nulo, que padrao.tab "
                           u"não guarda"_s;
    // The content of this table and of the next is valid, so the name alone causes the refusal.
    // padrao.tab holds the path on a line, and a break inside the name would cut it short.
    QTest::newRow("CR no nome") << u"a\rb.tbl"_s << tabela << false << quebra;
    QTest::newRow("LF no nome") << u"a\nb.tbl"_s << tabela << false << quebra;
}

// Uma tabela que a principal não consegue carregar terminaria o programa a
// cada partida: "Padrão" diz por quê, padrao.tab fica byte a byte como estava
// e o escolhedor continua aberto, com a tabela selecionada.
void TesteEscolhedor::padraoRecusaTabelaQueImpedeAPartida()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, semLeitura);
    QFETCH(QString, motivo);
    cenario->dir.gravaPadrao(u"antiga.tbl"_s, tabelaDoAno(1990));
    // Taken before the attempt, so the last check can compare bytes without assuming how the file
    // was written.
    const QByteArray antes = cenario->dir.le(u"padrao.tab"_s);
    const QString tabela = cenario->dir.grava(arquivo, conteudo);
    // Um arquivo esparso: passa do limite sem ocupar o disco.
    if (conteudo.isNull())
        QVERIFY(QFile::resize(tabela, qint64(256) * 1024 * 1024 + 1));
    // Leaves the owner with write permission alone, so the file is still listed and can be
    // selected but cannot be read.
    if (semLeitura)
        QVERIFY(QFile::setPermissions(tabela, QFile::WriteOwner));
    // The folder is opened up because the click below runs as an ordinary user. An administrator
    // account bypasses permission bits, and the unreadable row would then load without complaint.
    teste::liberaParaTodos(cenario->dir.caminho());
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, arquivo));

    const QString esperado = u"Não foi possível definir a tabela padrão: "_s + motivo + u"."_s;
    // The checks inside the block report by number, and the number is verified outside: 1 means a
    // wrong message, 2 a wrong window or selection, 3 a shutdown and 0 success.
    const int resultado = teste::comoUsuarioComum([&] {
        QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
        if (cenario->roteiro.textosComEstilo() != QStringList{caixa(48, esperado)})
            return 1;
        if (!e.isVisible() || m.isVisible() || controles(e).File1->arquivoSelecionado() != arquivo)
            return 2;
        return cenario->roteiro.encerramentos == 0 ? 0 : 3;
    });
    QCOMPARE(resultado, 0);
    // The click must leave the old default in place, so the next start still finds antiga.tbl.
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), antes);
}

// Each row stresses something different: a leading blank, double blanks, accents and an upper-case
// extension; tags and an entity that could be rendered; quotes and signs that a shell would
// interpret.
void TesteEscolhedor::nomesEstranhos_data()
{
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("acentos e brancos") << u"índices de preço"_s << u" tábua  nº 1 .TBL"_s;
    QTest::newRow("marcas de HTML") << u"<i>"_s << u"<b>x<br>&amp;.tbl"_s;
    QTest::newRow("aspas e cerquilha") << u"'a' \"b\" #c"_s << u"$HOME;x.tbl"_s;
}

// Pastas e tabelas de nomes estranhos: "Padrão" grava o caminho byte a byte e
// a principal abre a tabela por ele; "Apaga" apaga aquele arquivo e nenhum
// outro.
void TesteEscolhedor::nomesEstranhos()
{
    QFETCH(QString, pasta);
    QFETCH(QString, arquivo);
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString destino = cenario->dir.criaPasta(pasta);
    const QString escolhida = cenario->dir.grava(pasta + u'/' + arquivo, tabelaDoAno(1993));
    // The year 1994 and a name that sorts after the three test names make this the neighbour that
    // must survive the deletion.
    cenario->dir.grava(pasta + u"/zz.tbl"_s, tabelaDoAno(1994));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(abrePasta(e, destino));
    // No click was made: the strange name comes first in the folder, so opening the folder has
    // already selected it.
    QCOMPARE(controles(e).Text1->text(), arquivo);
    QTest::keyClick(controles(e).File1, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(escolhida));
    QCOMPARE(controles(m).Label9->text(), escolhida);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1993"_s});

    // The chooser was hidden by Enter, not unloaded, so it comes back on the same folder with the
    // same file selected. Opened through this entry it has "Apaga" enabled, which the click below
    // needs.
    Escolhedor &deNovo = abreEscolhedor(m, u"apagar"_s);
    QCOMPARE(controles(deNovo).File1->arquivoSelecionado(), arquivo);
    // The answer has to be in place before the click, because the question is asked while the
    // click is being handled.
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(deNovo).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(292, pergunta)});
    // Comparing the whole content of the folder, rather than the absence of one file, shows that
    // nothing else was deleted.
    QCOMPARE(teste::conteudoDe(destino), QStringList{u"zz.tbl"_s});
    QCOMPARE(controles(deNovo).Text1->text(), u"zz.tbl"_s);
}

// Sim apaga e seleciona a próxima; Não deixa tudo; depois da última a caixa
// de nome fica vazia. O escolhedor segue aberto no modo de apagar.
void TesteEscolhedor::apagaTabelas()
{
    // The tables live in a subfolder so that entering it selects the first one, a.tbl, without a
    // click.
    const QString pasta = cenario->dir.criaPasta(u"t"_s);
    for (const QString &nome : {u"a.tbl"_s, u"b.tbl"_s, u"c.tbl"_s})
        cenario->dir.grava(u"t/"_s + nome, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"apagar"_s);
    QVERIFY(abrePasta(e, pasta));
    QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);

    // After a "no", the file, the list and the selection must all be as before the click.
    cenario->roteiro.respostas = {resposta::nao};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(292, pergunta)});
    QVERIFY(QFile::exists(pasta + u"/a.tbl"_s));
    QCOMPARE(itens(controles(e).File1).size(), 3);
    QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);

    // Deleting the middle table shows where the selection goes: from a, b and c with b removed, it
    // lands on a.tbl, the first of the list, and not on c.tbl, which followed it.
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    // Clears the question recorded by the earlier refusal; otherwise the comparison below would
    // find two entries.
    cenario->roteiro.limpa();
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(292, pergunta)});
    QCOMPARE(teste::conteudoDe(pasta), (QStringList{u"a.tbl"_s, u"c.tbl"_s}));
    QCOMPARE(itens(controles(e).File1), (QStringList{u"a.tbl"_s, u"c.tbl"_s}));
    QCOMPARE(controles(e).File1->arquivoSelecionado(), u"a.tbl"_s);
    QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);

    // One answer for each of the two clicks that follow. The first deletes a.tbl and selects
    // c.tbl, the second deletes c.tbl and empties the list.
    cenario->roteiro.respostas = {resposta::sim, resposta::sim};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QCOMPARE(controles(e).Text1->text(), u"c.tbl"_s);
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QCOMPARE(teste::conteudoDe(pasta), QStringList());
    QCOMPARE(controles(e).File1->count(), 0);
    QCOMPARE(controles(e).Text1->text(), QString());

    // With the list empty, the button must warn without asking. No answer is prepared, since no
    // question is expected.
    cenario->roteiro.limpa();
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(48, semTabela)});
    QVERIFY(e.isVisible() && controles(e).Label4->isVisible());
    QVERIFY(!m.isEnabled());
}

// Apagar a tabela padrão é permitido; "Voltar" recarrega a principal, que
// avisa que ela não existe.
void TesteEscolhedor::apagaAPadraoEVolta()
{
    const QString padrao = cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"apagar"_s);
    QVERIFY(clicaArquivo(e, u"a.tbl"_s));
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QVERIFY(!QFile::exists(padrao));
    // Deleting the table does not touch padrao.tab: it goes on naming a file that is gone, and the
    // warning after "Voltar" comes from that.
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(padrao));

    cenario->roteiro.limpa();
    // This discards the chooser, so e is not used again below.
    QTest::mouseClick(controles(e).Command2, Qt::LeftButton);
    QVERIFY(!carregada<Escolhedor>());
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Arquivo definido como padrão não existe!"_s});
    QVERIFY(m.isVisible() && m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    // "Voltar" habilita mês e ano mesmo sem tabela; o valor fica como a carga
    // o deixou.
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled());
    QVERIFY(!controles(m).Text1->isEnabled());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// Taken together, the rows show that Delete and Enter ignore the mode, while the double click has
// the effect of Enter when defining the default and of Delete when deleting.
void TesteEscolhedor::teclasEDuploCliqueNaLista_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<QString>("acao"); // "Delete", "Enter" ou "duplo clique"
    QTest::addColumn<bool>("apaga");
    QTest::newRow("Delete no modo definir") << u"defTabela"_s << u"Delete"_s << true;
    QTest::newRow("Delete no modo apagar") << u"apagar"_s << u"Delete"_s << true;
    QTest::newRow("Enter no modo definir") << u"defTabela"_s << u"Enter"_s << false;
    QTest::newRow("Enter no modo apagar") << u"apagar"_s << u"Enter"_s << false;
    QTest::newRow("duplo clique no modo definir") << u"defTabela"_s << u"duplo clique"_s << false;
    QTest::newRow("duplo clique no modo apagar") << u"apagar"_s << u"duplo clique"_s << true;
}

// Na lista de arquivos Delete apaga e Enter torna padrão em qualquer modo,
// mesmo com o botão desabilitado; o duplo clique segue o rótulo do modo.
void TesteEscolhedor::teclasEDuploCliqueNaLista()
{
    QFETCH(QString, abridor);
    QFETCH(QString, acao);
    QFETCH(bool, apaga);
    const QString antiga = cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString outra = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, abridor);
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    // The answer is prepared for all rows. Where nothing should be deleted it goes unused, and the
    // empty message list checked below proves that no question was asked.
    cenario->roteiro.respostas = {resposta::sim};
    if (acao == u"Delete")
        QTest::keyClick(controles(e).File1, Qt::Key_Delete);
    else if (acao == u"Enter")
        QTest::keyClick(controles(e).File1, Qt::Key_Return);
    else
        duploClique(controles(e).File1, linhaDoArquivo(e, u"b.tbl"_s));

    // After a deletion the chooser stays open with the main window disabled, and padrao.tab still
    // names a.tbl, so deleting b.tbl did not change the default.
    if (apaga) {
        QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(292, pergunta)});
        QVERIFY(!QFile::exists(outra));
        QCOMPARE(itens(controles(e).File1), QStringList{u"a.tbl"_s});
        QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);
        QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(antiga));
        QVERIFY(e.isVisible());
        QVERIFY(!m.isEnabled());
    } else {
        // Turning a table into the default is silent, hides the chooser without unloading it and
        // makes the main window load 1991 in place of 1990.
        QVERIFY(cenario->roteiro.mensagens.isEmpty());
        QVERIFY(QFile::exists(outra));
        QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(outra));
        QVERIFY(carregada<Escolhedor>() && !e.isVisible());
        QVERIFY(m.isVisible() && m.isEnabled());
        QCOMPARE(itens(controles(m).Combo2), QStringList{u"1991"_s});
    }
}

// The close box must behave alike in the three modes, although the main window is hidden in one of
// them and just disabled in the others.
void TesteEscolhedor::caixaDeFechar_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::newRow("definir") << u"defTabela"_s;
    QTest::newRow("apagar") << u"apagar"_s;
    QTest::newRow("criar") << u"criar"_s;
}

// A caixa de fechar traz a principal de volta mostrada, habilitada e como
// estava: ela não relê o "padrao.tab".
void TesteEscolhedor::caixaDeFechar()
{
    QFETCH(QString, abridor);
    const QString antiga = cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString outra = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, abridor);
    // padrao.tab is changed behind the main window's back. If closing made it reload, it would
    // show b.tbl and 1991; the checks below expect a.tbl and 1990. With "Voltar" the same change
    // would be picked up.
    cenario->dir.grava(u"padrao.tab"_s, linhaPadrao(outra));
    // Closing unloads the chooser, so e must not be used from here on.
    e.close();
    QVERIFY(!carregada<Escolhedor>());
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), antiga);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1990"_s});
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // A próxima abertura cria um escolhedor novo, no modo definir.
    Escolhedor &nova = abreEscolhedor(m, u"defTabela"_s);
    // The fresh chooser carries nothing over from the mode in which the closed one was opened,
    // which the "apagar" and "criar" rows put to the test.
    QVERIFY(controles(nova).Label3->isVisible());
    QVERIFY(controles(nova).Label4->isHidden() && controles(nova).Label6->isHidden());
    QVERIFY(controles(nova).Command1->isEnabled());
    QVERIFY(!controles(nova).Text1->isEnabled());
}

// Escondido por "Padrão", o escolhedor volta na próxima abertura com a
// pasta, a seleção e a caixa de nome como ficaram.
void TesteEscolhedor::escondidoVoltaComoFoiDeixado()
{
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString pasta = cenario->dir.criaPasta(u"t"_s);
    cenario->dir.grava(u"t/x.tbl"_s, tabelaDoAno(1991));
    const QString y = cenario->dir.grava(u"t/y.tbl"_s, tabelaDoAno(1992));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(abrePasta(e, pasta));
    QVERIFY(clicaArquivo(e, u"y.tbl"_s));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
    QVERIFY(!e.isVisible());

    Escolhedor &deNovo = abreEscolhedor(m, u"defTabela"_s);
    // The addresses are compared: it is the same object shown again, which is why its folder and
    // selection can survive.
    QCOMPARE(&deNovo, &e);
    QVERIFY(deNovo.isVisible());
    QVERIFY(!m.isVisible());
    QCOMPARE(deNovo.pastaMostrada(), pasta);
    // x.tbl is the first of the folder and y.tbl was the one clicked, so a chooser that entered
    // the folder anew would show x.tbl here.
    QCOMPARE(controles(deNovo).File1->arquivoSelecionado(), u"y.tbl"_s);
    QCOMPARE(controles(deNovo).Text1->text(), u"y.tbl"_s);
    QVERIFY(controles(deNovo).Label3->isVisible());
    QVERIFY(controles(deNovo).Command1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), controles(deNovo).Command1); // o foco de quando saiu
    QVERIFY(!controles(deNovo).Command3->isEnabled() && !controles(deNovo).Command4->isEnabled());

    // Enter torna padrão a mesma tabela de novo.
    QTest::keyClick(controles(deNovo).File1, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(y));
    QVERIFY(m.isVisible() && m.isEnabled());
}

// Deixado pelo Enter na lista no modo apagar, o escolhedor volta pelo
// "Definir Tabela Padrão" ainda com o rótulo de apagar e "Padrão"
// desabilitado: o duplo clique pergunta se apaga e o Enter torna padrão.
void TesteEscolhedor::escondidoPeloModoApagar()
{
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString b = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"apagar"_s);
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    // In this mode the "Padrão" button is disabled, so Enter on the list is what makes b.tbl the
    // default and hides the chooser.
    QTest::keyClick(controles(e).File1, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(b));
    QVERIFY(!e.isVisible());

    Escolhedor &deNovo = abreEscolhedor(m, u"defTabela"_s);
    QCOMPARE(&deNovo, &e);
    QVERIFY(controles(deNovo).Label4->isVisible());
    QVERIFY(controles(deNovo).Label3->isHidden());
    // Both action buttons are disabled at this point: "Padrão" since the mode is still the
    // deleting one, and "Apaga" by the reopening. The list stays usable, and the rest of the test
    // acts through it.
    QVERIFY(!controles(deNovo).Command1->isEnabled());
    QVERIFY(!controles(deNovo).Command4->isEnabled());
    QCOMPARE(controles(deNovo).Text1->text(), u"b.tbl"_s);
    QCOMPARE(QApplication::focusWidget(), controles(deNovo).File1);

    // Answering "no" keeps a.tbl on disk. The double click has selected it, so the Enter further
    // down makes a.tbl the default rather than b.tbl.
    cenario->roteiro.respostas = {resposta::nao};
    duploClique(controles(deNovo).File1, linhaDoArquivo(deNovo, u"a.tbl"_s));
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(292, pergunta)});
    QVERIFY(deNovo.isVisible());

    QTest::keyClick(controles(deNovo).File1, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(cenario->dir.caminho(u"a.tbl"_s)));
    QVERIFY(!deNovo.isVisible());
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1990"_s});
}

// Escondido por "Padrão", o escolhedor volta com a pasta, o modo e a
// seleção, mas lista as tabelas que há agora: a copiada para a pasta aparece,
// a apagada some.
void TesteEscolhedor::escondidoMostraAPastaComoEstaAgora()
{
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString pasta = cenario->dir.criaPasta(u"t"_s);
    const QString x = cenario->dir.grava(u"t/x.tbl"_s, tabelaDoAno(1991));
    cenario->dir.grava(u"t/y.tbl"_s, tabelaDoAno(1992));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(abrePasta(e, pasta));
    QVERIFY(clicaArquivo(e, u"y.tbl"_s));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
    QVERIFY(!e.isVisible());

    // Three changes while the chooser is hidden: a listed table is removed, another is added and a
    // subfolder appears. The file list has to go from x, y to copiada, y, and the folder list has
    // to gain nova as its last row.
    QVERIFY(QFile::remove(x));
    cenario->dir.grava(u"t/copiada.tbl"_s, tabelaDoAno(1993));
    cenario->dir.criaPasta(u"t/nova"_s);
    cenario->roteiro.limpa();
    Escolhedor &deNovo = abreEscolhedor(m, u"defTabela"_s);
    QCOMPARE(&deNovo, &e);
    QCOMPARE(deNovo.pastaMostrada(), pasta);
    QVERIFY(controles(deNovo).Label3->isVisible());
    QCOMPARE(itens(controles(deNovo).File1), (QStringList{u"copiada.tbl"_s, u"y.tbl"_s}));
    QCOMPARE(controles(deNovo).Dir1->caminhoDoItem(controles(deNovo).Dir1->count() - 1),
             pasta + u"/nova"_s);
    QCOMPARE(controles(deNovo).File1->arquivoSelecionado(), u"y.tbl"_s);
    // In a Qt list the current item and the selected item are separate things. This check makes
    // sure that y.tbl also carries the visible mark and is not merely current.
    QVERIFY(controles(deNovo).File1->currentItem()->isSelected());
    QCOMPARE(controles(deNovo).Text1->text(), u"y.tbl"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // A copiada se escolhe como qualquer outra.
    QVERIFY(clicaArquivo(deNovo, u"copiada.tbl"_s));
    QTest::keyClick(controles(deNovo).File1, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(pasta + u"/copiada.tbl"_s));
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1993"_s});
}

// O arquivo que estava selecionado foi apagado por fora: na volta nenhum
// fica selecionado, a caixa de nome fica vazia, e "Padrão" e "Apaga" dizem
// que não há tabela escolhida em vez de agir sobre outra.
void TesteEscolhedor::escondidoSemOArquivoSelecionado()
{
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString b = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
    // Taken after "Padrão" has written b.tbl, so the later comparison tells whether the second
    // click wrote anything.
    const QByteArray antes = cenario->dir.le(u"padrao.tab"_s);
    QVERIFY(QFile::remove(b));
    cenario->roteiro.limpa();

    Escolhedor &deNovo = abreEscolhedor(m, u"defTabela"_s);
    // a.tbl is still there to be picked, which makes the next checks meaningful: the chooser must
    // not fall back on it by itself.
    QCOMPARE(itens(controles(deNovo).File1), QStringList{u"a.tbl"_s});
    QCOMPARE(controles(deNovo).File1->arquivoSelecionado(), QString());
    QVERIFY(controles(deNovo).File1->selectedItems().isEmpty());
    QCOMPARE(controles(deNovo).Text1->text(), QString());
    // If another table had been chosen silently, this click would write a.tbl to padrao.tab. The
    // warning and the unchanged bytes rule that out.
    QTest::mouseClick(controles(deNovo).Command1, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{caixa(0, semPadrao)});
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), antes);
    QVERIFY(deNovo.isVisible());
}

// The rows cross the two ways of clearing the mark with the button and the keys, since each path
// has to notice the empty selection for itself.
void TesteEscolhedor::semMarcaNadaSelecionado_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<bool>("ctrlClique"); // senão, um clique abaixo da última linha
    QTest::addColumn<QString>("acao"); // "botão", "Enter" ou "Delete"
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("Ctrl+clique, Padrão")
        << u"defTabela"_s << true << u"botão"_s << caixa(0, semPadrao);
    QTest::newRow("abaixo da última linha, Padrão")
        << u"defTabela"_s << false << u"botão"_s << caixa(0, semPadrao);
    QTest::newRow("Ctrl+clique, Enter na lista")
        << u"defTabela"_s << true << u"Enter"_s << caixa(0, semPadrao);
    QTest::newRow("Ctrl+clique, Apaga")
        << u"apagar"_s << true << u"botão"_s << caixa(48, semTabela);
    QTest::newRow("abaixo da última linha, Apaga")
        << u"apagar"_s << false << u"botão"_s << caixa(48, semTabela);
    QTest::newRow("abaixo da última linha, Delete na lista")
        << u"apagar"_s << false << u"Delete"_s << caixa(48, semTabela);
}

// A marca tirada da lista de arquivos (Ctrl+clique no selecionado, ou um
// clique abaixo da última linha) deixa a lista sem arquivo selecionado, como
// ela aparece: "Padrão" e "Apaga" avisam que não há tabela escolhida, nada é
// gravado nem apagado, e um clique no mesmo arquivo o escolhe de novo.
void TesteEscolhedor::semMarcaNadaSelecionado()
{
    QFETCH(QString, abridor);
    QFETCH(bool, ctrlClique);
    QFETCH(QString, acao);
    QFETCH(QString, mensagem);
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    const QByteArray antes = cenario->dir.le(u"padrao.tab"_s);
    // The listing is taken before the main window opens and compared at the end, to show that no
    // table was deleted or created.
    const QStringList arquivos = teste::conteudoDe(cenario->dir.caminho());
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, abridor);
    ListaArquivos *lista = controles(e).File1;
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    QCOMPARE(controles(e).Text1->text(), u"b.tbl"_s);

    // The click has to fall inside the list but below its last row, so the test first makes sure
    // that there is room 8 pixels further down. More tables could fill the list and break this
    // condition.
    const QRect ultima = lista->visualItemRect(lista->item(lista->count() - 1));
    QVERIFY(ultima.bottom() + 8 < lista->viewport()->height());
    if (ctrlClique)
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          lista->visualItemRect(lista->item(1)).center());
    else
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          QPoint(ultima.center().x(), ultima.bottom() + 8));
    // The mark, the value the list reports and the name box must agree; a name left in the box
    // would suggest a choice that the buttons no longer see.
    QVERIFY(lista->selectedItems().isEmpty());
    QCOMPARE(lista->arquivoSelecionado(), QString());
    QCOMPARE(controles(e).Text1->text(), QString());

    if (acao == u"Enter")
        QTest::keyClick(lista, Qt::Key_Return);
    else if (acao == u"Delete")
        QTest::keyClick(lista, Qt::Key_Delete);
    else
        QTest::mouseClick(abridor == u"apagar" ? controles(e).Command4 : controles(e).Command1,
                          Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{mensagem});
    QVERIFY(e.isVisible());
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), antes);
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), arquivos);

    // Clearing the mark must not leave the list stuck: a plain click on the same row, the second
    // in name order, selects it again.
    QVERIFY(clicaArquivo(e, u"b.tbl"_s));
    QVERIFY(lista->item(1)->isSelected());
    QCOMPARE(controles(e).Text1->text(), u"b.tbl"_s);
}

// An empty mensagem means that the name is accepted, and the test derives all its expectations
// from that.
void TesteEscolhedor::nomeDaTabelaNova_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("vazio") << QString() << caixa(48, u"Digite o nome da tabela a ser criada!"_s);
    const QString proibido = caixa(48, u"Não pode haver . / \\ | : * < \" > no nome da tabela!"_s);
    QTest::newRow("barra") << u"a/b"_s << proibido;
    // Here the dot is what gets refused: the user types the name without an extension.
    QTest::newRow("extensão") << u"tabela.tbl"_s << proibido;
    QTest::newRow("interrogação") << u"tabela?"_s << proibido;
    QTest::newRow("aceito") << u"tabela 97"_s << QString();
    // A single blank is not the same as an empty name and is accepted like any other.
    QTest::newRow("só um branco") << u" "_s << QString();
}

// Enter na caixa de nome confere o nome; recusado, a mensagem e o foco de
// volta na caixa, com o nome como foi digitado. Aceito, o nome fica para o
// diálogo de criação, que abre com o foco no primeiro mês e o escolhedor
// desabilitado por baixo.
void TesteEscolhedor::nomeDaTabelaNova()
{
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"criar"_s);
    digita(controles(e).Text1, nome);
    QTest::keyClick(controles(e).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(controles(e).Text1->text(), nome);
    QVERIFY(e.isVisible());
    // The next lines tie three facts to the one condition. Accepted: the creation dialog is
    // loaded, the chooser is disabled and the focus is in the dialog. Refused: no dialog, chooser
    // enabled and focus back in the name box.
    QCOMPARE(carregada<DialogoCriacao>() != nullptr, mensagem.isEmpty());
    QCOMPARE(e.isEnabled(), !mensagem.isEmpty());
    QCOMPARE(QApplication::focusWidget(),
             mensagem.isEmpty() ? controles(aberta<DialogoCriacao>()).Text1 : controles(e).Text1);
    QVERIFY(!m.isEnabled());
    // Accepting a name creates nothing yet: the folder is still empty while the creation dialog is
    // open.
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), QStringList());
}

// Escape na caixa de nome age como "Voltar": o escolhedor some e a principal
// é recarregada.
void TesteEscolhedor::escapeNoNomeVolta()
{
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString b = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"criar"_s);
    digita(controles(e).Text1, u"nova"_s);
    // Written after the main window has loaded a.tbl, so finding b.tbl and 1991 below proves that
    // Escape causes a reload, which the close box does not.
    cenario->dir.grava(u"padrao.tab"_s, linhaPadrao(b));
    QTest::keyClick(controles(e).Text1, Qt::Key_Escape);
    QVERIFY(!carregada<Escolhedor>());
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), b);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1991"_s});
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Mudar de pasta no modo criar troca o nome digitado pelo da primeira tabela
// da pasta nova, ou o apaga.
void TesteEscolhedor::nomeDigitadoSomeAoMudarDePasta()
{
    const QString com = cenario->dir.criaPasta(u"com"_s);
    cenario->dir.grava(u"com/existente.tbl"_s, tabelaDoAno(1990));
    const QString sem = cenario->dir.criaPasta(u"sem"_s);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"criar"_s);
    digita(controles(e).Text1, u"nova"_s);
    QVERIFY(abrePasta(e, com));
    QCOMPARE(controles(e).Text1->text(), u"existente.tbl"_s);
    // The table name now shown comes from the folder, not from the user, and the list stays
    // disabled, so changing folder does not leave the creating mode.
    QVERIFY(!controles(e).File1->isEnabled());

    // Opening the folder was done in the folder list, so the focus is brought back before typing
    // again.
    controles(e).Text1->setFocus();
    digita(controles(e).Text1, u"nova"_s);
    // The folder list offers ancestors and direct subfolders, so going from com to sem takes two
    // steps, through their common parent.
    QVERIFY(abrePasta(e, cenario->dir.caminho()));
    QVERIFY(abrePasta(e, sem));
    QCOMPARE(controles(e).Text1->text(), QString());
}

void TesteEscolhedor::editorComoChamador_data()
{
    QTest::addColumn<QString>("saida");
    // O escolhedor já aberto antes pela principal e escondido pelo "Padrão".
    QTest::addColumn<bool>("depoisDaPrincipal");
    // Builds six rows, three ways out times two histories. The suffix keeps the row names
    // distinct, so a failure tells which history it belongs to.
    for (const bool depois : {false, true}) {
        const QString quando = depois ? u", depois da principal"_s : QString();
        QTest::newRow(qPrintable(u"Padrão"_s + quando)) << u"Padrão"_s << depois;
        QTest::newRow(qPrintable(u"Voltar"_s + quando)) << u"Voltar"_s << depois;
        QTest::newRow(qPrintable(u"caixa de fechar"_s + quando)) << u"fechar"_s << depois;
    }
}

// Aberto pelo "Trocar Tabela Padrão" do editor, o escolhedor volta ao
// editor, mostrado e habilitado, e a principal, que o editor escondeu,
// continua escondida e como estava, mesmo que ela o tenha aberto antes: o
// escolhedor volta a quem o abriu por último.
void TesteEscolhedor::editorComoChamador()
{
    QFETCH(QString, saida);
    QFETCH(bool, depoisDaPrincipal);
    const QString a = cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    const QString b = cenario->dir.grava(u"b.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    if (depoisDaPrincipal) {
        Escolhedor &antes = abreEscolhedor(m, u"defTabela"_s);
        // a.tbl is already the default, so this passage hides the chooser without changing what
        // padrao.tab names, and both histories go on from the same state.
        QVERIFY(clicaArquivo(antes, u"a.tbl"_s));
        QTest::mouseClick(controles(antes).Command1, Qt::LeftButton);
        QVERIFY(!antes.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(a));
    }
    teste::escolheMenu(m, controles(m).meditar, controles(m).editar);
    Editor &editor = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QVERIFY(!m.isVisible());
    // The earlier visit leaves a hidden chooser loaded, and the editor will find that one; without
    // it, the editor causes a new one to be created.
    QCOMPARE(carregada<Escolhedor>() != nullptr, depoisDaPrincipal);

    QTest::mouseClick(controles(editor).Command1, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QVERIFY(!m.isVisible());
    // Carregado agora, o escolhedor desabilita a principal, mesmo escondida.
    if (!depoisDaPrincipal)
        QVERIFY(!m.isEnabled());
    // No modo definir: "Nova Pasta" e "Apaga" desabilitados.
    QVERIFY(controles(e).Label3->isVisible());
    QVERIFY(controles(e).Command1->isEnabled());
    QVERIFY(!controles(e).Command3->isEnabled() && !controles(e).Command4->isEnabled());
    QCOMPARE(controles(e).Label5->text(), QString());
    QVERIFY(controles(e).Label5->isHidden());

    // "Padrão" leaves the chooser hidden but loaded, while the other two ways out unload it, just
    // as when the main window is the caller.
    if (saida == u"Padrão") {
        QVERIFY(clicaArquivo(e, u"b.tbl"_s));
        QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
        QCOMPARE(cenario->dir.le(u"padrao.tab"_s), linhaPadrao(b));
        QVERIFY(carregada<Escolhedor>() && !e.isVisible());
    } else {
        if (saida == u"Voltar")
            QTest::mouseClick(controles(e).Command2, Qt::LeftButton);
        else
            e.close();
        QVERIFY(!carregada<Escolhedor>());
    }
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QVERIFY(editor.isVisible() && editor.isEnabled());
    QVERIFY(!m.isVisible());
    // Even when b.tbl has become the default, the hidden main window keeps a.tbl and 1990: the
    // reload goes to the window that opened the chooser last.
    QCOMPARE(controles(m).Label9->text(), a);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1990"_s});
    // Só "Padrão" faz o editor ler de novo o caminho e os meses.
    const bool trocou = saida == u"Padrão";
    QCOMPARE(controles(editor).Text1->text(), trocou ? b : a);
    QVERIFY(controles(editor).List1->count() > 0);
    // The path in Text1 could change without the months being read again, so the year inside the
    // first line is checked as well.
    QVERIFY(controles(editor).List1->texto(0).contains(trocou ? u"/1991/"_s : u"/1990/"_s));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Uma unidade que deixou de existir depois de listada: a mensagem, e as
// listas ficam onde estavam.
void TesteEscolhedor::unidadeQueSumiu()
{
    cenario->dir.grava(u"a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, u"a.tbl"_s));
    const QString sumiu = cenario->dir.caminho(u"desmontada"_s);
    // A path that was not created stands in for a drive that has vanished. It is given both as the
    // shown text and as the item's data.
    controles(e).Drive1->addItem(sumiu, sumiu);
    teste::escolheItem(controles(e).Drive1, sumiu);
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             QStringList{caixa(48, u"Unidade inválida! Selecione outra."_s)});
    QCOMPARE(e.pastaMostrada(), cenario->dir.caminho());
    QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);
    // The drive list keeps showing the refused drive while the folder and the name stay put, so
    // the two can differ after this message.
    QCOMPARE(controles(e).Drive1->currentText(), sumiu);
}

// Escolher de novo a unidade mostrada não muda nada, nem o nome digitado;
// outra unidade mostra a raiz dela, com a primeira tabela no nome.
void TesteEscolhedor::escolherUnidade()
{
    // Uma pasta faz as vezes de raiz de uma segunda unidade.
    const QString outra = cenario->dir.criaPasta(u"outra"_s);
    cenario->dir.grava(u"outra/z.tbl"_s, tabelaDoAno(1991));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"criar"_s);
    digita(controles(e).Text1, u"nova"_s);
    // The added item makes the test independent of the drives mounted on the machine. The name
    // typed just before serves to detect a change of folder, which would replace it.
    controles(e).Drive1->addItem(outra, outra);
    const QString atual = controles(e).Drive1->currentText();

    // Choosing what is already shown must not count as a change. If it did, the folder would be
    // listed again and "nova" would be lost.
    teste::escolheItem(controles(e).Drive1, atual);
    QCOMPARE(e.pastaMostrada(), cenario->dir.caminho());
    QCOMPARE(controles(e).Text1->text(), u"nova"_s);

    teste::escolheItem(controles(e).Drive1, outra);
    QCOMPARE(e.pastaMostrada(), outra);
    QCOMPARE(controles(e).Text1->text(), u"z.tbl"_s);

    // Subindo pelos ancestrais sai-se da unidade, e a lista de unidades
    // acompanha: escolher a outra de novo volta a ela.
    QVERIFY(abrePasta(e, cenario->dir.caminho()));
    // Without this update, outra would still be the current item, and choosing it again would be
    // taken for no change.
    QCOMPARE(controles(e).Drive1->currentText(), atual);
    teste::escolheItem(controles(e).Drive1, outra);
    QCOMPARE(e.pastaMostrada(), outra);

    // This is the real root of the machine, whose content the test does not control. The checks
    // are therefore relative: more than one row in the folder list and, in the name box, the first
    // table if there is one.
    teste::escolheItem(controles(e).Drive1, u"/"_s);
    QCOMPARE(e.pastaMostrada(), u"/"_s);
    QVERIFY(controles(e).Dir1->count() > 1);
    QCOMPARE(controles(e).Text1->text(),
             controles(e).File1->count() ? controles(e).File1->item(0)->text() : QString());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Um "padrao.tab" que não pode ser gravado: a mensagem diz por quê, o
// arquivo fica byte a byte e o escolhedor segue aberto.
void TesteEscolhedor::gravacaoRecusada()
{
    // The two leading blanks make the line unusual on purpose: a program that rewrote the file,
    // even with the same path, would hardly keep them.
    const QByteArray antes = "  /antiga/tabela.tbl\r\n"_ba;
    cenario->dir.grava(u"padrao.tab"_s, antes);
    cenario->dir.grava(u"a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    // padrao.tab names a table that the scene does not create, so opening the main window may
    // already have left a message. Clearing the record keeps the count below to what the click
    // causes.
    cenario->roteiro.limpa();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, u"a.tbl"_s));
    teste::liberaParaTodos(cenario->dir.caminho());
    // These two objects must live until the end of the function. The folder is protected as well
    // as the file because a file can also be replaced by renaming another over it, which takes
    // write permission on the folder.
    const teste::PastaSomenteLeitura protecao(cenario->dir.caminho());
    const teste::ArquivoSomenteLeitura protecaoDoArquivo(cenario->dir.caminho(u"padrao.tab"_s));

    // Returns 1 for a wrong message and 2 if the chooser was hidden or the main window shown, so
    // the number tells the failure apart outside the block.
    const int resultado = teste::comoUsuarioComum([&] {
        QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
        const QString falha = u"Não foi possível gravar a tabela padrão: permissão negada."_s;
        if (cenario->roteiro.textosComEstilo() != QStringList{caixa(48, falha)})
            return 1;
        return e.isVisible() && !m.isVisible() ? 0 : 2;
    });
    QCOMPARE(resultado, 0);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), antes);
    // The full listing also shows that no temporary file was left beside the other two.
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), (QStringList{u"a.tbl"_s, u"padrao.tab"_s}));
}

// Uma tabela numa pasta sem escrita: a mensagem, e a tabela continua na
// pasta, na lista e na caixa de nome.
void TesteEscolhedor::apagarRecusado()
{
    const QString pasta = cenario->dir.criaPasta(u"protegida"_s);
    const QString tabelaProtegida = cenario->dir.grava(u"protegida/a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"apagar"_s);
    QVERIFY(abrePasta(e, pasta));
    // Removing a file depends on write permission in its folder, not on the file itself, so the
    // folder is what gets protected.
    teste::liberaParaTodos(pasta);
    const teste::PastaSomenteLeitura protecao(pasta);

    const int resultado = teste::comoUsuarioComum([&] {
        cenario->roteiro.respostas = {resposta::sim};
        QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
        // Both boxes are expected in this order: the question is asked first, and the refusal by
        // the system appears only after the "yes".
        if (cenario->roteiro.textosComEstilo()
            != QStringList{caixa(292, pergunta),
                           caixa(48, u"Não foi possível apagar a tabela: permissão negada."_s)})
            return 1;
        if (itens(controles(e).File1) != QStringList{u"a.tbl"_s}
            || controles(e).Text1->text() != u"a.tbl")
            return 2;
        return e.isVisible() ? 0 : 3;
    });
    QCOMPARE(resultado, 0);
    QVERIFY(QFile::exists(tabelaProtegida));
}

// Outro programa apagou a tabela depois de listada: nada é dado como
// apagado sem ter sido.
void TesteEscolhedor::tabelaJaRemovida()
{
    const QString a = cenario->dir.grava(u"a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"apagar"_s);
    QVERIFY(clicaArquivo(e, u"a.tbl"_s));
    QVERIFY(QFile::remove(a));
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    const QString falha = u"Não foi possível apagar a tabela: o arquivo ou a pasta não existe."_s;
    // The question still comes first, since the list does not know that the file is gone. The
    // failure is then reported with its reason instead of being passed off as a deletion.
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             (QStringList{caixa(292, pergunta), caixa(48, falha)}));
    QVERIFY(e.isVisible());
}

// Uma pasta sem leitura: nenhuma entrada, a mensagem uma vez só, e o
// usuário ainda sobe pelos ancestrais.
void TesteEscolhedor::pastaQueNaoPodeSerListada()
{
    const QString fechada = cenario->dir.criaPasta(u"fechada"_s);
    cenario->dir.grava(u"fechada/a.tbl"_s, tabelaDoAno(1990));
    cenario->dir.criaPasta(u"fechada/dentro"_s);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    teste::liberaParaTodos(fechada);
    // Execute permission alone lets the folder be entered but not listed. It is withdrawn after
    // the chooser is open and the two entries have been created.
    QFile::setPermissions(fechada,
                          QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);

    // The result tells the step that failed: 1 opening the folder, 2 the message, 3 the empty
    // lists, 4 going back up or a repeated message, 5 the closed folder no longer being the last
    // row in its parent.
    const int resultado = teste::comoUsuarioComum([&] {
        if (!abrePasta(e, fechada))
            return 1;
        if (cenario->roteiro.textosComEstilo()
            != QStringList{caixa(48, u"Não foi possível listar a pasta: permissão negada."_s)})
            return 2;
        if (controles(e).File1->count() != 0 || !controles(e).Text1->text().isEmpty()
            || controles(e).Dir1->caminhoDoItem(controles(e).Dir1->count() - 1) != fechada)
            return 3;
        if (!abrePasta(e, cenario->dir.caminho()) || cenario->roteiro.mensagens.size() != 1)
            return 4;
        return controles(e).Dir1->caminhoDoItem(controles(e).Dir1->count() - 1) == fechada ? 0 : 5;
    });
    // The permissions come back before the comparison, because a failed QCOMPARE leaves the
    // function at once and would leave behind a folder that cannot be listed or emptied.
    QFile::setPermissions(fechada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(resultado, 0);
}

// Fora do modo criar a caixa de nome, desabilitada, mostra o arquivo
// escolhido com o contraste de um texto comum (4,5:1).
void TesteEscolhedor::nomeDesabilitadoLegivel()
{
    // A table has to be selected first: an empty box has no text pixels to measure.
    cenario->dir.gravaPadrao(u"a.tbl"_s, tabelaDoAno(1990));
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QVERIFY(clicaArquivo(e, u"a.tbl"_s));
    QCOMPARE(controles(e).Text1->text(), u"a.tbl"_s);
    QVERIFY(!controles(e).Text1->isEnabled());
    // 4.5 is the minimum contrast that the WCAG accessibility guidelines ask of normal text at
    // level AA. On failure, the measured ratio is printed.
    QVERIFY2(contrasteDoTexto(controles(e).Text1) >= 4.5,
             qPrintable(QString::number(contrasteDoTexto(controles(e).Text1))));
}

// O nome de uma pasta digitado na lista de pastas a encontra, e Enter a abre.
void TesteEscolhedor::nomeDigitadoNaListaDePastasAcha()
{
    // The wanted folder lies between two others by name, so neither the first nor the last
    // subfolder would pass for it.
    cenario->dir.criaPasta(u"alfa"_s);
    const QString sub = cenario->dir.criaPasta(u"sub"_s);
    cenario->dir.criaPasta(u"zeta"_s);
    JanelaPrincipal &m = abrePrincipal();
    Escolhedor &e = abreEscolhedor(m, u"defTabela"_s);
    QCOMPARE(QApplication::focusWidget(), controles(e).Drive1);
    QTest::keyClick(controles(e).Drive1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controles(e).Dir1);
    // The letters are sent one by one, as a user would type them, and the list joins them into one
    // search. Typing moves the current row without opening anything; the folder changes with the
    // Enter below.
    QTest::keyClicks(controles(e).Dir1, u"sub"_s);
    QCOMPARE(controles(e).Dir1->caminhoDoItem(controles(e).Dir1->currentRow()), sub);
    QCOMPARE(controles(e).Dir1->currentItem()->text(), u"sub"_s);
    QTest::keyClick(controles(e).Dir1, Qt::Key_Return);
    QCOMPARE(e.pastaMostrada(), sub);
}

// Supplies main() with the application object that widgets need and runs the slots of the class.
// The .moc file is included after it because a class with Q_OBJECT defined in a .cpp file needs
// its generated code in the same unit.
QTEST_MAIN(TesteEscolhedor)
#include "tst_escolhedor.moc"
