// A gravação guarda o que o usuário tinha: o dono, o grupo e os links físicos
// do arquivo, um link cujo alvo sumiu; não deixa temporário para trás quando
// morre no meio; e uma gravação que aconteceu é dada como feita, mesmo que a
// pasta não chegue ao disco depois da troca.
//
// Duas falhas são postas por este executável no lugar do sistema: o rename e
// o fsync abaixo tomam o lugar dos da biblioteca C só aqui, e só fazem algo
// diferente quando um teste pede.

#include "comum/arquivos.h"
#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/tabela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using valorim::teste::comoUsuarioComum;
using valorim::teste::conteudoDe;
using valorim::teste::DiretorioTemporario;
using valorim::teste::numeroDoErro;
namespace codigo = valorim::codigo;

namespace {

// O gravador para (SIGSTOP) logo antes de trocar o temporário pelo destino.
bool pararAntesDaTroca = false;
// O fsync de uma pasta falha com EIO.
bool falharFsyncDaPasta = false;

bool eTemporarioDoGravador(const char *caminho)
{
    const char *nome = std::strrchr(caminho, '/');
    return std::strncmp(nome ? nome + 1 : caminho, ".valorim-", 9) == 0;
}

} // namespace

extern "C" int rename(const char *de, const char *para) noexcept
{
    if (pararAntesDaTroca && eTemporarioDoGravador(de))
        ::raise(SIGSTOP);
    return ::renameat(AT_FDCWD, de, AT_FDCWD, para);
}

extern "C" int fsync(int fd)
{
    struct stat estado
    {
    };
    if (falharFsyncDaPasta && ::fstat(fd, &estado) == 0 && S_ISDIR(estado.st_mode)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

const QByteArray antigo = "01/1986/100\r\n02/1986/101\r\n03/1986/102\r\n"_ba;
const QByteArray novo = "01/1986/100\r\n02/1986/101.5\r\n"_ba;

QByteArray nativo(const QString &caminho)
{
    return QFile::encodeName(caminho);
}

struct stat estadoDe(const QString &caminho)
{
    struct stat estado
    {
    };
    if (::lstat(nativo(caminho).constData(), &estado) != 0)
        throw valorim::teste::FalhaDeAjudante("sem stat de " + caminho.toStdString());
    return estado;
}

// O usuário e o grupo de "nobody", que os testes como root usam como outro
// usuário.
struct Ninguem
{
    uid_t uid = 0;
    gid_t gid = 0;
};

Ninguem ninguem()
{
    const passwd *usuario = getpwnam("nobody");
    if (!usuario)
        throw valorim::teste::FalhaDeAjudante("o usuário nobody não existe");
    return {usuario->pw_uid, usuario->pw_gid};
}

void muda(const QString &caminho, uid_t uid, gid_t gid, mode_t modo)
{
    if (::lchown(nativo(caminho).constData(), uid, gid) != 0
        || ::chmod(nativo(caminho).constData(), modo) != 0)
        throw valorim::teste::FalhaDeAjudante("sem chown/chmod de " + caminho.toStdString());
}

// Um filho grava até parar logo antes da troca; devolve o pid dele, parado.
pid_t gravadorParadoAntesDaTroca(const QString &caminho, const QByteArray &conteudo)
{
    const pid_t filho = fork();
    if (filho < 0)
        throw valorim::teste::FalhaDeAjudante("fork falhou");
    if (filho == 0) {
        pararAntesDaTroca = true;
        _exit(numeroDoErro([&] { valorim::gravaArquivo(caminho, conteudo); }) == -1 ? 0 : 1);
    }
    int estado = 0;
    if (::waitpid(filho, &estado, WUNTRACED) != filho || !WIFSTOPPED(estado))
        throw valorim::teste::FalhaDeAjudante("o gravador não parou antes da troca");
    return filho;
}

int fimDe(pid_t filho)
{
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return estado;
}

enum class Caso {
    rootGravaTabelaDeOutro,
    rootGravaTabelaDeGrupo,
    outroGravaTabelaDoRoot,
    pastaSemArquivoNovo,
    linkFisico,
    linkFisicoComoOutro,
};

} // namespace

class TesteGravacao : public QObject
{
    Q_OBJECT

private slots:
    void pastaQueNaoVaiAoDisco_data();
    void pastaQueNaoVaiAoDisco();
    void mortoEntreNomearETrocar();
    void sobrasDeOutrosFicam();
    void donoGrupoELinks_data();
    void donoGrupoELinks();
    void linkPendurado_data();
    void linkPendurado();
};

void TesteGravacao::pastaQueNaoVaiAoDisco_data()
{
    QTest::addColumn<bool>("semLeitura");
    QTest::newRow("pasta gravável mas não legível") << true;
    QTest::newRow("fsync da pasta com erro de E/S") << false;
}

// A tabela nova já está no lugar quando a pasta vai ao disco: a gravação dá
// certo, e quem a chamou não diz que ela falhou.
void TesteGravacao::pastaQueNaoVaiAoDisco()
{
    QFETCH(bool, semLeitura);
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"tabelas"_s);
    const QString caminho = dir.grava(u"tabelas/t.tbl"_s, antigo);
    valorim::teste::liberaParaTodos(pasta);
    int numero = -2;
    if (semLeitura) {
        // A pasta é de quem grava, que só pode escrever e atravessar: abri-la
        // para o fsync falha.
        const uid_t uid = geteuid() == 0 ? ninguem().uid : geteuid();
        const gid_t gid = geteuid() == 0 ? ninguem().gid : getegid();
        muda(caminho, uid, gid, 0644);
        muda(pasta, uid, gid, 0300);
        numero = comoUsuarioComum(
            [&] { return numeroDoErro([&] { valorim::gravaArquivo(caminho, novo); }); });
        muda(pasta, uid, gid, 0755);
    } else {
        falharFsyncDaPasta = true;
        numero = numeroDoErro([&] { valorim::gravaArquivo(caminho, novo); });
        falharFsyncDaPasta = false;
    }
    QCOMPARE(numero, -1);
    QCOMPARE(dir.le(u"tabelas/t.tbl"_s), novo);
    QCOMPARE(conteudoDe(pasta), QStringList{u"t.tbl"_s});
}

