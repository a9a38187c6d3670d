#include "tables/tabela.h"

#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/linha.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace valorim {

namespace {

constexpr char fimDeLinha[] = "\r\n";

#if defined(__SSE2__) || defined(_M_X64)
// Procura de 16 em 16 bytes as posições onde o primeiro e o último byte da
// chave batem, e só nelas compara o resto. Num texto de tabela, só de
// algarismos e barras, os candidatos são poucos: sai várias vezes mais rápido
// que o memmem para as chaves curtas das consultas.
qsizetype procuraEmBlocos(const char *texto, qsizetype tamanho, const char *chave, qsizetype m)
{
    const __m128i primeiro = _mm_set1_epi8(chave[0]);
    const __m128i ultimo = _mm_set1_epi8(chave[m - 1]);
    qsizetype i = 0;
    for (; i + m - 1 + 16 <= tamanho; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(texto + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(texto + i + m - 1));
        unsigned mascara = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(a, primeiro), _mm_cmpeq_epi8(b, ultimo))));
        while (mascara) {
            const int bit = std::countr_zero(mascara);
            if (std::memcmp(texto + i + bit + 1, chave + 1, size_t(m - 2)) == 0)
                return i + bit;
            mascara &= mascara - 1;
        }
    }
    for (; i + m <= tamanho; ++i)
        if (texto[i] == chave[0] && std::memcmp(texto + i + 1, chave + 1, size_t(m - 1)) == 0)
            return i;
    return -1;
}
#endif

// Primeira ocorrência da chave a partir de "de"; -1 quando não há. Cada
// consulta relê a tabela e a percorre inteira no pior caso (o último mês).
qsizetype procura(const QByteArray &texto, const QByteArray &chave, qsizetype de)
{
    const qsizetype m = chave.size();
    if (m == 0)
        return de <= texto.size() ? de : -1;
    if (texto.size() - de < m)
        return -1;
    const char *inicio = texto.constData();
#if defined(__SSE2__) || defined(_M_X64)
    if (m >= 2) {
        const qsizetype p = procuraEmBlocos(inicio + de, texto.size() - de, chave.constData(), m);
        return p < 0 ? -1 : de + p;
    }
#endif
    const char *fim = inicio + texto.size();
    const char *achado = std::search(
        inicio + de, fim, std::boyer_moore_horspool_searcher(chave.cbegin(), chave.cend()));
    return achado == fim ? -1 : achado - inicio;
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
    const CamposDaLinha primeira = camposDaLinha(texto);
    return {primeira.mes, primeira.ano, texto.mid(l - 7, 2), texto.mid(l - 4, 4)};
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
    const qsizetype tamanho = fimDaLinha(texto, p) - p - posicao::indice;
    if (tamanho < 0)
        throw Erro(codigo::argumentoInvalido);
    return texto.mid(p + posicao::indice, tamanho);
}

QList<QByteArray> leLinhas(const QString &caminho)
{
    const QByteArray texto = leArquivo(caminho);
    QList<QByteArray> linhas;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        qsizetype fim = fimDaLinha(texto, inicio);
        // Cada linha copiada direto do texto, sem um pedaço intermediário.
        linhas.emplace_back(texto.constData() + inicio, fim - inicio);
        if (fim + 1 < texto.size() && texto[fim] == '\r' && texto[fim + 1] == '\n')
            ++fim;
        inicio = fim + 1;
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
    // O tamanho exato reservado antes: uma só alocação, mesmo com um milhão
    // de linhas.
    qsizetype total = 0;
    for (const QByteArray &linha : linhas)
        total += linha.size() + 2;
    QByteArray conteudo;
    conteudo.reserve(total);
    for (const QByteArray &linha : linhas) {
        conteudo += linha;
        conteudo += fimDeLinha;
    }
    gravaArquivo(caminho, conteudo);
}

} // namespace valorim
