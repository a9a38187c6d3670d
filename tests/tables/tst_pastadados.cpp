/*
 * Runs the preparation of a user data folder inside a temporary directory and checks what is left
 * on disk. Each test installs a small set of read-only official tables, calls preparaPastaDeDados
 * on a folder below casa and compares the returned state (ready or not, failures, news) with the
 * folder listing and the bytes of the files. Repeated calls on the same folder stand for later
 * starts of the program, so the order install, prepare, change, install again, prepare again is
 * what the update test relies on. The last tests make the preparation fail and check the message
 * the user gets.
 */
#include "comum/arquivos.h"
#include "tables/padrao.h"
#include "tables/pastadados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using valorim::teste::conteudoDe;
using valorim::teste::DiretorioTemporario;

namespace {

// Tabelas oficiais pequenas: a versão de hoje e a de uma versão futura do
// programa, com um mês a mais.
const QByteArray ipcaV1 = "12/2025/100\r\n01/2026/100.33\r\n"_ba;
// Its last month, 02/2026, is the one that shows up in the name ipca-ate-2026-02.tbl expected
// further down.
const QByteArray ipcaV2 = "12/2025/100\r\n01/2026/100.33\r\n02/2026/100.9\r\n"_ba;
const QByteArray inpc = "11/2025/100\r\n12/2025/100.21\r\n"_ba;
// Has the months of ipcaV1 but another value for 01/2026, so it equals neither official version
// and can only come from the user's edit.
const QByteArray editada = "12/2025/100\r\n01/2026/101\r\n"_ba;

// As tabelas oficiais só de leitura, como as instaladas pelo pacote.
void instalaOficiais(const DiretorioTemporario &dir,
                     const QList<QPair<QString, QByteArray>> &tabelas)
{
    const QString pasta = dir.criaPasta(u"usr/share/valorim/tabelas"_s);
    // Tables installed by an earlier call and not named in this one stay in the folder.
    for (const auto &[nome, conteudo] : tabelas) {
        const QString caminho = pasta + u'/' + nome;
        // A second call finds the file read-only from the first one; giving the owner write
        // permission back lets it be removed and written again on systems that refuse to delete
        // read-only files. On the first call there is no file yet, so both results are ignored.
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(caminho);
        dir.grava(u"usr/share/valorim/tabelas/"_s + nome, conteudo);
        // Read-only again, so that the test of the first start can tell whether the user's copy
        // became writable.
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

QString oficiais(const DiretorioTemporario &dir)
{
    return dir.caminho(u"usr/share/valorim/tabelas"_s);
}

QString pastaDeDados(const DiretorioTemporario &dir)
{
    return dir.caminho(u"casa/.local/share/valorim"_s);
}

// A file that cannot be opened gives the text "(ausente)", so a table row can expect absence as if
// it were content. An existing empty file gives an empty array and is not confused with it.
QByteArray le(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : "(ausente)"_ba;
}

} // namespace

// Qt Test runs a slot once for each row filled by the slot of the same name ending in _data.
class TestePastaDados : public QObject
{
    Q_OBJECT

private slots:
    void primeiraPartidaCopiaAsOficiaisEApontaAPadrao();
    void versaoNovaDasOficiaisRespeitaACopiaMexida_data();
    void versaoNovaDasOficiaisRespeitaACopiaMexida();
    void pastaQueNaoSePreparaDizPorque_data();
    void pastaQueNaoSePreparaDizPorque();
    void pastaDeCimaSemPermissao();
};

// A pasta e as de cima são criadas; cada tabela oficial ganha uma cópia
// editável e o padrao.tab aponta a do IPCA. Uma segunda partida não muda
// nada nem diz nada.
void TestePastaDados::primeiraPartidaCopiaAsOficiaisEApontaAPadrao()
{
    DiretorioTemporario dir;
    instalaOficiais(dir, {{u"ipca.tbl"_s, ipcaV1}, {u"inpc.tbl"_s, inpc}});
    const QString pasta = pastaDeDados(dir);

    // The same checks hold for both rounds: the second must find the folder as the first left it.
    for (int partida = 1; partida <= 2; ++partida) {
        const valorim::PreparoDaPasta preparo =
            valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s);
        QVERIFY(preparo.pronta);
        QCOMPARE(preparo.falhas, QStringList());
        // Making the first copies is not news, so this list is empty in the first round too.
        QCOMPARE(preparo.novidades, QStringList());
        QCOMPARE(conteudoDe(pasta),
                 (QStringList{u".enviadas"_s, u"inpc.tbl"_s, u"ipca.tbl"_s, u"padrao.tab"_s}));
        QCOMPARE(le(pasta + u"/ipca.tbl"_s), ipcaV1);
        QCOMPARE(le(pasta + u"/inpc.tbl"_s), inpc);
        // The path is compared in the encoding used for file names, with the CR LF that ends the
        // line.
        QCOMPARE(le(pasta + u"/padrao.tab"_s), QFile::encodeName(pasta + u"/ipca.tbl\r\n"_s));
        QVERIFY(QFileInfo(pasta + u"/ipca.tbl"_s).isWritable());
    }

    // Da pasta, o programa lê a cópia como tabela padrão.
    const QString antes = QDir::currentPath();
    // leCaminhoPadrao takes no folder, so the test has to enter it. The old directory is restored
    // before the comparison, because a failed QCOMPARE leaves the function and the next tests
    // would start inside a removed temporary folder.
    QVERIFY(QDir::setCurrent(pasta));
    const QString lida = valorim::leCaminhoPadrao();
    QDir::setCurrent(antes);
    QCOMPARE(lida, pasta + u"/ipca.tbl"_s);
}

void TestePastaDados::versaoNovaDasOficiaisRespeitaACopiaMexida_data()
{
    // "nada" matches neither branch of the test and leaves the copy alone.
    QTest::addColumn<QString>("mexida"); // o que o usuário fez com a cópia
    QTest::addColumn<QByteArray>("oficialNova");
    QTest::addColumn<QByteArray>("copiaDepois");
    QTest::addColumn<QStringList>("conteudo");
    QTest::addColumn<bool>("avisa");

    // Lists what is expected without igpm.tbl, which the test adds to every row.
    const QStringList base{u".enviadas"_s, u"inpc.tbl"_s, u"ipca.tbl"_s, u"padrao.tab"_s};
    QTest::newRow("cópia intacta ganha os meses novos")
        << u"nada"_s << ipcaV2 << ipcaV2 << base << false;
    QTest::newRow("cópia editada fica e a nova vem ao lado")
        << u"edita"_s << ipcaV2 << editada
        << QStringList{u".enviadas"_s, u"inpc.tbl"_s, u"ipca-ate-2026-02.tbl"_s, u"ipca.tbl"_s,
                       u"padrao.tab"_s}
        << true;
    // The copy differs from the official table, but the official one is the same as at the first
    // start, so there is nothing to offer.
    QTest::newRow("cópia editada, mesma tabela oficial")
        << u"edita"_s << ipcaV1 << editada << base << false;
    QTest::newRow("cópia apagada não volta")
        << u"apaga"_s << ipcaV1 << "(ausente)"_ba
        << QStringList{u".enviadas"_s, u"inpc.tbl"_s, u"padrao.tab"_s} << false;
    // Against the row above, only the official table changes: a new version brings the deleted
    // copy back, without a message.
    QTest::newRow("cópia apagada volta com a tabela nova")
        << u"apaga"_s << ipcaV2 << ipcaV2 << base << false;
}

void TestePastaDados::versaoNovaDasOficiaisRespeitaACopiaMexida()
{
    QFETCH(QString, mexida);
    QFETCH(QByteArray, oficialNova);
    QFETCH(QByteArray, copiaDepois);
    QFETCH(QStringList, conteudo);
    QFETCH(bool, avisa);
    DiretorioTemporario dir;
    const QString pasta = pastaDeDados(dir);
    const QString copia = pasta + u"/ipca.tbl"_s;
    instalaOficiais(dir, {{u"ipca.tbl"_s, ipcaV1}, {u"inpc.tbl"_s, inpc}});
    // This first start is the reference point: the later one has to tell a copy the user changed
    // from one left as delivered.
    QVERIFY(valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s).pronta);

