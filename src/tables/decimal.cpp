#include "tables/decimal.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace valorim::decimal {

Natural::Natural(std::uint64_t valor)
{
    for (; valor != 0; valor /= base)
        partes.push_back(static_cast<std::uint32_t>(valor % base));
}

void Natural::normaliza()
{
    while (!partes.empty() && partes.back() == 0)
        partes.pop_back();
}

void Natural::multiplicaPequeno(std::uint32_t fator)
{
    std::uint64_t vaiUm = 0;
    for (auto &parte : partes) {
        const std::uint64_t produto = std::uint64_t(parte) * fator + vaiUm;
        parte = static_cast<std::uint32_t>(produto % base);
        vaiUm = produto / base;
    }
    if (vaiUm != 0)
        partes.push_back(static_cast<std::uint32_t>(vaiUm));
    normaliza();
}

int Natural::algarismos() const
{
    if (partes.empty())
        return 0;
    int total = 9 * int(partes.size() - 1);
    for (std::uint32_t alto = partes.back(); alto != 0; alto /= 10)
        ++total;
    return total;
}

Natural Natural::vezes(const Natural &outro) const
{
    Natural resultado;
    if (zero() || outro.zero())
        return resultado;
    std::vector<std::uint64_t> soma(partes.size() + outro.partes.size() + 1, 0);
    for (std::size_t i = 0; i < partes.size(); ++i) {
        std::uint64_t vaiUm = 0;
        for (std::size_t j = 0; j < outro.partes.size(); ++j) {
            const std::uint64_t total =
                soma[i + j] + std::uint64_t(partes[i]) * outro.partes[j] + vaiUm;
            soma[i + j] = total % base;
            vaiUm = total / base;
        }
        for (std::size_t k = i + outro.partes.size(); vaiUm != 0; ++k) {
            const std::uint64_t total = soma[k] + vaiUm;
            soma[k] = total % base;
            vaiUm = total / base;
        }
    }
    resultado.partes.assign(soma.begin(), soma.end());
    resultado.normaliza();
    return resultado;
}

Natural Natural::vezes(std::uint64_t fator) const
{
    Natural baixo = *this;
    baixo.multiplicaPequeno(static_cast<std::uint32_t>(fator % base));
    Natural alto = *this;
    alto.multiplicaPequeno(static_cast<std::uint32_t>(fator / base));
    if (!alto.partes.empty())
        alto.partes.insert(alto.partes.begin(), 0);
    return baixo.mais(alto);
}

Natural Natural::vezesPotenciaDeDez(int expoente) const
{
    Natural resultado = *this;
    if (resultado.partes.empty() || expoente <= 0)
        return resultado;
    resultado.partes.insert(resultado.partes.begin(), std::size_t(expoente / 9), 0);
    std::uint32_t resto = 1;
    for (int i = 0; i < expoente % 9; ++i)
        resto *= 10;
    resultado.multiplicaPequeno(resto);
    return resultado;
}

Natural Natural::mais(const Natural &outro) const
{
    Natural resultado = *this;
    auto &p = resultado.partes;
    if (p.size() < outro.partes.size())
        p.resize(outro.partes.size(), 0);
    std::uint32_t vaiUm = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::uint32_t total = p[i] + vaiUm + (i < outro.partes.size() ? outro.partes[i] : 0);
        vaiUm = total >= base ? 1 : 0;
        p[i] = total - vaiUm * base;
    }
    if (vaiUm != 0)
        p.push_back(vaiUm);
    return resultado;
}

Natural Natural::menos(const Natural &outro) const
{
    Natural resultado = *this;
    std::int64_t emprestimo = 0;
    for (std::size_t i = 0; i < resultado.partes.size(); ++i) {
        const std::int64_t diferenca = std::int64_t(resultado.partes[i]) - emprestimo
                                       - (i < outro.partes.size() ? outro.partes[i] : 0);
        emprestimo = diferenca < 0 ? 1 : 0;
        resultado.partes[i] = static_cast<std::uint32_t>(diferenca + emprestimo * base);
    }
    resultado.normaliza();
    return resultado;
}

int compara(const Natural &a, const Natural &b)
{
    if (a.partes.size() != b.partes.size())
        return a.partes.size() < b.partes.size() ? -1 : 1;
    for (std::size_t i = a.partes.size(); i-- > 0;) {
        if (a.partes[i] != b.partes[i])
            return a.partes[i] < b.partes[i] ? -1 : 1;
    }
    return 0;
}

Decimal::Decimal(std::int64_t inteiro)
    : sinalNegativo(inteiro < 0)
    , mantissa(inteiro < 0 ? std::uint64_t(0) - std::uint64_t(inteiro) : std::uint64_t(inteiro))
{ }

