// Falhas de verdade do sistema de arquivos: disco cheio no meio da gravação,
// limite de tamanho de arquivo, o processo morto durante a gravação, e
// caminhos que não são arquivos comuns na leitura.

#include "comum/arquivos.h"
#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/padrao.h"
#include "tables/tabela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using valorim::teste::conteudoDe;
using valorim::teste::DiretorioTemporario;
using valorim::teste::numeroDoErro;
namespace codigo = valorim::codigo;

namespace {

const QString padrao = QString::fromUtf16(valorim::nomeArquivoPadrao);

// O buffer do QFile: abaixo dele, uma escrita só vai ao sistema no fim.
constexpr qsizetype bufferDoQt = 16 * 1024;

// Linhas de tabela que somam pelo menos "bytes" bytes, todas diferentes entre
// gravações de "semente" diferente.
QList<QByteArray> linhasDe(qsizetype bytes, int semente)
{
    QList<QByteArray> linhas;
    qsizetype total = 0;
    for (int i = 0; total < bytes; ++i) {
        const QByteArray linha = QByteArray::number(i % 12 + 1).rightJustified(2, '0') + '/'
                                 + QByteArray::number(1900 + i / 12 % 8000) + '/'
                                 + QByteArray::number(semente * 1000003 + i);
        total += linha.size() + 2;
        linhas.append(linha);
    }
    return linhas;
}

QByteArray bytesDe(const QList<QByteArray> &linhas)
{
    QByteArray texto;
    for (const QByteArray &linha : linhas)
        texto += linha + "\r\n";
    return texto;
}

// Os discos pequenos são montados num espaço de montagens só deste
// processo: os outros testes, que rodam ao mesmo tempo e listam as unidades
// montadas, nunca veem um disco que aparece e some.
bool isolaMontagens()
{
    static const bool isolado =
        ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return isolado;
}

// Um tmpfs pequeno montado numa pasta; só o root monta. Desmonta no fim.
class DiscoPequeno
{
public:
    DiscoPequeno(const QString &pasta, qint64 bytes)
        : m_pasta(QFile::encodeName(pasta))
    {
        if (!isolaMontagens()) {
            m_erro = EPERM;
            return;
        }
        const QByteArray opcoes = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_montado =
            ::mount("tmpfs", m_pasta.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.constData())
            == 0;
        m_erro = m_montado ? 0 : errno;
    }
    ~DiscoPequeno()
    {
        if (m_montado)
            ::umount2(m_pasta.constData(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;
    bool montado() const { return m_montado; }
    // Root sem o direito de montar (um contêiner sem CAP_SYS_ADMIN).
    bool semPermissao() const { return m_erro == EPERM; }

    // Enche o disco e depois devolve "livre" bytes; o enchimento fica num
    // arquivo à parte, que não entra na conferência da pasta.
    bool enche(const QString &enchimento, qint64 livre) const
    {
        const int fd =
            ::open(QFile::encodeName(enchimento).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray bloco(4096, 'z');
        qint64 total = 0;
        for (;;) {
            const ssize_t n = ::write(fd, bloco.constData(), size_t(bloco.size()));
            if (n <= 0)
                break;
            total += n;
        }
        const bool ok = ::ftruncate(fd, std::max<qint64>(0, total - livre)) == 0;
        ::close(fd);
        return ok && total > livre;
    }

private:
    QByteArray m_pasta;
    bool m_montado = false;
    int m_erro = 0;
};

// O número do erro da leitura, ou nada se ela não respondeu em um segundo.
// Uma leitura que trava fica para trás numa thread solta: o teste falha e
// segue, e o processo termina mesmo assim.
std::optional<int> numeroEmUmSegundo(std::function<void()> leitura)
{
    auto promessa = std::make_shared<std::promise<int>>();
    std::future<int> resposta = promessa->get_future();
    std::thread([promessa, leitura = std::move(leitura)] {
        promessa->set_value(numeroDoErro(leitura));
    }).detach();
    if (resposta.wait_for(1s) != std::future_status::ready)
        return std::nullopt;
    return resposta.get();
}

enum class Hostil { dispositivo, linkParaDispositivo, fifo, socket, pasta, grande };

// Põe no caminho a coisa que não é uma tabela e devolve o caminho a ler: o
// próprio /dev/zero quando o leitor aceita qualquer caminho.
QString criaHostil(Hostil tipo, const QString &caminho, bool qualquerCaminho)
{
    if (tipo == Hostil::dispositivo && qualquerCaminho)
        return u"/dev/zero"_s;
    const QByteArray nome = QFile::encodeName(caminho);
    bool ok = false;
    switch (tipo) {
    case Hostil::dispositivo:
        ok = QFile::link(u"/dev/zero"_s, caminho);
        break;
    case Hostil::linkParaDispositivo:
        ok = QFile::link(u"/dev/zero"_s, caminho + u".link"_s)
             && QFile::link(caminho + u".link"_s, caminho);
        break;
    case Hostil::fifo:
        ok = ::mkfifo(nome.constData(), 0600) == 0;
        break;
    case Hostil::socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        ok = fd >= 0 && size_t(nome.size()) < sizeof endereco.sun_path;
        if (ok) {
            std::memcpy(endereco.sun_path, nome.constData(), size_t(nome.size()));
            ok = ::bind(fd, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0
                 && ::listen(fd, 1) == 0;
        }
        // Fica aberto até o fim do processo: ninguém atende, e conectar não
        // é o que a leitura deve tentar.
        break;
    }
    case Hostil::pasta:
        ok = QDir().mkdir(caminho);
        break;
    case Hostil::grande: {
        // Esparso: não ocupa o disco, mas tem um byte além do limite.
        QFile arquivo(caminho);
        ok = arquivo.open(QIODevice::WriteOnly) && arquivo.write("01/1986/100\r\n")
             && arquivo.resize(valorim::maiorArquivo + 1);
        break;
    }
    }
    if (!ok)
        throw valorim::teste::FalhaDeAjudante("não foi possível criar " + nome.toStdString());
    return caminho;
}

void casosHostis()
{
    QTest::addColumn<Hostil>("tipo");
    QTest::addColumn<int>("numero");
    QTest::newRow("/dev/zero (um link para ele no padrao.tab)")
        << Hostil::dispositivo << codigo::erroDeAcesso;
    QTest::newRow("link para link para /dev/zero")
        << Hostil::linkParaDispositivo << codigo::erroDeAcesso;
    QTest::newRow("FIFO") << Hostil::fifo << codigo::erroDeAcesso;
    QTest::newRow("socket") << Hostil::socket << codigo::erroDeAcesso;
    QTest::newRow("pasta") << Hostil::pasta << codigo::erroDeAcesso;
    QTest::newRow("maior que 256 MiB") << Hostil::grande << codigo::estouro;
}

// O jeito de tirar o espaço da gravação.
enum class Falta { discoCheio, limiteDeTamanho };

enum class Alvo { tabela, configuracao };

} // namespace

class TesteFalhas : public QObject
{
    Q_OBJECT

private slots:
    void gravacaoQueFalhaNoMeio_data();
    void gravacaoQueFalhaNoMeio();
    void gravacaoQueCabeJusto();
    void gravacaoNoLugarSemEspaco_data();
    void gravacaoNoLugarSemEspaco();
    void processoMortoDuranteAGravacao();
    void gravacaoPorUmLink();
    void gravacaoSobreDispositivo();
    void leituraDeTabelaHostil_data();
    void leituraDeTabelaHostil();
    void leituraDePadraoHostil_data();
    void leituraDePadraoHostil();
};

void TesteFalhas::gravacaoQueFalhaNoMeio_data()
{
    QTest::addColumn<Falta>("falta");
    QTest::addColumn<Alvo>("alvo");
    QTest::addColumn<qsizetype>("tamanho"); // do conteúdo novo
    QTest::addColumn<qint64>("livre"); // bytes que ainda cabem

    for (const Alvo alvo : {Alvo::tabela, Alvo::configuracao}) {
        const char *nomeAlvo = alvo == Alvo::tabela ? "tabela" : "padrao.tab";
        for (const qsizetype tamanho : {bufferDoQt / 2, bufferDoQt * 4}) {
            const char *nomeTamanho = tamanho < bufferDoQt ? "abaixo de 16 KiB" : "acima de 16 KiB";
            for (const qint64 livre : {qint64(0), qint64(4096)}) {
                QTest::addRow("disco cheio, %s, %s, %lld livres", nomeAlvo, nomeTamanho,
                              static_cast<long long>(livre))
                    << Falta::discoCheio << alvo << tamanho << livre;
                QTest::addRow("limite de tamanho, %s, %s, %lld livres", nomeAlvo, nomeTamanho,
                              static_cast<long long>(livre))
                    << Falta::limiteDeTamanho << alvo << tamanho << livre;
            }
        }
    }
}

// Falte espaço no começo ou no meio, a gravação diz disco cheio, o arquivo
// antigo fica byte a byte e a pasta fica sem sobras.
void TesteFalhas::gravacaoQueFalhaNoMeio()
{
    QFETCH(Falta, falta);
    QFETCH(Alvo, alvo);
    QFETCH(qsizetype, tamanho);
    QFETCH(qint64, livre);

    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"disco"_s);
    std::optional<DiscoPequeno> disco;
    if (falta == Falta::discoCheio) {
        if (geteuid() != 0)
            QSKIP("montar um tmpfs pequeno precisa do root");
        disco.emplace(pasta, 512 * 1024);
        if (disco->semPermissao())
            QSKIP("este root não pode montar um tmpfs (contêiner sem CAP_SYS_ADMIN)");
        QVERIFY2(disco->montado(), "o tmpfs não montou");
    }
    const QString pastaDoEnchimento = dir.criaPasta(u"disco/enchimento"_s);

    const QString nome = alvo == Alvo::tabela ? u"indices.tbl"_s : padrao;
    const QString caminho = pasta + u'/' + nome;
    const QByteArray antigo =
        alvo == Alvo::tabela ? bytesDe(linhasDe(3000, 1)) : "/tabelas/antiga.tbl\r\n"_ba;
    dir.grava(u"disco/"_s + nome, antigo);

    // Tanto o caminho da tabela padrão quanto as linhas passam do tamanho.
    const QList<QByteArray> linhas = linhasDe(tamanho, 2);
    const QString pastaLonga = u'/' + QString(tamanho, u'p');

    const auto grava = [&] {
        if (alvo == Alvo::tabela) {
            valorim::gravaLinhas(caminho, linhas);
        } else {
            QDir::setCurrent(pasta);
            valorim::gravaCaminhoPadrao(pastaLonga, u"nova.tbl"_s);
        }
    };
    int numero = -1;
    if (falta == Falta::discoCheio) {
        QVERIFY(disco->enche(pastaDoEnchimento + u"/cheio"_s, livre));
        numero = numeroDoErro(grava);
    } else {
        const valorim::teste::DiscoCheio limite(livre);
        numero = numeroDoErro(grava);
    }
    QDir::setCurrent(dir.caminho());

    QCOMPARE(numero, codigo::discoCheio);
    QCOMPARE(dir.le(u"disco/"_s + nome), antigo);
    QCOMPARE(conteudoDe(pasta), (QStringList{u"enchimento"_s, nome}));
}

// Com espaço suficiente, o mesmo disco pequeno grava tudo e volta igual.
void TesteFalhas::gravacaoQueCabeJusto()
{
    if (geteuid() != 0)
        QSKIP("montar um tmpfs pequeno precisa do root");
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"disco"_s);
    const DiscoPequeno disco(pasta, 256 * 1024);
    if (disco.semPermissao())
        QSKIP("este root não pode montar um tmpfs (contêiner sem CAP_SYS_ADMIN)");
    QVERIFY(disco.montado());
    const QString caminho = dir.grava(u"disco/t.tbl"_s, bytesDe(linhasDe(bufferDoQt * 4, 1)));
    const QList<QByteArray> linhas = linhasDe(bufferDoQt * 4, 2);
    valorim::gravaLinhas(caminho, linhas);
    QCOMPARE(valorim::leLinhas(caminho), linhas);
    QCOMPARE(conteudoDe(pasta), QStringList{u"t.tbl"_s});
}

void TesteFalhas::gravacaoNoLugarSemEspaco_data()
{
    QTest::addColumn<Falta>("falta");
    QTest::addColumn<qint64>("livre");
    for (const qint64 livre : {qint64(0), qint64(4096)}) {
        QTest::addRow("disco cheio, %lld livres", static_cast<long long>(livre))
            << Falta::discoCheio << livre;
        QTest::addRow("limite de tamanho, %lld livres", static_cast<long long>(livre))
            << Falta::limiteDeTamanho << livre;
    }
}

// Uma tabela com outro link físico é gravada no próprio arquivo; o espaço do
// conteúdo novo é reservado antes, e a falta dele deixa as duas tabelas (o
// mesmo arquivo) byte a byte como estavam.
void TesteFalhas::gravacaoNoLugarSemEspaco()
{
    QFETCH(Falta, falta);
    QFETCH(qint64, livre);
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"disco"_s);
    std::optional<DiscoPequeno> disco;
    if (falta == Falta::discoCheio) {
        if (geteuid() != 0)
            QSKIP("montar um tmpfs pequeno precisa do root");
        disco.emplace(pasta, 512 * 1024);
        if (disco->semPermissao())
            QSKIP("este root não pode montar um tmpfs (contêiner sem CAP_SYS_ADMIN)");
        QVERIFY2(disco->montado(), "o tmpfs não montou");
    }
    const QString pastaDoEnchimento = dir.criaPasta(u"disco/enchimento"_s);
    const QByteArray antigo = bytesDe(linhasDe(3000, 1));
    const QString caminho = dir.grava(u"disco/t.tbl"_s, antigo);
    QVERIFY(::link(QFile::encodeName(caminho).constData(),
                   QFile::encodeName(pasta + u"/mesma.tbl"_s).constData())
            == 0);
    const QList<QByteArray> linhas = linhasDe(bufferDoQt * 4, 2);

