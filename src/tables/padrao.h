#pragma once

#include <QByteArray>
#include <QString>

namespace valorim {

// O arquivo de configuração "padrao.tab", sempre no diretório atual: uma linha
// com o caminho completo da tabela padrão.
inline constexpr char16_t nomeArquivoPadrao[] = u"padrao.tab";

// A primeira linha inteira, sem os espaços da frente. Arquivo ausente: erro 53;
// arquivo vazio: erro 62.
QString leCaminhoPadrao();

// O conteúdo de um padrao.tab que nomeia o caminho: ele, em 8 bits, e CR LF.
QByteArray conteudoDoPadrao(const QString &caminho);

// Grava a pasta, o separador do sistema e o nome do arquivo, seguidos de CR LF.
void gravaCaminhoPadrao(const QString &pasta, const QString &arquivo);

// O que impediria a tabela de ser a padrão: a janela principal, ao partir,
// lê o caminho de padrao.tab, lê a tabela e tira dela o primeiro e o último
// mês; uma falha ali (que não seja a tabela ausente, que ela só avisa) termina
// o programa a cada partida.
enum class ProblemaDaPadrao {
    nenhum,
    // O caminho não volta inteiro de padrao.tab: a leitura para na quebra de
    // linha (CR ou LF), o sistema o corta no caractere nulo e os brancos da
    // frente são pulados.
    caminhoNaoCabe,
    // A leitura da tabela falhou; o número da falha vem junto.
    leitura,
    // O arquivo tem 0 bytes.
    vazia,
    // O arquivo não tem a "/" das linhas de tabela de onde sai a faixa.
    semFaixa,
};

struct ConferenciaPadrao
{
    ProblemaDaPadrao problema = ProblemaDaPadrao::nenhum;
    int numero = 0; // o número da falha de leitura
};

// Confere, sem gravar nada, a tabela do caminho (pasta, separador e nome,
// como gravaCaminhoPadrao os junta) como a principal a carregaria.
ConferenciaPadrao confereTabelaPadrao(const QString &pasta, const QString &arquivo);

} // namespace valorim
