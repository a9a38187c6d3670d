/*
 * Does exact decimal arithmetic on integers cut into nine-digit parts, and turns the ratio of two
 * such numbers into rounded text. A Decimal pairs a Natural mantissa with a sign and a scale, so
 * sums, products and comparisons become Natural operations once scales are aligned or added.
 * Digits are given up in division: divide finds a decimal exponent through arredonda, takes the
 * integer quotient from quociente, rounds on the exact remainder and passes the digits to
 * escreveDecimal. Floating point enters as a first guess that exact products then correct.
 */
#include "tables/decimal.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace valorim::decimal {

Natural::Natural(std::uint64_t valor)
{
    // Zero never enters the loop and leaves partes empty, the form zero() tests for. 1234567890123
    // becomes {567890123, 1234}.
    for (; valor != 0; valor /= base)
        partes.push_back(static_cast<std::uint32_t>(valor % base));
}

Natural Natural::deAlgarismos(std::string_view algarismos)
{
    Natural resultado;
    // De nove em nove, a partir dos menos significativos.
    for (std::size_t fim = algarismos.size(); fim > 0;) {
        // The leftover short group is the most significant one: "1234567890" gives 234567890
        // first, then 1.
        const std::size_t inicio = fim >= 9 ? fim - 9 : 0;
        std::uint32_t parte = 0;
        for (std::size_t i = inicio; i < fim; ++i)
            parte = parte * 10 + std::uint32_t(algarismos[i] - '0');
        resultado.partes.push_back(parte);
        fim = inicio;
    }
    // Leading zeros in the text can leave null parts at the top, which would make compara and
    // zero() answer wrongly.
    resultado.normaliza();
    return resultado;
}

Natural Natural::semPartesBaixas(std::size_t quantas) const
{
    Natural resultado;
    if (quantas < partes.size())
        resultado.partes.assign(partes.begin() + std::ptrdiff_t(quantas), partes.end());
    return resultado;
}

long double Natural::aproximado() const
{
    long double valor = 0;
    for (std::size_t i = partes.size(); i-- > 0;)
        valor = valor * base + partes[i];
    return valor;
}

void Natural::normaliza()
{
    // Every number must end in a nonzero part or have none, because compara ranks by part count
    // before it looks at values.
    while (!partes.empty() && partes.back() == 0)
        partes.pop_back();
}

void Natural::multiplicaPequeno(std::uint32_t fator)
{
    if (fator == 1)
        return;
    std::uint64_t vaiUm = 0;
    for (auto &parte : partes) {
        // With both operands below 2^32 the product plus carry fits in 64 bits. Callers keep fator
        // below base, so the final carry is a single valid part.
        const std::uint64_t produto = std::uint64_t(parte) * fator + vaiUm;
        parte = static_cast<std::uint32_t>(produto % base);
        vaiUm = produto / base;
    }
    if (vaiUm != 0)
        partes.push_back(static_cast<std::uint32_t>(vaiUm));
    // A factor of zero turns each part into zero, and this empties the vector.
    normaliza();
}

