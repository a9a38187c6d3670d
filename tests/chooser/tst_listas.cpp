/*
 * Exercises the lists that show folders, ".tbl" files and mounted drives, working on real folders
 * made in a temporary directory. A typical test builds a small tree, gives its path to a list and
 * compares the rows with paths worked out separately through QDir or QStorageInfo. Signal spies
 * count the notifications: one created before the path is set also counts that change, one created
 * after it counts just the later actions. Mouse and key tests show the widget and wait for its
 * window to be active before they send input.
 */
#include "app/aparencia.h"
#include "chooser/listas.h"
#include "comum/arquivos.h"
#include "comum/janelas.h"
#include "tables/erro.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::DiretorioTemporario;
using teste::duploClique;
using teste::itens;

namespace {

// Reads the stored path of each row rather than its text, since the text is just the folder's own
// name with possible spaces around it.
QStringList caminhosDe(const ListaPastas &lista)
{
    QStringList caminhos;
    for (int i = 0; i < lista.count(); ++i)
        caminhos.append(lista.caminhoDoItem(i));
    return caminhos;
}

// A pasta e as de cima, da raiz para baixo.
QStringList ancestraisDe(const QString &pasta)
{
    QStringList lista;
    QDir dir(pasta);
    lista.prepend(dir.absolutePath());
    // cdUp() returns false at the root, which ends the loop. For "/tmp/x/a" the list grows from
    // the front into "/", "/tmp", "/tmp/x", "/tmp/x/a".
    while (dir.cdUp())
        lista.prepend(dir.absolutePath());
    return lista;
}

// Tira a leitura da pasta (a travessia fica) enquanto existe.
class PastaSemLeitura
{
public:
    explicit PastaSemLeitura(const QString &pasta)
        : m_pasta(pasta)
    {
        // setPermissions replaces the whole set, so write access goes away too. With execute alone
        // a known name inside can still be reached, but the entries cannot be listed.
        QFile::setPermissions(m_pasta,
                              QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    }
    ~PastaSemLeitura()
    {
        // Gives the owner full access again so that the temporary directory can be emptied and
        // removed. The guard must therefore be declared after the DiretorioTemporario, to be
        // destroyed before it.
        QFile::setPermissions(m_pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }
    // A copy would restore the permissions at its own end, while the first guard is still supposed
    // to hold them back.
    PastaSemLeitura(const PastaSemLeitura &) = delete;
    PastaSemLeitura &operator=(const PastaSemLeitura &) = delete;

private:
    QString m_pasta;
};

} // namespace

class TesteListas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pastasDaRaizAteAsSubpastas();
    void nomesComoEstao();
    void caminhoSemSeparadorFinal_data();
    void caminhoSemSeparadorFinal();
    void abrirPastaMudaOCaminho();
    void atualizaNaoMudaDePasta();
    void pastaQueNaoPodeSerListada();
    void unidadeQueNaoPodeSerLida();

    void arquivosTblEmOrdem();
    void selecaoDisparaClick();
    void focoPeloTecladoMarcaOPrimeiro();

    void unidadesMontadas();
    void escolherUnidadeDisparaChange();
};

void TesteListas::initTestCase()
{
    // Qt Test calls this slot once before the first test, so the widgets below are built in an
    // application that is already configured.
    configuraAplicacao(*qApp);
}

void TesteListas::pastasDaRaizAteAsSubpastas()
{
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"a/b"_s);
    dir.criaPasta(u"a/b/c"_s);
    dir.criaPasta(u"a/b/B2"_s);
    dir.criaPasta(u"a/b/.oculta"_s);
    dir.grava(u"a/b/tabela.tbl"_s, "01/1990/1\r\n");

    ListaPastas lista;
    // Connected before the path is set, so the count of 1 belongs to defineCaminho itself.
    QSignalSpy mudou(&lista, &ListaPastas::mudou);
    lista.defineCaminho(pasta);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(lista.caminho(), pasta);
    QCOMPARE(lista.falhaDaListagem(), 0);

    const QStringList acima = ancestraisDe(pasta);
    QCOMPARE(acima.first(), u"/"_s);
    // For "/tmp/x/a/b" the rows are "/", "/tmp", "/tmp/x", "/tmp/x/a", "/tmp/x/a/b", then B2 and
    // c. The hidden folder and the file must be absent, and the current row is 4, the last of the
    // five ancestors.
    QCOMPARE(caminhosDe(lista), acima + QStringList({pasta + u"/B2"_s, pasta + u"/c"_s}));
    QCOMPARE(lista.currentRow(), acima.size() - 1); // a pasta mostrada
    QCOMPARE(lista.item(0)->text(), u"/"_s);
    QCOMPARE(lista.item(int(acima.size()) - 1)->text().trimmed(), u"b"_s);
}

