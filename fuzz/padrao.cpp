// leCaminhoPadrao: a primeira linha inteira do padrao.tab, sem os espaços da
// frente; vazio é leitura além do fim (62). E a volta pela gravação: o que
// gravaCaminhoPadrao grava, leCaminhoPadrao devolve igual.

#include "comum.h"
#include "pasta.h"
#include "tables/padrao.h"

#include <QDir>
#include <QFile>

using namespace valorim;
using valorim::fuzz::numeroDoErro;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // O padrao.tab é sempre o do diretório atual.
    if (!QDir::setCurrent(QFile::decodeName(fuzz::pastaDeTrabalho())))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray texto = fuzz::bytes(dados, tamanho);
    fuzz::gravaCru("padrao.tab", texto);

    QString lido;
    const int numero = numeroDoErro([&] { lido = leCaminhoPadrao(); });
    if (texto.isEmpty()) {
        EXIGE(numero == codigo::leituraAlemDoFim);
        return 0;
    }
    EXIGE(numero == -1);
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == ' ')
        ++inicio;
    qsizetype fim = texto.size();
    for (const char c : {'\r', '\n'}) {
        const qsizetype p = texto.indexOf(c, inicio);
        if (p >= 0)
            fim = std::min(fim, p);
    }
    EXIGE(lido == QFile::decodeName(texto.mid(inicio, fim - inicio)));

    // A volta: pasta e nome tirados da entrada, sem fins de linha e sem
    // espaços na frente (que a leitura descarta).
    QString caminho = QString::fromUtf8(texto);
    caminho.remove(u'\r').remove(u'\n');
    while (caminho.startsWith(u' '))
        caminho.remove(0, 1);
    // O corte não separa um par de surrogates: metade de um caractere não é
    // caminho que o sistema de arquivos guarde.
    qsizetype corte = caminho.size() / 2;
    if (corte > 0 && corte < caminho.size() && caminho[corte].isLowSurrogate())
        ++corte;
    const QString pasta = caminho.left(corte);
    const QString arquivo = caminho.mid(corte);
    gravaCaminhoPadrao(pasta, arquivo);
    EXIGE(leCaminhoPadrao() == pasta + QDir::separator() + arquivo);
    return 0;
}
