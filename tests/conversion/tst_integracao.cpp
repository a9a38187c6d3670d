// O programa inteiro dirigido pelo menu da janela principal, como um usuário:
// cada janela aberta dali, o que ela faz com a principal e como a devolve, e o
// caminho dos dados entre o editor, o escolhedor e a conversão.

#include "comum/controles.h"
#include "about/sobre.h"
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
#include "editor/dialogovalor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using teste::clicaArquivo;
using teste::digita;
using teste::escolheMenu;
using teste::itens;

namespace {

// De 12/1989 a 02/1990: dois anos na lista, para que a carga da tabela se veja
// no ano que ela volta a mostrar.
const QByteArray tabelaInicial = "12/1989/2\r\n01/1990/3\r\n02/1990/4\r\n";

// Text of the warning that a load shows when the table ends before today. cargas() counts exact
// matches of it, so a difference of one character would make every count zero.
const QString desatualizada =
    u"Tabela com valores desatualizados! Atualize seus valores no Menu Editar."_s;
// Shown when the stored default path points to a table that is no longer on disk;
// apagaAPadraoEVolta expects it once from the load and once more from the key in the year box.
const QString semArquivo = u"Arquivo definido como padrão não existe!"_s;

// Só a janela dada está à vista.
bool soEstaAVista(const QWidget *janela)
{
    // Menu popups are top-level widgets too, so one still showing must not count as a second
    // window; any other visible window makes the answer false.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != janela && w->isWindow() && !w->inherits("QMenu"))
            return false;
    // The window itself must be visible as well: with nothing on screen the loop finds no rival,
    // and the answer still has to be false.
    return janela->isVisible();
}

} // namespace

// The test functions share one scenario, which holds the folder with the tables, the fixed date
// and a script that records messages, supplies answers and counts program endings. Most functions
// open the main window through abrePrincipal, work a second window by mouse and keys, and then
// check the main window, the recorded texts and the bytes on disk.
class TesteIntegracao : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files or messages left by another.
    void init();

    void aberturasDoMenu_data();
    void aberturasDoMenu();
    void voltasAPrincipal_data();
    void voltasAPrincipal();

    void criaTornaPadraoEditaEConverte();
    void mesesDoEditorSoDepoisDaCarga_data();
    void mesesDoEditorSoDepoisDaCarga();
    void trocaPeloEditorNaoRecarregaAPrincipal();
    void apagaAPadraoEVolta();
    void fecharAPrincipalTerminaNaHora_data();
    void fecharAPrincipalTerminaNaHora();

private:
    JanelaPrincipal &abrePrincipal();
    int cargas() const;
    void confereAPrincipalDeVolta(JanelaPrincipal &m, QWidget *focoAntes, bool recarregada);

    // Path of indice.tbl as gravaPadrao returned it; the main window must show exactly this text
    // in Label9 while that table is its own.
    QString caminhoPadrao;
};

void TesteIntegracao::init()
{
    // Hoje vem depois do fim da tabela: cada carga dá o aviso de tabela
    // desatualizada, e as mensagens contam as cargas.
    cenario = std::make_unique<teste::Cenario>(QDate(1990, 3, 10));
    // Must run after the scenario is created, since the folder belongs to it. The table becomes
    // the default here, before any window opens, so that the first load finds it.
    caminhoPadrao = cenario->dir.gravaPadrao(u"indice.tbl"_s, tabelaInicial);
}

JanelaPrincipal &TesteIntegracao::abrePrincipal()
{
    JanelaPrincipal &m = principal();
    // QVERIFY and QCOMPARE leave the function with a plain return, which would not compile in one
    // that returns a reference, hence the small lambdas. A failure marks the test as failed but
    // leaves only the lambda, and abrePrincipal goes on.
    [&] { QVERIFY(QTest::qWaitForWindowActive(&m)); }();
    // Opening must load the table exactly once. The script is cleared just after this, so from
    // here on cargas() counts loads made after the opening.
    [&] { QCOMPARE(cargas(), 1); }();
    cenario->roteiro.limpa();
    return m;
}

int TesteIntegracao::cargas() const
{
    return int(cenario->roteiro.textos().count(desatualizada));
}