// Nomes que parecem HTML aparecem como estão, no item e na dica com o
// caminho inteiro.
void TesteListas::nomesComoEstao()
{
    DiretorioTemporario dir;
    // The name carries a tag and an ampersand, so it would lose characters if a view took it for
    // markup.
    const QString pasta = dir.criaPasta(u"<b>x & y"_s);
    dir.criaPasta(u"<b>x & y/<i>z"_s);
    ListaPastas lista;
    lista.defineCaminho(pasta);
    // The extra row is the single subfolder, "<i>z".
    QCOMPARE(lista.count(), ancestraisDe(pasta).size() + 1);
    for (int i = 1; i < lista.count(); ++i) {
        const QListWidgetItem *item = lista.item(i);
        QTextDocument dica;
        // A tooltip is drawn as HTML when mightBeRichText says so. Making the same choice here
        // gives the text the user would really read, whether the list escapes the path or leaves
        // it plain.
        if (Qt::mightBeRichText(item->toolTip()))
            dica.setHtml(item->toolTip());
        else
            dica.setPlainText(item->toolTip());
        QCOMPARE(dica.toPlainText(), lista.caminhoDoItem(i));
        QVERIFY(lista.caminhoDoItem(i).endsWith(item->text().trimmed()));
    }
    QCOMPARE(lista.item(lista.count() - 1)->text().trimmed(), u"<i>z"_s);
}

void TesteListas::caminhoSemSeparadorFinal_data()
{
    QTest::addColumn<QString>("dado");
    QTest::addColumn<QString>("caminho");
    // The root is the one case whose result still ends in a separator, because without it nothing
    // would be left of the path.
    QTest::newRow("raiz") << u"/"_s << u"/"_s;
    QTest::newRow("barra no fim") << u"/tmp/"_s << u"/tmp"_s;
    QTest::newRow("com ..") << u"/tmp/../tmp"_s << u"/tmp"_s;
}

void TesteListas::caminhoSemSeparadorFinal()
{
    QFETCH(QString, dado);
    QFETCH(QString, caminho);
    ListaPastas lista;
    lista.defineCaminho(dado);
    QCOMPARE(lista.caminho(), caminho);
    // The file list has to clean the path in the same way, so the same data row goes through both
    // classes.
    ListaArquivos arquivos;
    arquivos.defineCaminho(dado);
    QCOMPARE(arquivos.caminho(), caminho);
}

// Duplo clique numa subpasta desce; Enter num ancestral sobe. Cada um muda o
// caminho e dispara Change uma vez; a pasta aberta, aberta de novo, não.
void TesteListas::abrirPastaMudaOCaminho()
{
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"a"_s);
    dir.criaPasta(u"a/sub"_s);
    ListaPastas lista;
    lista.resize(300, 400);
    lista.defineCaminho(pasta);
    lista.show();
    QVERIFY(QTest::qWaitForWindowActive(&lista));
    // Created after defineCaminho, so the counts below start at zero and hold just the folders
    // opened by mouse or keyboard.
    QSignalSpy mudou(&lista, &ListaPastas::mudou);

    // The last row is "sub", the only folder below the open one.
    duploClique(&lista, lista.count() - 1);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(lista.caminho(), pasta + u"/sub"_s);

    // Moving the current row and pressing Return must add a single change between them: the count
    // goes from 1 to 2, not to 3.
    lista.setCurrentRow(0);
    QTest::keyClick(&lista, Qt::Key_Return);
    QCOMPARE(mudou.count(), 2);
    QCOMPARE(lista.caminho(), u"/"_s);

    // Abrir a pasta que já está aberta não muda nada.
    QCOMPARE(lista.caminhoDoItem(lista.currentRow()), u"/"_s);
    duploClique(&lista, lista.currentRow());
    QTest::keyClick(&lista, Qt::Key_Return);
    QCOMPARE(mudou.count(), 2);
}

void TesteListas::atualizaNaoMudaDePasta()
{
    DiretorioTemporario dir;
    ListaPastas lista;
    lista.defineCaminho(dir.caminho());
    QSignalSpy mudou(&lista, &ListaPastas::mudou);
    // Made after the list was filled. The refresh must bring it in as the last row while the path
    // and the signal count stay as they were.
    dir.criaPasta(u"nova"_s);
    lista.atualiza();
    QCOMPARE(mudou.count(), 0);
    QCOMPARE(lista.caminho(), dir.caminho());
    QCOMPARE(caminhosDe(lista).last(), dir.caminho(u"nova"_s));
}

