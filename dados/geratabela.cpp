#include "geratabela.h"

#include <cstdint>
#include <string>
#include <vector>

namespace valorim::oficiais {

namespace {

// Inteiro natural de qualquer tamanho, em partes de nove algarismos, da
// menos significativa para a mais; sem partes nulas no alto.
class Natural
{
public:
    explicit Natural(std::uint64_t valor = 0)
    {
        for (; valor != 0; valor /= base)
            partes.push_back(static_cast<std::uint32_t>(valor % base));
    }

    // fator < 10^9
    Natural &multiplica(std::uint32_t fator)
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
        return *this;
    }

    Natural vezesPotenciaDeDez(int expoente) const
    {
        Natural resultado = *this;
        if (resultado.partes.empty())
            return resultado;
        resultado.partes.insert(resultado.partes.begin(), std::size_t(expoente / 9), 0);
        std::uint32_t resto = 1;
        for (int i = 0; i < expoente % 9; ++i)
            resto *= 10;
        return resultado.multiplica(resto);
    }

    // fator < 10^18
    Natural vezes(std::uint64_t fator) const
    {
        Natural baixo = *this;
        baixo.multiplica(static_cast<std::uint32_t>(fator % base));
        Natural alto = *this;
        alto.multiplica(static_cast<std::uint32_t>(fator / base));
        if (!alto.partes.empty())
            alto.partes.insert(alto.partes.begin(), 0);
        baixo.soma(alto);
        return baixo;
    }

    void soma(const Natural &outro)
    {
        if (partes.size() < outro.partes.size())
            partes.resize(outro.partes.size(), 0);
        std::uint32_t vaiUm = 0;
        for (std::size_t i = 0; i < partes.size(); ++i) {
            std::uint32_t total =
                partes[i] + vaiUm + (i < outro.partes.size() ? outro.partes[i] : 0);
            vaiUm = total >= base ? 1 : 0;
            partes[i] = total - vaiUm * base;
        }
        if (vaiUm != 0)
            partes.push_back(vaiUm);
    }

    // Só para outro <= *this.
    void subtrai(const Natural &outro)
    {
        std::int64_t emprestimo = 0;
        for (std::size_t i = 0; i < partes.size(); ++i) {
            std::int64_t diferenca = std::int64_t(partes[i]) - emprestimo
                                     - (i < outro.partes.size() ? outro.partes[i] : 0);
            emprestimo = diferenca < 0 ? 1 : 0;
            partes[i] = static_cast<std::uint32_t>(diferenca + emprestimo * base);
        }
        normaliza();
    }

    int algarismos() const
    {
        if (partes.empty())
            return 0;
        int total = 9 * int(partes.size() - 1);
        for (std::uint32_t alto = partes.back(); alto != 0; alto /= 10)
            ++total;
        return total;
    }