// A principal de volta: à vista, habilitada, ativa e com o foco num controle
// dela; sem recarga, com tudo como estava e o foco onde o usuário o deixou.
void TesteIntegracao::confereAPrincipalDeVolta(JanelaPrincipal &m, QWidget *focoAntes, bool recarregada)
{
    // A failed check here returns to the caller, not out of the test, so the caller's remaining
    // checks still run.
    QVERIFY(soEstaAVista(&m));
    QVERIFY(m.isEnabled());
    // Activation arrives through the event loop, so this comparison is retried instead of being
    // made once.
    QTRY_COMPARE(QApplication::activeWindow(), &m);
    QWidget *foco = QApplication::focusWidget();
    // Stops before foco is dereferenced when no widget has the focus.
    QVERIFY(foco);
    QCOMPARE(foco->window(), &m);
    // abrePrincipal cleared the opening warning, so one warning means one reload on the way back
    // and zero means none.
    QCOMPARE(cargas(), recarregada ? 1 : 0);
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && controles(m).Text1->isEnabled());
    // A load puts the origin back on the first month of the table, 12/1989. The caller had chosen
    // 01/1990 before leaving, so the two boxes tell a reload from an untouched window.
    if (recarregada) {
        QCOMPARE(controles(m).Combo2->currentText(), u"1989"_s);
        QCOMPARE(controles(m).Combo1->currentText(), u"12"_s);
    } else {
        QCOMPARE(controles(m).Combo2->currentText(), u"1990"_s);
        QCOMPARE(controles(m).Combo1->currentText(), u"01"_s);
        // The factor of 01/1990 in the initial table is 3; seeing it still there shows that the
        // origin and its value were both kept.
        QCOMPARE(controles(m).Text5->text(), u"3"_s);
        QCOMPARE(foco, focoAntes);
    }
    // The typed amount survives in both cases: a reload resets the date boxes but not this field.
    QCOMPARE(controles(m).Text1->text(), u"1500"_s);
    QCOMPARE(controles(m).Label9->text(), caminhoPadrao);
}

void TesteIntegracao::aberturasDoMenu_data()
{
    QTest::addColumn<QString>("item");
    // True when the main window stays visible but disabled behind the new one, false when it is
    // hidden.
    QTest::addColumn<bool>("principalAVista");
    // Object name of the window that must become active. Three items share Moeda2 because the same
    // chooser serves to define, create and delete.
    QTest::addColumn<QString>("janelaAberta");
    // Esconder ou desabilitar: cada item faz uma das duas coisas com a
    // principal, nunca as duas.
    QTest::newRow("Definir Tabela Padrão") << u"defTabela"_s << false << u"Moeda2"_s;
    QTest::newRow("Criar tabela") << u"criar"_s << true << u"Moeda2"_s;
    QTest::newRow("Editar tabela padrão") << u"editar"_s << false << u"Moeda3"_s;
    QTest::newRow("Apagar tabelas") << u"apagar"_s << true << u"Moeda2"_s;
    QTest::newRow("Ajuda") << u"ajuda"_s << true << u"Moeda7"_s;
}