    if (mexida == u"edita"_s)
        dir.grava(u"casa/.local/share/valorim/ipca.tbl"_s, editada);
    else if (mexida == u"apaga"_s)
        QVERIFY(QFile::remove(copia));
    // A versão nova do programa traz também uma tabela que não havia.
    instalaOficiais(dir, {{u"ipca.tbl"_s, oficialNova}, {u"igpm.tbl"_s, inpc}});

    const valorim::PreparoDaPasta preparo =
        valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s);
    QVERIFY(preparo.pronta);
    QCOMPARE(preparo.falhas, QStringList());
    QCOMPARE(le(copia), copiaDepois);
    // Sorted again because igpm.tbl goes before inpc.tbl, and the lists are compared item by item.
    conteudo.append(u"igpm.tbl"_s);
    conteudo.sort();
    QCOMPARE(conteudoDe(pasta), conteudo);
    QCOMPARE(le(pasta + u"/igpm.tbl"_s), inpc);
    QCOMPARE(preparo.novidades.size(), avisa ? 1 : 0);
    if (avisa) {
        QCOMPARE(le(pasta + u"/ipca-ate-2026-02.tbl"_s), oficialNova);
        QVERIFY2(preparo.novidades[0].contains(u"ipca-ate-2026-02.tbl (a sua cópia, ipca.tbl, "
                                               u"ficou como estava)"_s),
                 qPrintable(preparo.novidades[0]));
    }
    // O padrao.tab da primeira partida continua o mesmo.
    QCOMPARE(le(pasta + u"/padrao.tab"_s), QFile::encodeName(copia + u"\r\n"_s));

    // Numa terceira partida, sem versão nova, nada mais muda nem é dito.
    const QStringList antes = conteudoDe(pasta);
    // In the edited case the copy still differs from the official table here, yet no second file
    // or message may appear.
    const valorim::PreparoDaPasta outra =
        valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s);
    QCOMPARE(outra.falhas, QStringList());
    QCOMPARE(outra.novidades, QStringList());
    QCOMPARE(conteudoDe(pasta), antes);
    QCOMPARE(le(copia), copiaDepois);
}

