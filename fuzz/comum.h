#pragma once

// O que todo alvo de fuzzing usa: os bytes da entrada como texto de 8 bits ou
// como UTF-16 cru (surrogates soltos inclusive), e a conferência de uma
// propriedade, que aborta com a mensagem para o libFuzzer guardar a entrada.

#include "tables/erro.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace valorim::fuzz {

inline QByteArray bytes(const uint8_t *dados, size_t tamanho)
{
    return QByteArray(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
}

inline QString utf16(const uint8_t *dados, size_t tamanho)
{
    QString texto(qsizetype(tamanho / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < tamanho; i += 2)
        texto[qsizetype(i / 2)] = QChar(char16_t(dados[i] | dados[i + 1] << 8));
    return texto;
}

[[noreturn]] inline void quebra(const char *propriedade, const char *arquivo, int linha)
{
    std::fprintf(stderr, "%s:%d: propriedade falhou: %s\n", arquivo, linha, propriedade);
    std::abort();
}

// O número do erro que a operação lança; -1 quando ela não falha.
template <typename Operacao>
int numeroDoErro(Operacao &&operacao)
{
    try {
        operacao();
    } catch (const Erro &erro) {
        return erro.numero();
    }
    return -1;
}

} // namespace valorim::fuzz

#define EXIGE(condicao)                                                                            \
    do {                                                                                           \
        if (!(condicao))                                                                           \
            ::valorim::fuzz::quebra(#condicao, __FILE__, __LINE__);                                \
    } while (false)
