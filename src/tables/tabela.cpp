#include "tables/tabela.h"

#include "tables/arquivo.h"
#include "tables/erro.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace valorim {

namespace {

constexpr char fimDeLinha[] = "\r\n";

// Primeira ocorrência da chave a partir de "de"; -1 quando não há. Cada
// consulta relê a tabela e a percorre: o memmem da glibc é o mais rápido.
qsizetype procura(const QByteArray &texto, const QByteArray &chave, qsizetype de)
{
    // As chaves têm sempre a "/" do meio: nunca são vazias.
    if (texto.size() - de < chave.size())
        return -1;
    const char *inicio = texto.constData();
#if defined(__GLIBC__)
    const void *achado =
        memmem(inicio + de, size_t(texto.size() - de), chave.constData(), size_t(chave.size()));
    return achado ? static_cast<const char *>(achado) - inicio : -1;
#else
    const char *fim = inicio + texto.size();
    const char *achado = std::search(inicio + de, fim,
                                     std::boyer_moore_horspool_searcher(chave.cbegin(), chave.cend()));
    return achado == fim ? -1 : achado - inicio;
#endif
}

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
        for (qsizetype p = procura(texto, chaveComBarra, 0); p >= 0;
             p = procura(texto, chaveComBarra, p + 1)) {
            if (comecaLinha(texto, p)) {
                const qsizetype inicio = p + chaveComBarra.size();
                return texto.mid(inicio, fimDaLinha(texto, inicio) - inicio);
            }
        }
        return std::nullopt;
    }
    const qsizetype p = procura(texto, chave, 0);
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