void TesteIntegracao::aberturasDoMenu()
{
    QFETCH(QString, item);
    QFETCH(bool, principalAVista);
    QFETCH(QString, janelaAberta);
    JanelaPrincipal &m = abrePrincipal();
    // The item is found by its object name, so the names in the data table must match those in the
    // window. Its parent must be a QMenu, or the cast in the next call gives null.
    QAction *acao = m.findChild<QAction *>(item);
    QVERIFY(acao);
    escolheMenu(m, qobject_cast<QMenu *>(acao->parent()), acao);

    // This local variable hides the aberta template for the rest of the function, so the window is
    // reached through QApplication and not by its type.
    QWidget *aberta = QApplication::activeWindow();
    QVERIFY(aberta);
    QCOMPARE(aberta->objectName(), janelaAberta);
    QVERIFY(aberta->isEnabled());
    QCOMPARE(m.isVisible(), principalAVista);
    // The enabled state is checked just for the visible case; a hidden window cannot be used
    // whatever its state.
    if (principalAVista)
        QVERIFY(!m.isEnabled());
    // The script was cleared after the opening load, so an empty list also shows that opening the
    // second window did not load the table again.
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

void TesteIntegracao::voltasAPrincipal_data()
{
    // In the chooser, its own buttons and keys lead to a reload on return, while its close box
    // does not. No way out of the editor or of the help window reloads.
    QTest::addColumn<bool>("recarregada");
    QTest::newRow("Definir > Padrão") << true;
    QTest::newRow("Definir > Voltar") << true;
    QTest::newRow("Definir > caixa de fechar") << false;
    QTest::newRow("Apagar > Voltar") << true;
    QTest::newRow("Apagar > Enter na lista") << true;
    QTest::newRow("Apagar > caixa de fechar") << false;
    QTest::newRow("Criar > Escape no nome") << true;
    QTest::newRow("Criar > Cancelar do diálogo") << true;
    QTest::newRow("Criar > caixa de fechar") << false;
    QTest::newRow("Criar > fechar o diálogo e o escolhedor") << false;
    QTest::newRow("Editar > Gravar e Sair") << false;
    QTest::newRow("Editar > Cancelar") << false;
    QTest::newRow("Editar > Escape na lista") << false;
    QTest::newRow("Editar > caixa de fechar") << false;
    QTest::newRow("Editar > Trocar > Padrão > Gravar e Sair") << false;
    QTest::newRow("Editar > Trocar > Voltar > caixa de fechar") << false;
    QTest::newRow("Ajuda > OK") << false;
    QTest::newRow("Ajuda > caixa de fechar") << false;
}

void TesteIntegracao::voltasAPrincipal()
{
    QFETCH(bool, recarregada);
    // The row name doubles as the script: the branches below test its beginning and end, so
    // renaming a row can send it down another path. It is read as UTF-8 because names such as
    // Padrão have accents.
    const QString caso = QString::fromUtf8(QTest::currentDataTag());
    JanelaPrincipal &m = abrePrincipal();
    // O usuário escolheu 01/1990, digitou o valor e deixou o foco nele.
    teste::escolheItem(controles(m).Combo2, u"1990"_s);
    // Choosing the year 1990 moves the month to the first one of that year, 01, whose factor is 3.
    QCOMPARE(controles(m).Text5->text(), u"3"_s);
    digita(controles(m).Text1, u"1500"_s);
    // Taken after the typing, so that it is the amount field; without a reload the focus must come
    // back to this same widget.
    QWidget *focoAntes = QApplication::focusWidget();
    QCOMPARE(focoAntes, controles(m).Text1);

    // Waits until the chooser is active, since keys sent earlier could miss it. The inner lambda
    // is needed because the outer one returns a pointer and QVERIFY returns nothing.
    auto escolhedor = [] {
        Escolhedor &e = aberta<Escolhedor>();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&e)); }();
        return &e;
    };
    auto editor = [] {
        Editor &e = aberta<Editor>();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&e)); }();
        return &e;
    };

    if (caso.startsWith(u"Definir"_s)) {
        escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
        Escolhedor *e = escolhedor();
        if (caso.endsWith(u"Padrão"_s)) {
            // The table chosen is the one already in use, so Label9 must read the same afterwards
            // and just the reload makes a difference.
            QVERIFY(clicaArquivo(*e, u"indice.tbl"_s));
            QTest::mouseClick(controles(*e).Command1, Qt::LeftButton);
        } else if (caso.endsWith(u"Voltar"_s)) {
            QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
        } else {
            e->close();
        }
    } else if (caso.startsWith(u"Apagar"_s)) {
        escolheMenu(m, controles(m).meditar, controles(m).apagar);
        Escolhedor *e = escolhedor();
        if (caso.endsWith(u"Voltar"_s)) {
            QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
        } else if (caso.endsWith(u"Enter na lista"_s)) {
            QVERIFY(clicaArquivo(*e, u"indice.tbl"_s));
            // In delete mode Enter on a selected file goes back without deleting. A confirmation
            // question would add a message and break the final count against cargas().
            QTest::keyClick(controles(*e).File1, Qt::Key_Return);
        } else {
            e->close();
        }
    } else if (caso.startsWith(u"Criar"_s)) {
        escolheMenu(m, controles(m).meditar, controles(m).criar);
        Escolhedor *e = escolhedor();
        if (caso.endsWith(u"Escape no nome"_s)) {
            QTest::keyClick(controles(*e).Text1, Qt::Key_Escape);
        } else if (caso.endsWith(u"caixa de fechar"_s)) {
            e->close();
        } else {
            // The name is typed without an extension; the file it would create is nova.tbl, which
            // is checked at the end of this branch.
            QTest::keyClicks(controles(*e).Text1, u"nova"_s);
            QTest::keyClick(controles(*e).Text1, Qt::Key_Return);
            DialogoCriacao &d = aberta<DialogoCriacao>();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // While the creation dialog is open both windows below it are blocked, the chooser and
            // the main window behind it.
            QVERIFY(!e->isEnabled() && !m.isEnabled());
            if (caso.endsWith(u"Cancelar do diálogo"_s)) {
                QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
            } else {
                // Closing the dialog steps back one level, to the chooser, whereas its Cancel
                // button goes all the way to the main window and reloads.
                d.close();
                // O escolhedor fica aberto no modo criar, e a principal
                // espera por ele.
                QVERIFY(QTest::qWaitForWindowActive(e));
                QVERIFY(m.isVisible() && !m.isEnabled());
                e->close();
            }
        }
        // Each way of giving up the creation must leave no file behind, even after the name was
        // accepted.
        QVERIFY(!QFile::exists(cenario->dir.caminho(u"nova.tbl"_s)));
    } else if (caso.startsWith(u"Editar"_s)) {
        escolheMenu(m, controles(m).meditar, controles(m).editar);
        Editor *ed = editor();
        // Two row names end in "Gravar e Sair". The one that goes through Trocar has to be kept
        // out of here, or it would never open the chooser.
        if (caso.endsWith(u"Gravar e Sair"_s) && !caso.contains(u"Trocar"_s)) {
            QTest::mouseClick(controles(*ed).Command6, Qt::LeftButton);
        } else if (caso.endsWith(u"Cancelar"_s)) {
            QTest::mouseClick(controles(*ed).Command5, Qt::LeftButton);
        } else if (caso.endsWith(u"Escape na lista"_s)) {
            QTest::keyClick(controles(*ed).List1, Qt::Key_Escape);
        } else if (caso.contains(u"Trocar"_s)) {
            QTest::mouseClick(controles(*ed).Command1, Qt::LeftButton);
            Escolhedor *e = escolhedor();
            // A principal continua outraJanela enquanto o editor usa o
            // escolhedor.
            QVERIFY(!m.isVisible());
            if (caso.contains(u"Padrão"_s)) {
                QVERIFY(clicaArquivo(*e, u"indice.tbl"_s));
                QTest::mouseClick(controles(*e).Command1, Qt::LeftButton);
            } else {
                QTest::mouseClick(controles(*e).Command2, Qt::LeftButton);
            }
            // A chooser opened from the editor returns to the editor, not to the main window,
            // which has to stay hidden until the editor itself closes.
            QVERIFY(QTest::qWaitForWindowActive(ed));
            QVERIFY(!m.isVisible());
            if (caso.endsWith(u"Gravar e Sair"_s))
                QTest::mouseClick(controles(*ed).Command6, Qt::LeftButton);
            else
                ed->close();
        } else {
            ed->close();
        }
        // Saving without changes must give back the same bytes, line ends and number format
        // included, and leaving by any other way must not write anything different.
        QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabelaInicial);
    } else if (caso.startsWith(u"Ajuda"_s)) {
        escolheMenu(m, controles(m).majuda, controles(m).ajuda);
        Sobre &s = aberta<Sobre>();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        if (caso.endsWith(u"OK"_s))
            QTest::keyClick(controles(s).Command1, Qt::Key_Return);
        else
            s.close();
        // The help window is unloaded on both ways out, unlike the editor and the chooser, which
        // can stay loaded while hidden.
        QVERIFY(!carregada<Sobre>());
    } else {
        // Catches a new data row whose name matches no branch; without it the row would check a
        // main window that was never left.
        QFAIL("caso sem roteiro");
    }

    confereAPrincipalDeVolta(m, focoAntes, recarregada);
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    // Nada além dos avisos de carga.
    QCOMPARE(cenario->roteiro.mensagens.size(), cargas());
}

