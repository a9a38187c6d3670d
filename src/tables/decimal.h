#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Aritmética decimal exata, sem ponto flutuante, para formar e estender as
// tabelas de índices: os mesmos números dão sempre os mesmos algarismos.
namespace valorim::decimal {

// Inteiro natural de qualquer tamanho, em partes de nove algarismos, da
// menos significativa para a mais; sem partes nulas no alto.
class Natural
{
public:
    explicit Natural(std::uint64_t valor = 0);
    // Só algarismos decimais, os zeros à esquerda aceitos; em tempo linear.
    static Natural deAlgarismos(std::string_view algarismos);

    bool zero() const { return partes.empty(); }
    // Quantos algarismos decimais (0 para o zero).
    int algarismos() const;

    Natural vezes(const Natural &outro) const;
    // fator < 10^18
    Natural vezes(std::uint64_t fator) const;
    Natural vezesPotenciaDeDez(int expoente) const;
    Natural mais(const Natural &outro) const;
    // Só para outro <= *this.
    Natural menos(const Natural &outro) const;

    // Partes de nove algarismos (0 para o zero).
    std::size_t partesUsadas() const { return partes.size(); }
    // ⌊*this ÷ 10^(9 × quantas)⌋: sem as partes mais baixas.
    Natural semPartesBaixas(std::size_t quantas) const;
    // O valor em ponto flutuante, só para estimar: para números de poucas
    // partes (as contas exatas nunca passam por aqui).
    long double aproximado() const;

    friend int compara(const Natural &a, const Natural &b);

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> partes;

    void multiplicaPequeno(std::uint32_t fator);
    void normaliza();
};

// ±mantissa × 10^-escala, exato.
class Decimal
{
public:
    Decimal() = default;
    Decimal(std::int64_t inteiro);

    // Sinal opcional ("-" ou "+"), algarismos, o separador uma vez no máximo
    // e algarismos; ao menos um algarismo; nada antes nem depois, nenhum
    // branco, nenhum expoente. Fora disso, vazio.
    static std::optional<Decimal> le(std::string_view texto, char separador = '.');

    bool zero() const { return mantissa.zero(); }
    bool negativo() const { return sinalNegativo && !zero(); }
    // Casas decimais com que o número foi escrito ("0.33" tem duas).
    int casas() const { return escala; }

    friend Decimal operator*(const Decimal &a, const Decimal &b);
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend int compara(const Decimal &a, const Decimal &b);
    friend bool operator==(const Decimal &a, const Decimal &b) { return compara(a, b) == 0; }
    Decimal absoluto() const;

    // 10^-casas: a unidade da última casa.
    static Decimal unidadeDaCasa(int casas);

    friend std::string divide(const Decimal &numerador, const Decimal &denominador, int algarismos);

private:
    bool sinalNegativo = false;
    Natural mantissa;
    int escala = 0;

    Decimal comEscala(int novaEscala) const;
};

// Algarismos significativos com que as tabelas guardam cada valor.
inline constexpr int algarismosDaTabela = 15;

// numerador ÷ denominador, os dois positivos, com tantos algarismos
// significativos, arredondado ao par mais próximo (ABNT NBR 5891), em decimal
// sem expoente, com "." como separador e sem zeros à direita ("100",
// "0.0000544471861220754", "7403.21683339534"). Numerador zero dá "0".
std::string divide(const Decimal &numerador, const Decimal &denominador,
                   int algarismos = algarismosDaTabela);

// O próprio número, arredondado do mesmo modo.
std::string escreve(const Decimal &valor, int algarismos = algarismosDaTabela);

} // namespace valorim::decimal