std::optional<Decimal> Decimal::le(std::string_view texto, char separador)
{
    Decimal resultado;
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        resultado.sinalNegativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // Dígitos de nove em nove, para não multiplicar por 10 a cada um.
    bool separadorVisto = false;
    int digitos = 0;
    std::uint32_t bloco = 0;
    int noBloco = 0;
    static constexpr std::uint64_t potencias[] = {1,      10,      100,      1000,     10000,
                                                  100000, 1000000, 10000000, 100000000};
    for (char c : texto) {
        if (c == separador && !separadorVisto) {
            separadorVisto = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        ++digitos;
        if (separadorVisto)
            ++resultado.escala;
        bloco = bloco * 10 + std::uint32_t(c - '0');
        if (++noBloco == 9) {
            resultado.mantissa =
                resultado.mantissa.vezes(std::uint64_t{1'000'000'000}).mais(Natural(bloco));
            bloco = 0;
            noBloco = 0;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    if (noBloco != 0)
        resultado.mantissa = resultado.mantissa.vezes(potencias[noBloco]).mais(Natural(bloco));
    return resultado;
}

Decimal Decimal::comEscala(int novaEscala) const
{
    Decimal resultado = *this;
    resultado.mantissa = mantissa.vezesPotenciaDeDez(novaEscala - escala);
    resultado.escala = novaEscala;
    return resultado;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    Decimal resultado;
    resultado.sinalNegativo = a.sinalNegativo != b.sinalNegativo;
    resultado.mantissa = a.mantissa.vezes(b.mantissa);
    resultado.escala = a.escala + b.escala;
    return resultado;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    const int escala = std::max(a.escala, b.escala);
    Decimal x = a.comEscala(escala);
    const Decimal y = b.comEscala(escala);
    if (x.negativo() == y.negativo() || y.zero() || x.zero()) {
        if (x.zero())
            x.sinalNegativo = y.sinalNegativo;
        x.mantissa = x.mantissa.mais(y.mantissa);
        return x;
    }
    // Sinais opostos: o maior em módulo dá o sinal.
    if (compara(x.mantissa, y.mantissa) >= 0) {
        x.mantissa = x.mantissa.menos(y.mantissa);
    } else {
        x.mantissa = y.mantissa.menos(x.mantissa);
        x.sinalNegativo = y.sinalNegativo;
    }
    return x;
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    Decimal oposto = b;
    oposto.sinalNegativo = !b.sinalNegativo;
    return a + oposto;
}

int compara(const Decimal &a, const Decimal &b)
{
    const Decimal diferenca = a - b;
    if (diferenca.zero())
        return 0;
    return diferenca.negativo() ? -1 : 1;
}

Decimal Decimal::absoluto() const
{
    Decimal resultado = *this;
    resultado.sinalNegativo = false;
    return resultado;
}

Decimal Decimal::unidadeDaCasa(int casas)
{
    Decimal resultado(1);
    resultado.escala = casas;
    return resultado;
}

namespace {

constexpr std::uint64_t potenciaDeDez(int expoente)
{
    std::uint64_t resultado = 1;
    for (int i = 0; i < expoente; ++i)
        resultado *= 10;
    return resultado;
}

// Maior q com denominador × q <= numerador, sabendo que q < 10^18.
std::uint64_t quociente(const Natural &numerador, const Natural &denominador)
{
    std::uint64_t menor = 0;
    std::uint64_t maior = potenciaDeDez(18) - 1;
    while (menor < maior) {
        const std::uint64_t meio = menor + (maior - menor + 1) / 2;
        if (compara(denominador.vezes(meio), numerador) <= 0)
            menor = meio;
        else
            maior = meio - 1;
    }
    return menor;
}

// Os algarismos de q vezes 10^-expoente, em decimal sem expoente e sem zeros
// à direita da vírgula.
std::string escreveDecimal(std::uint64_t q, int expoente)
{
    std::string texto = std::to_string(q);
    if (expoente <= 0)
        return texto + std::string(std::size_t(-expoente), '0');
    if (std::size_t(expoente) >= texto.size())
        texto.insert(0, std::size_t(expoente) - texto.size() + 1, '0');
    texto.insert(texto.size() - std::size_t(expoente), 1, '.');
    while (texto.back() == '0')
        texto.pop_back();
    if (texto.back() == '.')
        texto.pop_back();
    return texto;
}

} // namespace

std::string divide(const Decimal &numerador, const Decimal &denominador, int algarismos)
{
    if (denominador.zero())
        throw std::domain_error("divisão por zero");
    if (algarismos < 1 || algarismos > 17)
        throw std::domain_error("algarismos fora de 1 a 17");
    if (numerador.zero())
        return "0";
    const Natural &a = numerador.mantissa;
    const Natural &b = denominador.mantissa;
    const std::uint64_t piso = potenciaDeDez(algarismos - 1);
    const std::uint64_t teto = potenciaDeDez(algarismos);
    // q = a × 10^e ÷ b fica entre piso e teto.
    int expoente = algarismos - (a.algarismos() - b.algarismos());
    for (;;) {
        const Natural n = expoente >= 0 ? a.vezesPotenciaDeDez(expoente) : a;
        const Natural d = expoente >= 0 ? b : b.vezesPotenciaDeDez(-expoente);
        std::uint64_t q = quociente(n, d);
        if (q >= teto) {
            --expoente;
            continue;
        }
        if (q < piso) {
            ++expoente;
            continue;
        }
        const Natural resto = n.menos(d.vezes(q));
        const int metade = compara(resto.vezes(2), d);
        if (metade > 0 || (metade == 0 && q % 2 == 1))
            ++q;
        if (q == teto) {
            q = piso;
            --expoente;
        }
        // a/b = q × 10^-expoente; o número é a/b × 10^(escala de b - escala de a).
        const std::string texto =
            escreveDecimal(q, expoente + numerador.escala - denominador.escala);
        return numerador.negativo() != denominador.negativo() ? '-' + texto : texto;
    }
}

std::string escreve(const Decimal &valor, int algarismos)
{
    return divide(valor, Decimal(1), algarismos);
}

} // namespace valorim::decimal
