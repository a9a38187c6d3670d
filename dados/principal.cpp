// geratabela VARIACOES.csv TABELA.tbl
// Grava a tabela de índices que as variações mensais formam (geratabela.h).
#include "geratabela.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "uso: geratabela VARIACOES.csv TABELA.tbl\n";
        return 2;
    }
    const std::filesystem::path entrada = argv[1];
    const std::filesystem::path saida = argv[2];

    std::ifstream arquivo(entrada, std::ios::binary);
    if (!arquivo) {
        std::cerr << "geratabela: não consegui abrir " << entrada.string() << '\n';
        return 1;
    }
    const std::string csv{std::istreambuf_iterator<char>(arquivo),
                          std::istreambuf_iterator<char>()};
    if (arquivo.bad()) {
        std::cerr << "geratabela: falha ao ler " << entrada.string() << '\n';
        return 1;
    }

    std::string tabela;
    try {
        tabela = valorim::oficiais::geraTabela(csv);
    } catch (const valorim::oficiais::ErroEntrada &erro) {
        std::cerr << "geratabela: " << entrada.string() << ", " << erro.what() << '\n';
        return 1;
    }

    // A tabela nova nasce ao lado e só substitui a antiga quando está inteira.
    std::filesystem::path provisoria = saida;
    provisoria += ".novo";
    {
        std::ofstream gravacao(provisoria, std::ios::binary | std::ios::trunc);
        gravacao.write(tabela.data(), std::streamsize(tabela.size()));
        gravacao.close();
        if (!gravacao) {
            std::cerr << "geratabela: falha ao gravar " << provisoria.string() << '\n';
            std::filesystem::remove(provisoria);
            return 1;
        }
    }
    std::error_code erro;
    std::filesystem::rename(provisoria, saida, erro);
    if (erro) {
        std::cerr << "geratabela: não consegui substituir " << saida.string() << ": "
                  << erro.message() << '\n';
        std::filesystem::remove(provisoria);
        return 1;
    }
    return 0;
}
