#include "tables/calculomemoria.h"

#include "tables/conversao.h"
#include "tables/dinheiro.h"
#include "tables/linha.h"
#include "tables/mes.h"

#include <QStringDecoder>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// As recusas próprias da memória; as de um índice que não serve vêm da
// conversão, com as mesmas palavras da janela principal.
const QString mensagemMesInvalido = u"Mês inválido: escreva mês/ano, como 07/1994."_s;
const QString mensagemMesAusente = u"Não há este mês/ano na tabela."_s;
const QString mensagemSemValor = u"Falta o valor."_s;
const QString mensagemValorInvalido = u"O valor não é um número."_s;
const QString mensagemFinalAntes = u"O mês final vem antes do mês deste valor."_s;
const QString mensagemFinalAusente = u"Não há o mês final na tabela."_s;

} // namespace

QString mesEscrito(const QString &texto)
{
    const std::optional<Mes> mes = Mes::le(texto);
    return mes ? QString::fromLatin1(mes->texto()) : texto;
}

namespace {

// Um campo do arquivo de valores, entre aspas quando precisa.
QByteArray campoCsv(const QString &texto)
{
    QByteArray bytes = texto.toUtf8();
    if (!bytes.contains(';') && !bytes.contains('"') && !bytes.contains('\r')
        && !bytes.contains('\n'))
        return bytes;
    bytes.replace("\""_ba, "\"\""_ba);
    return '"' + bytes + '"';
}

// Começa por apóstrofos (quantos forem, nenhum inclusive) e um dos sinais que
// a planilha toma por fórmula.
bool pareceFormula(QStringView texto, qsizetype apostrofosAoMenos)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u'\'')
        ++i;
    return i >= apostrofosAoMenos && i < texto.size() && QStringView(u"=+-@").contains(texto[i]);
}

// Os registros do arquivo, cada um com os seus campos. As aspas valem através
// das linhas: um fim de linha entre elas é do campo.
QList<QStringList> registrosCsv(QStringView texto)
{
    QList<QStringList> registros;
    QStringList campos;
    QString atual;
    bool entreAspas = false;
    bool soBrancos = true;
    auto fecha = [&] {
        campos.append(atual);
        if (!soBrancos)
            registros.append(campos);
        campos.clear();
        atual.clear();
        soBrancos = true;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreAspas) {
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                atual += u'"';
                ++i;
            } else if (c == u'"') {
                entreAspas = false;
            } else {
                atual += c;
            }
        } else if (c == u'\n') {
            fecha();
        } else if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            continue; // o CR de um CR LF
        } else if (c == u'"') {
            entreAspas = true;
            soBrancos = false;
        } else if (c == u';') {
            campos.append(atual);
            atual.clear();
            soBrancos = false;
        } else {
            atual += c;
            soBrancos = soBrancos && c.isSpace();
        }
    }
    fecha();
    return registros;
}

} // namespace

QStringList mesesDaTabela(const QByteArray &tabela)
{
    QStringList meses;
    qsizetype inicio = 0;
    while (inicio < tabela.size()) {
        qsizetype fim = inicio;
        while (fim < tabela.size() && tabela[fim] != '\r' && tabela[fim] != '\n')
            ++fim;
        const QByteArray linha = tabela.mid(inicio, fim - inicio);
        // Só as linhas com índice: um mês sem ele não tem para onde ir.
        if (const std::optional<Mes> mes = mesDaLinha(linha);
            mes && !camposDaLinha(linha).indice.isEmpty())
            meses.append(QString::fromLatin1(mes->texto()));
        inicio = fim + 1;
    }
    return meses;
}

