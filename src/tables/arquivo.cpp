#include "tables/arquivo.h"

#include "tables/erro.h"
#include "tables/sistema.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace valorim {

namespace {

#if defined(Q_OS_UNIX)

// Número de uma falha do sistema numa leitura: uma pasta do caminho que é
// arquivo ou sumiu também é arquivo ausente.
int numeroDaLeitura(int falha)
{
    const int numero = numeroDoSistema(falha);
    return numero == codigo::caminhoNaoEncontrado ? codigo::arquivoNaoEncontrado : numero;
}

// Número de uma falha do sistema numa gravação: sem o arquivo, é a pasta que
// falta. Faltar espaço é disco cheio não importa quanto já foi escrito.
int numeroDaGravacao(int falha)
{
    const int numero = numeroDoSistema(falha);
    return numero == codigo::arquivoNaoEncontrado ? codigo::caminhoNaoEncontrado : numero;
}

// Fecha o descritor ao sair do escopo, a menos que já tenha sido fechado.
class Descritor
{
public:
    explicit Descritor(int fd = -1) noexcept
        : m_fd(fd)
    { }
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;

    int fd() const noexcept { return m_fd; }
    void toma(int fd) noexcept { m_fd = fd; }
    // Fecha já, e devolve o errno da falha (0 quando fechou bem).
    int fecha() noexcept
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }
    // Deixa de cuidar do descritor e o devolve.
    int solta() noexcept
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Só arquivo comum é lido; o tamanho é conferido antes de ler um byte.
void confereLeitura(const struct stat &estado)
{
    if (!S_ISREG(estado.st_mode))
        throw Erro(codigo::erroDeAcesso);
    if (estado.st_size > maiorArquivo)
        throw Erro(codigo::estouro);
}

// O nome temporário ao lado do destino: oculto, com seis letras ao acaso, e
// curto o bastante para qualquer nome de destino.
constexpr char prefixoTemporario[] = ".valorim-";
constexpr qsizetype letrasDoTemporario = 6;

QByteArray modeloTemporario(const QByteArray &pasta)
{
    return pasta + '/' + prefixoTemporario + QByteArray(letrasDoTemporario, 'X');
}

QByteArray nomeAoAcaso(const QByteArray &pasta)
{
    constexpr char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray nome = modeloTemporario(pasta);
    for (qsizetype i = nome.size() - letrasDoTemporario; i < nome.size(); ++i)
        nome[i] = letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
    return nome;
}

// O nome é o de um temporário deste programa: o prefixo e seis letras ou
// algarismos, nada mais.
bool eTemporario(const char *nome)
{
    const qsizetype prefixo = qsizetype(sizeof prefixoTemporario - 1);
    if (std::strncmp(nome, prefixoTemporario, size_t(prefixo)) != 0
        || std::strlen(nome) != size_t(prefixo + letrasDoTemporario))
        return false;
    for (const char *c = nome + prefixo; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

bool anterior(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

const struct timespec &modificacao(const struct stat &estado)
{
#if defined(Q_OS_DARWIN)
    return estado.st_mtimespec;
#else
    return estado.st_mtim;
#endif
}

// Apaga da pasta os temporários que gravações anteriores deixaram para trás
// (o processo morto no meio, uma queda de energia): só os do padrão deste
// programa, do mesmo usuário, anteriores a esta gravação e que ninguém está
// usando. Quem grava segura uma trava no seu temporário até a troca; um
// temporário que se consegue travar não é de ninguém. Qualquer falha aqui só
// deixa a sobra onde estava.
void limpaSobras(const QByteArray &pasta, const struct timespec &inicio)
{
    DIR *diretorio = ::opendir(pasta.constData());
    if (!diretorio)
        return;
    const int fdPasta = ::dirfd(diretorio);
    while (const dirent *entrada = ::readdir(diretorio)) {
        if (!eTemporario(entrada->d_name))
            continue;
        Descritor sobra(::openat(fdPasta, entrada->d_name,
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat estado
        {
        };
        if (sobra.fd() < 0 || ::fstat(sobra.fd(), &estado) != 0 || !S_ISREG(estado.st_mode)
            || estado.st_nlink != 1 || estado.st_uid != ::geteuid()
            || !anterior(modificacao(estado), inicio)
            || ::flock(sobra.fd(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // O nome ainda é o do arquivo travado: não virou outro no caminho.
        struct stat doNome
        {
        };
        if (::fstatat(fdPasta, entrada->d_name, &doNome, AT_SYMLINK_NOFOLLOW) == 0
            && doNome.st_dev == estado.st_dev && doNome.st_ino == estado.st_ino)
            ::unlinkat(fdPasta, entrada->d_name, 0);
    }
    ::closedir(diretorio);
}

mode_t mascaraDoProcesso()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return mascara;
}

// Escreve tudo a partir da posição dada, tentando de novo o que a escrita
// deixou de fora; devolve o errno da falha, 0 quando escreveu tudo.
int escreveTudo(int fd, const char *dados, qint64 tamanho, qint64 posicao)
{
    while (tamanho > 0) {
        const ssize_t escrito = ::pwrite(fd, dados, size_t(tamanho), off_t(posicao));
        if (escrito < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (escrito == 0)
            return ENOSPC;
        dados += escrito;
        tamanho -= escrito;
        posicao += escrito;
    }
    return 0;
}

// O caminho de fato gravado: o fim da cadeia de links, exista ele ou não.
// Um link cujo alvo sumiu é gravado através, criando o alvo, como faria um
// open; ele não vira um arquivo comum no lugar do link.
QByteArray fimDosLinks(QByteArray caminho)
{
    for (int salto = 0; salto < 40; ++salto) {
        struct stat estado
        {
        };
        if (::lstat(caminho.constData(), &estado) != 0 || !S_ISLNK(estado.st_mode))
            return caminho;
        char alvo[PATH_MAX];
        const ssize_t tamanho = ::readlink(caminho.constData(), alvo, sizeof alvo);
        if (tamanho <= 0 || size_t(tamanho) >= sizeof alvo)
            throw Erro(codigo::erroDeAcesso);
        const QByteArray destino(alvo, tamanho);
        caminho = destino.startsWith('/') ? destino
                                          : caminho.left(caminho.lastIndexOf('/') + 1) + destino;
    }
    throw Erro(codigo::erroDeAcesso); // links em ciclo
}

QByteArray pastaDe(const QByteArray &caminho)
{
    const qsizetype barra = caminho.lastIndexOf('/');
    return barra <= 0 ? QByteArray("/") : caminho.left(barra);
}

// O arquivo novo, ainda sem nome na pasta (O_TMPFILE) ou com um nome
// temporário que some se ele não chegar ao lugar do antigo. Fica travado
// (flock) enquanto existe, para que a limpeza das sobras de outra gravação
// não o tome por abandonado.
class ArquivoNovo
{
public:
    explicit ArquivoNovo(const QByteArray &pasta)
        : m_pasta(pasta)
    {
#if defined(O_TMPFILE)
        const int fd = ::open(pasta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_descritor.toma(fd);
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            return;
        }
        // Sistemas de arquivos sem O_TMPFILE caem no nome temporário; os
        // demais erros (permissão, disco cheio) valem como estão.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw Erro(numeroDaGravacao(errno));
#endif
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            QByteArray modelo = modeloTemporario(pasta);
            const int criado = ::mkostemp(modelo.data(), O_CLOEXEC);
            if (criado < 0)
                throw Erro(numeroDaGravacao(errno));
            Descritor descritor(criado);
            // Entre criar e travar, a limpeza de outra gravação pode ter
            // travado este arquivo para apagá-lo: então começa de novo, com
            // outro nome. Um sistema de arquivos sem travas segue sem elas.
            if (::flock(criado, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                continue;
            struct stat aberto
            {
            };
            struct stat doNome
            {
            };
            if (::fstat(criado, &aberto) == 0 && ::stat(modelo.constData(), &doNome) == 0
                && doNome.st_ino == aberto.st_ino && doNome.st_dev == aberto.st_dev) {
                m_descritor.toma(descritor.solta());
                m_nome = modelo;
                return;
            }
        }
        throw Erro(codigo::erroDeAcesso);
    }

    ~ArquivoNovo()
    {
        if (!m_nome.isEmpty())
            ::unlink(m_nome.constData());
    }
    ArquivoNovo(const ArquivoNovo &) = delete;
    ArquivoNovo &operator=(const ArquivoNovo &) = delete;

    int fd() const
    {
        return m_descritor.fd();
    }

    // Dá ao arquivo, ainda aberto, um nome temporário na pasta: é o último
    // passo antes da troca, para que uma morte do processo quase nunca deixe
    // um nome para trás.
    void daNome()
    {
        if (!m_nome.isEmpty())
            return;
#if defined(O_TMPFILE)
        const QByteArray origem = "/proc/self/fd/" + QByteArray::number(fd());
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            // O linkat falha se o nome escolhido já existir: tenta outro.
            const QByteArray nome = nomeAoAcaso(m_pasta);
            int resultado = ::linkat(AT_FDCWD, origem.constData(), AT_FDCWD, nome.constData(),
                                     AT_SYMLINK_FOLLOW);
            // Sem /proc, o AT_EMPTY_PATH faz o mesmo (para quem tem o privilégio).
            if (resultado != 0 && errno == ENOENT)
                resultado = ::linkat(fd(), "", AT_FDCWD, nome.constData(), AT_EMPTY_PATH);
            if (resultado == 0) {
                m_nome = nome;
                return;
            }
            if (errno != EEXIST)
                throw Erro(errno == ENOENT ? codigo::erroDeAcesso : numeroDaGravacao(errno));
        }
#endif
        throw Erro(codigo::erroDeAcesso);
    }

    // Põe o arquivo no lugar do destino; daí em diante o nome temporário não
    // existe mais, e fechar o descritor (o conteúdo já foi ao disco) também
    // solta a trava.
    void trocaPor(const QByteArray &destino)
    {
        if (::rename(m_nome.constData(), destino.constData()) != 0)
            throw Erro(numeroDaGravacao(errno));
        m_nome.clear();
        m_descritor.fecha();
    }

private:
    QByteArray m_pasta;
    QByteArray m_nome;
    Descritor m_descritor;
};

// Reserva no disco o espaço do conteúdo novo sem mudar o tamanho nem um
// byte do arquivo: se falta espaço, a falha vem aqui, com o arquivo intacto.
void reservaEspaco(int fd, qint64 antigo, const QByteArray &conteudo)
{
    const qint64 novo = conteudo.size();
    // O limite de tamanho de arquivo do processo não passa pela reserva.
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && rlim_t(novo) > limite.rlim_cur)
        throw Erro(codigo::discoCheio);
    if (novo == 0)
        return;
#if defined(Q_OS_LINUX)
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(novo)) == 0)
        return;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        throw Erro(numeroDaGravacao(errno));
#endif
    // Sem reserva no sistema de arquivos: o que passa do tamanho antigo é
    // escrito primeiro, depois do fim; se falhar, o arquivo volta ao tamanho
    // antigo com o conteúdo antigo, e o resto já tem onde ser escrito.
    if (novo > antigo) {
        if (const int falha =
                escreveTudo(fd, conteudo.constData() + antigo, novo - antigo, antigo)) {
            (void)!::ftruncate(fd, off_t(antigo));
            throw Erro(numeroDaGravacao(falha));
        }
    }
}

// Grava no próprio arquivo, para não perder o que a troca perderia (outros
// links físicos, um dono que este processo não pode dar, uma pasta que não
// aceita arquivo novo). O espaço é reservado antes do primeiro byte mudar.
void gravaNoLugar(const QByteArray &destino, const QByteArray &conteudo)
{
    Descritor arquivo(::open(destino.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (arquivo.fd() < 0)
        throw Erro(numeroDaGravacao(errno));
    struct stat estado
    {
    };
    if (::fstat(arquivo.fd(), &estado) != 0 || !S_ISREG(estado.st_mode))
        throw Erro(codigo::erroDeAcesso);
    reservaEspaco(arquivo.fd(), estado.st_size, conteudo);
    if (const int falha = escreveTudo(arquivo.fd(), conteudo.constData(), conteudo.size(), 0))
        throw Erro(numeroDaGravacao(falha));
    if (::ftruncate(arquivo.fd(), off_t(conteudo.size())) != 0)
        throw Erro(numeroDaGravacao(errno));
    if (::fsync(arquivo.fd()) != 0)
        throw Erro(numeroDaGravacao(errno));
    if (const int falha = arquivo.fecha())
        throw Erro(numeroDaGravacao(falha));
}

// Leva a pasta ao disco depois da troca, para que o nome novo seja
// definitivo. A tabela nova já está no lugar e o conteúdo dela no disco: uma
// pasta que não se deixa abrir (gravável mas não legível) ou que não aceita
// fsync não desfaz a gravação, e não é contada como falha dela.
void levaPastaAoDisco(const QByteArray &pasta)
{
    const Descritor fdPasta(::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fdPasta.fd() >= 0)
        (void)::fsync(fdPasta.fd());
}

#else

int numeroDaFalha(QFileDevice::FileError falha)
{
    switch (falha) {
    case QFileDevice::PermissionsError:
        return codigo::permissaoNegada;
    case QFileDevice::ResourceError:
        return codigo::discoCheio;
    default:
        return codigo::erroDeAcesso;
    }
}

#endif

} // namespace

#if defined(Q_OS_UNIX)

QByteArray leArquivo(const QString &caminho)
{
    if (caminho.isEmpty())
        throw Erro(codigo::arquivoNaoEncontrado);
    const QByteArray nome = QFile::encodeName(caminho);

    // O stat vem antes do open: abrir um FIFO espera por quem escreve, e
    // abrir certos dispositivos já faz alguma coisa.
    struct stat estado
    {
    };
    if (::stat(nome.constData(), &estado) != 0)
        throw Erro(numeroDaLeitura(errno));
    confereLeitura(estado);

    // O caminho pode ter virado outra coisa entre o stat e o open: o
    // O_NONBLOCK impede a espera e o fstat confere de novo o que foi aberto.
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw Erro(numeroDaLeitura(errno));
    Descritor arquivo(fd);
    if (::fstat(fd, &estado) != 0)
        throw Erro(codigo::erroDeAcesso);
    confereLeitura(estado);

    // Lê o tamanho que o fstat deu, sem uma leitura a mais para ver o fim.
    // Um arquivo que diz ter 0 bytes (os do /proc, por exemplo) é lido até o
    // fim, mas nunca além do limite.
    QByteArray conteudo;
    conteudo.resize(qsizetype(estado.st_size));
    qint64 lido = 0;
    for (;;) {
        if (lido == conteudo.size()) {
            if (lido > 0 && lido == estado.st_size)
                break;
            if (lido >= maiorArquivo + 1)
                throw Erro(codigo::estouro);
            conteudo.resize(qsizetype(std::min<qint64>(maiorArquivo + 1, lido + 65536)));
        }
        const ssize_t n = ::read(fd, conteudo.data() + lido, size_t(conteudo.size() - lido));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Erro(codigo::erroDeAcesso);
        }
        if (n == 0)
            break;
        lido += n;
    }
    if (lido > maiorArquivo)
        throw Erro(codigo::estouro);
    conteudo.truncate(qsizetype(lido));
    return conteudo;
}

void gravaArquivo(const QString &caminho, const QByteArray &conteudo)
{
    if (caminho.isEmpty())
        throw Erro(codigo::caminhoNaoEncontrado);

    struct timespec inicio
    {
    };
    ::clock_gettime(CLOCK_REALTIME, &inicio);

    // Um link é seguido, mesmo quando o alvo dele não existe: o arquivo que ele
    // aponta é o que muda, e o link fica.
    const QByteArray destino =
        fimDosLinks(QFile::encodeName(QFileInfo(caminho).absoluteFilePath()));
    const QByteArray pasta = pastaDe(destino);

    struct stat estadoPasta
    {
    };
    if (::stat(pasta.constData(), &estadoPasta) != 0 || !S_ISDIR(estadoPasta.st_mode))
        throw Erro(codigo::caminhoNaoEncontrado);
    limpaSobras(pasta, inicio);

    // O arquivo novo herda as permissões, o dono e o grupo do antigo; um
    // arquivo que nasce agora segue a máscara do processo, como num open
    // comum. Pasta, dispositivo ou FIFO no lugar do destino nunca é trocado
    // por um arquivo.
    mode_t modo = 0666 & ~mascaraDoProcesso();
    struct stat estado
    {
    };
    const bool existe = ::stat(destino.constData(), &estado) == 0;
    if (existe) {
        if (!S_ISREG(estado.st_mode))
            throw Erro(codigo::erroDeAcesso);
        // Arquivo sem permissão de escrita fica como está, como num open.
        if (::access(destino.constData(), W_OK) != 0)
            throw Erro(numeroDaGravacao(errno));
        modo = estado.st_mode & 07777;
        // A troca separaria este nome dos outros links do mesmo arquivo.
        if (estado.st_nlink > 1) {
            gravaNoLugar(destino, conteudo);
            return;
        }
    } else if (errno != ENOENT) {
        throw Erro(numeroDaGravacao(errno));
    }

    std::optional<ArquivoNovo> novo;
    try {
        novo.emplace(pasta);
    } catch (const Erro &erro) {
        // A pasta não aceita arquivo novo, mas o arquivo aceita escrita.
        if (existe && erro.numero() == codigo::permissaoNegada) {
            gravaNoLugar(destino, conteudo);
            return;
        }
        throw;
    }
    if (existe) {
        struct stat doNovo
        {
        };
        if (::fstat(novo->fd(), &doNovo) != 0)
            throw Erro(codigo::erroDeAcesso);
        // Um dono ou um grupo que este processo não pode dar ao arquivo novo
        // só fica se o próprio arquivo for gravado.
        if ((doNovo.st_uid != estado.st_uid || doNovo.st_gid != estado.st_gid)
            && ::fchown(novo->fd(), estado.st_uid, estado.st_gid) != 0) {
            novo.reset();
            gravaNoLugar(destino, conteudo);
            return;
        }
    }
    if (::fchmod(novo->fd(), modo) != 0)
        throw Erro(numeroDaGravacao(errno));
    if (const int falha = escreveTudo(novo->fd(), conteudo.constData(), conteudo.size(), 0))
        throw Erro(numeroDaGravacao(falha));
    // O conteúdo vai ao disco antes da troca: uma queda de energia deixa o
    // arquivo antigo ou o novo inteiro, nunca um vazio.
    if (::fsync(novo->fd()) != 0)
        throw Erro(numeroDaGravacao(errno));
    novo->daNome();
    novo->trocaPor(destino);
    // Daqui em diante a gravação aconteceu.
    levaPastaAoDisco(pasta);
}

#else

QByteArray leArquivo(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists())
        throw Erro(codigo::arquivoNaoEncontrado);
    if (!info.isFile())
        throw Erro(codigo::erroDeAcesso);
    if (info.size() > maiorArquivo)
        throw Erro(codigo::estouro);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(numeroDaFalha(arquivo.error()));
    QByteArray conteudo = arquivo.read(maiorArquivo + 1);
    if (arquivo.error() != QFileDevice::NoError)
        throw Erro(numeroDaFalha(arquivo.error()));
    if (conteudo.size() > maiorArquivo)
        throw Erro(codigo::estouro);
    return conteudo;
}

void gravaArquivo(const QString &caminho, const QByteArray &conteudo)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.absoluteDir().exists())
        throw Erro(codigo::caminhoNaoEncontrado);
    if (info.exists() && !info.isFile())
        throw Erro(codigo::erroDeAcesso);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(info.absolutePath()).isWritable() || (info.exists() && !info.isWritable()))
            throw Erro(codigo::permissaoNegada);
        throw Erro(numeroDaFalha(arquivo.error()));
    }
    // O QSaveFile guarda as escritas pequenas e o commit pode dar certo
    // depois de a escrita de verdade falhar: o flush é conferido antes.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
        const int numero = numeroDaFalha(arquivo.error());
        arquivo.cancelWriting();
        throw Erro(numero);
    }
    if (!arquivo.commit() || arquivo.error() != QFileDevice::NoError)
        throw Erro(numeroDaFalha(arquivo.error()));
}

#endif

} // namespace valorim
