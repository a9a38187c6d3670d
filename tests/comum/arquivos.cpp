/*
 * Gives the tests a controlled file system: a temporary current directory, permissions taken away
 * for a while, a limit on file size and a way to run a check without root privileges. The guards
 * change the state in the constructor and put it back in the destructor, so their scope decides
 * how long the condition lasts. Setup that fails goes through falha, which throws, while the
 * destructors ignore errors.
 */
#include "comum/arquivos.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace valorim::teste {

namespace {

// Being noreturn, it lets callers carry on after a check without a return of their own.
[[noreturn]] void falha(const QString &o_que)
{
    throw FalhaDeAjudante(o_que.toStdString());
}

constexpr QFile::Permissions leituraParaTodos =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

DiretorioTemporario::DiretorioTemporario()
    : m_anterior(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        falha(u"não foi possível usar um diretório temporário"_s);
}

DiretorioTemporario::~DiretorioTemporario()
{
    // Runs before the members are destroyed, so the process has left the folder by the time
    // QTemporaryDir removes it.
    QDir::setCurrent(m_anterior);
}

QString DiretorioTemporario::caminho(const QString &nome) const
{
    return nome.isEmpty() ? m_dir.path() : m_dir.filePath(nome);
}

QString DiretorioTemporario::grava(const QString &nome, const QByteArray &conteudo) const
{
    const QString completo = caminho(nome);
    QFile arquivo(completo);
    // Opened without text mode, so "\r\n" reaches the disk unchanged. A partial write counts as a
    // failure.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        falha(u"não foi possível gravar o arquivo de teste "_s + completo);
    return completo;
}

QByteArray DiretorioTemporario::le(const QString &nome) const
{
    QFile arquivo(caminho(nome));
    // A file that does not open gives the same empty result as an empty one.
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

QString DiretorioTemporario::criaPasta(const QString &nome) const
{
    const QString completo = caminho(nome);
    if (!QDir().mkpath(completo))
        falha(u"não foi possível criar a pasta de teste "_s + completo);
    return completo;
}

QString DiretorioTemporario::gravaPadrao(const QString &nomeTabela,
                                         const QByteArray &conteudo) const
{
    const QString tabela = grava(nomeTabela, conteudo);
    grava(u"padrao.tab"_s, QFile::encodeName(tabela) + "\r\n");
    return tabela;
}

int comoUsuarioComum(const std::function<int()> &verificacao)
{
#if defined(Q_OS_UNIX)
    if (geteuid() != 0)
        return verificacao();
    const passwd *ninguem = getpwnam("nobody");
    if (!ninguem)
        falha(u"o usuário nobody não existe"_s);
    // Copied at once, because getpwnam returns static storage that a later call may overwrite.
    const uid_t uid = ninguem->pw_uid;
    const gid_t gid = ninguem->pw_gid;
    const pid_t filho = fork();
    if (filho < 0)
        falha(u"fork falhou"_s);
    if (filho == 0) {
        // The order matters: changing groups requires root, so the user is given up last.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(255);
        int resultado = 254;
        // An exception must not escape into a second copy of the test run. It leaves 254, which
        // goes out as 255, the same status as a failed change of user.
        try {
            resultado = verificacao();
        } catch (...) { }
        // Shifted by one because an exit status cannot be negative: -1 goes out as 0, 0 as 1 and 3
        // as 4, and the parent subtracts it again. _exit skips the destructors, so the child does
        // not delete temporary folders the parent still uses.
        _exit(resultado + 1);
    }
    int estado = 0;
    if (waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) == 255)
        falha(u"o processo sem privilégios não terminou bem"_s);
    return WEXITSTATUS(estado) - 1;
#else
    return verificacao();
#endif
}

void liberaParaTodos(const QString &pasta)
{
    QString atual = QFileInfo(pasta).absoluteFilePath();
    const QString temporaria = QDir::tempPath();
    // Stops before the temporary root itself: for "/tmp/x/a" it opens "/tmp/x/a" and "/tmp/x" and
    // leaves "/tmp" alone. A path outside is not touched.
    while (atual.startsWith(temporaria) && atual.size() > temporaria.size()) {
        QFile::setPermissions(atual, QFile::permissions(atual) | leituraParaTodos);
        atual = QFileInfo(atual).absolutePath();
    }
}

PastaSomenteLeitura::PastaSomenteLeitura(const QString &pasta)
    : m_pasta(pasta)
{
    if (!QFile::setPermissions(m_pasta, leituraParaTodos))
        falha(u"não foi possível proteger a pasta de teste"_s);
}

PastaSomenteLeitura::~PastaSomenteLeitura()
{
    // Sets a fixed set of permissions with the owner's write access, not the ones found at the
    // start.
    QFile::setPermissions(m_pasta, leituraParaTodos | QFile::WriteOwner | QFile::WriteUser);
}

ArquivoSomenteLeitura::ArquivoSomenteLeitura(const QString &arquivo)
    : m_arquivo(arquivo)
    , m_antes(QFile::permissions(arquivo))
{
    // Clears only the write bits; m_antes keeps the full set, so the destructor restores exactly
    // what was there.
    if (!QFile::setPermissions(m_arquivo, m_antes & ~(QFile::WriteOwner | QFile::WriteUser
                                                      | QFile::WriteGroup | QFile::WriteOther)))
        falha(u"não foi possível proteger o arquivo de teste"_s);
}

ArquivoSomenteLeitura::~ArquivoSomenteLeitura()
{
    QFile::setPermissions(m_arquivo, m_antes);
}

#if defined(Q_OS_UNIX)
DiscoCheio::DiscoCheio(qint64 bytesPorArquivo)
{
    rlimit limite{};
    if (getrlimit(RLIMIT_FSIZE, &limite) != 0)
        falha(u"não foi possível ler o limite de tamanho de arquivo"_s);
    m_antigoAtual = limite.rlim_cur;
    m_antigoMaximo = limite.rlim_max;
    // Sem isso o sistema mata o processo em vez de fazer a escrita falhar.
    m_antigoSinal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard one intact, the destructor can raise it again
    // without privileges.
    limite.rlim_cur = static_cast<rlim_t>(bytesPorArquivo);
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
        falha(u"não foi possível limitar o tamanho de arquivo"_s);
}

DiscoCheio::~DiscoCheio()
{
    const rlimit limite{static_cast<rlim_t>(m_antigoAtual), static_cast<rlim_t>(m_antigoMaximo)};
    // The limit goes back before the signal handler, so the signal is still ignored for as long as
    // the low limit applies.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, m_antigoSinal);
}
#else
DiscoCheio::DiscoCheio(qint64)
{
    // Throws so that a test relying on the limit fails here instead of running without it.
    falha(u"disco cheio simulado só no Unix"_s);
}

DiscoCheio::~DiscoCheio() = default;
#endif

} // namespace valorim::teste
