#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QStringView>

#include <optional>

class QLocale;

namespace valorim {

// Lê a parte inicial de um texto que forma um número decimal com "." como
// separador: brancos são ignorados em qualquer lugar; sinal opcional, dígitos,
// "." e dígitos opcionais; para no primeiro outro caractere. Sem número: 0.
double leNumero(QStringView texto);
double leNumero(const QByteArray &texto);

// Verdadeiro quando a regra de leitura acha ao menos um algarismo no começo
// do texto: "0" e " -.5" começam por número, "", "abc" e "-." não (e leNumero
// os lê como 0).
bool comecaPorNumero(QStringView texto);
bool comecaPorNumero(const QByteArray &texto);

// Escreve um número com até 15 algarismos significativos, "." como separador,
// sem 0 antes do ponto e com um branco na frente quando não é negativo
// (" 2250", " .5", "-.5", " 1E+15"). Um valor infinito ou indefinido falha
// com estouro.
QByteArray escreveNumero(double valor);

// O texto do número sem o branco da frente (" 1986" vira "1986").
QByteArray escreveNumeroSemBranco(double valor);

// Verdadeiro quando o texto tem ao menos um caractere e só algarismos de 0 a 9
// (sem sinal, brancos ou separadores).
bool soAlgarismos(QStringView texto);
bool soAlgarismos(QByteArrayView texto);

// Texto de mês: "0" seguido do algarismo até 9, os dois algarismos de 10 a 12.
QByteArray textoMes(double mes);

// Separadores do idioma do usuário: para o teste numérico, para ler o valor
// que ele digita e para escrever o que ele lê (dinheiro.h).
struct Separadores
{
    QChar decimal = u',';
    QChar milhar = u'.';
    static Separadores doIdioma(const QLocale &idioma);
    static Separadores doSistema();
};

// Verdadeiro quando o texto inteiro, brancos das pontas à parte, é um número
// no idioma do usuário: sinal opcional, dígitos com separadores de milhar entre
// eles, separador decimal e dígitos opcionais; ao menos um dígito.
bool eNumerico(QStringView texto, Separadores separadores);

// Um número escrito como o idioma do usuário o escreve: passa no teste
// numérico e o separador de milhar, se há, só aparece entre grupos de três
// algarismos, o primeiro grupo de um a três. Com vírgula decimal e ponto de
// milhar, "1.000,00" é 1000, "1000,50" é 1000.5 e "1.500" é 1500; "1.00,0",
// "1.5" e "12.34.567" não estão escritos assim: vazio.
std::optional<double> leValorNoIdioma(QStringView texto, Separadores separadores);

// Um valor digitado pelo usuário: o que leValorNoIdioma lê; todo o resto vai
// pela regra de leitura (leNumero): "1.5" com ponto de milhar é 1.5, e com
// vírgula de milhar "1500,00" é 1500.
double leValorDigitado(QStringView texto, Separadores separadores);

} // namespace valorim
