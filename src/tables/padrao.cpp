#include "tables/padrao.h"

#include "tables/arquivo.h"
#include "tables/erro.h"

#include <QDir>
#include <QFile>

namespace valorim {

QString leCaminhoPadrao()
{
    const QByteArray texto = leArquivo(QString::fromUtf16(nomeArquivoPadrao));
    if (texto.isEmpty())
        throw Erro(codigo::leituraAlemDoFim);
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == ' ')
        ++inicio;
    qsizetype fim = inicio;
    while (fim < texto.size() && texto[fim] != '\r' && texto[fim] != '\n')
        ++fim;
    return QFile::decodeName(texto.mid(inicio, fim - inicio));
}

void gravaCaminhoPadrao(const QString &pasta, const QString &arquivo)
{
    const QString caminho = pasta + QDir::separator() + arquivo;
    gravaArquivo(QString::fromUtf16(nomeArquivoPadrao), QFile::encodeName(caminho) + "\r\n");
}

} // namespace valorim
