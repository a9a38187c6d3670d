/*
 * Prepares the user's data folder at start: creates it, brings in the official tables without
 * overwriting edited copies, and leaves a default-table file there. The decision for each table
 * rests on three contents: the official one, the copy in the folder, and the digest recorded the
 * last time the official one was handled. The digests are read once into a map, updated table by
 * table and saved after the loop. An Erro caught on the way becomes a message in the result and
 * the work goes on; if the folder itself can't be had, the preparation ends early.
 */
#include "tables/pastadados.h"

#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/padrao.h"
#include "tables/sistema.h"
#include "tables/tabela.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

const QString nomeDasEnviadas = u".enviadas"_s;

QString motivo(const std::error_code &erro)
{
    // Creating folders over an existing file gives one of these two codes; they get a clearer text
    // than the general one made from the failure number.
    if (erro == std::errc::file_exists || erro == std::errc::not_a_directory)
        return u"um arquivo ocupa o lugar de uma pasta no caminho"_s;
    return motivoDaFalha(numeroDaFalha(erro));
}

QByteArray digital(const QByteArray &conteudo)
{
    // Hex digits hold no blank or line break, so the digest fits the lines that leEnviadas splits
    // at spaces.
    return QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex();
}

// ".enviadas": uma linha por tabela oficial copiada, "nome impressão".
QMap<QString, QByteArray> leEnviadas(const QString &caminho)
{
    QMap<QString, QByteArray> enviadas;
    if (!QFileInfo::exists(caminho))
        return enviadas;
    for (const QByteArray &linha : leArquivo(caminho).split('\n')) {
        // Pieces that don't give exactly two parts are skipped, among them the empty one after the
        // last line break.
        const QList<QByteArray> partes = linha.trimmed().split(' ');
        if (partes.size() == 2)
            enviadas.insert(QFile::decodeName(partes[0]), partes[1]);
    }
    return enviadas;
}

QByteArray textoDasEnviadas(const QMap<QString, QByteArray> &enviadas)
{
    QByteArray texto;
    // QMap iterates in key order, so equal maps produce the same text.
    for (auto it = enviadas.cbegin(); it != enviadas.cend(); ++it)
        texto += QFile::encodeName(it.key()) + ' ' + it.value() + '\n';
    return texto;
}

// O nome da tabela nova posta ao lado da cópia editada: o último mês dela no
// nome, que ordena as versões pela data. Sem faixa legível, "-nova".
QString nomeAoLado(const QString &nome, const QByteArray &conteudo)
{
    // completeBaseName drops only the last extension: "a.b.tbl" gives "a.b".
    const QString base = QFileInfo(nome).completeBaseName();
    try {
        const FaixaTabela faixa = leFaixa(conteudo);
        return u"%1-ate-%2-%3.tbl"_s.arg(base, QString::fromLatin1(faixa.ultimoAno),
                                         QString::fromLatin1(faixa.ultimoMes));
    } catch (const Erro &) {
        return base + u"-nova.tbl"_s;
    }
}

} // namespace

QString pastaDeDadosDoUsuario()
{
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dados.isEmpty() ? QString() : dados + u"/valorim"_s;
}

