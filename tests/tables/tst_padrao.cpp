/*
 * Checks how the path of the default table is saved to a small file in the current folder, read
 * back, and verified before it is saved. gravaCaminhoPadrao joins folder and name into one line
 * ended by CR LF, leCaminhoPadrao returns the first line of that file, and confereTabelaPadrao
 * tells why a table could not be loaded, without writing anything. The file name is relative, so
 * each test creates its DiretorioTemporario before any call, to work in a folder of its own.
 * Several tests also list the folder afterwards, to catch leftover files and lost content.
 */
#include "comum/arquivos.h"
#include "tables/erro.h"
#include "tables/padrao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using valorim::teste::conteudoDe;
using valorim::teste::DiretorioTemporario;
using valorim::teste::numeroDoErro;
namespace codigo = valorim::codigo;

namespace {

// The constant is a null-terminated UTF-16 string. The conversion is done once, because the tests
// use it as a QString for reading, writing and listing.
const QString padrao = QString::fromUtf16(valorim::nomeArquivoPadrao);

} // namespace

class TestePadrao : public QObject
{
    Q_OBJECT

private slots:
    void caminhoPadraoGravadoComSeparadorECrLf_data();
    void caminhoPadraoGravadoComSeparadorECrLf();
    void caminhoComAcentosVoltaIgual();
    void gravaSobreArquivoMaior();
    void caminhoPadraoLidoDaPrimeiraLinhaInteira_data();
    void caminhoPadraoLidoDaPrimeiraLinhaInteira();
    void leCaminhoPadraoAusente();
    void leCaminhoPadraoVazio();
    void gravacaoSobreUmaPasta();
    void gravacaoEmPastaSomenteLeitura();
    void padraoQueAPrincipalNaoCarregariaDizPorque_data();
    void padraoQueAPrincipalNaoCarregariaDizPorque();
};

void TestePadrao::caminhoPadraoGravadoComSeparadorECrLf_data()
{
    // bytes is what must be on disk and lido what comes back. They are separate columns so that an
    // error in writing cannot be hidden by a matching error in reading.
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lido");

    // 21 caracteres de caminho, 23 bytes com o CR LF.
    QTest::newRow("pasta comum") << u"/tabelas"_s << u"INDICES1.TBL"_s
                                 << "/tabelas/INDICES1.TBL\r\n"_ba << u"/tabelas/INDICES1.TBL"_s;
    // A pasta raiz já termina em "/" e mesmo assim ganha o separador.
    QTest::newRow("pasta raiz") << u"/"_s << u"indice.tbl"_s << "//indice.tbl\r\n"_ba
                                << u"//indice.tbl"_s;
    // Blanks and commas go to the file as they are, without quotes or escapes, because the reader
    // takes the whole line.
    QTest::newRow("espaço e vírgula")
        << u"/meus dados/a,b"_s << u"x y.tbl"_s << "/meus dados/a,b/x y.tbl\r\n"_ba
        << u"/meus dados/a,b/x y.tbl"_s;
}

void TestePadrao::caminhoPadraoGravadoComSeparadorECrLf()
{
    QFETCH(QString, pasta);
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lido);
    DiretorioTemporario dir;

    valorim::gravaCaminhoPadrao(pasta, arquivo);
    QCOMPARE(dir.le(padrao), bytes);
    QCOMPARE(valorim::leCaminhoPadrao(), lido);
    // The path file must be the sole entry in the folder: a temporary file left behind by the save
    // would show up here.
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{padrao});
}

// O que se grava com acento tem de ser lido com o mesmo acento.
void TestePadrao::caminhoComAcentosVoltaIgual()
{
    DiretorioTemporario dir;
    valorim::gravaCaminhoPadrao(u"/dados/índices"_s, u"março.tbl"_s);
    QCOMPARE(valorim::leCaminhoPadrao(), u"/dados/índices/março.tbl"_s);
    QVERIFY(dir.le(padrao).endsWith("\r\n"));
}

void TestePadrao::gravaSobreArquivoMaior()
{
    DiretorioTemporario dir;
    // The old content is longer than the new and has a second line. If the save did not truncate
    // or replace the file, the tail of the old path would remain after "/a/b.tbl".
    dir.grava(padrao, "/uma/pasta/muito/mais/comprida/que/a/nova/tabela.tbl\r\n/outra\r\n"_ba);
    valorim::gravaCaminhoPadrao(u"/a"_s, u"b.tbl"_s);
    QCOMPARE(dir.le(padrao), "/a/b.tbl\r\n"_ba);
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{padrao});
}

