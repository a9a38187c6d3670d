#include "tables/tabela.h"

#include "tables/arquivo.h"
#include "tables/erro.h"

namespace valorim {

namespace {

constexpr char fimDeLinha[] = "\r\n";

qsizetype fimDaLinha(const QByteArray &texto, qsizetype de)
{
    for (qsizetype i = de; i < texto.size(); ++i)
        if (texto[i] == '\r' || texto[i] == '\n')
            return i;
    return texto.size();
}

bool comecaLinha(const QByteArray &texto, qsizetype p)
{
    return p == 0 || texto[p - 1] == '\r' || texto[p - 1] == '\n';
}

} // namespace

QByteArray leTabela(const QString &caminho)
{
    return leArquivo(caminho);
}

FaixaTabela leFaixa(const QByteArray &texto)
{
    const qsizetype l = texto.lastIndexOf('/'); // contado de 0: L - 1
    if (l < 7)
        throw Erro(codigo::argumentoInvalido);
    return {texto.left(2), texto.mid(3, 4), texto.mid(l - 7, 2), texto.mid(l - 4, 4)};
}

std::optional<QByteArray> buscaIndice(const QByteArray &texto, const QByteArray &mes,
                                      const QByteArray &ano, Busca busca)
{
    const QByteArray chave = mes + '/' + ano;
    if (busca == Busca::chaveDeLinha) {
        const QByteArray chaveComBarra = chave + '/';
        for (qsizetype p = texto.indexOf(chaveComBarra); p >= 0;
             p = texto.indexOf(chaveComBarra, p + 1)) {
            if (comecaLinha(texto, p)) {
                const qsizetype inicio = p + chaveComBarra.size();
                return texto.mid(inicio, fimDaLinha(texto, inicio) - inicio);
            }
        }
        return std::nullopt;
    }
    const qsizetype p = texto.indexOf(chave);
    if (p < 0)
        return std::nullopt;
    const qsizetype tamanho = fimDaLinha(texto, p) - p - 8;
    if (tamanho < 0)
        throw Erro(codigo::argumentoInvalido);
    return texto.mid(p + 8, tamanho);
}

QList<QByteArray> leLinhas(const QString &caminho)
{
    const QByteArray texto = leArquivo(caminho);
    QList<QByteArray> linhas;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        const qsizetype fim = fimDaLinha(texto, inicio);
        linhas.append(texto.mid(inicio, fim - inicio));
        inicio = fim + 1;
        if (fim + 1 < texto.size() && texto[fim] == '\r' && texto[fim + 1] == '\n')
            ++inicio;
    }
    return linhas;
}

QByteArray montaLinha(const QByteArray &mes, const QByteArray &ano, const QByteArray &valor)
{
    return mes + '/' + ano + '/' + valor;
}

void gravaTabelaNova(const QString &caminho, const QByteArray &primeiraLinha,
                     const QByteArray &segundaLinha)
{
    gravaArquivo(caminho, primeiraLinha + fimDeLinha + segundaLinha + fimDeLinha);
}

void gravaLinhas(const QString &caminho, const QList<QByteArray> &linhas)
{
    if (linhas.isEmpty())
        throw Erro(codigo::argumentoInvalido);
    QByteArray conteudo;
    for (const QByteArray &linha : linhas)
        conteudo += linha + fimDeLinha;
    gravaArquivo(caminho, conteudo);
}

} // namespace valorim
