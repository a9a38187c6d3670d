#include "tables/importacao.h"

#include "tables/decimal.h"
#include "tables/linha.h"
#include "tables/numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace valorim::importacao {

using decimal::Decimal;
using serie::ErroSerie;
using serie::Mes;
using serie::Tipo;

namespace {

[[noreturn]] void recusa(std::size_t linha, const std::string &motivo)
{
    throw ErroSerie("linha " + std::to_string(linha) + ": " + motivo);
}

struct LinhaDaTabela
{
    Mes mes;
    Decimal valor;
    std::string texto; // o valor como está escrito
};

// "MM/AAAA/valor", com o valor um número com ".".
std::optional<LinhaDaTabela> leLinha(const QByteArray &linha)
{
    const auto [mesTexto, anoTexto, indice] = camposDaLinha(linha);
    if (indice.isEmpty() || linha.at(posicao::ano - 1) != '/'
        || linha.at(posicao::indice - 1) != '/' || mesTexto.size() != posicao::tamanhoMes
        || !soAlgarismos(mesTexto) || !soAlgarismos(anoTexto))
        return std::nullopt;
    const Mes mes{anoTexto.toInt(), mesTexto.toInt()};
    if (mes.mes < 1 || mes.mes > 12)
        return std::nullopt;
    const std::string texto = indice.toStdString();
    const std::optional<Decimal> valor = Decimal::le(texto);
    if (!valor)
        return std::nullopt;
    return LinhaDaTabela{mes, *valor, texto};
}

// Casas decimais do texto de um número ("915.9" tem uma).
int casas(const std::string &texto)
{
    const std::size_t ponto = texto.find('.');
    return ponto == std::string::npos ? 0 : int(texto.size() - ponto - 1);
}

// Só para a tolerância da conferência: as linhas novas nunca passam por
// ponto flutuante.
double aproximado(const std::string &texto)
{
    return QByteArray::fromStdString(texto).toDouble();
}

// Meia unidade da última casa, relativa ao valor. Os zeros à direita não se
// escrevem ("100" pode ser 100,000…): um valor com menos de cinco algarismos
// conta como se tivesse cinco.
double meiaUnidade(double valor, int casasDoValor)
{
    return std::min(0.5 * std::pow(10.0, -casasDoValor) / valor, 5e-5);
}

double meiaUnidade(const std::string &texto)
{
    return meiaUnidade(aproximado(texto), casas(texto));
}

double meiaUnidade(const Decimal &valor)
{
    return meiaUnidade(aproximado(decimal::escreve(valor, 17)), valor.casas());
}

const char *oQueFalta(Tipo tipo)
{
    return tipo == Tipo::variacao ? "a variação de " : "o número-índice de ";
}

// O primeiro mês do arquivo que a linha de m usa, contada a partir da última
// linha da tabela: para continuar a tabela, a série tem de começar nele ou
// antes; e, ao refazer as linhas que a tabela já tem, do fim para o começo,
// é o mês que entra na conta da linha de m, e que a recusa nomeia quando ela
// não confere.
Mes mesQueEntra(Mes mes, Tipo tipo, Convencao convencao)
{
    const Mes nivel = encadeamento::mesDoNivel(mes, convencao);
    return tipo == Tipo::variacao ? nivel.seguinte() : nivel;
}

QList<QByteArray> encadeia(const serie::Serie &serie, const QList<QByteArray> &linhasDaTabela,
                           Tipo tipo, Convencao convencao)
{
    if (linhasDaTabela.isEmpty())
        throw ErroSerie("a tabela não tem linhas: não há de onde continuar");
    const std::optional<LinhaDaTabela> ultima = leLinha(linhasDaTabela.last());
    if (!ultima || ultima->valor.negativo() || ultima->valor.zero())
        throw ErroSerie("a última linha da tabela, \"" + linhasDaTabela.last().toStdString()
                        + "\", não é MM/AAAA/valor com um valor maior que zero");

    const encadeamento::Niveis niveis(serie, tipo);
    const serie::Ponto &primeiro = serie.pontos.front();
    const serie::Ponto &ultimo = serie.pontos.back();
    const Mes fim = ultima->mes;
    const Mes precisa = mesQueEntra(fim, tipo, convencao);
    const Mes seguintePede = encadeamento::mesDoNivel(fim.seguinte(), convencao);
    const std::optional<Decimal> referencia = encadeamento::peso(niveis, fim, convencao);
    if (primeiro.mes > precisa)
        recusa(primeiro.linha, "a série começa em " + primeiro.mes.texto().toStdString()
                                   + ", mas a tabela termina em " + fim.texto().toStdString()
                                   + ": falta " + oQueFalta(tipo) + precisa.texto().toStdString()
                                   + " para continuá-la");
    const std::optional<Decimal> primeiroPeso =
        encadeamento::peso(niveis, fim.seguinte(), convencao);
    if (!referencia || !primeiroPeso)
        recusa(ultimo.linha, "a série termina em " + ultimo.mes.texto().toStdString()
                                 + " e não traz nenhum mês novo para a tabela, que vai até "
                                 + fim.texto().toStdString() + ": a linha seguinte pede "
                                 + oQueFalta(tipo) + seguintePede.texto().toStdString());

    // Os meses do arquivo que a tabela já tem: cada linha dela, refeita a
    // partir da última, tem de conferir dentro do arredondamento. Do fim para
    // o começo, para nomear o primeiro mês do arquivo que discorda.
    std::map<int, LinhaDaTabela> tabela;
    for (const QByteArray &linha : linhasDaTabela) {
        if (const auto lida = leLinha(linha))
            tabela.insert_or_assign(lida->mes.numero(), *lida);
    }
    int casasDoArquivo = 0;
    for (const serie::Ponto &ponto : serie.pontos)
        casasDoArquivo = std::max(casasDoArquivo, ponto.valor.casas());
    const Mes nivelDoFim = encadeamento::mesDoNivel(fim, convencao);
    for (auto item = tabela.rbegin(); item != tabela.rend(); ++item) {
        const LinhaDaTabela &linha = item->second;
        if (linha.mes >= fim || linha.valor.negativo() || linha.valor.zero())
            continue;
        const std::optional<Decimal> peso = encadeamento::peso(niveis, linha.mes, convencao);
        if (!peso)
            continue;
        const std::string refeita = encadeamento::valorDaLinha(ultima->valor, *peso, *referencia);
        const double esperado = aproximado(refeita);
        const double tem = aproximado(linha.texto);
        // Cada passo de variação publicada com c casas erra até meia unidade
        // da casa c em 1 + v/100; um índice, meia unidade da sua última casa
        // nas duas pontas. Mais os 15 algarismos da linha e da última linha.
        const Mes nivel = encadeamento::mesDoNivel(linha.mes, convencao);
        double tolerancia = 1e-14 + meiaUnidade(linha.texto) + meiaUnidade(ultima->texto);
        if (tipo == Tipo::variacao) {
            const int passos = std::abs(nivelDoFim.numero() - nivel.numero());
            tolerancia += passos * std::pow(10.0, -(casasDoArquivo + 2));
        } else {
            tolerancia += meiaUnidade(*niveis.em(nivel)) + meiaUnidade(*niveis.em(nivelDoFim));
        }
        if (std::abs(esperado - tem) > tolerancia * tem) {
            const Mes culpado = mesQueEntra(linha.mes, tipo, convencao);
            const std::size_t onde = niveis.linhaDe(culpado);
            recusa(onde != 0 ? onde : primeiro.linha,
                   "o arquivo dá à linha " + linha.mes.texto().toStdString() + " da tabela o valor "
                       + refeita + ", mas ela tem " + linha.texto
                       + ": diferença maior que o arredondamento (o arquivo é de outra série, "
                         "ou a tabela segue outra convenção)");
        }
    }

    QList<QByteArray> novas;
    for (Mes mes = fim.seguinte();; mes = mes.seguinte()) {
        const std::optional<Decimal> peso = encadeamento::peso(niveis, mes, convencao);
        if (!peso)
            break;
        novas.append(mes.texto() + '/'
                     + QByteArray::fromStdString(
                         encadeamento::valorDaLinha(ultima->valor, *peso, *referencia)));
    }
    return novas;
}

} // namespace