void TestePastaDados::pastaQueNaoSePreparaDizPorque_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("pronta");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("conteudo");

    QTest::newRow("sem pasta de dados")
        << u"vazia"_s << false << u"não informou uma pasta de dados"_s << QStringList();
    QTest::newRow("um arquivo no lugar de uma pasta")
        << u"arquivo"_s << false << u"um arquivo ocupa o lugar de uma pasta no caminho"_s
        << QStringList();
    // A folder can be ready and still report a failure: the program may use it, but has no tables
    // to copy.
    QTest::newRow("sem tabelas oficiais")
        << u"sem-oficiais"_s << true << u"não foram encontradas"_s << QStringList();
    QTest::newRow("disco cheio") << u"disco-cheio"_s << true
                                 << u"Não foi possível copiar a tabela oficial ipca.tbl"_s
                                 << QStringList();
}

// Cada falha vira uma mensagem clara; nada fica pela metade na pasta.
void TestePastaDados::pastaQueNaoSePreparaDizPorque()
{
    QFETCH(QString, caso);
    QFETCH(bool, pronta);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, conteudo);
    DiretorioTemporario dir;
    QString pasta = pastaDeDados(dir);
    if (caso != u"sem-oficiais"_s)
        instalaOficiais(dir, {{u"ipca.tbl"_s, ipcaV1}});
    if (caso == u"vazia"_s)
        pasta.clear();
    // The file takes the name of a folder above the data folder, so the path cannot be created.
    if (caso == u"arquivo"_s) {
        dir.criaPasta(u"casa"_s);
        dir.grava(u"casa/.local"_s, "não é pasta"_ba);
    }

    valorim::PreparoDaPasta preparo;
    // The full disk lasts only for this block; preparo is declared outside so the checks run after
    // it ends.
    if (caso == u"disco-cheio"_s) {
        const valorim::teste::DiscoCheio cheio(4);
        preparo = valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s);
    } else {
        preparo = valorim::preparaPastaDeDados(pasta, oficiais(dir), u"ipca.tbl"_s);
    }
    QCOMPARE(preparo.pronta, pronta);
    QCOMPARE(preparo.novidades, QStringList());
    // Must come before the checks below, which read the first item.
    QVERIFY(!preparo.falhas.isEmpty());
    QVERIFY2(preparo.falhas[0].contains(mensagem), qPrintable(preparo.falhas.join(u'\n')));
    if (caso == u"disco-cheio"_s)
        QVERIFY2(preparo.falhas[0].contains(u"(o disco está cheio)"_s),
                 qPrintable(preparo.falhas[0]));
    // Sem cópia do IPCA, nenhum padrao.tab aponta uma tabela que não existe.
    if (!pasta.isEmpty() && pronta)
        QCOMPARE(conteudoDe(pasta), conteudo);
}

// Sem permissão para criar a pasta: a mensagem diz o porquê e o programa não
// entra nela.
void TestePastaDados::pastaDeCimaSemPermissao()
{
    DiretorioTemporario dir;
    instalaOficiais(dir, {{u"ipca.tbl"_s, ipcaV1}});
    const QString casa = dir.criaPasta(u"casa"_s);
    // Access is opened before protecao makes casa read-only, so the refusal comes from casa and
    // not from the official tables.
    valorim::teste::liberaParaTodos(oficiais(dir));
    valorim::teste::liberaParaTodos(casa);
    const valorim::teste::PastaSomenteLeitura protecao(casa);

    const QString pasta = pastaDeDados(dir);
    const QString origem = oficiais(dir);
    // The QTest macros leave with a plain return, which does not fit a lambda that gives back an
    // int, so two answers are packed in one number: 1 if the folder is ready, 2 if the message is
    // right. The expected 2 means not ready and well explained; 0 would be a wrong message and 3 a
    // folder wrongly taken as ready.
    const int resultado = valorim::teste::comoUsuarioComum([&] {
        const valorim::PreparoDaPasta preparo =
            valorim::preparaPastaDeDados(pasta, origem, u"ipca.tbl"_s);
        const bool diz = preparo.falhas.size() == 1
                         && preparo.falhas[0].contains(u"(permissão negada)"_s)
                         && preparo.falhas[0].contains(u"O programa abre no diretório atual"_s);
        return (preparo.pronta ? 1 : 0) + (diz ? 2 : 0);
    });
    QCOMPARE(resultado, 2);
    QCOMPARE(conteudoDe(casa), QStringList());
}

// Gives the tests a QCoreApplication without a graphical interface. The .moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestePastaDados)
#include "tst_pastadados.moc"
