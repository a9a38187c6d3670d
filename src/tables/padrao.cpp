/*
 * Keeps the path of the default table in a one-line file and checks whether a table could take
 * that role. Saving and checking build the path with the same helper, so the check judges the
 * exact text that would be written. The check tests the path first, then loads the table and asks
 * for its range, turning an Erro into a result.
 */
#include "tables/padrao.h"

#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/tabela.h"

#include <QDir>
#include <QFile>

namespace valorim {

QString leCaminhoPadrao()
{
    const QByteArray texto = leArquivo(QString::fromUtf16(nomeArquivoPadrao));
    if (texto.isEmpty())
        throw Erro(codigo::leituraAlemDoFim);
    // A line with just spaces isn't an error: it returns an empty path.
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == ' ')
        ++inicio;
    qsizetype fim = inicio;
    while (fim < texto.size() && texto[fim] != '\r' && texto[fim] != '\n')
        ++fim;
    return QFile::decodeName(texto.mid(inicio, fim - inicio));
}

namespace {

QString juntaCaminho(const QString &pasta, const QString &arquivo)
{
    return pasta + QDir::separator() + arquivo;
}

} // namespace

QByteArray conteudoDoPadrao(const QString &caminho)
{
    return QFile::encodeName(caminho) + "\r\n";
}

void gravaCaminhoPadrao(const QString &pasta, const QString &arquivo)
{
    gravaArquivo(QString::fromUtf16(nomeArquivoPadrao),
                 conteudoDoPadrao(juntaCaminho(pasta, arquivo)));
}

ConferenciaPadrao confereTabelaPadrao(const QString &pasta, const QString &arquivo)
{
    const QString caminho = juntaCaminho(pasta, arquivo);
    if (caminho.startsWith(u' ') || caminho.contains(u'\r') || caminho.contains(u'\n')
        || caminho.contains(QChar::Null))
        return {ProblemaDaPadrao::caminhoNaoCabe, 0};
    try {
        const QByteArray texto = leTabela(caminho);
        // Tested before leFaixa so that an empty file gets its own answer.
        if (texto.isEmpty())
            return {ProblemaDaPadrao::vazia, 0};
        (void)leFaixa(texto);
    } catch (const Erro &erro) {
        if (erro.numero() == codigo::argumentoInvalido)
            return {ProblemaDaPadrao::semFaixa, 0};
        return {ProblemaDaPadrao::leitura, erro.numero()};
    }
    return {};
}

} // namespace valorim