QString Previa::resumo() const
{
    if (!ok())
        return erro;
    QString texto = QString::fromUtf8(serie::nomeDaForma(forma)) + u'\n';
    texto += QString::fromUtf8(serie::nomeDoTipo(tipo));
    if (tipo == palpite)
        texto += QStringLiteral(" (palpite pelo arquivo)");
    texto += u'\n';
    texto += QStringLiteral("Meses no arquivo: %1 a %2 (%3)\n")
                 .arg(QString::fromLatin1(primeiroMes), QString::fromLatin1(ultimoMes))
                 .arg(meses);
    texto +=
        QStringLiteral("Linhas novas: %1, de %2 a %3")
            .arg(linhasNovas.size())
            .arg(QString::fromLatin1(linhasNovas.first()), QString::fromLatin1(linhasNovas.last()));
    return texto;
}

Previa preparaImportacao(const QByteArray &arquivo, const QList<QByteArray> &linhasDaTabela,
                         std::optional<serie::Tipo> tipo, Convencao convencao)
{
    Previa previa;
    previa.convencao = convencao;
    try {
        const serie::Serie serie =
            serie::le(std::string_view(arquivo.constData(), std::size_t(arquivo.size())));
        previa.forma = serie.forma;
        previa.palpite = serie.tipo;
        previa.tipo = tipo.value_or(serie.tipo);
        previa.primeiroMes = serie.pontos.front().mes.texto();
        previa.ultimoMes = serie.pontos.back().mes.texto();
        previa.meses = int(serie.pontos.size());
        previa.linhasNovas = encadeia(serie, linhasDaTabela, previa.tipo, convencao);
    } catch (const ErroSerie &erro) {
        previa.erro = QString::fromUtf8(erro.what());
        previa.linhasNovas.clear();
    }
    return previa;
}

} // namespace valorim::importacao