// Morto entre dar nome ao arquivo novo e trocá-lo pelo antigo, o gravador
// deixa a tabela antiga inteira e um temporário, que a gravação seguinte na
// mesma pasta apaga.
void TesteGravacao::mortoEntreNomearETrocar()
{
    DiretorioTemporario dir;
    const QString caminho = dir.grava(u"t.tbl"_s, antigo);
    const pid_t filho = gravadorParadoAntesDaTroca(caminho, novo);
    const QStringList parado = conteudoDe(dir.caminho());
    ::kill(filho, SIGKILL);
    QVERIFY(WIFSIGNALED(fimDe(filho)));
    QCOMPARE(parado.size(), 2);
    QVERIFY2(parado.at(0).startsWith(u".valorim-"_s), qPrintable(parado.join(u' ')));
    QCOMPARE(dir.le(u"t.tbl"_s), antigo);
    QCOMPARE(dir.le(parado.at(0)), novo);

    // Outra tabela da mesma pasta: a sobra da gravação morta some.
    const QString outra = dir.grava(u"outra.tbl"_s, antigo);
    valorim::gravaLinhas(outra, {"05/2000/1"_ba});
    QCOMPARE(conteudoDe(dir.caminho()), (QStringList{u"outra.tbl"_s, u"t.tbl"_s}));
    QCOMPARE(dir.le(u"t.tbl"_s), antigo);
}