// Sem leitura, a pasta não mostra nada dentro dela e diz o motivo; os
// ancestrais continuam lá para o usuário subir.
void TesteListas::pastaQueNaoPodeSerListada()
{
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"fechada"_s);
    dir.criaPasta(u"fechada/dentro"_s);
    dir.grava(u"fechada/tabela.tbl"_s, "01/1990/1\r\n");
    // Must come before the guard: liberaParaTodos adds read permission to the folder and would
    // undo what PastaSemLeitura takes away.
    teste::liberaParaTodos(pasta);
    const PastaSemLeitura fechada(pasta);

    // Under root this runs in a child process, so the outcome travels back as a number: 1 for a
    // wrong failure code, 2 for wrong rows, 3 when going up does not work, 0 for success. The
    // QCOMPARE macro would not fit here either, as it returns without a value.
    const int resultado = teste::comoUsuarioComum([&] {
        ListaPastas pastas;
        pastas.defineCaminho(pasta);
        ListaArquivos arquivos;
        arquivos.defineCaminho(pasta);
        if (pastas.falhaDaListagem() != codigo::permissaoNegada
            || arquivos.falhaDaListagem() != codigo::permissaoNegada)
            return 1;
        if (caminhosDe(pastas) != ancestraisDe(pasta) || arquivos.count() != 0)
            return 2;
        // With nothing listed inside, the closed folder is the last row and its parent the one
        // before it. Opening the parent must clear the failure and still show the closed folder as
        // a subfolder.
        pastas.defineCaminho(pastas.caminhoDoItem(pastas.count() - 2));
        return pastas.falhaDaListagem() == 0 && caminhosDe(pastas).contains(pasta) ? 0 : 3;
    });
    QCOMPARE(resultado, 0);
}

void TesteListas::unidadeQueNaoPodeSerLida()
{
    DiretorioTemporario dir;
    ListaPastas lista;
    lista.defineCaminho(dir.caminho());
    QSignalSpy mudou(&lista, &ListaPastas::mudou);
    // numeroDoErro gives -1 if nothing is thrown, so a silent success would fail here too. After
    // the error the list must still be on its former folder, with no signal sent.
    QCOMPARE(teste::numeroDoErro([&] { lista.defineUnidade(dir.caminho(u"sumiu"_s)); }),
             codigo::dispositivoIndisponivel);
    QCOMPARE(lista.caminho(), dir.caminho());
    QCOMPARE(mudou.count(), 0);
}

void TesteListas::arquivosTblEmOrdem()
{
    DiretorioTemporario dir;
    // Just the first three belong in the list, as the case of the extension does not matter. The
    // others end differently, lack the dot or are hidden, and "pasta.tbl" below is a folder.
    for (const QString &nome : {u"c.tbl"_s, u"A.TBL"_s, u"b.Tbl"_s, u"x.tbl.bak"_s, u"tbl"_s,
                                u"d.txt"_s, u".oculta.tbl"_s})
        dir.grava(nome, "01/1990/1\r\n");
    dir.criaPasta(u"pasta.tbl"_s);

    ListaArquivos lista;
    QSignalSpy clique(&lista, &ListaArquivos::clique);
    lista.defineCaminho(dir.caminho());
    QCOMPARE(itens(&lista), (QStringList{u"A.TBL"_s, u"b.Tbl"_s, u"c.tbl"_s}));
    // Filling the list must not select a row, so there is no selected file and no click.
    QCOMPARE(lista.currentRow(), -1);
    QCOMPARE(lista.arquivoSelecionado(), QString());
    QCOMPARE(clique.count(), 0);

    // One file appears and another goes between two readings, so the refresh has to both add and
    // drop rows, again without selecting.
    dir.grava(u"0.tbl"_s, "");
    QFile::remove(dir.caminho(u"c.tbl"_s));
    lista.atualiza();
    QCOMPARE(itens(&lista), (QStringList{u"0.tbl"_s, u"A.TBL"_s, u"b.Tbl"_s}));
    QCOMPARE(lista.currentRow(), -1);
}

