/*
 * Drives the dialog that creates a folder the way a user reaches it: main window, chooser in
 * "criar" mode, then its new folder button. abreDialogo walks that path for the tests, which then
 * type a name and confirm or cancel by mouse or keyboard. The outcome is judged on the messages
 * recorded by the scenario, on which windows remain loaded and enabled, on the focus and on the
 * folder contents on disk. The init slot runs before each test and leaves a default table in the
 * temporary directory.
 */
#include "comum/controles.h"
#include "app/plataforma.h"
#include "chooser/listas.h"
#include "chooser/escolhedor.h"
#include "chooser/pastanova.h"
#include "comum/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QClipboard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::abrePasta;
using teste::carregada;
using teste::digita;
using teste::principal;
using teste::tabelaDoAno;

namespace {

// Compares full paths, so a folder with the same name elsewhere in the list does not count.
bool listaAPasta(const Escolhedor &e, const QString &pasta)
{
    for (int i = 0; i < controles(e).Dir1->count(); ++i)
        if (controles(e).Dir1->caminhoDoItem(i) == pasta)
            return true;
    return false;
}

// Digita tecla por tecla, acentos inclusive (o keyClicks do Qt Test só
// conhece ASCII).
void digitaTexto(QLineEdit *caixa, const QString &texto)
{
    caixa->setFocus();
    caixa->clear();
    // The box inserts the text carried by the event, so the key code can stay unknown and letters
    // such as "ç" get through.
    for (const QChar letra : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(letra), Qt::NoModifier);
}

} // namespace

class TestePastaNova : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void init();

    void abreSobreOEscolhedor();
    void nomeRecusado_data();
    void nomeRecusado();
    void criaNaPastaMostrada_data();
    void criaNaPastaMostrada();
    void fechaSemCriar_data();
    void fechaSemCriar();
    void pastaNaoCriada_data();
    void pastaNaoCriada();
    void pastaSemEscrita();

private:
    // Abre a principal, o escolhedor no modo criar (na pasta dada, com o nome
    // de tabela dado) e o diálogo pela "Nova Pasta".
    DialogoPastaNova &abreDialogo(const QString &pasta, const QString &nomeTabela);
};

void TestePastaNova::init()
{
    // This slot takes the place of the inherited one, which therefore has to be called by hand,
    // and first, since the next line already uses cenario.
    TesteComCenario::init();
    cenario->dir.gravaPadrao(u"padrao.tbl"_s, tabelaDoAno(1990));
}

// The reference is good only while the dialog is loaded. Tests that may have closed it ask
// carregada before using it again.
DialogoPastaNova &TestePastaNova::abreDialogo(const QString &pasta, const QString &nomeTabela)
{
    JanelaPrincipal &m = principal();
    (void)QTest::qWaitForWindowActive(&m);
    Escolhedor &e = teste::abreEscolhedor(m, u"criar"_s);
    // Skips the navigation when the chooser already shows the folder. A failure is only logged
    // here, because the Qt Test macros return without a value and this method must return a
    // reference.
    if (pasta != e.pastaMostrada() && !abrePasta(e, pasta))
        qWarning("a pasta %s não abriu", qPrintable(pasta));
    // Typed after the folder is opened, since opening one can empty the name box, as
    // criaNaPastaMostrada checks.
    digita(controles(e).Text1, nomeTabela);
    QTest::mouseClick(controles(e).Command3, Qt::LeftButton);
    DialogoPastaNova &dialogo = aberta<DialogoPastaNova>();
    (void)QTest::qWaitForWindowActive(&dialogo);
    return dialogo;
}

