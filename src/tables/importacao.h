#pragma once

#include "tables/encadeamento.h"
#include "tables/serie.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Importar uma série oficial baixada (SGS do Banco Central em CSV ou JSON,
// SIDRA do IBGE em JSON, o CSV AAAA-MM;v do Valorim) para o fim de uma tabela.
//
// Uso pela janela: leia os bytes do arquivo e chame preparaImportacao com
// eles e com as linhas atuais da tabela (as do editor, sem fim de linha).
// Sem erro, a prévia diz a forma lida, variação ou número-índice (o palpite,
// ou o que o usuário escolheu em tipo), os meses do arquivo e as linhas novas,
// prontas, a anexar depois da última; com erro, a mensagem em português diz a
// linha do arquivo e o motivo, e não há linha nova. Para trocar o tipo ou a
// convenção, chame de novo. Nada é gravado aqui.
namespace valorim::importacao {

using encadeamento::Convencao;

struct Previa
{
    QString erro; // vazio quando as linhas podem entrar
    serie::Forma forma = serie::Forma::csvDoProjeto;
    serie::Tipo palpite = serie::Tipo::variacao; // o que a leitura achou
    serie::Tipo tipo = serie::Tipo::variacao; // o usado nas contas
    Convencao convencao = Convencao::fatorDoMes;
    QByteArray primeiroMes; // do arquivo, "MM/AAAA"
    QByteArray ultimoMes;
    int meses = 0; // no arquivo
    QList<QByteArray> linhasNovas; // "MM/AAAA/valor", em ordem

    bool ok() const { return erro.isEmpty(); }
    // A prévia em poucas linhas, para a janela mostrar.
    QString resumo() const;
};

// linhasDaTabela: as linhas "MM/AAAA/valor" da tabela, a última é o ponto de
// partida. A convenção padrão é a das tabelas oficiais: a linha de m guarda
// o fator em vigor durante m (a variação de m forma a linha de m+1, com as
// trocas de moeda do calendário); a outra põe a variação de m na linha de m.
//
// Recusa, além do que serie::le recusa: uma tabela sem linhas ou cuja última
// linha não tenha número positivo; uma série que começa depois do que a
// tabela precisa para continuar (falta um mês entre ela e o arquivo); uma
// série sem nenhum mês novo; um mês do arquivo que já está na tabela com
// valor diferente do dela além do arredondamento (o das casas publicadas e
// o dos 15 algarismos da tabela); uma queda de 100 % ou mais; um índice que
// não seja positivo.
Previa preparaImportacao(const QByteArray &arquivo, const QList<QByteArray> &linhasDaTabela,
                         std::optional<serie::Tipo> tipo = std::nullopt,
                         Convencao convencao = Convencao::fatorDoMes);

} // namespace valorim::importacao
