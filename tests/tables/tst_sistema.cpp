/*
 * Checks that failures of the operating system turn into the program's own error numbers, and that
 * deleting a file and creating a folder report them through Erro. The first test converts errno
 * values directly; the others work on a temporary directory, so the numbers also come from real
 * failures. A last test covers the calls that succeed.
 */
#include "tables/erro.h"
#include "tables/sistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace valorim;
using namespace Qt::Literals::StringLiterals;

class TesteSistema : public QObject
{
    Q_OBJECT

private slots:
    void cadaFalhaDoSistemaTemUmNumero_data();
    void cadaFalhaDoSistemaTemUmNumero();
    void apagarEPastaNovaFalhamComONumero_data();
    void apagarEPastaNovaFalhamComONumero();
    void apagarEPastaNovaQueDaoCerto();
};

void TesteSistema::cadaFalhaDoSistemaTemUmNumero_data()
{
    QTest::addColumn<int>("falha");
    QTest::addColumn<int>("numero");
    QTest::newRow("sem arquivo") << ENOENT << codigo::arquivoNaoEncontrado;
    QTest::newRow("pasta do caminho é arquivo") << ENOTDIR << codigo::caminhoNaoEncontrado;
    QTest::newRow("sem permissão") << EACCES << codigo::permissaoNegada;
    // Two causes share one number: a denied permission and a read-only file system both read as
    // permission denied.
    QTest::newRow("só leitura") << EROFS << codigo::permissaoNegada;
    QTest::newRow("já existe") << EEXIST << codigo::arquivoJaExiste;
    QTest::newRow("disco cheio") << ENOSPC << codigo::discoCheio;
    QTest::newRow("arquivo grande demais") << EFBIG << codigo::discoCheio;
    QTest::newRow("nome longo") << ENAMETOOLONG << codigo::nomeInvalido;
    QTest::newRow("erro no disco") << EIO << codigo::erroNoDispositivo;
    QTest::newRow("sem dispositivo") << ENXIO << codigo::dispositivoIndisponivel;
    // EBADF stands for the values without a number of their own, which fall into the general
    // access error.
    QTest::newRow("outra") << EBADF << codigo::erroDeAcesso;
}

// O mesmo número pelo errno e pelo std::error_code do std::filesystem.
void TesteSistema::cadaFalhaDoSistemaTemUmNumero()
{
    QFETCH(int, falha);
    QFETCH(int, numero);
    QCOMPARE(numeroDoSistema(falha), numero);
    // The same value must give the same number in both categories, as std::filesystem may report
    // either.
    QCOMPARE(numeroDaFalha(std::error_code(falha, std::generic_category())), numero);
    QCOMPARE(numeroDaFalha(std::error_code(falha, std::system_category())), numero);
}

void TesteSistema::apagarEPastaNovaFalhamComONumero_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<int>("numero");
    QTest::newRow("apagar o que não existe")
        << u"apaga"_s << u"nada.tbl"_s << codigo::arquivoNaoEncontrado;
    // apagaArquivo must refuse a folder, even an empty one like this.
    QTest::newRow("apagar uma pasta") << u"apaga"_s << u"pasta"_s << codigo::erroDeAcesso;
    QTest::newRow("apagar dentro de um arquivo")
        << u"apaga"_s << u"a.tbl/b.tbl"_s << codigo::caminhoNaoEncontrado;
    QTest::newRow("pasta que já existe") << u"cria"_s << u"pasta"_s << codigo::arquivoJaExiste;
    QTest::newRow("pasta com o nome de um arquivo")
        << u"cria"_s << u"a.tbl"_s << codigo::arquivoJaExiste;
    // criaPasta makes one level only, so the missing parent is an error and is not created on the
    // way.
    QTest::newRow("pasta dentro do que não existe")
        << u"cria"_s << u"nada/nova"_s << codigo::arquivoNaoEncontrado;
}

void TesteSistema::apagarEPastaNovaFalhamComONumero()
{
    QFETCH(QString, operacao);
    QFETCH(QString, caminho);
    QFETCH(int, numero);
    QTemporaryDir dir;
    // Every row starts with the folder "pasta" and the file "a.tbl"; the other names do not exist.
    QVERIFY(QDir(dir.path()).mkdir(u"pasta"_s));
    QFile arquivo(dir.filePath(u"a.tbl"_s));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    try {
        // apagaArquivo takes the full path, criaPasta the parent folder and the name below it.
        if (operacao == u"apaga")
            apagaArquivo(dir.filePath(caminho));
        else
            criaPasta(dir.path(), caminho);
        QFAIL("a operação não falhou");
    } catch (const Erro &erro) {
        QCOMPARE(erro.numero(), numero);
    }
    // A failed operation must leave both the folder and the file in place.
    QVERIFY(QFileInfo(dir.filePath(u"pasta"_s)).isDir());
    QVERIFY(QFileInfo(dir.filePath(u"a.tbl"_s)).isFile());
}

void TesteSistema::apagarEPastaNovaQueDaoCerto()
{
    QTemporaryDir dir;
    QFile arquivo(dir.filePath(u"a.tbl"_s));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Closed first, since some systems do not delete a file that is still open.
    arquivo.close();
    apagaArquivo(dir.filePath(u"a.tbl"_s));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"a.tbl"_s)));
    criaPasta(dir.path(), u"nova"_s);
    QVERIFY(QFileInfo(dir.filePath(u"nova"_s)).isDir());
}

QTEST_GUILESS_MAIN(TesteSistema)
#include "tst_sistema.moc"