void TestePastaNova::abreSobreOEscolhedor()
{
    DialogoPastaNova &d = abreDialogo(cenario->dir.caminho(), u"tabela"_s);
    QVERIFY(d.isVisible());
    QCOMPARE(QApplication::activeWindow(), &d);
    QCOMPARE(d.windowTitle(), u"Valorim"_s);
    QCOMPARE(d.geometry(), QRect(196, 234, 391, 76));
    QCOMPARE(controles(d).Command1->geometry(), QRect(320, 8, 57, 25));
    QCOMPARE(controles(d).Command2->geometry(), QRect(320, 40, 57, 25));
    QCOMPARE(controles(d).Text1->geometry(), QRect(80, 40, 217, 21));
    QCOMPARE(controles(d).Label2->geometry(), QRect(24, 8, 209, 17));
    QCOMPARE(controles(d).Label1->geometry(), QRect(24, 40, 57, 25));
    QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Both windows underneath must be blocked while the dialog is open.
    QVERIFY(!aberta<Escolhedor>().isEnabled());
    QVERIFY(!principal().isEnabled());
    QCOMPARE(controles(d).Text1->text(), QString());
    QCOMPARE(controles(d).Label2->text(), u"Digite o nome da pasta a ser criada:"_s);
    QCOMPARE(controles(d).Label1->text(), u"Nome da Pasta:"_s);
    QCOMPARE(controles(d).Command1->text(), u"OK"_s);
    QCOMPARE(controles(d).Command2->text(), u"Cancelar"_s);
    QCOMPARE(controles(d).Text1->accessibleName(), u"Nome da Pasta"_s);
    QCOMPARE(controles(d).Label1->buddy(), controles(d).Text1);

    QCOMPARE(QApplication::focusWidget(), controles(d).Text1);
    // Follows Tab round the full circle: from the text box to OK, to Cancelar and back to the box.
    // The key goes to whichever widget has the focus at that step, and the casts give the list a
    // single element type.
    for (QWidget *proximo : {static_cast<QWidget *>(controles(d).Command1),
                             static_cast<QWidget *>(controles(d).Command2),
                             static_cast<QWidget *>(controles(d).Text1)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), proximo);
    }

    // Enquanto o diálogo está aberto, a caixa de fechar do escolhedor não o
    // fecha.
    aberta<Escolhedor>().close();
    QVERIFY(carregada<Escolhedor>());
    QVERIFY(aberta<Escolhedor>().isVisible());
}

void TestePastaNova::nomeRecusado_data()
{
    QTest::addColumn<QString>("nome");
    // True presses Enter inside the text box, false clicks OK. Both ways must lead to the same
    // check.
    QTest::addColumn<bool>("pelaTecla");
    QTest::addColumn<QString>("mensagem");
    const QString vazio = u"48: Digite o nome da pasta a ser criada!"_s;
    const QString proibido = u"48: Não pode haver . / \\ | : * < \" > no nome da pasta!"_s;
    QTest::newRow("vazio, OK") << QString() << false << vazio;
    QTest::newRow("vazio, Enter") << QString() << true << vazio;
    // Each of these names has a single forbidden character, so one is enough for the refusal.
    QTest::newRow("barra, OK") << u"a/b"_s << false << proibido;
    QTest::newRow("ponto, Enter") << u"pasta.nova"_s << true << proibido;
    QTest::newRow("dois pontos") << u"c:"_s << false << proibido;
}

// Um nome recusado dá a mensagem e deixa o diálogo aberto com o nome como
// foi digitado; nada é criado.
void TestePastaNova::nomeRecusado()
{
    QFETCH(QString, nome);
    QFETCH(bool, pelaTecla);
    QFETCH(QString, mensagem);
    // Taken before the dialog opens and compared at the end. conteudoDe includes hidden entries,
    // so a leftover of any kind would show.
    const QStringList antes = teste::conteudoDe(cenario->dir.caminho());
    DialogoPastaNova &d = abreDialogo(cenario->dir.caminho(), u"tabela"_s);
    digita(controles(d).Text1, nome);
    if (pelaTecla)
        QTest::keyClick(controles(d).Text1, Qt::Key_Return);
    else
        QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
    // The whole list is compared, so a second message would fail the test as well as a wrong one.
    QCOMPARE(cenario->roteiro.textosComEstilo(), QStringList{mensagem});
    // carregada comes first so that a dialog already gone is not touched through the reference.
    QVERIFY(carregada<DialogoPastaNova>() && d.isVisible());
    QCOMPARE(controles(d).Text1->text(), nome);
    // After a click on OK the focus depends on the reason: an empty name sends it back to the box,
    // a forbidden character leaves it on the button. With Enter it started in the box, so neither
    // case is checked.
    if (!pelaTecla && nome.isEmpty())
        QCOMPARE(QApplication::focusWidget(), controles(d).Text1); // o foco volta à caixa
    if (!pelaTecla && !nome.isEmpty())
        QCOMPARE(QApplication::focusWidget(), controles(d).Command1); // o foco não sai dali
    QVERIFY(!aberta<Escolhedor>().isEnabled());
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), antes);
}

