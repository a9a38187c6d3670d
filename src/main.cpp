#include "app/aparencia.h"
#include "app/configuracao.h"
#include "app/plataforma.h"
#include "conversion/principal.h"
#include "tables/pastadados.h"

#include <QApplication>
#include <QDir>

#if defined(Q_OS_UNIX)
#include <csignal>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// A entrada do menu do desktop abre o programa com esta opção: ele trabalha
// na pasta de dados do usuário, preparada na primeira vez com cópias
// editáveis das tabelas oficiais. Aberto de um terminal, sem a opção, ele
// trabalha no diretório atual, como sempre.
constexpr auto opcaoPastaDeDados = "--pasta-de-dados";

void entraNaPastaDeDados()
{
    const QString pasta = valorim::pastaDeDadosDoUsuario();
    const QString oficiais =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QString::fromUtf8(valorim::configuracao::tabelasOficiais));
    const valorim::PreparoDaPasta preparo =
        valorim::preparaPastaDeDados(pasta, QDir::cleanPath(oficiais), u"ipca.tbl"_s);
    for (const QString &falha : preparo.falhas)
        valorim::caixaMensagem(falha, valorim::estilo::exclamacao);
    for (const QString &novidade : preparo.novidades)
        valorim::caixaMensagem(novidade, valorim::estilo::ok);
    if (preparo.pronta && !QDir::setCurrent(pasta))
        valorim::caixaMensagem(
            u"Não foi possível entrar na pasta de dados %1. O programa abre no "
            u"diretório atual, %2."_s.arg(QDir::toNativeSeparators(pasta),
                                          QDir::toNativeSeparators(QDir::currentPath())),
            valorim::estilo::exclamacao);
}

} // namespace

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
    if (QCoreApplication::arguments().contains(QString::fromLatin1(opcaoPastaDeDados)))
        entraNaPastaDeDados();
    // O programa guarda a janela principal, que guarda as que ela abre.
    valorim::Vaga<valorim::JanelaPrincipal> principal;
    principal.carrega();
    // Um erro na carga da tabela pode ter encerrado o programa antes do laço.
    if (valorim::programaEncerrado())
        return 0;
    return QApplication::exec();
}
