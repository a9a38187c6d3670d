// A janela principal diante de um padrao.tab ou de uma tabela que não é um
// arquivo comum: mostra a mensagem do número do erro e segue a sua tabela de
// falhas, sem travar e sem crescer.

#include "comum/controles.h"
#include "app/plataforma.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "tables/arquivo.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using valorim::teste::digita;

namespace {

enum class Coisa { dispositivo, fifo, pasta, grande };

// Põe no caminho a coisa que não é um arquivo de texto comum.
bool cria(Coisa coisa, const QString &caminho)
{
    switch (coisa) {
    case Coisa::dispositivo:
        return QFile::link(u"/dev/zero"_s, caminho);
    case Coisa::fifo:
        return ::mkfifo(QFile::encodeName(caminho).constData(), 0600) == 0;
    case Coisa::pasta:
        return QDir().mkdir(caminho);
    case Coisa::grande: {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::WriteOnly) && arquivo.write("01/1990/2\r\n")
               && arquivo.resize(maiorArquivo + 1);
    }
    }
    return false;
}

} // namespace

class TestePrincipalArquivos : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void padraoQueNaoEArquivo_data();
    void padraoQueNaoEArquivo();
    void tabelaQueNaoEArquivo_data();
    void tabelaQueNaoEArquivo();
    void tabelaQueViraFifoDepoisDeCarregar();
};

void TestePrincipalArquivos::init()
{
    TesteComCenario::init();
    defineHoje(QDate(1990, 1, 15));
    // Uma leitura que trava derruba o teste em segundos, em vez de esperar o
    // limite do CTest.
    ::alarm(20);
}

void TestePrincipalArquivos::cleanup()
{
    ::alarm(0);
    TesteComCenario::cleanup();
}

void TestePrincipalArquivos::padraoQueNaoEArquivo_data()
{
    QTest::addColumn<Coisa>("coisa");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("link para /dev/zero") << Coisa::dispositivo << u"Erro não previsto:75"_s;
    QTest::newRow("FIFO") << Coisa::fifo << u"Erro não previsto:75"_s;
    QTest::newRow("pasta") << Coisa::pasta << u"Erro não previsto:75"_s;
    QTest::newRow("maior que 256 MiB") << Coisa::grande << u"Erro não previsto:6"_s;
}

// Um padrao.tab que não se pode ler é falha não prevista da leitura do
// padrão: a mensagem sem ". Terminando..." e o fim do programa.
void TestePrincipalArquivos::padraoQueNaoEArquivo()
{
    QFETCH(Coisa, coisa);
    QFETCH(QString, mensagem);
    QVERIFY(cria(coisa, cenario->dir.caminho(u"padrao.tab"_s)));

    JanelaPrincipal &m = principal();
    QVERIFY(m.isVisible());
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    QCOMPARE(cenario->roteiro.encerramentos, 1);
}

void TestePrincipalArquivos::tabelaQueNaoEArquivo_data()
{
    QTest::addColumn<Coisa>("coisa");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("link para /dev/zero")
        << Coisa::dispositivo << u"Erro não previsto:75. Terminando..."_s;
    QTest::newRow("FIFO") << Coisa::fifo << u"Erro não previsto:75. Terminando..."_s;
    QTest::newRow("pasta") << Coisa::pasta << u"Erro não previsto:75. Terminando..."_s;
    QTest::newRow("maior que 256 MiB") << Coisa::grande << u"Erro não previsto:6. Terminando..."_s;
}

void TestePrincipalArquivos::tabelaQueNaoEArquivo()
{
    QFETCH(Coisa, coisa);
    QFETCH(QString, mensagem);
    const QString tabela = cenario->dir.caminho(u"indice.tbl"_s);
    QVERIFY(cria(coisa, tabela));
    cenario->dir.grava(u"padrao.tab"_s, QFile::encodeName(tabela) + "\r\n");

    JanelaPrincipal &m = principal();
    QVERIFY(m.isVisible());
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    QCOMPARE(cenario->roteiro.encerramentos, 1);
    QCOMPARE(m.caminhoTabela(), tabela);
}

// Cada consulta relê a tabela: a que virou FIFO depois da carga é recusada
// na hora, na conta do usuário.
void TestePrincipalArquivos::tabelaQueViraFifoDepoisDeCarregar()
{
    const QString tabela = cenario->dir.gravaPadrao(u"indice.tbl"_s, "01/1990/2\r\n02/1990/3\r\n");
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    QVERIFY(QFile::remove(tabela));
    QVERIFY(cria(Coisa::fifo, tabela));
    digita(controles(m).Text1, u"1000"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Erro não previsto:75. Terminando..."_s});
    QCOMPARE(cenario->roteiro.encerramentos, 1);
    QCOMPARE(controles(m).Text4->text(), QString());
}

QTEST_MAIN(TestePrincipalArquivos)
#include "tst_principal_arquivos.moc"