// Do programa sem tabela nenhuma a uma conversão: criar a tabela, torná-la
// padrão, mudar um índice no editor e converter com ele.
void TesteIntegracao::criaTornaPadraoEditaEConverte()
{
    // Undoes the default set by init, and must come before the main window opens. abrePrincipal
    // cannot be used here, because it demands the warning of one load and no table is loaded now.
    QFile::remove(cenario->dir.caminho(u"padrao.tab"_s));
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    QVERIFY(!controles(m).Combo1->isEnabled() && !controles(m).Combo2->isEnabled()
            && !controles(m).Text1->isEnabled());

    // Editar > Criar tabela: o nome, os dois meses e "Criar".
    escolheMenu(m, controles(m).meditar, controles(m).criar);
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QCOMPARE(QApplication::focusWidget(), controles(e).Text1);
    QTest::keyClicks(controles(e).Text1, u"nova"_s);
    QTest::keyClick(controles(e).Text1, Qt::Key_Return);
    DialogoCriacao &d = aberta<DialogoCriacao>();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Month, year and the two values, each closed by Enter, which moves the focus on; the focused
    // widget is therefore looked up again for each key sent.
    for (const QString &entrada : {u"3"_s, u"1990"_s, u"2"_s, u"6,5"_s}) {
        QTest::keyClicks(QApplication::focusWidget(), entrada);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), controles(d).Command2);
    QTest::keyClick(controles(d).Command2, Qt::Key_Return); // a confirmação: OK
    const QString nova = cenario->dir.caminho(u"nova.tbl"_s);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Confirmar criação da tabela "_s + nova});
    // Four entries give two lines: the month 3 is written as 03, the second month, 04/1990,
    // follows from the first, and the value typed as 6,5 is stored with a point.
    QCOMPARE(cenario->dir.le(u"nova.tbl"_s), QByteArray("03/1990/2\r\n04/1990/6.5\r\n"));

    // De volta à principal, que recarregou e continua sem tabela padrão: as
    // caixas de data voltam habilitadas, a do valor não.
    QVERIFY(!carregada<DialogoCriacao>() && !carregada<Escolhedor>());
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(soEstaAVista(&m) && m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && !controles(m).Text1->isEnabled());
    // Drops the confirmation text, so that the check after the next load sees just what that load
    // says.
    cenario->roteiro.limpa();

    // Arquivo > Definir Tabela Padrão: a nova tabela.
    escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
    Escolhedor &def = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&def));
    QVERIFY(!m.isVisible());
    QVERIFY(clicaArquivo(def, u"nova.tbl"_s));
    QTest::mouseClick(controles(def).Command1, Qt::LeftButton);
    // The default is recorded as the full path in the file system's encoding, followed by CR and
    // LF.
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), QFile::encodeName(nova) + "\r\n");
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(soEstaAVista(&m) && m.isEnabled());
    QVERIFY(cenario->roteiro.mensagens.isEmpty()); // 04/1990 não está atrasada
    QCOMPARE(controles(m).Label9->text(), nova);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1990"_s});
    // A load sets the origin to the first line of the table, 03/1990 with factor 2, and the
    // destination to the last, 04/1990 with factor 6.5.
    QCOMPARE(controles(m).Combo1->currentText(), u"03"_s);
    QCOMPARE(controles(m).Text5->text(), u"2"_s);
    QCOMPARE(controles(m).Text2->text() + u"/"_s + controles(m).Text3->text(), u"04/1990"_s);
    QCOMPARE(controles(m).Text6->text(), u"6.5"_s);
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && controles(m).Text1->isEnabled());

    // Editar > Editar tabela padrão: o índice de 04/1990 passa a 9.
    escolheMenu(m, controles(m).meditar, controles(m).editar);
    Editor &ed = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    QVERIFY(!m.isVisible());
    QCOMPARE(controles(ed).Text1->text(), nova);
    QCOMPARE(controles(ed).List1->count(), 2);
    // Rows follow the order of the file, so row 1 is the second line, 04/1990.
    controles(ed).List1->setCurrentRow(1);
    QTest::mouseClick(controles(ed).Command3, Qt::LeftButton);
    DialogoValor &v = aberta<DialogoValor>();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    digita(controles(v).Text3, u"9"_s);
    QTest::mouseClick(controles(v).Command1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    QTest::mouseClick(controles(ed).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"nova.tbl"_s), QByteArray("03/1990/2\r\n04/1990/9\r\n"));

    // A principal volta sem recarregar: o fator de destino mostrado é o
    // antigo, mas a conversão já lê o novo.
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(soEstaAVista(&m) && m.isEnabled());
    QCOMPARE(controles(m).Text6->text(), u"6.5"_s);
    digita(controles(m).Text1, u"1500"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    // 1500 x 9 / 2 = 6750, with the factor just saved. The factor still on screen would have given
    // 1500 x 6.5 / 2 = 4875. The result starts with a space.
    QCOMPARE(controles(m).Text4->text(), u" 6750"_s);
    QCOMPARE(QApplication::focusWidget(), controles(m).Command1);
    // Converting reads the new factor from the table but does not refresh the one displayed.
    QCOMPARE(controles(m).Text6->text(), u"6.5"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

// Um mês acrescentado ou apagado no editor só chega às listas e ao destino
// da principal quando a tabela é carregada de novo; até lá a conversão vai ao
// destino antigo.
void TesteIntegracao::mesesDoEditorSoDepoisDaCarga_data()
{
    QTest::addColumn<bool>("acrescenta");
    QTest::addColumn<QByteArray>("gravada");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("destinoDepois");
    QTest::addColumn<QString>("resultadoDepois");
    // The origin is 12/1989 with factor 2. Before the load the destination is still 02/1990: 100 x
    // 4 / 2 = 200. After it the destination is the new last month, 03/1990: 100 x 8 / 2 = 400.
    QTest::newRow("mês acrescentado no fim")
        << true << QByteArray(tabelaInicial + "03/1990/8\r\n") << QStringList() << u" 200"_s
        << u"03/1990"_s << u" 400"_s;
    // The old destination 02/1990 is gone from the file, so the conversion gives a message and an
    // empty result. After the load the destination is 01/1990: 100 x 3 / 2 = 150.
    QTest::newRow("último mês apagado") << false << QByteArray("12/1989/2\r\n01/1990/3\r\n")
                                        << QStringList{u"Não há este mês/ano destino na tabela!"_s}
                                        << QString() << u"01/1990"_s << u" 150"_s;
}

void TesteIntegracao::mesesDoEditorSoDepoisDaCarga()
{
    QFETCH(bool, acrescenta);
    QFETCH(QByteArray, gravada);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, resultado);
    QFETCH(QString, destinoDepois);
    QFETCH(QString, resultadoDepois);
    JanelaPrincipal &m = abrePrincipal();
    escolheMenu(m, controles(m).meditar, controles(m).editar);
    Editor &ed = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    // Row 2 is 02/1990, the last line: adding from here offers 03/1990, and Delete removes the
    // month the main window uses as its destination.
    controles(ed).List1->setCurrentRow(2);
    if (acrescenta) {
        QTest::mouseClick(controles(ed).Command2, Qt::LeftButton);
        DialogoValor &v = aberta<DialogoValor>();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QCOMPARE(controles(v).Text1->text() + u"/"_s + controles(v).Text2->text(), u"03/1990"_s);
        QTest::keyClicks(controles(v).Text3, u"8"_s);
        QTest::mouseClick(controles(v).Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&ed));
    } else {
        // The answer has to be queued before the key, because the question comes up and is
        // answered while the key is being handled.
        cenario->roteiro.respostas = {resposta::sim};
        QTest::keyClick(controles(ed).List1, Qt::Key_Delete);
    }
    QTest::mouseClick(controles(ed).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), gravada);
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Removes what the editing itself recorded, such as the question about deleting, so that the
    // later comparison sees just the conversion's message.
    cenario->roteiro.limpa();

    // Sem carga: as listas e o destino são os de antes.
    QCOMPARE(controles(m).Text2->text() + u"/"_s + controles(m).Text3->text(), u"02/1990"_s);
    QCOMPARE(itens(controles(m).Combo2), (QStringList{u"1989"_s, u"1990"_s}));
    teste::escolheItem(controles(m).Combo2, u"1990"_s);
    // The month list of 1990 is filled again when the year is chosen, yet it still shows the
    // months known at the last load, neither gaining 03 nor losing 02.
    QCOMPARE(itens(controles(m).Combo1), (QStringList{u"01"_s, u"02"_s}));
    // Puts the origin back on 12/1989, factor 2, on which the expected results are based.
    teste::escolheItem(controles(m).Combo2, u"1989"_s);
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), mensagens);
    QCOMPARE(controles(m).Text4->text(), resultado);
    cenario->roteiro.limpa();

    // Definir Tabela Padrão > Voltar carrega a tabela.
    escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QTest::mouseClick(controles(e).Command2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(controles(m).Text2->text() + u"/"_s + controles(m).Text3->text(), destinoDepois);
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(controles(m).Text4->text(), resultadoDepois);
}

