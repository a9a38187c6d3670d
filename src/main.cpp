#include "app/aparencia.h"
#include "app/plataforma.h"
#include "conversion/moedas.h"

#include <QApplication>

#if defined(Q_OS_UNIX)
#include <csignal>
#endif

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX)
    // Passar do limite de tamanho de arquivo (ulimit -f) mataria o programa
    // no meio de uma gravação, sem mensagem e com as mudanças do editor
    // perdidas. Ignorado, a escrita falha com EFBIG, que chega ao usuário
    // como disco cheio.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication aplicacao(argc, argv);
    valorim::configuraAplicacao(aplicacao);
    valorim::moedas();
    // Um erro na carga da tabela pode ter encerrado o programa antes do laço.
    if (valorim::programaEncerrado())
        return 0;
    return QApplication::exec();
}