void TestePastaNova::criaNaPastaMostrada_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("pelaTecla");
    QTest::newRow("OK") << u"nova"_s << false;
    // The blanks at both ends must survive: the folder is expected under the exact text typed, not
    // a trimmed one.
    QTest::newRow("Enter, com brancos e acento") << u" pasta nº 2 de março "_s << true;
}

// A pasta nasce dentro da pasta mostrada, não no diretório atual, que fica
// onde estava; o escolhedor volta habilitado, com a pasta nova na lista e o
// nome da tabela ainda na caixa. O "padrao.tab" continua sendo achado.
void TestePastaNova::criaNaPastaMostrada()
{
    QFETCH(QString, nome);
    QFETCH(bool, pelaTecla);
    // A folder other than the current directory, so that a new folder created in the wrong place
    // would be noticed.
    const QString tabelas = cenario->dir.criaPasta(u"tabelas"_s);
    DialogoPastaNova &d = abreDialogo(tabelas, u"minha tabela"_s);
    Escolhedor &e = aberta<Escolhedor>();
    digitaTexto(controles(d).Text1, nome);
    // Confirms that the accented letters reached the box, so a later mismatch on disk cannot come
    // from the typing.
    QCOMPARE(controles(d).Text1->text(), nome);
    if (pelaTecla)
        QTest::keyClick(controles(d).Text1, Qt::Key_Return);
    else
        QTest::mouseClick(controles(d).Command1, Qt::LeftButton);

    const QString nova = tabelas + u'/' + nome;
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QVERIFY(QFileInfo(nova).isDir());
    QCOMPARE(teste::conteudoDe(tabelas), QStringList{nome});
    QCOMPARE(QDir::currentPath(), cenario->dir.caminho());
    QVERIFY(!carregada<DialogoPastaNova>());
    QVERIFY(e.isEnabled());
    // Focus can only be checked once the chooser is the active window again, and activation may
    // take a few events to arrive.
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QCOMPARE(QApplication::focusWidget(), controles(e).Command3); // o botão que abriu o diálogo
    QCOMPARE(e.pastaMostrada(), tabelas);
    // The chooser has to reread its folder after the creation, as the list was filled before the
    // new folder existed.
    QVERIFY(listaAPasta(e, nova));
    QCOMPARE(controles(e).Text1->text(), u"minha tabela"_s);
    QVERIFY(!principal().isEnabled());

    // Abrir a pasta nova, vazia, esvazia a caixa de nome.
    QVERIFY(abrePasta(e, nova));
    QCOMPARE(controles(e).Text1->text(), QString());

    // De volta à principal, a tabela padrão é achada pelo diretório atual.
    controles(e).Text1->setFocus();
    // Escape in the name box closes the chooser and leads back to the main window.
    QTest::keyClick(controles(e).Text1, Qt::Key_Escape);
    QVERIFY(!carregada<Escolhedor>());
    QCOMPARE(controles(principal()).Label9->text(), cenario->dir.caminho(u"padrao.tbl"_s));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

void TestePastaNova::fechaSemCriar_data()
{
    QTest::addColumn<QString>("como");
    // The test compares this value with "Cancelar" and "Escape"; the remaining row falls through
    // to close().
    QTest::newRow("Cancelar") << u"Cancelar"_s;
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("caixa de fechar") << u"fechar"_s;
}

void TestePastaNova::fechaSemCriar()
{
    QFETCH(QString, como);
    const QStringList antes = teste::conteudoDe(cenario->dir.caminho());
    DialogoPastaNova &d = abreDialogo(cenario->dir.caminho(), u"tabela"_s);
    Escolhedor &e = aberta<Escolhedor>();
    // An acceptable name, so that nothing but the way of closing keeps the folder from being
    // created.
    digita(controles(d).Text1, u"nova"_s);
    if (como == u"Cancelar")
        QTest::mouseClick(controles(d).Command2, Qt::LeftButton);
    else if (como == u"Escape")
        QTest::keyClick(controles(d).Text1, Qt::Key_Escape);
    else
        d.close();
    QVERIFY(!carregada<DialogoPastaNova>());
    QVERIFY(e.isEnabled());
    // Também pela caixa de fechar o escolhedor volta ativo, com o foco onde
    // estava.
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QCOMPARE(QApplication::focusWidget(), controles(e).Command3);
    QCOMPARE(controles(e).Text1->text(), u"tabela"_s);
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), antes);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // A próxima abertura começa com a caixa vazia.
    QTest::mouseClick(controles(e).Command3, Qt::LeftButton);
    QVERIFY(carregada<DialogoPastaNova>());
    QCOMPARE(controles(aberta<DialogoPastaNova>()).Text1->text(), QString());
}