// A tabela trocada pelo editor é a do editor; a principal segue com a sua até
// a próxima carga, e volta habilitada mesmo que o escolhedor a tenha
// desabilitado.
void TesteIntegracao::trocaPeloEditorNaoRecarregaAPrincipal()
{
    // Written beside the default table without becoming the default. Its years do not overlap the
    // other table's, so the year list alone tells which table is loaded.
    const QString outra = cenario->dir.grava(u"outra.tbl"_s, "05/1995/10\r\n06/1995/20\r\n");
    JanelaPrincipal &m = abrePrincipal();
    escolheMenu(m, controles(m).meditar, controles(m).editar);
    Editor &ed = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    QTest::mouseClick(controles(ed).Command1, Qt::LeftButton);
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    // Two of the chooser's buttons are disabled when the editor opens it; Command4 is the one that
    // deletes a table in apagaAPadraoEVolta.
    QVERIFY(!controles(e).Command3->isEnabled() && !controles(e).Command4->isEnabled());
    QVERIFY(clicaArquivo(e, u"outra.tbl"_s));
    QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    QCOMPARE(controles(ed).Text1->text(), outra);
    QCOMPARE(controles(ed).List1->count(), 2);
    QTest::mouseClick(controles(ed).Command6, Qt::LeftButton);

    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(soEstaAVista(&m) && m.isEnabled());
    QCOMPARE(controles(m).Label9->text(), caminhoPadrao);
    QCOMPARE(m.caminhoTabela(), caminhoPadrao);
    QCOMPARE(itens(controles(m).Combo2), (QStringList{u"1989"_s, u"1990"_s}));
    digita(controles(m).Text1, u"100"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    // 100 x 4 / 2 = 200 comes from 12/1989 and 02/1990 of the first table; the table chosen in the
    // editor has neither month.
    QCOMPARE(controles(m).Text4->text(), u" 200"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // Uma carga pelo escolhedor traz a outra tabela.
    escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
    Escolhedor &e2 = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e2));
    // Nothing is selected in this second visit, yet the load brings the editor's table: the choice
    // made there had already changed the default, and the main window had just not read it yet.
    QTest::mouseClick(controles(e2).Command2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(controles(m).Label9->text(), outra);
    QCOMPARE(itens(controles(m).Combo2), QStringList{u"1995"_s});
}

void TesteIntegracao::apagaAPadraoEVolta()
{
    JanelaPrincipal &m = abrePrincipal();
    escolheMenu(m, controles(m).meditar, controles(m).apagar);
    Escolhedor &e = aberta<Escolhedor>();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QVERIFY(m.isVisible() && !m.isEnabled());
    QCOMPARE(QApplication::focusWidget(), controles(e).Command4);
    QVERIFY(clicaArquivo(e, u"indice.tbl"_s));
    // Queued before the click, as the question is answered during it.
    cenario->roteiro.respostas = {resposta::sim};
    QTest::mouseClick(controles(e).Command4, Qt::LeftButton);
    QVERIFY(!QFile::exists(caminhoPadrao));
    // Deleting does not close the chooser; the main window stays blocked until the user goes back.
    QVERIFY(e.isVisible() && !m.isEnabled());
    QTest::mouseClick(controles(e).Command2, Qt::LeftButton);

    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(soEstaAVista(&m) && m.isEnabled());
    // The order matters: first the question, then the message from the load on return, which finds
    // no file. The outdated-table warning does not appear, as there is no table to judge.
    QCOMPARE(cenario->roteiro.textos(),
             (QStringList{u"Você deseja realmente apagar esta tabela?"_s, semArquivo}));
    QCOMPARE(controles(m).Label9->text(), JanelaPrincipal::naoDefinida());
    QCOMPARE(m.caminhoTabela(), JanelaPrincipal::naoDefinida());
    // After a load that finds no table the date boxes are enabled but the amount is not, the same
    // state as after creating a table with no default set.
    QVERIFY(controles(m).Combo1->isEnabled() && controles(m).Combo2->isEnabled()
            && !controles(m).Text1->isEnabled());
    cenario->roteiro.limpa();

    // Uma tecla no ano busca de novo e desabilita as caixas outra vez.
    QTest::keyClick(controles(m).Combo2, Qt::Key_Down);
    QCOMPARE(cenario->roteiro.textos(), QStringList{semArquivo});
    QVERIFY(!controles(m).Combo1->isEnabled() && !controles(m).Combo2->isEnabled());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

void TesteIntegracao::fecharAPrincipalTerminaNaHora_data()
{
    QTest::addColumn<bool>("peloMenu");
    // Selects which window is opened before the main one is closed. Moeda3 and Moeda2 stay loaded
    // but hidden; Moeda7 is unloaded when it closes.
    QTest::addColumn<QString>("outraJanela");
    QTest::newRow("caixa de fechar, editor escondido") << false << u"Moeda3"_s;
    QTest::newRow("Sair, editor escondido") << true << u"Moeda3"_s;
    QTest::newRow("caixa de fechar, escolhedor escondido") << false << u"Moeda2"_s;
    QTest::newRow("Sair, escolhedor escondido") << true << u"Moeda2"_s;
    QTest::newRow("caixa de fechar depois do Sobre") << false << u"Moeda7"_s;
}

// Fechar a principal termina o programa na hora, com o editor ou o escolhedor
// ainda carregados: nenhuma outra janela é avisada, nada é gravado.
void TesteIntegracao::fecharAPrincipalTerminaNaHora()
{
    QFETCH(bool, peloMenu);
    QFETCH(QString, outraJanela);
    JanelaPrincipal &m = abrePrincipal();
    // Read before the chooser is used, so the final comparison also requires that choosing the
    // same table again writes the same bytes.
    const QByteArray padraoAntes = cenario->dir.le(u"padrao.tab"_s);
    if (outraJanela == u"Moeda3"_s) {
        // O editor gravou uma vez e ficou escondido; depois o usuário
        // apagaria uma linha se voltasse, mas fecha a principal antes.
        escolheMenu(m, controles(m).meditar, controles(m).editar);
        QVERIFY(QTest::qWaitForWindowActive(&aberta<Editor>()));
        QTest::mouseClick(controles(aberta<Editor>()).Command6, Qt::LeftButton);
        QVERIFY(carregada<Editor>() && !aberta<Editor>().isVisible());
        // Goes straight to the list's model, leaving the hidden editor with two rows against three
        // on disk. If closing the main window made the editor save, indice.tbl would change.
        controles(aberta<Editor>()).List1->model()->removeRow(0);
    } else if (outraJanela == u"Moeda7"_s) {
        // Com o Sobre aberto a principal está desabilitada, como sob um
        // diálogo: a caixa de fechar dela não termina o programa.
        escolheMenu(m, controles(m).majuda, controles(m).ajuda);
        QVERIFY(QTest::qWaitForWindowActive(&aberta<Sobre>()));
        QVERIFY(!m.close());
        QCOMPARE(cenario->roteiro.encerramentos, 0);
        QVERIFY(m.isVisible());
        // Closing the help window enables the main window again, so the close tried below is
        // accepted this time.
        QTest::keyClick(controles(aberta<Sobre>()).Command1, Qt::Key_Return);
    } else {
        escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
        Escolhedor &e = aberta<Escolhedor>();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QVERIFY(clicaArquivo(e, u"indice.tbl"_s));
        QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
        QVERIFY(carregada<Escolhedor>() && !e.isVisible());
    }
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Everything recorded before the closing is dropped, so the checks below cover just the
    // closing itself.
    cenario->roteiro.limpa();

    if (peloMenu)
        escolheMenu(m, controles(m).marquivo, controles(m).sair);
    else
        QVERIFY(m.close());
    // The script counts the ending instead of letting the process stop, which is why the test can
    // go on to inspect windows and files.
    QCOMPARE(cenario->roteiro.encerramentos, 1);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabelaInicial);
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), padraoAntes);
    // The help window is no longer loaded at this point, so there is no hidden window to look at.
    if (outraJanela == u"Moeda7"_s)
        return;
    // A janela outraJanela não foi descarregada nem mostrada.
    QWidget *outra = outraJanela == u"Moeda3"_s ? static_cast<QWidget *>(&aberta<Editor>())
                                                : static_cast<QWidget *>(&aberta<Escolhedor>());
    QVERIFY(!outra->isVisible());
    // Three rows less the one removed above: the editor neither read the file again nor lost its
    // pending change.
    if (outraJanela == u"Moeda3"_s)
        QCOMPARE(controles(aberta<Editor>()).List1->count(), 2);
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// generated meta-object code, required because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TesteIntegracao)
#include "tst_integracao.moc"