PreparoDaPasta preparaPastaDeDados(const QString &pasta, const QString &oficiais,
                                   const QString &principal)
{
    PreparoDaPasta preparo;
    if (pasta.isEmpty()) {
        preparo.falhas << u"O sistema não informou uma pasta de dados para o Valorim (a variável "
                          u"HOME está vazia?). O programa abre no diretório atual, sem as cópias "
                          u"das tabelas oficiais."_s;
        return preparo;
    }
    std::error_code erro;
    // The overload with error_code reports a failure of the file system there instead of throwing.
    // An existing folder isn't an error, so later starts pass through here too; isDir then
    // confirms the result.
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(pasta).toStdString()), erro);
    if (erro || !QFileInfo(pasta).isDir()) {
        preparo.falhas << u"Não foi possível criar a pasta de dados do Valorim, %1 (%2). O "
                          u"programa abre no diretório atual, %3, sem as cópias das tabelas "
                          u"oficiais."_s.arg(QDir::toNativeSeparators(pasta),
                                             erro ? motivo(erro)
                                                  : motivoDaFalha(codigo::erroDeAcesso),
                                             QDir::toNativeSeparators(QDir::currentPath()));
        return preparo;
    }
    // Set before the first copy is made: a failure further on adds a message, but the folder can
    // still be the current directory.
    preparo.pronta = true;
    const QDir destino(pasta);

    const QStringList nomes = QDir(oficiais).entryList({u"*.tbl"_s}, QDir::Files, QDir::Name);
    if (nomes.isEmpty()) {
        preparo.falhas << u"As tabelas oficiais do Valorim não foram encontradas em %1: a pasta "
                          u"de dados %2 fica sem as cópias delas. Defina ou crie uma tabela pelos "
                          u"menus."_s.arg(QDir::toNativeSeparators(oficiais),
                                          QDir::toNativeSeparators(pasta));
    }

    const QString caminhoEnviadas = destino.filePath(nomeDasEnviadas);
    QMap<QString, QByteArray> enviadas;
    try {
        enviadas = leEnviadas(caminhoEnviadas);
    } catch (const Erro &e) {
        // Sem o registro, toda cópia que difere da oficial conta como editada:
        // nada se sobrescreve.
        preparo.falhas << u"Não foi possível ler %1 (%2): as cópias que diferem das tabelas "
                          u"oficiais ficam como estão."_s.arg(
                              QDir::toNativeSeparators(caminhoEnviadas), motivoDaFalha(e.numero()));
    }
    // Kept to compare at the end, so that the record is rewritten only if a digest changed.
    const QMap<QString, QByteArray> antes = enviadas;

    QStringList aoLado;
    for (const QString &nome : nomes) {
        const QString copia = destino.filePath(nome);
        try {
            const QByteArray oficial = leArquivo(QDir(oficiais).filePath(nome));
            const QByteArray novaDigital = digital(oficial);
            const auto anterior = enviadas.constFind(nome);
            // True for an official table not yet recorded or whose content differs from the
            // record. Say the record holds A and the official table is now B: a missing copy is
            // written, a copy still at A is replaced, and a copy edited to C stays while B goes
            // beside it. If the official table is still A, the copy isn't even read.
            const bool mudou = anterior == enviadas.cend() || *anterior != novaDigital;
            if (!QFileInfo::exists(copia)) {
                // Faltando uma cópia já feita, foi o usuário quem a apagou.
                if (mudou)
                    gravaArquivo(copia, oficial);
            } else if (mudou) {
                const QByteArray atual = leArquivo(copia);
                if (atual == oficial) {
                    // Já igual: nada a fazer.
                } else if (anterior != enviadas.cend() && digital(atual) == *anterior) {
                    gravaArquivo(copia, oficial); // a cópia não foi mexida
                } else {
                    const QString lado = destino.filePath(nomeAoLado(nome, oficial));
                    // A file that already has this name is kept, with no notice.
                    if (!QFileInfo::exists(lado)) {
                        gravaArquivo(lado, oficial);
                        aoLado << u"%1 (a sua cópia, %2, ficou como estava)"_s.arg(
                            QFileInfo(lado).fileName(), nome);
                    }
                }
            }
            // Reached only when nothing above threw. After a failed copy the old digest stays in
            // the map, so the table still counts as changed and is tried again at the next start.
            enviadas.insert(nome, novaDigital);
        } catch (const Erro &e) {
            preparo.falhas << u"Não foi possível copiar a tabela oficial %1 para a pasta de "
                              u"dados %2 (%3)."_s.arg(nome, QDir::toNativeSeparators(pasta),
                                                      motivoDaFalha(e.numero()));
        }
    }
    if (!aoLado.isEmpty()) {
        preparo.novidades << u"Esta versão do Valorim traz tabelas oficiais mais novas. Elas "
                             u"foram postas na pasta %1, ao lado das suas cópias editadas:\n\n%2"
                             u"\n\nPara usar uma delas, escolha-a no menu Arquivo, Definir "
                             u"Tabela Padrão."_s.arg(QDir::toNativeSeparators(pasta),
                                                     aoLado.join(u'\n'));
    }
    if (enviadas != antes) {
        try {
            gravaArquivo(caminhoEnviadas, textoDasEnviadas(enviadas));
        } catch (const Erro &e) {
            preparo.falhas << u"Não foi possível gravar %1 (%2): na próxima partida as tabelas "
                              u"oficiais serão comparadas de novo."_s.arg(
                                  QDir::toNativeSeparators(caminhoEnviadas),
                                  motivoDaFalha(e.numero()));
        }
    }

    const QString padrao = destino.filePath(QString::fromUtf16(nomeArquivoPadrao));
    const QString copiaPrincipal = destino.filePath(principal);
    // An existing padrao.tab is left alone. A new one is written only if the copy of the main
    // table is there, so that it doesn't name an absent file.
    if (!QFileInfo::exists(padrao) && QFileInfo::exists(copiaPrincipal)) {
        try {
            gravaArquivo(padrao, conteudoDoPadrao(QDir::toNativeSeparators(copiaPrincipal)));
        } catch (const Erro &e) {
            preparo.falhas << u"Não foi possível gravar o padrao.tab na pasta de dados %1 (%2). "
                              u"Defina a tabela padrão pelo menu Arquivo."_s.arg(
                                  QDir::toNativeSeparators(pasta), motivoDaFalha(e.numero()));
        }
    }
    return preparo;
}

} // namespace valorim
