#include "tables/arquivo.h"

#include "tables/erro.h"
#include "tables/sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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
QByteArray modeloTemporario(const QByteArray &pasta)
{
    return pasta + "/.valorim-XXXXXX";
}

QByteArray nomeAoAcaso(const QByteArray &pasta)
{
    constexpr char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray nome = modeloTemporario(pasta);
    for (qsizetype i = nome.size() - 6; i < nome.size(); ++i)
        nome[i] = letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
    return nome;
}

mode_t mascaraDoProcesso()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return mascara;
}

// Escreve tudo, tentando de novo o que a escrita deixou de fora; devolve o
// errno da falha, 0 quando escreveu tudo.
int escreveTudo(int fd, const char *dados, qint64 tamanho)
{
    while (tamanho > 0) {
        const ssize_t escrito = ::write(fd, dados, size_t(tamanho));
        if (escrito < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (escrito == 0)
            return ENOSPC;
        dados += escrito;
        tamanho -= escrito;
    }
    return 0;
}

// O arquivo novo, ainda sem nome na pasta (O_TMPFILE) ou com um nome
// temporário que some se ele não chegar ao lugar do antigo.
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
            return;
        }
        // Sistemas de arquivos sem O_TMPFILE caem no nome temporário; os
        // demais erros (permissão, disco cheio) valem como estão.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw Erro(numeroDaGravacao(errno));
#endif
        QByteArray modelo = modeloTemporario(pasta);
        const int fd2 = ::mkostemp(modelo.data(), O_CLOEXEC);
        if (fd2 < 0)
            throw Erro(numeroDaGravacao(errno));
        m_descritor.toma(fd2);
        m_nome = modelo;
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

    // Dá ao arquivo, ainda aberto, um nome temporário na pasta.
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

    int fecha()
    {
        return m_descritor.fecha();
    }

    // Põe o arquivo no lugar do destino; daí em diante o nome temporário não
    // existe mais.
    void trocaPor(const QByteArray &destino)
    {
        if (::rename(m_nome.constData(), destino.constData()) != 0)
            throw Erro(numeroDaGravacao(errno));
        m_nome.clear();
    }

private:
    QByteArray m_pasta;
    QByteArray m_nome;
    Descritor m_descritor;
};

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

    // Um link é seguido: o arquivo que ele aponta é o que muda, e o link fica.
    QFileInfo info(caminho);
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    const QByteArray destino = QFile::encodeName(info.absoluteFilePath());
    const QByteArray pasta = QFile::encodeName(info.absolutePath());

    struct stat estadoPasta
    {
    };
    if (::stat(pasta.constData(), &estadoPasta) != 0 || !S_ISDIR(estadoPasta.st_mode))
        throw Erro(codigo::caminhoNaoEncontrado);

    // O arquivo novo herda as permissões do antigo; um arquivo que nasce
    // agora segue a máscara do processo, como num open comum. Pasta,
    // dispositivo ou FIFO no lugar do destino nunca é trocado por um arquivo.
    mode_t modo = 0666 & ~mascaraDoProcesso();
    struct stat estado
    {
    };
    if (::stat(destino.constData(), &estado) == 0) {
        if (!S_ISREG(estado.st_mode))
            throw Erro(codigo::erroDeAcesso);
        // Arquivo sem permissão de escrita fica como está, como num open.
        if (::access(destino.constData(), W_OK) != 0)
            throw Erro(numeroDaGravacao(errno));
        modo = estado.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw Erro(numeroDaGravacao(errno));
    }

    ArquivoNovo novo(pasta);
    if (::fchmod(novo.fd(), modo) != 0)
        throw Erro(numeroDaGravacao(errno));
    if (const int falha = escreveTudo(novo.fd(), conteudo.constData(), conteudo.size()))
        throw Erro(numeroDaGravacao(falha));
    // O conteúdo vai ao disco antes da troca: uma queda de energia deixa o
    // arquivo antigo ou o novo inteiro, nunca um vazio.
    if (::fsync(novo.fd()) != 0)
        throw Erro(numeroDaGravacao(errno));
    novo.daNome();
    if (const int falha = novo.fecha())
        throw Erro(numeroDaGravacao(falha));
    novo.trocaPor(destino);

    // A troca de nome só é definitiva quando a pasta também chega ao disco.
    // Uma pasta que não aceita fsync (EINVAL) não tem o que levar.
    const int fdPasta = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdPasta < 0)
        throw Erro(numeroDaGravacao(errno));
    Descritor descritorPasta(fdPasta);
    if (::fsync(fdPasta) != 0 && errno != EINVAL)
        throw Erro(numeroDaGravacao(errno));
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
