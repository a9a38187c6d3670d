// O editor com as maiores tabelas que o leitor aceita, sob um teto de espaço
// de endereços (RLIMIT_AS) de 3 × o arquivo acima da base do processo: abre,
// rola até a última linha, grava, e o arquivo sai byte a byte como entrou.
// Com um teto menor que o arquivo, uma mensagem diz que a tabela não cabe, o
// editor não abre e o arquivo fica como estava.
//
// Cada caso roda num processo filho (este mesmo programa com --filho), para
// que o teto valha só para ele. Com o AddressSanitizer o teto não se aplica: o
// sanitizador reserva terabytes de sombra na partida.

#include "app/aparencia.h"
#include "app/plataforma.h"
#include "comum/arquivos.h"
#include "editor/linhas.h"
#include "editor/editor.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define VALORIM_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VALORIM_COM_ASAN 1
#endif
#endif

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

namespace {

// O espaço de endereços do processo agora, em bytes.
qint64 espacoUsado()
{
    QFile estado(u"/proc/self/status"_s);
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linha : estado.readAll().split('\n'))
        if (linha.startsWith("VmSize:"))
            return linha.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// No filho: o editor sobre a tabela de padrao.tab (no diretório atual), sob um
// teto de "vezes" × o tamanho do arquivo acima do que o processo já usa com a
// janela pronta. Escreve o que aconteceu numa linha por fato.
int filho(int argc, char *argv[], double vezes, qint64 tamanho)
{
    QApplication aplicacao(argc, argv);
    configuraAplicacao(aplicacao);
    defineCaixaMensagem([](const QString &texto, int) {
        std::printf("mensagem %s\n", qPrintable(texto));
        return resposta::ok;
    });
    // A base: o programa com uma janela já desenhada, e uma folga para a do
    // editor, as fontes e o que o Qt reserva ao desenhar.
    {
        QWidget janela;
        janela.resize(400, 300);
        janela.show();
        QCoreApplication::processEvents();
    }
    const qint64 base = espacoUsado() + qint64(96) * 1024 * 1024;
    const rlimit teto{rlim_t(base + qint64(vezes * double(tamanho))),
                      rlim_t(base + qint64(vezes * double(tamanho)))};
    if (espacoUsado() < 0 || setrlimit(RLIMIT_AS, &teto) != 0)
        return 2;
    // O editor sozinho, guardado aqui como a principal o guarda, com o
    // escolhedor que ele abriria.
    Vaga<Escolhedor> escolhedor;
    Vaga<Editor> vagaDoEditor;
    Editor &editor = vagaDoEditor.carrega(escolhedor);
    if (!editor.abre()) {
        std::printf("fechado\n");
        return 0;
    }
    QCoreApplication::processEvents();
    auto *lista = editor.findChild<ListaDeLinhas *>(u"List1"_s);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_End);
    lista->viewport()->repaint();
    std::printf("linhas %d\natual %d\nultima %s\n", lista->count(), lista->currentRow(),
                qPrintable(lista->texto(lista->currentRow())));
    std::printf("rolagem %d\n",
                int(lista->verticalScrollBar()->value() == lista->verticalScrollBar()->maximum()));
    editor.findChild<QPushButton *>(u"Command6"_s)->click();
    std::printf("visivel %d\n", int(editor.isVisible()));
    return 0;
}

// Uma tabela de "linhas" linhas de "largura" bytes cada, CR LF incluído: mês,
// ano e um valor de algarismos que completa a largura.
QByteArray tabelaLarga(qint64 linhas, int largura)
{
    QByteArray texto(linhas * largura, '0');
    char *p = texto.data();
    for (qint64 i = 0; i < linhas; ++i, p += largura) {
        const int mes = int(i % 12) + 1;
        const int ano = 1000 + int(i / 12 % 9000);
        p[0] = char('0' + mes / 10);
        p[1] = char('0' + mes % 10);
        p[2] = '/';
        p[3] = char('0' + ano / 1000);
        p[4] = char('0' + ano / 100 % 10);
        p[5] = char('0' + ano / 10 % 10);
        p[6] = char('0' + ano % 10);
        p[7] = '/';
        qint64 valor = i + 1;
        for (int k = largura - 3; k >= 8; --k, valor /= 10)
            p[k] = char('0' + valor % 10);
        p[largura - 2] = '\r';
        p[largura - 1] = '\n';
    }
    return texto;
}

} // namespace

class TesteMemoria : public QObject
{
    Q_OBJECT

private slots:
    void tabelaGrandeCabe_data();
    void tabelaGrandeCabe();
    void tabelaQueNaoCabeDizIsso();

private:
    QString rodaFilho(const QString &pasta, double vezes, qint64 tamanho);
};

QString TesteMemoria::rodaFilho(const QString &pasta, double vezes, qint64 tamanho)
{
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(QCoreApplication::applicationFilePath(),
                   {u"--filho"_s, QString::number(vezes), QString::number(tamanho)});
    if (!processo.waitForFinished(100000))
        return u"sem resposta"_s;
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        return u"saiu com %1: %2"_s.arg(processo.exitCode()).arg(saida);
    return saida;
}

void TesteMemoria::tabelaGrandeCabe_data()
{
    QTest::addColumn<qint64>("linhas");
    QTest::addColumn<int>("largura");
    // 110 MB, a tabela de 10 milhões de linhas; e o maior arquivo que o
    // programa lê, 256 MiB, em linhas de 16 bytes.
    QTest::newRow("10 milhões de linhas") << qint64(10'000'000) << 11;
    QTest::newRow("256 MiB") << qint64(256) * 1024 * 1024 / 16 << 16;
}

void TesteMemoria::tabelaGrandeCabe()
{
#ifdef VALORIM_COM_ASAN
    QSKIP("o teto de espaço de endereços não vale sob o AddressSanitizer");
#endif
    QFETCH(qint64, linhas);
    QFETCH(int, largura);
    teste::DiretorioTemporario dir;
    const QByteArray texto = tabelaLarga(linhas, largura);
    dir.gravaPadrao(u"grande.tbl"_s, texto);
    const QString saida = rodaFilho(dir.caminho(), 3.0, texto.size());
    const QByteArray ultima = texto.right(largura).chopped(2);
    QCOMPARE(saida, u"linhas %1\natual %2\nultima %3\nrolagem 1\nvisivel 0\n"_s.arg(linhas)
                        .arg(linhas - 1)
                        .arg(QString::fromLatin1(ultima)));
    QVERIFY(dir.le(u"grande.tbl"_s) == texto);
}

void TesteMemoria::tabelaQueNaoCabeDizIsso()
{
#ifdef VALORIM_COM_ASAN
    QSKIP("o teto de espaço de endereços não vale sob o AddressSanitizer");
#endif
    teste::DiretorioTemporario dir;
    const QByteArray texto = tabelaLarga(20'000'000, 11);
    dir.gravaPadrao(u"grande.tbl"_s, texto);
    const QString saida = rodaFilho(dir.caminho(), 0.5, texto.size());
    QCOMPARE(saida, u"mensagem A tabela padrão é grande demais para a memória livre: o editor "
                    u"não a abriu, e ela continua como estava.\nfechado\n"_s);
    QVERIFY(dir.le(u"grande.tbl"_s) == texto);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--filho") == 0)
        return filho(1, argv, std::atof(argv[2]), std::atoll(argv[3]));
    QCoreApplication aplicacao(argc, argv);
    TesteMemoria teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_uso_de_memoria.moc"
