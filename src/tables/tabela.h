#pragma once

#include "tables/mes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace valorim {

// Uma tabela de índices tem uma linha por mês, "MM/AAAA/valor", cada uma
// terminada por CR LF. Os textos são de 8 bits, um byte por caractere.

// Primeiro e último mês da tabela, como o arquivo os traz.
struct FaixaTabela
{
    QByteArray primeiroMes;
    QByteArray primeiroAno;
    QByteArray ultimoMes;
    QByteArray ultimoAno;

    // Os mesmos meses para a conta de meses; vazios quando os textos não
    // formam um mês (Mes::dosCampos).
    std::optional<Mes> primeiro() const { return Mes::dosCampos(primeiroMes, primeiroAno); }
    std::optional<Mes> ultimo() const { return Mes::dosCampos(ultimoMes, ultimoAno); }
};

// O arquivo inteiro como um texto.
QByteArray leTabela(const QString &caminho);

// Primeiro mês do início do texto, último mês a partir da última "/".
FaixaTabela leFaixa(const QByteArray &texto);

// Onde buscaIndice aceita a chave.
enum class Busca {
    emQualquerLugar, // a primeira ocorrência da chave, onde estiver
    chaveDeLinha, // só no começo de uma linha e seguida de "/"
};

// O valor do índice do mês, até o fim da linha (CR, LF ou fim do texto);
// vazio (nullopt) quando a chave não está no texto.
std::optional<QByteArray> buscaIndice(const QByteArray &texto, const QByteArray &mes,
                                      const QByteArray &ano, Busca busca = Busca::emQualquerLugar);

// As linhas do arquivo, sem o fim de linha (CR LF, CR ou LF).
QList<QByteArray> leLinhas(const QString &caminho);

QByteArray montaLinha(const QByteArray &mes, const QByteArray &ano, const QByteArray &valor);

void gravaTabelaNova(const QString &caminho, const QByteArray &primeiraLinha,
                     const QByteArray &segundaLinha);

// Nunca grava uma tabela sem linhas: uma lista vazia falha antes de tocar
// no arquivo.
void gravaLinhas(const QString &caminho, const QList<QByteArray> &linhas);

} // namespace valorim
