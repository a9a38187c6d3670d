#pragma once

#include <exception>

namespace valorim {

// Números de erro que as janelas testam e mostram.
namespace codigo {
inline constexpr int argumentoInvalido = 5;
inline constexpr int estouro = 6; // também: arquivo maior que qualquer tabela
inline constexpr int divisaoPorZero = 11;
inline constexpr int nomeInvalido = 52;
inline constexpr int arquivoNaoEncontrado = 53;
inline constexpr int erroNoDispositivo = 57;
inline constexpr int arquivoJaExiste = 58;
inline constexpr int discoCheio = 61;
inline constexpr int leituraAlemDoFim = 62;
inline constexpr int dispositivoIndisponivel = 68;
inline constexpr int permissaoNegada = 70;
inline constexpr int erroDeAcesso = 75; // também: o caminho não é um arquivo comum
inline constexpr int caminhoNaoEncontrado = 76;
} // namespace codigo

// A única falha que as operações de arquivo e de cálculo deixam passar:
// leva o número que a janela mostra em "Erro não previsto:".
class Erro : public std::exception
{
public:
    explicit Erro(int numero) noexcept
        : m_numero(numero)
    { }
    int numero() const noexcept { return m_numero; }
    const char *what() const noexcept override { return "erro do Valorim"; }

private:
    int m_numero;
};

} // namespace valorim