int Natural::algarismos() const
{
    if (partes.empty())
        return 0;
    // Parts below the top count nine digits each, inner zeros included; the top one counts its
    // own. {567890123, 1234} gives 9 + 4 = 13.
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
    // Um nível de milhares de algarismos vezes um fator de uma ou duas partes
    // é o caso comum: uma passada só, sem a tabela de somas.
    if (outro.partes.size() == 1 || partes.size() == 1) {
        const bool euSouCurto = partes.size() == 1;
        resultado = euSouCurto ? outro : *this;
        resultado.multiplicaPequeno(euSouCurto ? partes[0] : outro.partes[0]);
        return resultado;
    }
    // O mais curto por fora: menos passadas de vai-um.
    const std::vector<std::uint32_t> &curto =
        partes.size() <= outro.partes.size() ? partes : outro.partes;
    // Comparing addresses works because curto is a reference to one of the two vectors, not a
    // copy.
    const std::vector<std::uint32_t> &longo = &curto == &partes ? outro.partes : partes;
    std::vector<std::uint64_t> soma(partes.size() + outro.partes.size() + 1, 0);
    for (std::size_t i = 0; i < curto.size(); ++i) {
        std::uint64_t vaiUm = 0;
        for (std::size_t j = 0; j < longo.size(); ++j) {
            // The worst case is (10^9 - 1)^2 + 2 × (10^9 - 1) = 10^18 - 1, so the sum fits in 64
            // bits and the new carry stays below base.
            const std::uint64_t total = soma[i + j] + std::uint64_t(curto[i]) * longo[j] + vaiUm;
            soma[i + j] = total % base;
            vaiUm = total / base;
        }
        // The row's last carry may ripple through several positions filled by earlier rows.
        for (std::size_t k = i + longo.size(); vaiUm != 0; ++k) {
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
    // Splits fator into alto × 10^9 + baixo, multiplies by each half and adds the results. The
    // limit of 10^18 keeps both halves below base.
    Natural baixo = *this;
    baixo.multiplicaPequeno(static_cast<std::uint32_t>(fator % base));
    Natural alto = *this;
    alto.multiplicaPequeno(static_cast<std::uint32_t>(fator / base));
    // The inserted null part multiplies by 10^9. A zero must stay without parts, since {0} would
    // no longer be recognised as zero.
    if (!alto.partes.empty())
        alto.partes.insert(alto.partes.begin(), 0);
    return baixo.mais(alto);
}

Natural Natural::vezesPotenciaDeDez(int expoente) const
{
    Natural resultado = *this;
    if (resultado.partes.empty() || expoente <= 0)
        return resultado;
    // Whole groups of nine become null low parts and the rest a small factor: exponent 20 inserts
    // two parts and multiplies by 100.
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
        // At most 2 × 10^9 - 1, which still fits in 32 bits.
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
        // For 10^9 - 1, the low part gives -1, becomes 999999999 and borrows one from the next,
        // which drops to zero and is removed by normaliza. A borrow left after the last part would
        // be lost, hence the requirement that outro be no larger.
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

// "-0.33" yields the digits "033", mantissa 33 and scale 2. Either side of the separator may be
// empty, so "5." and ".5" are read, but "." alone is not. "-0" keeps its sign flag, which
// negativo() ignores.
std::optional<Decimal> Decimal::le(std::string_view texto, char separador)
{
    Decimal resultado;
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        resultado.sinalNegativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // Os algarismos juntos, sem o separador, viram a mantissa de uma vez.
    std::string algarismos;
    algarismos.reserve(texto.size());
    bool separadorVisto = false;
    for (char c : texto) {
        if (c == separador && !separadorVisto) {
            separadorVisto = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        algarismos += c;
        if (separadorVisto)
            ++resultado.escala;
    }
    if (algarismos.empty())
        return std::nullopt;
    resultado.mantissa = Natural::deAlgarismos(algarismos);
    return resultado;
}

Decimal Decimal::comEscala(int novaEscala) const
{
    Decimal resultado = *this;
    // novaEscala must not be below the current scale: a negative exponent would leave the mantissa
    // unchanged under a different scale.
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
        // A zero x takes the sign of y, because the sum is then y itself.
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
    // Going through the difference makes equality depend on value, not on scale: 1.0 equals 1.00.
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

// Eighteen nines, the largest factor that Natural::vezes(std::uint64_t) accepts.
constexpr std::uint64_t maiorQuociente = potenciaDeDez(18) - 1;

// Uma estimativa de ⌊numerador ÷ denominador⌋, limitada a maiorQuociente,
// pelas partes mais altas dos dois, em ponto flutuante: erra por pouco, e
// quociente() a acerta com contas exatas.
std::uint64_t estimativa(const Natural &numerador, const Natural &denominador)
{
    const std::size_t partes = denominador.partesUsadas();
    // With three or more extra parts the ratio exceeds 10^18, so the limit is already known.
    if (numerador.partesUsadas() > partes + 2)
        return maiorQuociente;
    // Dropping the same number of low parts from both sides keeps the ratio nearly unchanged and
    // the floating-point values small.
    const std::size_t baixas = partes > 3 ? partes - 3 : 0;
    const long double razao = numerador.semPartesBaixas(baixas).aproximado()
                              / denominador.semPartesBaixas(baixas).aproximado();
    if (!(razao < static_cast<long double>(maiorQuociente)))
        return maiorQuociente;
    return static_cast<std::uint64_t>(razao);
}

// Maior q <= maiorQuociente com denominador × q <= numerador. Da estimativa,
// poucos passos exatos, cada um do tamanho do que ainda falta.
std::uint64_t quociente(const Natural &numerador, const Natural &denominador)
{
    std::uint64_t q = estimativa(numerador, denominador);
    for (;;) {
        const Natural produto = denominador.vezes(q);
        if (compara(produto, numerador) > 0) {
            const std::uint64_t passo =
                std::max<std::uint64_t>(1, estimativa(produto.menos(numerador), denominador));
            // A step larger than q stops at zero instead of wrapping around.
            q -= std::min(q, passo);
            continue;
        }
        // The true quotient may be larger; arredonda then sees a value at or above its ceiling and
        // lowers the exponent.
        if (q == maiorQuociente)
            return q;
        const Natural resto = numerador.menos(produto);
        if (compara(resto, denominador) < 0)
            return q;
        const std::uint64_t passo = std::max<std::uint64_t>(1, estimativa(resto, denominador));
        q = std::min(maiorQuociente, q + passo);
    }
}

// Os algarismos de q vezes 10^-expoente, em decimal sem expoente e sem zeros
// à direita da vírgula.
std::string escreveDecimal(std::uint64_t q, int expoente)
{
    std::string texto = std::to_string(q);
    if (expoente <= 0)
        return texto + std::string(std::size_t(-expoente), '0');
    // Pads so that a digit remains before the point: 544 with exponent 5 becomes "000544", then
    // "0.00544".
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

namespace {

// a ÷ b = q × 10^-expoente, q com tantos algarismos, já arredondado.
struct Arredondado
{
    std::uint64_t q;
    int expoente;
    friend bool operator==(const Arredondado &, const Arredondado &) = default;
};

Arredondado arredonda(const Natural &a, const Natural &b, int algarismos)
{
    const std::uint64_t piso = potenciaDeDez(algarismos - 1);
    const std::uint64_t teto = potenciaDeDez(algarismos);
    // q = a × 10^e ÷ b fica entre piso e teto.
    int expoente = algarismos - (a.algarismos() - b.algarismos());
    for (;;) {
        // A negative exponent scales the divisor instead of shrinking the numerator, so no digit
        // is lost before the division.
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
        // Twice the remainder against the divisor tells which side of the half it lies on. With
        // two digits, 1 ÷ 8 leaves 12 and an exact half, so 12 stays; 3 ÷ 8 leaves 37 and becomes
        // 38.
        const int metade = compara(resto.vezes(2), d);
        if (metade > 0 || (metade == 0 && q % 2 == 1))
            ++q;
        // Rounding up can add a digit: 0.999 with two digits goes from 99 to 100, stored as 10
        // with the exponent one lower.
        if (q == teto) {
            q = piso;
            --expoente;
        }
        return {q, expoente};
    }
}

} // namespace

std::string divide(const Decimal &numerador, const Decimal &denominador, int algarismos)
{
    if (denominador.zero())
        throw std::domain_error("divisão por zero");
    if (algarismos < 1 || algarismos > 17)
        throw std::domain_error("algarismos fora de 1 a 17");
    // Must come before arredonda, where a zero numerator would never reach the floor and the loop
    // would not end.
    if (numerador.zero())
        return "0";
    const Natural &a = numerador.mantissa;
    const Natural &b = denominador.mantissa;
    // Os níveis de uma série longa têm milhares de algarismos, e a conta só
    // quer 15 a 17. Sem as partes baixas, a = a' × B^i + resto e b = b' × B^j
    // + resto (B = 10^9), e a ÷ b fica estritamente entre a' ÷ (b' + 1) e
    // (a' + 1) ÷ b', vezes B^(i − j); o arredondamento nunca desce quando o
    // número sobe: se as duas pontas dão o mesmo, é ele. Só perto de uma
    // divisa (um resultado exato, uma metade) vai a conta inteira.
    constexpr std::size_t partesQueBastam = 4;
    auto baixas = [](const Natural &n) {
        return n.partesUsadas() > partesQueBastam ? n.partesUsadas() - partesQueBastam : 0;
    };
    const std::size_t deA = baixas(a);
    const std::size_t deB = baixas(b);
    std::optional<Arredondado> resultado;
    if (deA != 0 || deB != 0) {
        const Natural altoDeA = a.semPartesBaixas(deA);
        const Natural altoDeB = b.semPartesBaixas(deB);
        Arredondado baixo = arredonda(altoDeA, altoDeB.mais(Natural(1)), algarismos);
        if (baixo == arredonda(altoDeA.mais(Natural(1)), altoDeB, algarismos)) {
            // Restores the parts cut from each side, nine digits apiece: three from a and one from
            // b lower the exponent by 18.
            baixo.expoente -= 9 * (int(deA) - int(deB));
            resultado = baixo;
        }
    }
    if (!resultado)
        resultado = arredonda(a, b, algarismos);
    // a/b = q × 10^-expoente; o número é a/b × 10^(escala de b - escala de a).
    const std::string texto =
        escreveDecimal(resultado->q, resultado->expoente + numerador.escala - denominador.escala);
    // Signs are compared through negativo(). For 1.5 ÷ 0.25 the mantissas give 0.6 and the scales
    // multiply it by ten, so the text is "6".
    return numerador.negativo() != denominador.negativo() ? '-' + texto : texto;
}

std::string escreve(const Decimal &valor, int algarismos)
{
    return divide(valor, Decimal(1), algarismos);
}

} // namespace valorim::decimal
