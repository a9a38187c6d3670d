// geratabela [--base AAAA-MM] [--tipo variacao|indice] SERIE TABELA
// Grava a tabela oficial que a série forma (geratabela.h). A série pode vir
// em qualquer das formas que a importação do editor lê: o CSV de dados/, o
// SGS do Banco Central em CSV ou JSON, o SIDRA do IBGE em JSON.
#include "geratabela.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

int uso()
{
    std::cerr << "uso: geratabela [--base AAAA-MM] [--tipo variacao|indice] SERIE TABELA\n"
                 "  --base: o mês cujo índice vale 100 (padrão 1993-12, o do IBGE)\n"
                 "  --tipo: variações em % ou números-índice (padrão: o palpite da leitura)\n";
    return 2;
}

std::optional<valorim::serie::Mes> leMes(std::string_view texto)
{
    auto algarismo = [](char c) { return c >= '0' && c <= '9'; };
    if (texto.size() != 7 || texto[4] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6})
        if (!algarismo(texto[i]))
            return std::nullopt;
    const int ano = std::stoi(std::string(texto.substr(0, 4)));
    const int mes = std::stoi(std::string(texto.substr(5, 2)));
    if (mes < 1 || mes > 12)
        return std::nullopt;
    return valorim::serie::Mes{ano, mes};
}

} // namespace

int main(int argc, char *argv[])
{
    valorim::serie::Mes base = valorim::oficiais::baseDoIbge;
    std::optional<valorim::serie::Tipo> tipo;
    int argumento = 1;
    for (; argumento + 1 < argc && std::string_view(argv[argumento]).starts_with("--");
         argumento += 2) {
        const std::string_view opcao = argv[argumento];
        const std::string_view valor = argv[argumento + 1];
        if (opcao == "--base" && leMes(valor)) {
            base = *leMes(valor);
        } else if (opcao == "--tipo" && (valor == "variacao" || valor == "indice")) {
            tipo = valor == "variacao" ? valorim::serie::Tipo::variacao
                                       : valorim::serie::Tipo::numeroIndice;
        } else {
            return uso();
        }
    }
    if (argc - argumento != 2)
        return uso();
    const std::filesystem::path entrada = argv[argumento];
    const std::filesystem::path saida = argv[argumento + 1];

    std::ifstream arquivo(entrada, std::ios::binary);
    if (!arquivo) {
        std::cerr << "geratabela: não consegui abrir " << entrada.string() << '\n';
        return 1;
    }
    // Um byte além do limite basta para a leitura recusar o arquivo.
    std::string texto(valorim::serie::tamanhoMaximo + 1, '\0');
    arquivo.read(texto.data(), std::streamsize(texto.size()));
    if (arquivo.bad()) {
        std::cerr << "geratabela: falha ao ler " << entrada.string() << '\n';
        return 1;
    }
    texto.resize(std::size_t(arquivo.gcount()));

    std::string tabela;
    try {
        tabela = valorim::oficiais::geraTabela(texto, base, tipo);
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