// Selecionar pelo programa, mesmo o item que já está selecionado, dispara
// Click como a seleção do usuário; o duplo clique dispara Click e DblClick.
void TesteListas::selecaoDisparaClick()
{
    DiretorioTemporario dir;
    dir.grava(u"a.tbl"_s, "");
    dir.grava(u"b.tbl"_s, "");
    ListaArquivos lista;
    lista.resize(200, 200);
    lista.defineCaminho(dir.caminho());
    lista.show();
    QVERIFY(QTest::qWaitForWindowActive(&lista));
    QSignalSpy clique(&lista, &ListaArquivos::clique);
    QSignalSpy duplo(&lista, &ListaArquivos::cliqueDuplo);

    lista.selecionaIndice(1);
    QCOMPARE(clique.count(), 1);
    QCOMPARE(lista.arquivoSelecionado(), u"b.tbl"_s);
    // The row does not change this time, so a signal tied only to a change of current row would
    // leave the count at 1.
    lista.selecionaIndice(1);
    QCOMPARE(clique.count(), 2);

    // Sent to the viewport because visualItemRect gives its rectangle in viewport coordinates.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                      lista.visualItemRect(lista.item(0)).center());
    QCOMPARE(clique.count(), 3);
    QCOMPARE(lista.arquivoSelecionado(), u"a.tbl"_s);

    // Goes from row 0 to row 1: the whole double click adds one click, from 3 to 4, and one double
    // click.
    duploClique(&lista, 1);
    QCOMPARE(lista.arquivoSelecionado(), u"b.tbl"_s);
    QCOMPARE(clique.count(), 4);
    QCOMPARE(duplo.count(), 1);
}

// O Qt faz corrente o primeiro item quando a lista ganha o foco pelo
// teclado: ele passa a ser o selecionado, à vista, e dispara Click.
void TesteListas::focoPeloTecladoMarcaOPrimeiro()
{
    DiretorioTemporario dir;
    dir.grava(u"a.tbl"_s, "");
    QWidget janela;
    // Created before the other list, which puts it first in the tab order, so Tab leads from here
    // to the list under test. The window owns both.
    auto *antes = new QListWidget(&janela);
    auto *lista = new ListaArquivos(&janela);
    lista->move(0, 120);
    lista->defineCaminho(dir.caminho());
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    antes->setFocus();
    QSignalSpy clique(lista, &ListaArquivos::clique);
    QTest::keyClick(antes, Qt::Key_Tab);
    QTRY_VERIFY(lista->hasFocus());
    QCOMPARE(clique.count(), 1);
    QCOMPARE(lista->arquivoSelecionado(), u"a.tbl"_s);
    QVERIFY(lista->item(0)->isSelected());
}

void TesteListas::unidadesMontadas()
{
    const QStringList unidades = ListaUnidades::unidadesMontadas();
    QVERIFY(unidades.contains(u"/"_s));
    // The drive holding the current directory must be offered even when it is not the root.
    QVERIFY(unidades.contains(QStorageInfo(QDir::currentPath()).rootPath()));
    for (const QString &raiz : unidades) {
        QVERIFY2(QFileInfo(raiz).isDir(), qPrintable(raiz));
        // The slash is added before the prefix test so that "/dev/shm" is refused while a mount
        // called "/devel" would pass.
        for (const QString &falsa : {u"/proc"_s, u"/sys"_s, u"/dev"_s})
            QVERIFY2(raiz != falsa && !raiz.startsWith(falsa + u'/'), qPrintable(raiz));
    }
    // The method must return the list already sorted, so sorting a copy may not alter it.
    QStringList emOrdem = unidades;
    emOrdem.sort();
    QCOMPARE(unidades, emOrdem);
}

void TesteListas::escolherUnidadeDisparaChange()
{
    DiretorioTemporario dir;
    ListaUnidades lista;
    // Any folder may be given: the list settles on the root of the mount that contains it.
    lista.defineUnidade(dir.caminho());
    QCOMPARE(lista.unidade(), QStorageInfo(dir.caminho()).rootPath());
    lista.show();
    QVERIFY(QTest::qWaitForWindowActive(&lista));
    QSignalSpy mudou(&lista, &ListaUnidades::mudou);

    // A choice made by the program stays silent, unlike the key press below, which stands for the
    // user.
    lista.setCurrentIndex(lista.findData(u"/"_s));
    QCOMPARE(mudou.count(), 0);
    lista.setFocus();
    // The root sorts first, so End moves from it to the last mounted drive.
    QTest::keyClick(&lista, Qt::Key_End);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(lista.unidade(), ListaUnidades::unidadesMontadas().last());

    // Escolher de novo, na lista aberta, a unidade mostrada não é mudança.
    teste::escolheItem(&lista, lista.currentText());
    QCOMPARE(mudou.count(), 1);
}

// Supplies a main() that creates the application and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TesteListas)
#include "tst_listas.moc"