// A limpeza só apaga o que é sobra do gravador: um temporário de uma gravação
// ainda em curso, um arquivo de nome parecido e o temporário de outro usuário
// ficam; a gravação em curso termina bem depois.
void TesteGravacao::sobrasDeOutrosFicam()
{
    DiretorioTemporario dir;
    const QString caminho = dir.grava(u"t.tbl"_s, antigo);
    dir.grava(u".valorim-notas.txt"_s, "não é temporário"_ba);
    dir.grava(u".valorim-abc"_s, "nome curto"_ba);
    QStringList esperado{u".valorim-abc"_s, u".valorim-notas.txt"_s};
    if (geteuid() == 0) {
        const QString alheio = dir.grava(u".valorim-Alheio"_s, "de outro usuário"_ba);
        muda(alheio, ninguem().uid, ninguem().gid, 0600);
        esperado << u".valorim-Alheio"_s;
    }
    const pid_t filho = gravadorParadoAntesDaTroca(caminho, novo);
    const QStringList antes = conteudoDe(dir.caminho());

    valorim::gravaLinhas(dir.grava(u"outra.tbl"_s, antigo), {"05/2000/1"_ba});
    const QStringList depois = conteudoDe(dir.caminho());
    ::kill(filho, SIGCONT);
    const int fim = fimDe(filho);
    QStringList antesMaisOutra = antes + QStringList{u"outra.tbl"_s};
    antesMaisOutra.sort();
    QCOMPARE(depois, antesMaisOutra);
    QVERIFY(WIFEXITED(fim));
    QCOMPARE(WEXITSTATUS(fim), 0);
    QCOMPARE(dir.le(u"t.tbl"_s), novo);
    esperado << u"outra.tbl"_s << u"t.tbl"_s;
    esperado.sort();
    QCOMPARE(conteudoDe(dir.caminho()), esperado);
}

void TesteGravacao::donoGrupoELinks_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::newRow("root grava a tabela de outro usuário") << Caso::rootGravaTabelaDeOutro;
    QTest::newRow("root grava uma tabela de grupo") << Caso::rootGravaTabelaDeGrupo;
    QTest::newRow("outro usuário grava a tabela do root, na pasta dele")
        << Caso::outroGravaTabelaDoRoot;
    QTest::newRow("pasta que não aceita arquivo novo, tabela gravável")
        << Caso::pastaSemArquivoNovo;
    QTest::newRow("tabela com outro link físico") << Caso::linkFisico;
    QTest::newRow("tabela com outro link físico, sem privilégios") << Caso::linkFisicoComoOutro;
}

// O arquivo gravado continua de quem era, do grupo que era, com as mesmas
// permissões e o mesmo arquivo dos seus outros links.
void TesteGravacao::donoGrupoELinks()
{
    QFETCH(Caso, caso);
    if (geteuid() != 0 && caso != Caso::linkFisico)
        QSKIP("dar um arquivo a outro usuário precisa do root");
    DiretorioTemporario dir;
    const QString pasta = dir.criaPasta(u"tabelas"_s);
    const QString caminho = dir.grava(u"tabelas/t.tbl"_s, antigo);
    valorim::teste::liberaParaTodos(pasta);
    const QString outroLink = dir.caminho(u"tabelas/mesma.tbl"_s);
    bool comoOutro = false;
    mode_t modo = 0644;
    uid_t uid = geteuid();
    gid_t gid = getegid();
    switch (caso) {
    case Caso::rootGravaTabelaDeOutro:
        // Só o dono lê: a tabela que virasse do root ficaria fora do alcance dele.
        uid = ninguem().uid;
        gid = ninguem().gid;
        modo = 0600;
        break;
    case Caso::rootGravaTabelaDeGrupo:
        gid = ninguem().gid;
        modo = 0660;
        break;
    case Caso::outroGravaTabelaDoRoot:
        modo = 0666;
        muda(pasta, ninguem().uid, ninguem().gid, 0755);
        comoOutro = true;
        break;
    case Caso::pastaSemArquivoNovo:
        modo = 0666;
        comoOutro = true;
        break;
    case Caso::linkFisico:
        break;
    case Caso::linkFisicoComoOutro:
        uid = ninguem().uid;
        gid = ninguem().gid;
        muda(pasta, uid, gid, 0755);
        comoOutro = true;
        break;
    }
    muda(caminho, uid, gid, modo);
    const bool links = caso == Caso::linkFisico || caso == Caso::linkFisicoComoOutro;
    if (links)
        QVERIFY(::link(nativo(caminho).constData(), nativo(outroLink).constData()) == 0);
    const struct stat antes = estadoDe(caminho);

    const auto grava = [&] { return numeroDoErro([&] { valorim::gravaArquivo(caminho, novo); }); };
    QCOMPARE(comoOutro ? comoUsuarioComum(grava) : grava(), -1);

    const struct stat depois = estadoDe(caminho);
    QCOMPARE(dir.le(u"tabelas/t.tbl"_s), novo);
    QCOMPARE(depois.st_uid, uid);
    QCOMPARE(depois.st_gid, gid);
    QCOMPARE(depois.st_mode & 07777, modo);
    if (links) {
        QCOMPARE(depois.st_ino, antes.st_ino);
        QCOMPARE(depois.st_nlink, nlink_t(2));
        QCOMPARE(dir.le(u"tabelas/mesma.tbl"_s), novo);
        QCOMPARE(conteudoDe(pasta), (QStringList{u"mesma.tbl"_s, u"t.tbl"_s}));
    } else {
        QCOMPARE(depois.st_nlink, nlink_t(1));
        QCOMPARE(conteudoDe(pasta), QStringList{u"t.tbl"_s});
    }
    if (caso == Caso::rootGravaTabelaDeOutro) {
        // O dono ainda lê a própria tabela.
        QCOMPARE(comoUsuarioComum([&] { return valorim::leArquivo(caminho) == novo ? 0 : 1; }), 0);
    }
}