void TestePastaNova::pastaNaoCriada_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");
    const QString existe = u"já existe uma pasta ou arquivo com esse nome"_s;
    QTest::newRow("pasta que já existe") << u"existente"_s << existe;
    QTest::newRow("arquivo que já existe") << u"arquivo"_s << existe;
    // 300 characters go beyond the 255 bytes that common Unix file systems accept for one name.
    // None of them is forbidden by the dialog, so the refusal has to come from the attempt to
    // create the folder.
    QTest::newRow("nome longo demais")
        << QString(300, u'x') << u"o sistema de arquivos não aceita esse nome"_s;
    // O sistema cortaria o nome no caractere nulo e criaria a pasta "abc".
    QTest::newRow("caractere nulo no nome")
        << u"abc\u0000def"_s << u"o sistema de arquivos não aceita esse nome"_s;
}

// A pasta que o sistema não cria: a mensagem diz por quê, o diálogo fica
// aberto com o nome e nada muda no disco.
void TestePastaNova::pastaNaoCriada()
{
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    // Both obstacles are made before the snapshot, which therefore contains them, and they exist
    // for all the rows, though only two collide with them.
    cenario->dir.criaPasta(u"existente"_s);
    cenario->dir.grava(u"arquivo"_s, "x");
    const QStringList antes = teste::conteudoDe(cenario->dir.caminho());
    DialogoPastaNova &d = abreDialogo(cenario->dir.caminho(), u"tabela"_s);
    if (nome.contains(QChar::Null)) {
        // O nulo não se digita: chega colado de outro programa.
        controles(d).Text1->setFocus();
        QApplication::clipboard()->setText(nome);
        // Pasting goes through the box's own handling of the clipboard, so the text is checked
        // below before OK is clicked.
        QTest::keyClick(controles(d).Text1, Qt::Key_V, Qt::ControlModifier);
    } else {
        digita(controles(d).Text1, nome);
    }
    QCOMPARE(controles(d).Text1->text(), nome);
    QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
    // The reason from the data row is set between a fixed beginning and a full stop, as in
    // "...criar a pasta: já existe uma pasta ou arquivo com esse nome."
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             QStringList{u"48: Não foi possível criar a pasta: "_s + motivo + u"."_s});
    QVERIFY(carregada<DialogoPastaNova>() && d.isVisible());
    QCOMPARE(controles(d).Text1->text(), nome);
    QVERIFY(!aberta<Escolhedor>().isEnabled());
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()), antes);
    // The snapshot compares names only, so the byte inside the file is checked separately to show
    // that it was not overwritten.
    QCOMPARE(cenario->dir.le(u"arquivo"_s), "x"_ba);
}

void TestePastaNova::pastaSemEscrita()
{
    const QString protegida = cenario->dir.criaPasta(u"protegida"_s);
    DialogoPastaNova &d = abreDialogo(protegida, u"tabela"_s);
    digita(controles(d).Text1, u"nova"_s);
    // Runs before the guard, which then replaces the permissions of this folder with read and
    // execute. The folders above stay open to the user without privileges.
    teste::liberaParaTodos(protegida);
    const teste::PastaSomenteLeitura protecao(protegida);

    // The dialog was opened and filled beforehand, so just the click runs without privileges.
    // Under root that happens in a child process, whose messages and windows do not reach this
    // one, so they have to be examined inside. 1 means a wrong message, 2 a wrong window state.
    const int resultado = teste::comoUsuarioComum([&] {
        QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
        if (cenario->roteiro.textosComEstilo()
            != QStringList{u"48: Não foi possível criar a pasta: permissão negada."_s})
            return 1;
        // A chooser still disabled shows that the dialog keeps blocking it after the failure.
        const bool esperando = !aberta<Escolhedor>().isEnabled();
        return carregada<DialogoPastaNova>() && d.isVisible() && esperando ? 0 : 2;
    });
    QCOMPARE(resultado, 0);
    // The disk is shared with the child process, so this can be checked out here.
    QCOMPARE(teste::conteudoDe(protegida), QStringList());
}

// Qt Test runs the slots in the order they are declared, with the init slot before each one and
// before each data row.
QTEST_MAIN(TestePastaNova)
#include "tst_pastanova.moc"