    friend int compara(const Natural &a, const Natural &b)
    {
        if (a.partes.size() != b.partes.size())
            return a.partes.size() < b.partes.size() ? -1 : 1;
        for (std::size_t i = a.partes.size(); i-- > 0;) {
            if (a.partes[i] != b.partes[i])
                return a.partes[i] < b.partes[i] ? -1 : 1;
        }
        return 0;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> partes;

    void normaliza()
    {
        while (!partes.empty() && partes.back() == 0)
            partes.pop_back();
    }
};

constexpr std::uint64_t potenciaDeDez(int expoente)
{
    std::uint64_t resultado = 1;
    for (int i = 0; i < expoente; ++i)
        resultado *= 10;
    return resultado;
}

// Maior q com denominador × q <= numerador, sabendo que q < 10^16.
std::uint64_t quociente(const Natural &numerador, const Natural &denominador)
{
    std::uint64_t menor = 0;
    std::uint64_t maior = potenciaDeDez(16);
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

// numerador ÷ denominador (ambos positivos) com 15 algarismos significativos.
std::string arredonda(const Natural &numerador, const Natural &denominador)
{
    const std::uint64_t piso = potenciaDeDez(algarismos - 1);
    const std::uint64_t teto = potenciaDeDez(algarismos);
    // O quociente q = numerador × 10^e ÷ denominador fica entre 10^14 e 10^15.
    int expoente = algarismos - (numerador.algarismos() - denominador.algarismos());
    for (;;) {
        const Natural n = expoente >= 0 ? numerador.vezesPotenciaDeDez(expoente) : numerador;
        const Natural d = expoente >= 0 ? denominador : denominador.vezesPotenciaDeDez(-expoente);
        std::uint64_t q = quociente(n, d);
        if (q >= teto) {
            --expoente;
            continue;
        }
        if (q < piso) {
            ++expoente;
            continue;
        }
        Natural resto = n;
        resto.subtrai(d.vezes(q));
        const int metade = compara(resto.vezes(2), d);
        if (metade > 0 || (metade == 0 && q % 2 == 1))
            ++q;
        if (q == teto) {
            q = piso;
            --expoente;
        }
        return escreveDecimal(q, expoente);
    }
}

struct Mes
{
    int ano;
    int mes;

    Mes seguinte() const { return mes == 12 ? Mes{ano + 1, 1} : Mes{ano, mes + 1}; }
    Mes anterior() const { return mes == 1 ? Mes{ano - 1, 12} : Mes{ano, mes - 1}; }
    bool operator==(const Mes &) const = default;
};

std::string doisAlgarismos(int valor)
{
    return std::string{char('0' + valor / 10), char('0' + valor % 10)};
}

std::string nomeDoMes(Mes mes)
{
    return std::to_string(mes.ano) + '-' + doisAlgarismos(mes.mes);
}

[[noreturn]] void recusa(std::size_t linha, const std::string &motivo)
{
    throw ErroEntrada("linha " + std::to_string(linha) + ": " + motivo);
}

bool algarismo(char c)
{
    return c >= '0' && c <= '9';
}

int numeroDe(std::string_view algarismos)
{
    int valor = 0;
    for (char c : algarismos)
        valor = valor * 10 + (c - '0');
    return valor;
}

struct Variacao
{
    Mes mes;
    // 1 + v/100 = fator ÷ 10000
    std::uint32_t fator;
};

// "AAAA-MM;v", com v como -0.21, 0.33 ou 82.39.
Variacao leVariacao(std::string_view linha, std::size_t numero)
{
    const bool dataBoa = linha.size() > 8 && algarismo(linha[0]) && algarismo(linha[1])
                         && algarismo(linha[2]) && algarismo(linha[3]) && linha[4] == '-'
                         && algarismo(linha[5]) && algarismo(linha[6]) && linha[7] == ';';
    if (!dataBoa)
        recusa(numero, "esperado AAAA-MM;variação, veio \"" + std::string(linha) + '"');
    const Mes mes{numeroDe(linha.substr(0, 4)), numeroDe(linha.substr(5, 2))};
    if (mes.mes < 1 || mes.mes > 12)
        recusa(numero, "mês inválido em \"" + std::string(linha) + '"');

    std::string_view valor = linha.substr(8);
    const bool negativo = valor.front() == '-';
    if (negativo)
        valor.remove_prefix(1);
    const std::size_t ponto = valor.find('.');
    bool valorBom =
        ponto != std::string_view::npos && ponto >= 1 && ponto <= 4 && valor.size() == ponto + 3;
    for (std::size_t i = 0; valorBom && i < valor.size(); ++i)
        valorBom = i == ponto || algarismo(valor[i]);
    if (!valorBom)
        recusa(numero, "a variação deve ter duas casas decimais e \".\" como separador, veio \""
                           + std::string(linha.substr(8)) + '"');
    const int centesimos =
        numeroDe(valor.substr(0, ponto)) * 100 + numeroDe(valor.substr(ponto + 1));
    const int fator = 10000 + (negativo ? -centesimos : centesimos);
    if (fator <= 0)
        recusa(numero, "uma queda de 100 % ou mais não forma índice");
    return {mes, std::uint32_t(fator)};
}

std::vector<Variacao> leVariacoes(std::string_view csv)
{
    std::vector<Variacao> variacoes;
    std::size_t numero = 0;
    bool fim = false;
    while (!csv.empty()) {
        const std::size_t quebra = csv.find('\n');
        std::string_view linha = csv.substr(0, quebra);
        csv.remove_prefix(quebra == std::string_view::npos ? csv.size() : quebra + 1);
        ++numero;
        // Aceita também um arquivo salvo com CR LF.
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        if (numero == 1) {
            if (linha != "mes;variacao_percentual")
                recusa(numero, "o cabeçalho deve ser \"mes;variacao_percentual\"");
            continue;
        }
        if (linha.empty()) {
            fim = true;
            continue;
        }
        if (fim)
            recusa(numero - 1, "linha vazia no meio do arquivo");
        const Variacao variacao = leVariacao(linha, numero);
        if (!variacoes.empty() && !(variacao.mes == variacoes.back().mes.seguinte()))
            recusa(numero, nomeDoMes(variacao.mes) + " depois de " + nomeDoMes(variacoes.back().mes)
                               + ": os meses devem seguir um a um, sem falhas");
        variacoes.push_back(variacao);
    }
    if (variacoes.empty())
        throw ErroEntrada("nenhuma variação no arquivo");
    return variacoes;
}

} // namespace

std::string geraTabela(std::string_view csv)
{
    const std::vector<Variacao> variacoes = leVariacoes(csv);

    // Mês i da tabela: i = 0 é o anterior à primeira variação; o mês i
    // vale o i - 1 vezes variacoes[i - 1].fator ÷ 10000.
    std::vector<Mes> meses{variacoes.front().mes.anterior()};
    for (const Variacao &variacao : variacoes)
        meses.push_back(variacao.mes);
    std::size_t base = meses.size();
    for (std::size_t i = 0; i < meses.size(); ++i) {
        if (meses[i] == Mes{anoBase, mesBase})
            base = i;
    }
    if (base == meses.size())
        throw ErroEntrada("as variações não alcançam o mês de base, "
                          + nomeDoMes(Mes{anoBase, mesBase}));

    std::vector<std::string> valores(meses.size());
    // Da base para trás: 100 × 10000^k ÷ (produto dos k fatores seguintes).
    Natural denominador(1);
    for (std::size_t i = base + 1; i-- > 0;) {
        if (i < base)
            denominador.multiplica(variacoes[i].fator);
        valores[i] = arredonda(Natural(100).vezesPotenciaDeDez(4 * int(base - i)), denominador);
    }
    // Da base para a frente: 100 × (produto dos k fatores) ÷ 10000^k.
    Natural numerador(100);
    for (std::size_t i = base + 1; i < meses.size(); ++i) {
        numerador.multiplica(variacoes[i - 1].fator);
        valores[i] = arredonda(numerador, Natural(1).vezesPotenciaDeDez(4 * int(i - base)));
    }

    std::string tabela;
    for (std::size_t i = 0; i < meses.size(); ++i) {
        tabela += doisAlgarismos(meses[i].mes) + '/' + std::to_string(meses[i].ano) + '/'
                  + valores[i] + "\r\n";
    }
    return tabela;
}

} // namespace valorim::oficiais
