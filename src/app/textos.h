#pragma once

#include "app/plataforma.h"
#include "tables/numeros.h"
#include "tables/validacao.h"

#include <QByteArray>
#include <QString>

// O rosto QString das regras de número e dos textos de 8 bits, como as
// janelas os usam.

namespace valorim {

// Os arquivos são de 8 bits, um byte por caractere: é assim que seus textos
// passam para as janelas e voltam delas.
inline QString deOitoBits(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

inline QByteArray paraOitoBits(const QString &texto)
{
    return texto.toLatin1();
}

// Um texto que vai para a linha da tabela como foi digitado (o valor de um
// índice) só pode ter os caracteres visíveis do ASCII e o branco: uma quebra
// de linha colada partiria a linha, uma tabulação ou o branco que não quebra
// mudariam o número lido, e um caractere fora dos 8 bits viraria "?".
inline bool cabeNaLinha(const QString &texto)
{
    for (const QChar c : texto)
        if (c < u' ' || c > u'~')
            return false;
    return true;
}

// A regra de leitura de números sobre o texto de um controle.
inline double numero(const QString &texto)
{
    return leNumero(QStringView(texto));
}

// Um valor digitado pelo usuário, lido como o idioma dele o lê quando está
// escrito assim ("1.000,00" é 1000), senão pela regra de leitura.
inline double valorDigitado(const QString &texto)
{
    return leValorDigitado(QStringView(texto), separadoresNumericos());
}

// A regra de escrita de números: " 1986", " .5".
inline QString textoNumero(double valor)
{
    return deOitoBits(escreveNumero(valor));
}

// O mesmo sem o branco da frente: "1986".
inline QString textoNumeroSemBranco(double valor)
{
    return deOitoBits(escreveNumeroSemBranco(valor));
}

// "05", "10".
inline QString textoDoMes(double mes)
{
    return deOitoBits(textoMes(mes));
}

// O teste numérico com os separadores do usuário.
inline bool eNumerico(const QString &texto)
{
    return eNumerico(QStringView(texto), separadoresNumericos());
}

// O aviso da principal e do editor quando a tabela padrão apontada não existe.
inline const QString semArquivoPadrao = QStringLiteral("Arquivo definido como padrão não existe!");

// O aviso de um nome recusado pela verificação de nomes; oQue é "tabela" ou
// "pasta". Vazio para um nome aceito.
inline QString nomeRecusado(ResultadoNome resultado, const QString &oQue)
{
    switch (resultado) {
    case ResultadoNome::vazio:
        return QStringLiteral("Digite o nome da ") + oQue + QStringLiteral(" a ser criada!");
    case ResultadoNome::caractereProibido:
        return QStringLiteral("Não pode haver . / \\ | : * < \" > no nome da ") + oQue
               + QStringLiteral("!");
    case ResultadoNome::aceito:
        break;
    }
    return QString();
}

// A verificação de índice com os separadores do usuário.
inline IndiceValidado validaIndice(const QString &texto)
{
    return validaIndice(texto, separadoresNumericos());
}

} // namespace valorim
