#include "tables/numeros.h"

#include "tables/erro.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <charconv>

namespace valorim {

namespace {

bool eBranco(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool eDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Os caracteres que a regra de leitura toma do começo do texto: sinal,
// algarismos e um ponto, brancos à parte.
QByteArray parteNumerica(QStringView texto)
{
    QByteArray numero;
    enum class Etapa { sinal, inteiro, fracao } etapa = Etapa::sinal;
    for (const QChar caractere : texto) {
        const char16_t c = caractere.unicode();
        if (eBranco(c))
            continue;
        if (etapa == Etapa::sinal && (c == u'-' || c == u'+')) {
            numero.append(static_cast<char>(c));
            etapa = Etapa::inteiro;
        } else if (eDigito(c)) {
            numero.append(static_cast<char>(c));
            if (etapa == Etapa::sinal)
                etapa = Etapa::inteiro;
        } else if (c == u'.' && etapa != Etapa::fracao) {
            numero.append('.');
            etapa = Etapa::fracao;
        } else {
            break;
        }
    }
    return numero;
}

} // namespace

bool soAlgarismos(QStringView texto)
{
    return !texto.isEmpty()
           && std::all_of(texto.begin(), texto.end(), [](QChar c) { return eDigito(c.unicode()); });
}

bool soAlgarismos(QByteArrayView texto)
{
    return !texto.isEmpty()
           && std::all_of(texto.begin(), texto.end(), [](char c) { return eDigito(char16_t(c)); });
}

bool comecaPorNumero(QStringView texto)
{
    const QByteArray numero = parteNumerica(texto);
    return std::any_of(numero.begin(), numero.end(), [](char c) { return eDigito(char16_t(c)); });
}

bool comecaPorNumero(const QByteArray &texto)
{
    return comecaPorNumero(QString::fromLatin1(texto));
}

double leNumero(QStringView texto)
{
    // Junta só os caracteres que formam o número e converte no fim, sem
    // depender do idioma do sistema.
    const QByteArray numero = parteNumerica(texto);
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    if (ok)
        return valor;
    // O Qt recusa o que não cabe num double: inteiro grande demais vira
    // infinito com o sinal lido; fração pequena demais vira zero.
    for (const char c : numero) {
        if (c == '.')
            break;
        if (c >= '1' && c <= '9')
            return numero.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    }
    return 0.0;
}

double leNumero(const QByteArray &texto)
{
    return leNumero(QString::fromLatin1(texto));
}

QByteArray escreveNumero(double valor)
{
    // The infinity that leNumero gives for a huge number is stopped here and doesn't reach a text.
    if (!std::isfinite(valor))
        throw Erro(codigo::estouro);
    if (valor == 0.0)
        valor = 0.0; // -0 é escrito como 0
    // O to_chars escreve como o "%.15G" do printf, mas sempre com ponto,
    // qualquer que seja o idioma do processo.
    char buffer[40];
    const auto fim =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 15);
    QByteArray texto(buffer, fim.ptr - buffer);
    texto.replace('e', 'E');
    if (texto.startsWith("0."))
        texto.remove(0, 1);
    else if (texto.startsWith("-0."))
        texto.remove(1, 1);
    if (!texto.startsWith('-'))
        texto.prepend(' ');
    return texto;
}

QByteArray escreveNumeroSemBranco(double valor)
{
    QByteArray texto = escreveNumero(valor);
    if (texto.startsWith(' '))
        texto.remove(0, 1);
    return texto;
}

QByteArray textoMes(double mes)
{
    const QByteArray digitos = escreveNumeroSemBranco(mes);
    return mes <= 9 ? QByteArray("0") + digitos : digitos;
}

Separadores Separadores::doSistema()
{
    return doIdioma(QLocale::system());
}

Separadores Separadores::doIdioma(const QLocale &idioma)
{
    const QString decimal = idioma.decimalPoint();
    const QString milhar = idioma.groupSeparator();
    Separadores s;
    s.decimal = decimal.isEmpty() ? QChar(u'.') : decimal.front();
    s.milhar = milhar.isEmpty() ? QChar(u',') : milhar.front();
    return s;
}

bool eNumerico(QStringView texto, Separadores separadores)
{
    texto = texto.trimmed();
    qsizetype i = 0;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        ++i;
    bool temDigito = false;
    // Thousands separators pass at whatever place of the integer part, so "1.00,0" is accepted
    // here; leValorNoIdioma checks the groups.
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (eDigito(c.unicode()))
            temDigito = true;
        else if (c != separadores.milhar)
            break;
    }
    if (i < texto.size() && texto[i] == separadores.decimal) {
        for (++i; i < texto.size() && eDigito(texto[i].unicode()); ++i)
            temDigito = true;
    }
    return temDigito && i == texto.size();
}

std::optional<double> leValorNoIdioma(QStringView texto, Separadores separadores)
{
    if (!eNumerico(texto, separadores))
        return std::nullopt;
    // O teste numérico já garantiu a forma: sinal, algarismos e separadores
    // de milhar, o separador decimal e algarismos; falta conferir os grupos.
    const QStringView t = texto.trimmed();
    QByteArray numero;
    qsizetype i = 0;
    if (t[i] == u'-' || t[i] == u'+')
        numero.append(static_cast<char>(t[i++].unicode()));
    qsizetype grupo = 0;
    bool agrupado = false;
    for (; i < t.size() && t[i] != separadores.decimal; ++i) {
        if (t[i] != separadores.milhar) {
            numero.append(static_cast<char>(t[i].unicode()));
            ++grupo;
            continue;
        }
        // A separator closes the group before it: the first may have one to three digits, the
        // later ones exactly three. In "12.34.567" the second point finds a group of 2 and the
        // text is refused.
        if (grupo == 0 || grupo > 3 || (agrupado && grupo != 3))
            return std::nullopt;
        agrupado = true;
        grupo = 0;
    }
    // The last group has no separator after it, so it is checked here: "1.5" leaves a group of 1.
    if (agrupado && grupo != 3)
        return std::nullopt;
    if (i < t.size()) {
        numero.append('.');
        for (++i; i < t.size(); ++i)
            numero.append(static_cast<char>(t[i].unicode()));
    }
    return leNumero(numero);
}

double leValorDigitado(QStringView texto, Separadores separadores)
{
    return leValorNoIdioma(texto, separadores).value_or(leNumero(texto));
}

} // namespace valorim
