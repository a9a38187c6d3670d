#include "app/aparencia.h"
#include "app/plataforma.h"
#include "conversion/moedas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    valorim::configuraAplicacao(aplicacao);
    valorim::moedas();
    // Um erro na carga da tabela pode ter encerrado o programa antes do laço.
    if (valorim::programaEncerrado())
        return 0;
    return QApplication::exec();
}
