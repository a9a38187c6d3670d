// leLinhas: as linhas do arquivo sem o fim de linha (CR LF, CR ou LF); e a
// volta inteira pela gravação: gravaLinhas e leLinhas devolvem as mesmas
// linhas, com exatamente linha + CR LF no arquivo.

#include "comum.h"
#include "pasta.h"
#include "tables/tabela.h"

#include <QFile>

using namespace valorim;
using valorim::fuzz::numeroDoErro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray texto = fuzz::bytes(dados, tamanho);
    const QByteArray caminho = fuzz::pastaDeTrabalho() + "/t.tbl";
    fuzz::gravaCru(caminho, texto);
    const QString nome = QFile::decodeName(caminho);
    const QList<QByteArray> linhas = leLinhas(nome);

    // A referência: todo fim de linha vira LF, o último (se houver) some, e o
    // que sobra se divide nos LF.
    QList<QByteArray> esperadas;
    if (!texto.isEmpty()) {
        QByteArray normal = QByteArray(texto).replace("\r\n", "\n").replace('\r', '\n');
        if (normal.endsWith('\n'))
            normal.chop(1);
        esperadas = normal.split('\n');
    }
    EXIGE(linhas == esperadas);

    if (linhas.isEmpty()) {
        // Tabela sem linhas nunca é gravada, e o arquivo fica como estava.
        EXIGE(numeroDoErro([&] { gravaLinhas(nome, linhas); }) == codigo::argumentoInvalido);
        EXIGE(leTabela(nome) == texto);
        return 0;
    }
    gravaLinhas(nome, linhas);
    QByteArray gravado;
    for (const QByteArray &linha : linhas)
        gravado += linha + "\r\n";
    EXIGE(leTabela(nome) == gravado);
    EXIGE(leLinhas(nome) == linhas);
    return 0;
}
