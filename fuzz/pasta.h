#pragma once

// Uma pasta de trabalho própria do processo de fuzzing, de preferência em
// memória (/dev/shm): lá o fsync das gravações não vai a disco nenhum.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace valorim::fuzz {

inline const QByteArray &pastaDeTrabalho()
{
    static const QByteArray pasta = [] {
        QByteArray modelo = access("/dev/shm", W_OK) == 0 ? "/dev/shm/valorim-fuzz-XXXXXX"
                                                          : "/tmp/valorim-fuzz-XXXXXX";
        if (!mkdtemp(modelo.data()))
            std::abort();
        // A pasta some no fim do processo, com o que os alvos deixaram nela.
        // O nome vai para um vetor simples: no atexit o QByteArray estático já
        // foi destruído.
        static char nome[128];
        std::snprintf(nome, sizeof nome, "%s", modelo.constData());
        std::atexit([] {
            char arquivo[160];
            for (const char *resto : {"/t.tbl", "/padrao.tab"}) {
                std::snprintf(arquivo, sizeof arquivo, "%s%s", nome, resto);
                unlink(arquivo);
            }
            rmdir(nome);
        });
        return modelo;
    }();
    return pasta;
}

// Grava os bytes com um write simples, sem passar pela biblioteca.
inline void gravaCru(const QByteArray &caminho, const QByteArray &conteudo)
{
    FILE *arquivo = std::fopen(caminho.constData(), "wb");
    if (!arquivo
        || std::fwrite(conteudo.constData(), 1, size_t(conteudo.size()), arquivo)
               != size_t(conteudo.size())
        || std::fclose(arquivo) != 0)
        std::abort();
}

} // namespace valorim::fuzz
