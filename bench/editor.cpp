// Medidas do editor de tabelas com uma tabela grande: abrir (ler o arquivo e
// mostrar a lista), rolar até o fim e gravar, cada uma com o seu tempo, e o
// pico de memória do processo comparado com o tamanho do arquivo e a base (o
// mesmo editor aberto sobre uma tabela de duas linhas). Cada medida roda num
// processo filho próprio, para que o pico de um não conte no outro.
//   bancada_editor [LINHAS]      (1.000.000 se omitido)
// Metas: abrir em até 200 ms; pico até 3 × o arquivo + a base.

#include "app/aparencia.h"
#include "app/plataforma.h"
#include "editor/editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace valorim;

namespace {

struct Medida
{
    double abrir = 0, rolar = 0, gravar = 0; // ms
    long picoKiB = 0;
    long arquivo = 0; // bytes
    int ok = 0;
};

QByteArray tabelaDe(long quantas)
{
    QByteArray texto;
    texto.reserve(quantas * 20);
    for (long i = 0; i < quantas; ++i) {
        texto += QByteArray::number(i % 12 + 1).rightJustified(2, '0') + '/'
                 + QByteArray::number(1000 + i / 12 % 9000).rightJustified(4, '0') + '/'
                 + QByteArray::number(100.0 + double(i) * 0.37, 'f', 4) + "\r\n";
    }
    return texto;
}

long picoKiB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// No processo filho: o editor sobre a tabela que padrao.tab, na pasta, aponta.
Medida mede(const QString &pasta, const QString &caminho)
{
    int argc = 1;
    char nome[] = "bancada_editor";
    char *argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    configuraAplicacao(aplicacao);
    int mensagens = 0;
    defineCaixaMensagem([&](const QString &texto, int) {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
        ++mensagens;
        return resposta::ok;
    });
    QDir::setCurrent(pasta);
    Medida m;
    m.arquivo = long(QFileInfo(caminho).size());
    QElapsedTimer relogio;
    relogio.start();
    // O editor sozinho, guardado aqui como a principal o guarda, com o
    // escolhedor que ele abriria; abrir conta a criação e a leitura.
    Vaga<Escolhedor> escolhedor;
    Vaga<Editor> vagaDoEditor;
    Editor &editor = vagaDoEditor.carrega(escolhedor);
    if (!editor.abre())
        return m;
    QCoreApplication::processEvents();
    m.abrir = double(relogio.nsecsElapsed()) / 1e6;

    auto *lista = editor.findChild<QAbstractItemView *>(QStringLiteral("List1"));
    auto *gravar = editor.findChild<QPushButton *>(QStringLiteral("Command6"));
    if (!lista || !gravar)
        return m;
    relogio.restart();
    lista->scrollToBottom();
    lista->viewport()->repaint();
    QCoreApplication::processEvents();
    m.rolar = double(relogio.nsecsElapsed()) / 1e6;
    if (lista->verticalScrollBar()->value() != lista->verticalScrollBar()->maximum())
        return m;

    relogio.restart();
    gravar->click();
    QCoreApplication::processEvents();
    m.gravar = double(relogio.nsecsElapsed()) / 1e6;
    m.picoKiB = picoKiB();
    m.ok = mensagens == 0 && !editor.isVisible() && QFileInfo(caminho).size() == m.arquivo;
    return m;
}

// A tabela e o padrao.tab que a aponta, gravados pelo processo pai: o texto
// montado não conta no pico do filho.
Medida noFilho(long linhas)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.tbl"));
    {
        const QByteArray texto = tabelaDe(linhas);
        QFile arquivo(caminho);
        QFile padrao(pasta.filePath(QStringLiteral("padrao.tab")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size()
            || !padrao.open(QIODevice::WriteOnly))
            std::exit(2);
        padrao.write(QFile::encodeName(caminho) + "\r\n");
    }
    int canal[2];
    if (pipe(canal) != 0)
        std::exit(2);
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        const Medida m = mede(pasta.path(), caminho);
        if (write(canal[1], &m, sizeof m) != sizeof m)
            _exit(3);
        _exit(0);
    }
    close(canal[1]);
    Medida m;
    if (read(canal[0], &m, sizeof m) != sizeof m)
        m.ok = 0;
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    const long linhas = argc > 1 ? std::atol(argv[1]) : 1000000;
    const Medida base = noFilho(2);
    const Medida grande = noFilho(linhas);
    if (!base.ok || !grande.ok) {
        std::printf("a medida falhou (base %d, grande %d)\n", base.ok, grande.ok);
        return 1;
    }
    const double mib = 1024.0 * 1024.0;
    const double arquivoMiB = double(grande.arquivo) / mib;
    const double baseMiB = double(base.picoKiB) / 1024.0;
    const double picoMiB = double(grande.picoKiB) / 1024.0;
    const double teto = 3 * arquivoMiB + baseMiB;
    std::printf("editor com %ld linhas (arquivo de %.1f MiB)\n", linhas, arquivoMiB);
    std::printf("  abrir            %8.1f ms   (meta: até 200 ms)\n", grande.abrir);
    std::printf("  rolar até o fim  %8.1f ms\n", grande.rolar);
    std::printf("  gravar           %8.1f ms\n", grande.gravar);
    std::printf("  pico de memória  %8.1f MiB  (base %.1f MiB; meta: até 3 × arquivo + base = "
                "%.1f MiB)\n",
                picoMiB, baseMiB, teto);
    std::printf("  acima da base    %8.1f MiB  = %.2f × o arquivo\n", picoMiB - baseMiB,
                (picoMiB - baseMiB) / arquivoMiB);
    return 0;
}