    int numero = -1;
    if (falta == Falta::discoCheio) {
        QVERIFY(disco->enche(pastaDoEnchimento + u"/cheio"_s, livre));
        numero = numeroDoErro([&] { valorim::gravaLinhas(caminho, linhas); });
    } else {
        const valorim::teste::DiscoCheio limite(qint64(antigo.size()) + livre);
        numero = numeroDoErro([&] { valorim::gravaLinhas(caminho, linhas); });
    }
    QCOMPARE(numero, codigo::discoCheio);
    QCOMPARE(dir.le(u"disco/t.tbl"_s), antigo);
    QCOMPARE(dir.le(u"disco/mesma.tbl"_s), antigo);
    QCOMPARE(conteudoDe(pasta), (QStringList{u"enchimento"_s, u"mesma.tbl"_s, u"t.tbl"_s}));

    // Com espaço, a mesma gravação muda os dois nomes, que seguem um arquivo só.
    QFile::remove(pastaDoEnchimento + u"/cheio"_s);
    valorim::gravaLinhas(caminho, linhas);
    QCOMPARE(valorim::leLinhas(pasta + u"/mesma.tbl"_s), linhas);
    QCOMPARE(QFileInfo(caminho).size(), bytesDe(linhas).size());
}

// Um filho grava, sem parar, ora uma ora outra tabela de um milhão de
// linhas; morto com SIGKILL em momentos ao acaso, deixa sempre uma delas
// inteira.
void TesteFalhas::processoMortoDuranteAGravacao()
{
    DiretorioTemporario dir;
    const QList<QByteArray> linhasA = linhasDe(22'000'000, 3);
    QList<QByteArray> linhasB = linhasA;
    for (QByteArray &linha : linhasB)
        linha += '0';
    const QByteArray bytesA = bytesDe(linhasA);
    const QByteArray bytesB = bytesDe(linhasB);
    QVERIFY(linhasA.size() >= 1'000'000);
    const QString caminho = dir.grava(u"grande.tbl"_s, bytesA);

    QRandomGenerator acaso(20261222);
    int mortesNoMeio = 0;
    for (int vez = 0; vez < 12; ++vez) {
        const pid_t filho = fork();
        QVERIFY(filho >= 0);
        if (filho == 0) {
            for (int i = 0;; ++i) {
                try {
                    valorim::gravaLinhas(caminho, i % 2 ? linhasA : linhasB);
                } catch (...) {
                    _exit(2);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(acaso.bounded(20, 400)));
        ::kill(filho, SIGKILL);
        int estado = 0;
        QCOMPARE(::waitpid(filho, &estado, 0), filho);
        QVERIFY2(WIFSIGNALED(estado), "o filho terminou antes de morrer: a gravação falhou");
        const QByteArray lido = dir.le(u"grande.tbl"_s);
        QVERIFY2(lido == bytesA || lido == bytesB, "o arquivo não é nem o antigo nem o novo");
        mortesNoMeio += lido == bytesB;
        // Sobra possível só no instante entre dar nome ao arquivo novo e a
        // troca: nunca um pedaço de tabela com o nome da tabela.
        for (const QString &resto : conteudoDe(dir.caminho()))
            if (resto != u"grande.tbl"_s)
                QFile::remove(dir.caminho(resto));
    }
    qInfo("%d de 12 mortes deixaram a tabela nova", mortesNoMeio);
}

// Gravar por um link muda o arquivo que ele aponta; o link continua link.
void TesteFalhas::gravacaoPorUmLink()
{
    DiretorioTemporario dir;
    const QString alvo = dir.grava(u"real.tbl"_s, "01/1986/1\r\n"_ba);
    QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QVERIFY(QFile::link(alvo, dir.caminho(u"link.tbl"_s)));
    valorim::gravaLinhas(dir.caminho(u"link.tbl"_s), {"02/1986/2"_ba});
    QVERIFY(QFileInfo(dir.caminho(u"link.tbl"_s)).isSymLink());
    QCOMPARE(dir.le(u"real.tbl"_s), "02/1986/2\r\n"_ba);
    QCOMPARE(QFile::permissions(alvo), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                           | QFile::WriteUser | QFile::ReadGroup);
}

// Um dispositivo ou um FIFO no lugar da tabela (ou no fim de um link) não é
// trocado por um arquivo. O dispositivo é um nó criado na pasta do teste, para
// que uma falha aqui nunca estrague o /dev/null da máquina.
void TesteFalhas::gravacaoSobreDispositivo()
{
    DiretorioTemporario dir;
    QStringList nomes{u"fifo.tbl"_s};
    QVERIFY(::mkfifo(QFile::encodeName(dir.caminho(u"fifo.tbl"_s)).constData(), 0600) == 0);
    if (geteuid() == 0) {
        QVERIFY(::mknod(QFile::encodeName(dir.caminho(u"nulo"_s)).constData(), S_IFCHR | 0666,
                        makedev(1, 3))
                == 0);
        QVERIFY(QFile::link(dir.caminho(u"nulo"_s), dir.caminho(u"nulo.tbl"_s)));
        nomes << u"nulo"_s << u"nulo.tbl"_s;
    }
    for (const QString &nome : nomes) {
        const auto numero =
            numeroEmUmSegundo([&] { valorim::gravaLinhas(dir.caminho(nome), {"01/1986/1"_ba}); });
        QVERIFY2(numero, "a gravação não respondeu");
        QCOMPARE(*numero, codigo::erroDeAcesso);
    }
    struct stat estado
    {
    };
    QCOMPARE(::stat(QFile::encodeName(dir.caminho(u"fifo.tbl"_s)).constData(), &estado), 0);
    QVERIFY(S_ISFIFO(estado.st_mode));
    if (geteuid() == 0) {
        QCOMPARE(::stat(QFile::encodeName(dir.caminho(u"nulo"_s)).constData(), &estado), 0);
        QVERIFY(S_ISCHR(estado.st_mode));
    }
    nomes.sort();
    QCOMPARE(conteudoDe(dir.caminho()), nomes);
}

void TesteFalhas::leituraDeTabelaHostil_data()
{
    casosHostis();
}

// leTabela e leLinhas respondem já, com o número do caso, sem ler nada.
void TesteFalhas::leituraDeTabelaHostil()
{
    QFETCH(Hostil, tipo);
    QFETCH(int, numero);
    DiretorioTemporario dir;
    const QString caminho = criaHostil(tipo, dir.caminho(u"t.tbl"_s), true);

    const auto tabela = numeroEmUmSegundo([&] { valorim::leTabela(caminho); });
    QVERIFY2(tabela, "leTabela não respondeu em um segundo");
    QCOMPARE(*tabela, numero);
    const auto linhas = numeroEmUmSegundo([&] { valorim::leLinhas(caminho); });
    QVERIFY2(linhas, "leLinhas não respondeu em um segundo");
    QCOMPARE(*linhas, numero);
}

void TesteFalhas::leituraDePadraoHostil_data()
{
    casosHostis();
}

void TesteFalhas::leituraDePadraoHostil()
{
    QFETCH(Hostil, tipo);
    QFETCH(int, numero);
    DiretorioTemporario dir;
    criaHostil(tipo, dir.caminho(padrao), false);

    const auto lido = numeroEmUmSegundo([] { valorim::leCaminhoPadrao(); });
    QVERIFY2(lido, "leCaminhoPadrao não respondeu em um segundo");
    QCOMPARE(*lido, numero);
}

QTEST_GUILESS_MAIN(TesteFalhas)
#include "tst_falhas.moc"
