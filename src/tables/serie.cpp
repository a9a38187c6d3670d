/*
 * Turns the bytes of a downloaded file into a list of consecutive months with decimal values,
 * choosing the format by the first non-blank byte and then by the header line or the first JSON
 * object. Each format reader only reduces its input to Bruto records, whose values are still
 * unparsed text; le then applies the same rules on month order, gaps, digit count and number
 * parsing to all of them. The kind of series comes from the format or the SIDRA header when they
 * tell it, otherwise from the values. Refusals leave as ErroSerie, so the caller gets a complete
 * Serie or none at all.
 */
#include "tables/serie.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace valorim::serie {

using decimal::Decimal;

const char *nomeDaForma(Forma forma)
{
    switch (forma) {
    case Forma::sgsCsv:
        return "SGS do Banco Central (CSV)";
    case Forma::sgsJson:
        return "SGS do Banco Central (JSON)";
    case Forma::sidraJson:
        return "SIDRA do IBGE (JSON)";
    case Forma::csvDoProjeto:
        return "CSV do Valorim (AAAA-MM;v)";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new Forma lacks its name here.
    return "";
}

const char *nomeDoTipo(Tipo tipo)
{
    return tipo == Tipo::variacao ? "variação mensal em %" : "número-índice";
}

namespace {

// The noreturn mark matters to the callers: after a failed check they go on to dereference an
// optional or a pointer without an else branch.
[[noreturn]] void recusa(std::size_t linha, const std::string &motivo)
{
    throw ErroSerie("linha " + std::to_string(linha) + ": " + motivo);
}

bool algarismo(char c)
{
    // A plain range test rather than isdigit: it ignores the locale, and the bytes of UTF-8
    // characters, which may be negative as char, just fail it.
    return c >= '0' && c <= '9';
}

bool algarismos(std::string_view texto)
{
    // Empty text is not a number, so a missing whole or fraction part is refused by the callers
    // without a test of its own.
    if (texto.empty())
        return false;
    for (char c : texto)
        if (!algarismo(c))
            return false;
    return true;
}

// Expects digits only, already checked with algarismos, and few of them: the callers pass two or
// four, so the int cannot overflow. "2024" goes through 2, 20, 202 and 2024.
int numeroDe(std::string_view texto)
{
    int valor = 0;
    for (char c : texto)
        valor = valor * 10 + (c - '0');
    return valor;
}

// Returns a view into the same buffer, with no copy. Line ends are not blanks here; linhasDeDados
// deals with them.
std::string_view semBrancos(std::string_view texto)
{
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t'))
        texto.remove_suffix(1);
    return texto;
}

std::string_view semAspas(std::string_view texto)
{
    texto = semBrancos(texto);
    // The size test keeps a single quote mark from serving as both the opening and the closing
    // one. Blanks go outside and then inside the quotes, so ' " 0,42 " ' gives 0,42.
    if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"')
        texto = semBrancos(texto.substr(1, texto.size() - 2));
    return texto;
}

// Um pedaço do arquivo para a mensagem: uma linha de vários MiB não vira uma
// caixa gigante. Cortado em até 60 bytes, sem partir um caractere UTF-8.
std::string trecho(std::string_view texto)
{
    constexpr std::size_t maximo = 60;
    if (texto.size() <= maximo)
        return std::string(texto);
    std::size_t corte = maximo;
    // Backs up while the first byte left out is a UTF-8 continuation byte. For a two-byte
    // character at positions 59 and 60, the cut moves from 60 to 59 and the whole character is
    // dropped.
    while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80)
        --corte;
    return std::string(texto.substr(0, corte)) + "…";
}

std::string entreAspas(std::string_view texto)
{
    return '"' + trecho(texto) + '"';
}

// Um mês como o arquivo o trouxe, antes de virar número.
struct Bruto
{
    Mes mes;
    // The date as written and its line number are kept for the error messages and are passed on to
    // the Ponto.
    std::string data;
    // Not yet checked as a number in general; le does that once for all formats.
    std::string valor;
    std::size_t linha;
};

// Checks the month alone; the callers have already made sure that both numbers come from digits.
// The text is there only to be quoted in the message.
Mes mesValido(int ano, int mes, std::size_t linha, std::string_view texto)
{
    if (mes < 1 || mes > 12)
        recusa(linha, "mês inválido em " + entreAspas(texto));
    return {ano, mes};
}

// "dd/mm/aaaa", o dia de 01 a 31.
std::optional<Mes> dataDoSgs(std::string_view data, std::size_t linha)
{
    // A wrong shape returns nullopt, so that each caller can say what its own format expects; a
    // right shape with an impossible day or month throws here. The size is tested first because
    // the indexing after it relies on ten bytes.
    if (data.size() != 10 || data[2] != '/' || data[5] != '/' || !algarismos(data.substr(0, 2))
        || !algarismos(data.substr(3, 2)) || !algarismos(data.substr(6, 4)))
        return std::nullopt;
    const int dia = numeroDe(data.substr(0, 2));
    if (dia < 1 || dia > 31)
        recusa(linha, "dia inválido em " + entreAspas(data));
    return mesValido(numeroDe(data.substr(6, 4)), numeroDe(data.substr(3, 2)), linha, data);
}

struct Linha
{
    // A view into the file's bytes, valid only while they live; the readers copy what they keep.
    std::string_view texto;
    // Counted from 1 with the header included, so the first data line is 2.
    std::size_t numero;
};

// As linhas depois do cabeçalho, sem CR no fim; linhas vazias só no fim.
std::vector<Linha> linhasDeDados(std::string_view texto)
{
    std::vector<Linha> linhas;
    std::size_t numero = 0;
    // Number of the first blank line found, 0 while there is none. A blank line is no error by
    // itself: it becomes one only when data follows.
    std::size_t vazia = 0;
    while (!texto.empty()) {
        const std::size_t quebra = texto.find('\n');
        std::string_view linha = texto.substr(0, quebra);
        // A last line without a line break gives npos, and then the rest of the text is consumed,
        // which ends the loop. A file that does end in a line break yields no extra empty line.
        texto.remove_prefix(quebra == std::string_view::npos ? texto.size() : quebra + 1);
        ++numero;
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        // The header was already recognised by le; it is skipped after being counted, so the
        // numbers stay those of the file.
        if (numero == 1)
            continue;
        if (semBrancos(linha).empty()) {
            if (vazia == 0)
                vazia = numero;
            continue;
        }
        if (vazia != 0)
            recusa(numero - 1, "linha vazia no meio do arquivo");
        linhas.push_back({linha, numero});
    }
    return linhas;
}

// mes;variacao_percentual, depois AAAA-MM;v com duas casas e ".".
std::vector<Bruto> leCsvDoProjeto(std::string_view texto)
{
    std::vector<Bruto> brutos;
    for (const Linha &l : linhasDeDados(texto)) {
        const std::string_view linha = l.texto;
        // In "2024-01;0.42" the year is at 0 to 3, the month at 5 and 6 and the value starts at 8.
        // Requiring more than 8 bytes guarantees a non-empty value, which the front() call below
        // depends on.
        const bool dataBoa = linha.size() > 8 && algarismos(linha.substr(0, 4)) && linha[4] == '-'
                             && algarismos(linha.substr(5, 2)) && linha[7] == ';';
        if (!dataBoa)
            recusa(l.numero, "esperado AAAA-MM;variação, veio " + entreAspas(linha));
        const Mes mes =
            mesValido(numeroDe(linha.substr(0, 4)), numeroDe(linha.substr(5, 2)), l.numero, linha);
        std::string_view valor = linha.substr(8);
        // The sign is removed only for the check; the stored value keeps it. A plus sign is not
        // removed and so fails the digit test.
        std::string_view semSinal = valor;
        if (semSinal.front() == '-')
            semSinal.remove_prefix(1);
        const std::size_t ponto = semSinal.find('.');
        // One to four whole digits, a point and exactly two more. "-12.34" becomes "12.34", with
        // the point at 2 and size 5 = 2 + 3; "0,42" has no point and is refused.
        const bool valorBom = ponto != std::string_view::npos && ponto >= 1 && ponto <= 4
                              && semSinal.size() == ponto + 3
                              && algarismos(semSinal.substr(0, ponto))
                              && algarismos(semSinal.substr(ponto + 1));
        if (!valorBom)
            recusa(l.numero, "a variação deve ter duas casas decimais e \".\" como separador, veio "
                                 + entreAspas(valor));
        brutos.push_back({mes, std::string(linha.substr(0, 7)), std::string(valor), l.numero});
    }
    return brutos;
}

// data;valor, depois dd/mm/aaaa;valor, campos talvez entre aspas, vírgula
// decimal.
std::vector<Bruto> leCsvDoSgs(std::string_view texto)
{
    std::vector<Bruto> brutos;
    for (const Linha &l : linhasDeDados(texto)) {
        const std::size_t separador = l.texto.find(';');
        const std::string_view data =
            semAspas(l.texto.substr(0, separador == std::string_view::npos ? 0 : separador));
        const std::optional<Mes> mes =
            separador == std::string_view::npos ? std::nullopt : dataDoSgs(data, l.numero);
        // The order counts: the search for a second ';' runs only when a first one was found and
        // the date is good. A line with three fields is refused instead of losing the last one.
        if (!mes || l.texto.find(';', separador + 1) != std::string_view::npos)
            recusa(l.numero, "esperado dd/mm/aaaa;valor, veio " + entreAspas(l.texto));
        // The decimal comma stays in the text, as le picks the separator. The line
        // '"01/01/2024";"0,42"' gives 01/01/2024 and 0,42.
        brutos.push_back({*mes, std::string(data),
                          std::string(semAspas(l.texto.substr(separador + 1))), l.numero});
    }
    return brutos;
}

// JSON de uma lista de objetos simples: cada campo é texto, número, true,
// false ou null. Guarda de cada objeto a linha em que ele começa.
struct Objeto
{
    std::size_t linha;
    // Pairs in file order, each value as text whether it was quoted or not, so "0.42" and 0.42
    // look the same to the readers.
    std::vector<std::pair<std::string, std::string>> campos;

    // Linear search, enough for objects with few fields; with a repeated name the first one wins.
    // The pointer goes into this object and lives no longer than it; null means the field is
    // absent, which differs from an empty value.
    const std::string *campo(std::string_view nome) const
    {
        for (const auto &[chave, valor] : campos)
            if (chave == nome)
                return &valor;
        return nullptr;
    }
};

// Single pass over the text, with lista calling objeto, then valor, then cadeia. Nested objects
// and lists are refused, so no method recurses and the input cannot deepen the stack. The results
// own their strings, but the text must outlive the reader, and lista is meant for one call per
// instance because the position never goes back.
class LeitorJson
{
public:
    explicit LeitorJson(std::string_view entrada)
        : texto(entrada)
    { }

    std::vector<Objeto> lista()
    {
        brancos();
        if (!consome('['))
            erro("o JSON deve ser uma lista ([…]) de objetos");
        std::vector<Objeto> objetos;
        brancos();
        if (!consome(']')) {
            // The empty list was handled above, so at least one object is due, and another after
            // each comma: "[{…},]" fails in objeto for lack of "{".
            do {
                brancos();
                objetos.push_back(objeto());
                brancos();
            } while (consome(','));
            if (!consome(']'))
                erro("esperado \",\" ou \"]\" depois de um objeto");
        }
        brancos();
        if (posicao != texto.size())
            erro("texto depois do fim da lista");
        return objetos;
    }

private:
    std::string_view texto;
    std::size_t posicao = 0;
    // Advanced only in brancos. That is enough because cadeia refuses a raw line break and valor
    // stops before one, so no other method steps over it.
    std::size_t linha = 1;

    [[noreturn]] void erro(const std::string &motivo) const
    {
        recusa(linha, "JSON mal formado: " + motivo);
    }

    // Moves forward only on a match. The end of the text counts as a mismatch, which spares the
    // callers a bounds check; blanks are theirs to skip first.
    bool consome(char c)
    {
        if (posicao < texto.size() && texto[posicao] == c) {
            ++posicao;
            return true;
        }
        return false;
    }

    void brancos()
    {
        while (posicao < texto.size()) {
            const char c = texto[posicao];
            if (c == '\n')
                ++linha;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++posicao;
        }
    }

    Objeto objeto()
    {
        // The line is taken before the fields are read, so errors about an object spread over
        // several lines point to where it opens.
        Objeto resultado{linha, {}};
        if (!consome('{'))
            erro("a lista deve conter só objetos ({…})");
        brancos();
        if (consome('}'))
            return resultado;
        do {
            brancos();
            std::string chave = cadeia();
            brancos();
            if (!consome(':'))
                erro("esperado \":\" depois do nome de um campo");
            brancos();
            // std::move is only a cast here: the key is moved inside emplace_back, after valor()
            // has returned.
            resultado.campos.emplace_back(std::move(chave), valor());
            brancos();
        } while (consome(','));
        if (!consome('}'))
            erro("esperado \",\" ou \"}\" num objeto");
        return resultado;
    }

    std::string valor()
    {
        if (posicao < texto.size() && texto[posicao] == '"')
            return cadeia();
        if (posicao < texto.size() && (texto[posicao] == '{' || texto[posicao] == '['))
            erro("campos com objetos ou listas dentro não são de série mensal");
        // Takes a run of number and lowercase letter characters without interpreting it. A null
        // comes out as the text "null", and only the later conversion in le decides whether a
        // value is a number.
        const std::size_t inicio = posicao;
        while (posicao < texto.size()) {
            const char c = texto[posicao];
            if (!(algarismo(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'
                  || (c >= 'a' && c <= 'z')))
                break;
            ++posicao;
        }
        if (posicao == inicio)
            erro("valor de campo ausente");
        return std::string(texto.substr(inicio, posicao - inicio));
    }

    // Appends one code point in one to four bytes: the first byte carries the length and the top
    // bits, the others six bits each. For 0xE9 (é), 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
    static void utf8(std::string &saida, std::uint32_t c)
    {
        if (c < 0x80) {
            saida += char(c);
        } else if (c < 0x800) {
            saida += char(0xC0 | (c >> 6));
            saida += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            saida += char(0xE0 | (c >> 12));
            saida += char(0x80 | ((c >> 6) & 0x3F));
            saida += char(0x80 | (c & 0x3F));
        } else {
            saida += char(0xF0 | (c >> 18));
            saida += char(0x80 | ((c >> 12) & 0x3F));
            saida += char(0x80 | ((c >> 6) & 0x3F));
            saida += char(0x80 | (c & 0x3F));
        }
    }

    std::uint32_t quatroHexa()
    {
        if (posicao + 4 > texto.size())
            erro("\\u sem quatro algarismos hexadecimais");
        std::uint32_t c = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = texto[posicao++];
            c *= 16;
            if (algarismo(h))
                c += std::uint32_t(h - '0');
            else if (h >= 'a' && h <= 'f')
                c += std::uint32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                c += std::uint32_t(h - 'A' + 10);
            else
                erro("\\u sem quatro algarismos hexadecimais");
        }
        return c;
    }

    std::string cadeia()
    {
        if (!consome('"'))
            erro("esperado um texto entre aspas");
        std::string resultado;
        for (;;) {
            if (posicao >= texto.size())
                erro("texto sem as aspas do fim");
            const char c = texto[posicao++];
            if (c == '"')
                return resultado;
            if (c == '\n')
                erro("quebra de linha dentro de um texto");
            if (c != '\\') {
                // Bytes other than quotes, line breaks and backslashes pass unchanged, so UTF-8
                // already in the text needs no decoding.
                resultado += c;
                continue;
            }
            if (posicao >= texto.size())
                erro("texto sem as aspas do fim");
            const char escape = texto[posicao++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                resultado += escape;
                break;
            case 'b':
                resultado += '\b';
                break;
            case 'f':
                resultado += '\f';
                break;
            case 'n':
                resultado += '\n';
                break;
            case 'r':
                resultado += '\r';
                break;
            case 't':
                resultado += '\t';
                break;
            case 'u': {
                std::uint32_t ponto = quatroHexa();
                // Characters beyond 0xFFFF come as two escapes, a high and a low surrogate, which
                // must be joined before encoding. For D83D and DE00: 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600.
                if (ponto >= 0xD800 && ponto < 0xDC00 && posicao + 1 < texto.size()
                    && texto[posicao] == '\\' && texto[posicao + 1] == 'u') {
                    posicao += 2;
                    const std::uint32_t baixo = quatroHexa();
                    if (baixo < 0xDC00 || baixo >= 0xE000)
                        erro("par de \\u inválido");
                    ponto = 0x10000 + ((ponto - 0xD800) << 10) + (baixo - 0xDC00);
                }
                utf8(resultado, ponto);
                break;
            }
            default:
                erro("escape \\" + std::string(1, escape) + " inválido");
            }
        }
    }
};

std::vector<Bruto> leJsonDoSgs(const std::vector<Objeto> &objetos)
{
    std::vector<Bruto> brutos;
    for (const Objeto &objeto : objetos) {
        const std::string *data = objeto.campo("data");
        const std::string *valor = objeto.campo("valor");
        // le looked for these fields only in the first object, so they are checked again in each
        // one.
        if (!data || !valor)
            recusa(objeto.linha, "um objeto sem os campos \"data\" e \"valor\"");
        const std::optional<Mes> mes = dataDoSgs(*data, objeto.linha);
        if (!mes)
            recusa(objeto.linha, "esperada uma data dd/mm/aaaa, veio " + entreAspas(*data));
        brutos.push_back({*mes, *data, *valor, objeto.linha});
    }
    return brutos;
}

// O campo cujo cabeçalho tem o nome dado.
const std::string *campoDoCabecalho(const Objeto &cabecalho, std::string_view nome)
{
    for (const auto &[chave, valor] : cabecalho.campos)
        if (valor == nome)
            return &chave;
    return nullptr;
}

bool contem(std::string_view texto, std::string_view parte)
{
    return texto.find(parte) != std::string_view::npos;
}

// Needs a non-empty list, which le ensures, and treats the first object as header, not data. tipo
// is filled from the first row that settles it and stays empty when none does, leaving the choice
// to palpite.
std::vector<Bruto> leJsonDoSidra(const std::vector<Objeto> &objetos, std::optional<Tipo> &tipo)
{
    const Objeto &cabecalho = objetos.front();
    const std::string *campoMes = campoDoCabecalho(cabecalho, "Mês (Código)");
    const std::string *campoValor = campoDoCabecalho(cabecalho, "Valor");
    if (!campoMes || !campoValor)
        recusa(cabecalho.linha,
               "o cabeçalho do SIDRA deve nomear os campos \"Mês (Código)\" e \"Valor\"");
    // These three may be missing: they only help to detect mixed variables and to find the type,
    // hence the null tests in the loop.
    const std::string *campoVariavel = campoDoCabecalho(cabecalho, "Variável (Código)");
    const std::string *campoNome = campoDoCabecalho(cabecalho, "Variável");
    const std::string *campoUnidade = campoDoCabecalho(cabecalho, "Unidade de Medida");

    std::vector<Bruto> brutos;
    std::string primeiraVariavel;
    for (std::size_t i = 1; i < objetos.size(); ++i) {
        const Objeto &objeto = objetos[i];
        const std::string *mes = objeto.campo(*campoMes);
        const std::string *valor = objeto.campo(*campoValor);
        if (!mes || !valor)
            recusa(objeto.linha, "um objeto sem o mês (" + trecho(*campoMes) + ") ou o valor ("
                                     + trecho(*campoValor) + ")");
        if (mes->size() != 6 || !algarismos(*mes))
            recusa(objeto.linha, "esperado um mês AAAAMM, veio " + entreAspas(*mes));
        const std::string *variavel = campoVariavel ? objeto.campo(*campoVariavel) : nullptr;
        if (variavel) {
            // Every row must carry the same variable. Mixed ones would otherwise surface later as
            // a repeated or disordered month, a message that hides the real cause.
            if (primeiraVariavel.empty())
                primeiraVariavel = *variavel;
            else if (*variavel != primeiraVariavel)
                recusa(objeto.linha, "o arquivo traz mais de uma variável ("
                                         + trecho(primeiraVariavel) + " e " + trecho(*variavel)
                                         + "): baixe uma só");
        }
        if (!tipo) {
            const std::string *nome = campoNome ? objeto.campo(*campoNome) : nullptr;
            const std::string *unidade = campoUnidade ? objeto.campo(*campoUnidade) : nullptr;
            // From the surest hint to the weakest: variable code, unit, then words. The "%" test
            // must precede the name test, because a percentage change may well have "índice" in
            // its name.
            if (variavel && (*variavel == "63" || *variavel == "44"))
                tipo = Tipo::variacao;
            else if (variavel && (*variavel == "2266" || *variavel == "2289"))
                tipo = Tipo::numeroIndice;
            else if (unidade && *unidade == "%")
                tipo = Tipo::variacao;
            else if ((nome && contem(*nome, "índice")) || (unidade && contem(*unidade, "ndice")))
                tipo = Tipo::numeroIndice;
        }
        // "202401" splits into 2024 and 1; the size and digit test above makes both cuts valid.
        const Mes m = mesValido(numeroDe(std::string_view(*mes).substr(0, 4)),
                                numeroDe(std::string_view(*mes).substr(4, 2)), objeto.linha, *mes);
        brutos.push_back({m, *mes, *valor, objeto.linha});
    }
    return brutos;
}

// Os algarismos de um valor sem os zeros à esquerda da parte inteira ("0.0042"
// tem quatro, os zeros da fração contam: fazem a escala do número).
int algarismosSignificativos(std::string_view valor)
{
    int quantos = 0;
    bool contando = false; // depois do primeiro algarismo não nulo ou do separador
    for (char c : valor) {
        if (!algarismo(c)) {
            // Any character other than a sign starts the counting, so comma and point both work.
            // In "-012,50" the leading zero is skipped and 1, 2, 5 and 0 count, giving 4; a plain
            // "0" gives 0.
            contando = contando || (c != '-' && c != '+');
            continue;
        }
        contando = contando || c != '0';
        if (contando)
            ++quantos;
    }
    return quantos;
}

// Makes header variants equal before the comparison: '"Data" ; "Valor"' becomes data;valor. Only
// ASCII letters are lowered; other bytes pass as they are.
std::string minusculasSemAspasNemBrancos(std::string_view texto)
{
    std::string resultado;
    for (char c : texto) {
        if (c == '"' || c == ' ' || c == '\t')
            continue;
        resultado += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return resultado;
}

std::string megabytes(std::size_t bytes)
{
    // Tenths of a MiB in integers, with half a MiB added to round. For 5000000 bytes, 50524288 /
    // 1048576 gives 48, shown as "4,8 MiB".
    const std::size_t decimos = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(decimos / 10) + ',' + std::to_string(decimos % 10) + " MiB";
}

} // namespace

Tipo palpite(const std::vector<Ponto> &pontos)
{
    const Decimal cem(100);
    // A whole pass of its own, because one value at or below zero outweighs any value above 100:
    // 150 followed by -1 is a variation.
    for (const Ponto &ponto : pontos) {
        if (ponto.valor.negativo() || ponto.valor.zero())
            return Tipo::variacao;
    }
    for (const Ponto &ponto : pontos) {
        if (compara(ponto.valor, cem) > 0)
            return Tipo::numeroIndice;
    }
    // Two values show no trend. This return also keeps size() - 1 at 2 or more in the last line.
    if (pontos.size() < 3)
        return Tipo::variacao;
    std::size_t sobem = 0;
    for (std::size_t i = 1; i < pontos.size(); ++i) {
        const Decimal &antes = pontos[i - 1].valor;
        const Decimal &depois = pontos[i].valor;
        // The first loop left only positive values, so doubling is a meaningful jump; a single one
        // settles the answer.
        if (compara(depois, antes * Decimal(2)) > 0)
            return Tipo::variacao;
        if (compara(depois, antes) >= 0)
            ++sobem;
    }
    // Nine tenths without fractions. With 11 points there are 10 steps: 9 that do not fall give 90
    // >= 90, an index, while 8 give 80, a variation. With 3 points both steps must hold.
    return sobem * 10 >= (pontos.size() - 1) * 9 ? Tipo::numeroIndice : Tipo::variacao;
}

Serie le(std::string_view bytes)
{
    // Comes before any parsing, so the cost of reading is bounded. The byte count is in the
    // message because a file one byte over the limit would also show as "4,0 MiB".
    if (bytes.size() > tamanhoMaximo)
        throw ErroSerie("o arquivo tem " + megabytes(bytes.size()) + " ("
                        + std::to_string(bytes.size()) + " bytes), mais que o limite de "
                        + megabytes(tamanhoMaximo) + " para uma série mensal");
    // The BOM must go before the search for content, or its bytes would be taken as the start of
    // the header.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Used only to tell JSON from CSV. The readers receive the bytes from the beginning, so
    // leading line breaks still count in the line numbers.
    const std::size_t inicio = bytes.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos)
        throw ErroSerie("o arquivo está vazio");

    Serie serie;
    std::optional<Tipo> tipo;
    std::vector<Bruto> brutos;
    // A "{" also goes to the JSON reader, which refuses it with the message that a list is needed,
    // clearer than one about an unknown CSV header.
    if (bytes[inicio] == '[' || bytes[inicio] == '{') {
        const std::vector<Objeto> objetos = LeitorJson(bytes).lista();
        if (objetos.empty())
            throw ErroSerie("a lista do arquivo está vazia: nenhum mês");
        const Objeto &primeiro = objetos.front();
        // SGS objects have these names as keys, while SIDRA's first object has its names as
        // values, hence the two different lookups.
        if (primeiro.campo("data") && primeiro.campo("valor")) {
            serie.forma = Forma::sgsJson;
            brutos = leJsonDoSgs(objetos);
        } else if (campoDoCabecalho(primeiro, "Mês (Código)")) {
            serie.forma = Forma::sidraJson;
            brutos = leJsonDoSidra(objetos, tipo);
        } else {
            recusa(primeiro.linha, "o JSON não é do SGS (campos \"data\" e \"valor\") nem do "
                                   "SIDRA (cabeçalho com \"Mês (Código)\")");
        }
    } else {
        std::string_view primeira = bytes.substr(0, bytes.find('\n'));
        if (!primeira.empty() && primeira.back() == '\r')
            primeira.remove_suffix(1);
        const std::string cabecalho = minusculasSemAspasNemBrancos(primeira);
        if (cabecalho == "data;valor") {
            serie.forma = Forma::sgsCsv;
            brutos = leCsvDoSgs(bytes);
        } else if (cabecalho == "mes;variacao_percentual") {
            serie.forma = Forma::csvDoProjeto;
            // This header states the kind, so the values are not used to guess it.
            tipo = Tipo::variacao;
            brutos = leCsvDoProjeto(bytes);
        } else {
            recusa(1, "o cabeçalho " + entreAspas(primeira)
                          + " não é o de nenhuma forma conhecida (\"data;valor\" do SGS, "
                            "\"mes;variacao_percentual\" do Valorim, ou JSON do SGS ou do "
                            "SIDRA)");
        }
    }
    // Reached by a CSV with only its header or a SIDRA list with only the header object.
    if (brutos.empty())
        throw ErroSerie(serie.forma == Forma::csvDoProjeto ? "nenhuma variação no arquivo"
                                                           : "nenhum mês no arquivo");
    // Checked before any value is converted. Index mesesMaximos is the first month in excess: with
    // a limit of 3600, the 3601st.
    if (brutos.size() > mesesMaximos)
        recusa(brutos[mesesMaximos].linha,
               "a série passa de " + std::to_string(mesesMaximos) + " meses ("
                   + std::to_string(mesesMaximos / 12)
                   + " anos), o limite de uma série mensal; divida o arquivo");

    const char separador = serie.forma == Forma::sgsCsv ? ',' : '.';
    for (const Bruto &bruto : brutos) {
        // The first month has no predecessor. Each point is added only after passing every check,
        // so comparing with the last one is enough to keep the whole series in order.
        if (!serie.pontos.empty()) {
            const Ponto &anterior = serie.pontos.back();
            if (bruto.mes == anterior.mes)
                recusa(bruto.linha, "o mês " + bruto.mes.texto().toStdString() + " (" + bruto.data
                                        + ") aparece de novo; já estava na linha "
                                        + std::to_string(anterior.linha));
            if (bruto.mes < anterior.mes)
                recusa(bruto.linha, bruto.data + " depois de " + anterior.data
                                        + ": os meses devem estar em ordem");
            // Equal and earlier months were refused above, so what remains is a gap: after January
            // 2024, March differs from the expected February, which the message names as missing.
            if (bruto.mes != anterior.mes.seguinte())
                recusa(bruto.linha, bruto.data + " depois de " + anterior.data
                                        + ": os meses devem seguir um a um, sem falhas (falta "
                                        + anterior.mes.seguinte().texto().toStdString() + ")");
        }
        // Counted on the text, before the conversion, so an overlong number never reaches
        // Decimal::le.
        const int quantos = algarismosSignificativos(bruto.valor);
        if (quantos > algarismosMaximos)
            recusa(bruto.linha, "o valor " + entreAspas(bruto.valor) + " de "
                                    + bruto.mes.texto().toStdString() + " tem "
                                    + std::to_string(quantos) + " algarismos, mais que o limite de "
                                    + std::to_string(algarismosMaximos));
        std::optional<Decimal> valor = Decimal::le(bruto.valor, separador);
        // O SGS em CSV às vezes vem com ponto.
        if (!valor && serie.forma == Forma::sgsCsv)
            valor = Decimal::le(bruto.valor, '.');
        if (!valor)
            recusa(bruto.linha, "o valor " + entreAspas(bruto.valor) + " de "
                                    + bruto.mes.texto().toStdString() + " não é um número");
        serie.pontos.push_back({bruto.mes, *valor, bruto.linha, bruto.data});
    }
    // The guess needs the complete list of points, so it comes last, and only when neither the
    // format nor the header gave the type.
    serie.tipo = tipo ? *tipo : palpite(serie.pontos);
    return serie;
}

} // namespace valorim::serie