void TestePadrao::caminhoPadraoLidoDaPrimeiraLinhaInteira_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("esperado");

    // CR, LF, both together or the end of the file finish the line, and none of them may stay in
    // the path.
    QTest::newRow("CR LF") << "/dados/x.tbl\r\n"_ba << u"/dados/x.tbl"_s;
    QTest::newRow("só CR") << "/dados/x.tbl\r"_ba << u"/dados/x.tbl"_s;
    QTest::newRow("só LF") << "/dados/x.tbl\n"_ba << u"/dados/x.tbl"_s;
    QTest::newRow("sem fim de linha") << "/dados/x.tbl"_ba << u"/dados/x.tbl"_s;
    QTest::newRow("espaços na frente") << "   /dados/x.tbl\r\n"_ba << u"/dados/x.tbl"_s;
    // A linha vale inteira: vírgula e branco não separam campos.
    QTest::newRow("vírgula no caminho") << "/dados/a,b/x.tbl\r\n"_ba << u"/dados/a,b/x.tbl"_s;
    // Just the blanks in front are dropped. The one at the end stays, since a file name may really
    // end in a blank.
    QTest::newRow("branco no meio e no fim")
        << "/meus dados/x.tbl \r\n"_ba << u"/meus dados/x.tbl "_s;
    QTest::newRow("só a primeira linha") << "/a/um.tbl\r\n/b/dois.tbl\r\n"_ba << u"/a/um.tbl"_s;
    QTest::newRow("só LF, só a primeira linha") << "/a/um.tbl\n/b/dois.tbl\n"_ba << u"/a/um.tbl"_s;
}

void TestePadrao::caminhoPadraoLidoDaPrimeiraLinhaInteira()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, esperado);
    DiretorioTemporario dir;
    dir.grava(padrao, conteudo);
    QCOMPARE(valorim::leCaminhoPadrao(), esperado);
}

void TestePadrao::leCaminhoPadraoAusente()
{
    DiretorioTemporario dir;
    QCOMPARE(numeroDoErro([] { valorim::leCaminhoPadrao(); }), codigo::arquivoNaoEncontrado);
}

// Arquivo vazio não é arquivo ausente: a janela trata os dois de jeitos
// diferentes.
void TestePadrao::leCaminhoPadraoVazio()
{
    DiretorioTemporario dir;
    // An empty QByteArray still creates the file, with 0 bytes. Reading then fails for lack of a
    // line and gives the past-the-end code, not the file-not-found code.
    dir.grava(padrao, {});
    QCOMPARE(numeroDoErro([] { valorim::leCaminhoPadrao(); }), codigo::leituraAlemDoFim);
}

void TestePadrao::gravacaoSobreUmaPasta()
{
    DiretorioTemporario dir;
    // A folder takes the place of the path file. The file inside keeps it from being empty, so the
    // test also notices a save that clears the way by deleting what is there.
    QVERIFY(QDir().mkdir(padrao));
    dir.grava(padrao + u"/dentro"_s, "x"_ba);

    // Any error number will do; what matters is that the save fails and leaves the folder and its
    // content alone.
    QVERIFY(numeroDoErro([] { valorim::gravaCaminhoPadrao(u"/a"_s, u"b.tbl"_s); }) > 0);
    QVERIFY(QFileInfo(padrao).isDir());
    QCOMPARE(dir.le(padrao + u"/dentro"_s), "x"_ba);
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{padrao});
}

void TestePadrao::gravacaoEmPastaSomenteLeitura()
{
    DiretorioTemporario dir;
    const QByteArray anterior = "/antiga/tabela.tbl\r\n"_ba;
    dir.grava(padrao, anterior);

    const QString pasta = QDir::currentPath();
    // The order counts: the old file is written and the folder opened to other users first, and
    // the write protection comes last. With the protection in place first, the preparation itself
    // could fail.
    valorim::teste::liberaParaTodos(pasta);
    // The two guards need names so that they live until the end of the test; temporaries would be
    // gone before the save. Declared after dir, they are also destroyed before it.
    const valorim::teste::PastaSomenteLeitura protecao(pasta);
    const valorim::teste::ArquivoSomenteLeitura protecaoDoArquivo(dir.caminho(padrao));

    // Permission bits do not stop root, so the save goes through comoUsuarioComum. The error
    // becomes a number inside the inner lambda, so that an int and not an exception crosses that
    // call.
    const int numero = valorim::teste::comoUsuarioComum(
        [] { return numeroDoErro([] { valorim::gravaCaminhoPadrao(u"/a"_s, u"b.tbl"_s); }); });
    QCOMPARE(numero, valorim::codigo::permissaoNegada);
    QCOMPARE(dir.le(padrao), anterior);
    QCOMPARE(conteudoDe(pasta), QStringList{padrao});
}

