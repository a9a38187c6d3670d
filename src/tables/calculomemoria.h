#pragma once

#include "tables/eras.h"
#include "tables/numeros.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// O cálculo da memória: vários valores, cada um do seu mês, levados ao mesmo
// mês final pela mesma regra da janela principal (valor ÷ fator do mês × fator
// do mês final), com o total dos que puderam ser calculados. Só Qt Core.

namespace valorim {

// Um valor como o usuário o deu: o mês ("MM/AAAA"), o valor como o idioma
// dele o escreve ("1.000,00") e uma descrição livre.
struct Parcela
{
    QString mes;
    QString valor;
    QString descricao;
    friend bool operator==(const Parcela &, const Parcela &) = default;
};

// Uma linha calculada. Uma linha recusada tem a mensagem em recusa e fica
// fora do total; os números dela que puderam ser lidos continuam ali.
struct LinhaMemoria
{
    Parcela parcela;
    QString recusa;
    // A moeda em vigor no mês do valor; nula quando o mês não se lê.
    const eras::Moeda *moeda = nullptr;
    double valor = 0;
    bool valorLido = false; // o texto do valor é um número
    double fatorMes = 0;
    double fatorAcumulado = 0; // fator do mês final ÷ fator do mês
    double percentual = 0; // (fator acumulado − 1) × 100
    // Sem arredondar: o mesmo número da janela principal.
    double atualizado = 0;
    bool entraNoTotal() const { return recusa.isEmpty(); }
};

struct CalculoMemoria
{
    QString mesFinal; // "MM/AAAA"
    double fatorFinal = 0;
    QList<LinhaMemoria> linhas;
    // A soma dos valores atualizados das linhas aceitas, cada um em centavos.
    double total = 0;
    int recusadas = 0;
};

// Os meses da tabela ("MM/AAAA"), na ordem das linhas; linhas que não começam
// por um mês ficam de fora.
QStringList mesesDaTabela(const QByteArray &tabela);

// Calcula cada valor até o mês final. O valor é lido com os separadores do
// usuário; os fatores, que vêm da tabela, pela regra de leitura.
CalculoMemoria calculaMemoria(const QByteArray &tabela, const QList<Parcela> &parcelas,
                              const QString &mesFinal, Separadores separadores);

// O mês digitado como a lista, a página e o arquivo o escrevem: "7/1994" e
// " 07/1994 " são "07/1994". O que não é mês fica como veio (a linha será
// recusada no cálculo).
QString mesEscrito(const QString &texto);

// Um texto do usuário como vai para uma planilha: quando começa por "=",
// "+", "-" ou "@" (ou por apóstrofos e um deles), ganha um apóstrofo na
// frente, para a planilha mostrá-lo como texto e não o tomar por fórmula.
QString paraPlanilha(const QString &texto);

// O arquivo de valores do usuário: uma linha de títulos "mes;valor;descricao"
// e uma linha por valor, em UTF-8. Um campo com ";", aspas, CR ou LF vai
// entre aspas, como as planilhas o escrevem e o leem; a descrição vai por
// paraPlanilha. Um valor escrito como o idioma o escreve vai com ponto
// decimal e sem separador de milhar ("1.000,50" em português vira 1000.50):
// o arquivo se lê igual em qualquer idioma. O que não se lê como valor vai
// como foi digitado.
QByteArray escreveCsv(const QList<Parcela> &parcelas, Separadores separadores);

// Lê o arquivo de valores: a linha de títulos é opcional, linhas vazias são
// puladas, um campo que falta fica vazio (a linha será recusada no cálculo,
// nunca perdida). Entre aspas, o fim de linha é do campo (RFC 4180). O
// apóstrofo que escreveCsv pôs na frente de uma descrição sai. Um texto que
// não é UTF-8 é lido como Latin-1, como o gravam as planilhas antigas. Um
// valor com ponto decimal e sem separador de milhar, como escreveCsv o grava,
// volta escrito com o separador decimal do idioma; outro valor fica como
// está, para ser lido como o idioma o escreve.
QList<Parcela> leCsv(const QByteArray &texto, Separadores separadores);

// Maior arquivo de valores que o programa abre.
inline constexpr qint64 maiorCsv = 1024 * 1024;

} // namespace valorim
