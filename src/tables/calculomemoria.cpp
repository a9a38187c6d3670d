#include "tables/calculomemoria.h"

#include "tables/tabela.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// O valor como o arquivo o guarda: com ponto decimal e sem milhar, quando
// está escrito como o idioma o escreve; senão como foi digitado. Os
// algarismos vão como estão ("1.000,00" vira "1000.00", não "1000").
QString valorDoArquivo(const QString &valor, Separadores separadores)
{
    if (!leValorNoIdioma(valor, separadores))
        return valor;
    QString canonico;
    for (const QChar c : valor.trimmed()) {
        if (c == separadores.milhar)
            continue;
        canonico += c == separadores.decimal ? u'.' : c;
    }
    return canonico;
}

// O valor do arquivo escrito para o idioma: o ponto decimal do arquivo vira o
// separador do idioma; outra forma fica como está.
QString valorDoIdioma(const QString &valor, Separadores separadores)
{
    static const QRegularExpression canonico(u"^[+-]?[0-9]+(\\.[0-9]+)?$"_s);
    if (!canonico.match(valor).hasMatch())
        return valor;
    QString noIdioma = valor;
    noIdioma.replace(u'.', separadores.decimal);
    return noIdioma;
}

const QString mensagemMesInvalido = u"Mês inválido: escreva mês/ano, como 07/1994."_s;
const QString mensagemMesAusente = u"Não há este mês/ano na tabela."_s;
const QString mensagemSemValor = u"Falta o valor."_s;
const QString mensagemValorInvalido = u"O valor não é um número."_s;
const QString mensagemFinalAntes = u"O mês final vem antes do mês deste valor."_s;
const QString mensagemFatorZero = u"O fator deste mês na tabela é zero."_s;
const QString mensagemFinalAusente = u"Não há o mês final na tabela."_s;
const QString mensagemFatorFinalZero = u"O fator do mês final na tabela é zero."_s;

struct Mes
{
    int mes;
    int ano;
    QByteArray mesTexto; // "07"
    QByteArray anoTexto; // "1994"
    int ordem() const { return ano * 12 + mes; }
};

// "7/1994", "07/1994" e " 07/1994 " são o mesmo mês; o ano tem quatro
// algarismos, o mês um ou dois, de 1 a 12.
std::optional<Mes> leMes(const QString &texto)
{
    const QString t = texto.trimmed();
    const qsizetype barra = t.indexOf(u'/');
    if (barra < 0)
        return std::nullopt;
    const QStringView mes = QStringView(t).left(barra);
    const QStringView ano = QStringView(t).mid(barra + 1);
    if (!soAlgarismos(mes) || mes.size() > 2 || !soAlgarismos(ano) || ano.size() != 4)
        return std::nullopt;
    const int m = mes.toInt();
    if (m < 1 || m > 12)
        return std::nullopt;
    return Mes{m, ano.toInt(), QByteArray::number(m).rightJustified(2, '0'), ano.toLatin1()};
}

} // namespace

QString mesEscrito(const QString &texto)
{
    const std::optional<Mes> mes = leMes(texto);
    if (!mes)
        return texto;
    return QString::fromLatin1(mes->mesTexto + '/' + mes->anoTexto);
}

namespace {

std::optional<double> fatorDe(const QByteArray &tabela, const Mes &mes)
{
    const auto texto = buscaIndice(tabela, mes.mesTexto, mes.anoTexto, Busca::chaveDeLinha);
    if (!texto)
        return std::nullopt;
    return leNumero(*texto);
}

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
        if (linha.size() > 8 && linha[2] == '/' && linha[7] == '/') {
            const QString mes = QString::fromLatin1(linha.left(7));
            if (leMes(mes))
                meses.append(mes);
        }
        inicio = fim + 1;
    }
    return meses;
}

CalculoMemoria calculaMemoria(const QByteArray &tabela, const QList<Parcela> &parcelas,
                              const QString &mesFinal, Separadores separadores)
{
    CalculoMemoria calculo;
    calculo.mesFinal = mesFinal.trimmed();
    const std::optional<Mes> final = leMes(mesFinal);
    const std::optional<double> lido = final ? fatorDe(tabela, *final) : std::nullopt;
    const bool temFinal = lido.has_value();
    calculo.fatorFinal = lido.value_or(0);

    for (const Parcela &parcela : parcelas) {
        LinhaMemoria linha;
        linha.parcela = parcela;
        auto recusa = [&linha](const QString &mensagem) {
            if (linha.recusa.isEmpty())
                linha.recusa = mensagem;
        };

        const std::optional<Mes> mes = leMes(parcela.mes);
        if (mes)
            linha.moeda = eras::moedaEm(mes->mes, mes->ano);
        const std::optional<double> fator = mes ? fatorDe(tabela, *mes) : std::nullopt;
        if (!mes)
            recusa(mensagemMesInvalido);
        else if (!fator)
            recusa(mensagemMesAusente);
        else if (*fator == 0)
            recusa(mensagemFatorZero);
        linha.fatorMes = fator.value_or(0);

        // Só o que está escrito como o idioma escreve: "1.00,0" a regra de
        // leitura daria por 1, e a memória não calcula o que não se leu.
        const std::optional<double> valor = leValorNoIdioma(parcela.valor, separadores);
        if (parcela.valor.trimmed().isEmpty())
            recusa(mensagemSemValor);
        else if (!valor)
            recusa(mensagemValorInvalido);
        else {
            linha.valor = *valor;
            linha.valorLido = true;
        }

        if (!temFinal)
            recusa(mensagemFinalAusente);
        else if (calculo.fatorFinal == 0)
            recusa(mensagemFatorFinalZero);
        else if (mes && final && final->ordem() < mes->ordem())
            recusa(mensagemFinalAntes);

        if (linha.entraNoTotal()) {
            const double ff = calculo.fatorFinal;
            // A mesma conta, na mesma ordem, da janela principal: para o
            // último mês da tabela dá o mesmo número que ela mostra.
            linha.atualizado = linha.valor / linha.fatorMes * ff;
            linha.fatorAcumulado = ff / linha.fatorMes;
            linha.percentual = (linha.fatorAcumulado - 1) * 100;
            if (!std::isfinite(linha.atualizado)) {
                linha.recusa = mensagemValorInvalido;
                linha.atualizado = linha.fatorAcumulado = linha.percentual = 0;
            }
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
        texto += campoCsv(p.mes) + ';' + campoCsv(valorDoArquivo(p.valor, separadores)) + ';'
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
        p.valor = valorDoIdioma(campos.value(1).trimmed(), separadores);
        // Mais campos que três: o resto é da descrição, como foi escrito.
        p.descricao = campos.mid(2).join(u';');
        if (pareceFormula(p.descricao, 1))
            p.descricao.remove(0, 1);
        parcelas.append(p);
    }
    return parcelas;
}

} // namespace valorim