void TestePadrao::padraoQueAPrincipalNaoCarregariaDizPorque_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo"); // nulo: o arquivo não é criado
    QTest::addColumn<int>("problema");
    // The number of the error, which goes with the problem leitura; the other rows expect 0.
    QTest::addColumn<int>("numero");

    using valorim::ProblemaDaPadrao;
    const QByteArray tabela = "01/1990/100\r\n02/1990/101\r\n"_ba;
    QTest::newRow("tabela de dois meses")
        << u"a.tbl"_s << tabela << int(ProblemaDaPadrao::nenhum) << 0;
    QTest::newRow("uma linha sem fim de linha")
        << u"a.tbl"_s << "01/1990/100"_ba << int(ProblemaDaPadrao::nenhum) << 0;
    // The literal ""_ba is empty but not null, so the file is created with 0 bytes. A QByteArray()
    // in its place would test an absent file.
    QTest::newRow("0 bytes") << u"a.tbl"_s << ""_ba << int(ProblemaDaPadrao::vazia) << 0;
    QTest::newRow("sem barra") << u"a.tbl"_s << "janeiro 100\r\n"_ba
                               << int(ProblemaDaPadrao::semFaixa) << 0;
    // Having a slash is not enough. In "1/2" it is the second character, while in "01/1990/100" it
    // is the third.
    QTest::newRow("barra cedo demais")
        << u"a.tbl"_s << "1/2\r\n"_ba << int(ProblemaDaPadrao::semFaixa) << 0;
    // The path is saved as one line and the reader stops at the first CR or LF: the name would
    // come back as "a" and point to another file.
    QTest::newRow("CR no nome") << u"a\rb.tbl"_s << tabela << int(ProblemaDaPadrao::caminhoNaoCabe)
                                << 0;
    QTest::newRow("LF no nome") << u"a\nb.tbl"_s << tabela << int(ProblemaDaPadrao::caminhoNaoCabe)
                                << 0;
    // O arquivo não pode ter o nulo no nome: a conferência nem chega ao disco.
    QTest::newRow("nulo no nome") << u"a\u0000b.tbl"_s << QByteArray()
                                  << int(ProblemaDaPadrao::caminhoNaoCabe) << 0;
    QTest::newRow("uma pasta com o nome")
        << u"pasta.tbl"_s << QByteArray() << int(ProblemaDaPadrao::leitura) << codigo::erroDeAcesso;
    QTest::newRow("ausente") << u"sumiu.tbl"_s << QByteArray() << int(ProblemaDaPadrao::leitura)
                             << codigo::arquivoNaoEncontrado;
}

// A conferência de "Padrão": o que a principal não conseguiria carregar, e
// por quê; nada é gravado.
void TestePadrao::padraoQueAPrincipalNaoCarregariaDizPorque()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(int, problema);
    QFETCH(int, numero);
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"tabelas"_s);
    // Created for each row, though just the row "uma pasta com o nome" asks for it. It comes
    // before the listing in antes, so it does not count as a change.
    dir.criaPasta(u"tabelas/pasta.tbl"_s);
    if (!conteudo.isNull())
        dir.grava(u"tabelas/"_s + arquivo, conteudo);
    // Taken after the preparation and before the call, so that a difference can come only from the
    // check itself.
    const QStringList antes = conteudoDe(pasta);

    const valorim::ConferenciaPadrao conferencia = valorim::confereTabelaPadrao(pasta, arquivo);
    QCOMPARE(int(conferencia.problema), problema);
    QCOMPARE(conferencia.numero, numero);
    QCOMPARE(conteudoDe(pasta), antes);
    // Verifying a table must not make it the default: the path file may not appear, not even when
    // the table is good.
    QVERIFY(!QFile::exists(padrao));
}

QTEST_GUILESS_MAIN(TestePadrao)
#include "tst_padrao.moc"