CalculoMemoria calculaMemoria(const QByteArray &tabela, const QList<Parcela> &parcelas,
                              const QString &mesFinal, Separadores separadores)
{
    CalculoMemoria calculo;
    calculo.mesFinal = mesFinal.trimmed();
    const std::optional<Mes> final = Mes::le(mesFinal);
    const std::optional<QByteArray> indiceFinal =
        final ? indiceDoMes(tabela, *final) : std::nullopt;
    calculo.fatorFinal = indiceFinal ? leNumero(*indiceFinal) : 0;

    for (const Parcela &parcela : parcelas) {
        LinhaMemoria linha;
        linha.parcela = parcela;
        auto recusa = [&linha](const QString &mensagem) {
            if (linha.recusa.isEmpty())
                linha.recusa = mensagem;
        };

        const std::optional<Mes> mes = Mes::le(parcela.mes);
        if (mes)
            linha.moeda = eras::moedaEm(mes->mes, mes->ano);
        // Só o que está escrito como o idioma escreve: "1.00,0" a regra de
        // leitura daria por 1, e a memória não calcula o que não se leu.
        const std::optional<double> valor = leValorNoIdioma(parcela.valor, separadores);
        const Conversao conversao =
            converte(tabela, mes.value_or(Mes{}), final.value_or(Mes{}), valor.value_or(0));
        linha.fatorMes = conversao.fatorInicial;
        const bool recusaNoMes =
            !conversao.aceita() && conversao.ponta == PontaDaConversao::inicial;
        const bool recusaNoFinal =
            !conversao.aceita() && conversao.ponta == PontaDaConversao::final;

        if (!mes)
            recusa(mensagemMesInvalido);
        else if (recusaNoMes)
            recusa(conversao.recusa == RecusaDaConversao::mesAusente ? mensagemMesAusente
                                                                     : conversao.mensagem);

        if (parcela.valor.trimmed().isEmpty())
            recusa(mensagemSemValor);
        else if (!valor)
            recusa(mensagemValorInvalido);
        else {
            linha.valor = *valor;
            linha.valorLido = true;
        }

        if (!indiceFinal)
            recusa(mensagemFinalAusente);
        else if (recusaNoFinal && conversao.recusa != RecusaDaConversao::resultadoInfinito)
            recusa(conversao.mensagem);
        else if (mes && final && *final < *mes)
            recusa(mensagemFinalAntes);
        else if (recusaNoFinal)
            recusa(conversao.mensagem);

        if (linha.entraNoTotal()) {
            // A conta da janela principal: para o último mês da tabela dá o
            // mesmo número que ela mostra.
            linha.atualizado = conversao.resultado;
            linha.fatorAcumulado = conversao.fatorAcumulado;
            linha.percentual = variacaoPercentual(conversao.fatorAcumulado);
        }
        // O total soma os valores como a memória os mostra, em centavos: a
        // soma do papel confere com as linhas dele.
        if (linha.entraNoTotal())
            calculo.total += std::round(linha.atualizado * 100) / 100;
        else
            ++calculo.recusadas;
        calculo.linhas.append(linha);
    }
    return calculo;
}

QString paraPlanilha(const QString &texto)
{
    return pareceFormula(texto, 0) ? u'\'' + texto : texto;
}

QByteArray escreveCsv(const QList<Parcela> &parcelas, Separadores separadores)
{
    QByteArray texto = "mes;valor;descricao\r\n"_ba;
    for (const Parcela &p : parcelas)
        texto += campoCsv(p.mes) + ';' + campoCsv(valorNaFormaDoArquivo(p.valor, separadores)) + ';'
                 + campoCsv(paraPlanilha(p.descricao)) + "\r\n";
    return texto;
}

QList<Parcela> leCsv(const QByteArray &bytes, Separadores separadores)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = QString::fromLatin1(bytes);
    if (texto.startsWith(u'\uFEFF'))
        texto.remove(0, 1);

    QList<Parcela> parcelas;
    bool primeira = true;
    for (const QStringList &campos : registrosCsv(texto)) {
        const QString titulo = campos.first().trimmed();
        if (primeira
            && (titulo.compare(u"mes"_s, Qt::CaseInsensitive) == 0
                || titulo.compare(u"mês"_s, Qt::CaseInsensitive) == 0)) {
            primeira = false;
            continue;
        }
        primeira = false;
        Parcela p;
        p.mes = campos.value(0).trimmed();
        p.valor = valorNaFormaDoIdioma(campos.value(1).trimmed(), separadores);
        // Mais campos que três: o resto é da descrição, como foi escrito.
        p.descricao = campos.mid(2).join(u';');
        if (pareceFormula(p.descricao, 1))
            p.descricao.remove(0, 1);
        parcelas.append(p);
    }
    return parcelas;
}

} // namespace valorim
