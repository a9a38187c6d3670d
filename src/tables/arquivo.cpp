#include "tables/arquivo.h"

#include "tables/erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace valorim {

namespace {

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

} // namespace

QByteArray leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (caminho.isEmpty() || !QFileInfo::exists(caminho))
            throw Erro(codigo::arquivoNaoEncontrado);
        throw Erro(numeroDaFalha(arquivo.error()));
    }
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw Erro(numeroDaFalha(arquivo.error()));
    return conteudo;
}

void gravaArquivo(const QString &caminho, const QByteArray &conteudo)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.absoluteDir().exists())
        throw Erro(codigo::caminhoNaoEncontrado);
    if (info.isDir())
        throw Erro(codigo::erroDeAcesso);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        // O arquivo novo nasce ao lado do antigo: pasta sem escrita é
        // permissão negada, mesmo que o Qt dê outro motivo.
        if (!QFileInfo(info.absolutePath()).isWritable() || (info.exists() && !info.isWritable()))
            throw Erro(codigo::permissaoNegada);
        throw Erro(numeroDaFalha(arquivo.error()));
    }
    // O QSaveFile guarda as escritas pequenas e seu commit() pode dar certo
    // mesmo que a escrita de verdade tenha falhado (disco cheio): o flush é
    // conferido antes da troca.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
        const int numero = numeroDaFalha(arquivo.error());
        arquivo.cancelWriting();
        throw Erro(numero);
    }
    if (!arquivo.commit())
        throw Erro(numeroDaFalha(arquivo.error()));
}

} // namespace valorim