void TesteGravacao::linkPendurado_data()
{
    QTest::addColumn<QString>("alvo"); // do link, relativo à pasta do teste
    QTest::addColumn<QString>("criado"); // o arquivo que a gravação cria
    QTest::addColumn<int>("numero");
    QTest::newRow("alvo relativo ausente") << u"real.tbl"_s << u"real.tbl"_s << -1;
    QTest::newRow("alvo ausente em outra pasta")
        << u"tabelas/../tabelas/real.tbl"_s << u"tabelas/real.tbl"_s << -1;
    QTest::newRow("link para link ausente") << u"meio.tbl"_s << u"fim.tbl"_s << -1;
    QTest::newRow("alvo numa pasta que não existe")
        << u"sumida/real.tbl"_s << QString() << codigo::caminhoNaoEncontrado;
    QTest::newRow("link em ciclo") << u"link.tbl"_s << QString() << codigo::erroDeAcesso;
}

// Um link cujo alvo não existe é gravado através, como um open faria: o alvo
// nasce com o conteúdo e o link continua link.
void TesteGravacao::linkPendurado()
{
    QFETCH(QString, alvo);
    QFETCH(QString, criado);
    QFETCH(int, numero);
    DiretorioTemporario dir;
    dir.criaPasta(u"tabelas"_s);
    QVERIFY(::symlink(nativo(alvo).constData(), nativo(dir.caminho(u"link.tbl"_s)).constData())
            == 0);
    if (alvo == u"meio.tbl"_s)
        QVERIFY(QFile::link(u"fim.tbl"_s, dir.caminho(u"meio.tbl"_s)));
    const QStringList antes = conteudoDe(dir.caminho());

    QCOMPARE(numeroDoErro([&] { valorim::gravaArquivo(dir.caminho(u"link.tbl"_s), novo); }),
             numero);
    QVERIFY(QFileInfo(dir.caminho(u"link.tbl"_s)).isSymLink());
    if (criado.isEmpty()) {
        QCOMPARE(conteudoDe(dir.caminho()), antes);
    } else {
        QCOMPARE(dir.le(criado), novo);
        QVERIFY(!QFileInfo(dir.caminho(criado)).isSymLink());
        QCOMPARE(dir.le(u"link.tbl"_s), novo);
    }
}

QTEST_GUILESS_MAIN(TesteGravacao)
#include "tst_gravacao.moc"
