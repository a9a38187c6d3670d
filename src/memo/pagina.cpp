/*
 * Turns a finished calculation into texts for the grid and the clipboard and into an HTML page,
 * and paints that page on a printer or in a PDF. textosDaLinha() gives the texts of a row in the
 * order of colunasDaMemoria(); the HTML table and the tabbed text are both built from them, so
 * their figures agree. htmlDaMemoria() puts the heading, the total and the rule around the table,
 * desenhaMemoria() lays the result out on sheets, and pdfDaMemoria() hands it a PDF writer. The
 * column numbers fixed here must follow any change in that order.
 */
#include "memo/pagina.h"

#include "tables/dinheiro.h"
#include "tables/eras.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// As colunas de números, alinhadas à direita na página.
constexpr int primeiraColunaDeNumero = 3;
// Also the last column printed: the observation, column 8, stays out of the page, where a refusal
// is written in the row itself.
constexpr int ultimaColunaDeNumero = 7;

QString simbolo(const LinhaMemoria &linha)
{
    // The currency pointer may be null, and the symbol is then empty.
    return linha.moeda ? QString::fromUtf16(linha.moeda->simbolo) : QString();
}

QString textoPercentual(double percentual, Separadores separadores)
{
    return escreveComCasas(percentual, 2, separadores) + u" %"_s;
}

// Um número de dinheiro não se parte entre linhas: o branco do símbolo e os
// de dentro viram brancos que não quebram.
QString inteiro(const QString &texto)
{
    QString t = texto.toHtmlEscaped();
    t.replace(u' ', QChar(0x00A0));
    return t;
}

// A descrição não tem coluna na página: vai numa linha só dela, abaixo da do
// valor, e os números ficam com a largura de que precisam.
constexpr int colunaDaDescricao = 1;
constexpr int colunaDoValor = 3;
// Columns 0 to 7 make eight, less the description: seven. The colspans below add up to this
// number.
constexpr int colunasDaPagina = 7;

QString celula(const QString &texto, bool numero)
{
    return numero ? u"<td align=\"right\" style=\"white-space: nowrap\">"_s + inteiro(texto)
                        + u"</td>"_s
                  : u"<td style=\"white-space: nowrap\">"_s + texto.toHtmlEscaped() + u"</td>"_s;
}

QString linhaHtml(const LinhaMemoria &linha, Separadores separadores)
{
    const QStringList textos = textosDaLinha(linha, separadores);
    QString html = u"<tr>"_s;
    // A refused row stops at the value: month, currency and value are 3 cells, and the reason
    // spans the other 4, which completes the 7 of the page.
    const int ultima = linha.entraNoTotal() ? ultimaColunaDeNumero : primeiraColunaDeNumero;
    for (int i = 0; i <= ultima; ++i)
        if (i != colunaDaDescricao)
            html += celula(textos[i], i >= primeiraColunaDeNumero);
    if (!linha.entraNoTotal())
        html += u"<td colspan=\"4\"><i>Fora do total: "_s + linha.recusa.toHtmlEscaped()
                + u"</i></td>"_s;
    html += u"</tr>"_s;
    // One empty cell under the month plus a span of 6 keeps the row at 7 columns. A description
    // made only of blanks gets no row.
    if (!linha.parcela.descricao.trimmed().isEmpty())
        html += u"<tr><td></td><td colspan=\""_s + QString::number(colunasDaPagina - 1)
                + u"\"><i>"_s + linha.parcela.descricao.toHtmlEscaped() + u"</i></td></tr>"_s;
    return html;
}

} // namespace

QStringList colunasDaMemoria()
{
    // The order is a contract: textosDaLinha(), the column numbers above and the widths of the
    // grid all go by position.
    return {u"Mês"_s,   u"Descrição"_s,        u"Moeda"_s,
            u"Valor"_s, u"Fator do mês"_s,     u"Fator acumulado"_s,
            u"%"_s,     u"Valor atualizado"_s, u"Observação"_s};
}

QString dinheiroEmReais(double valor, Separadores separadores)
{
    return escreveDinheiro(valor, u"R$", separadores);
}

QString textoFator(double fator, Separadores separadores)
{
    // Asks for 15 digits, as many as a double is sure to hold; the accumulated factor, in
    // textosDaLinha(), gets 10.
    return escreveComAlgarismos(fator, 15, separadores);
}

QStringList textosDaLinha(const LinhaMemoria &linha, Separadores separadores)
{
    const QString moeda = linha.moeda ? QString::fromUtf16(linha.moeda->nome) : QString();
    // Um valor que não se leu aparece como foi digitado.
    const QString valor = linha.valorLido
                              ? escreveDinheiro(linha.valor, simbolo(linha), separadores)
                              : linha.parcela.valor;
    // The four calculated fields go empty but keep their places, so a refused row has nine texts
    // like the others and can be indexed in the same way.
    if (!linha.entraNoTotal())
        return {linha.parcela.mes, linha.parcela.descricao, moeda, valor, {}, {}, {}, {},
                linha.recusa};
    return {linha.parcela.mes,
            linha.parcela.descricao,
            moeda,
            valor,
            textoFator(linha.fatorMes, separadores),
            escreveComAlgarismos(linha.fatorAcumulado, 10, separadores),
            textoPercentual(linha.percentual, separadores),
            dinheiroEmReais(linha.atualizado, separadores),
            {}};
}

QString regraDaMemoria()
{
    return u"valor ÷ fator do mês × fator do mês final; os fatores embutem as trocas de moeda"_s;
}

QString htmlDaTabela(const CalculoMemoria &calculo, Separadores separadores)
{
    QString html = u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                   u"style=\"border-collapse: collapse; border-color: #808080\">"
                   u"<thead><tr>"_s;
    const QStringList colunas = colunasDaMemoria();
    // Skips the same column and stops at the same one as linhaHtml(); if the two loops differed,
    // the headers would stand over the wrong cells.
    for (int i = 0; i <= ultimaColunaDeNumero; ++i)
        if (i != colunaDaDescricao)
            html +=
                (i >= primeiraColunaDeNumero ? u"<th align=\"right\">"_s : u"<th align=\"left\">"_s)
                + colunas[i].toHtmlEscaped() + u"</th>"_s;
    html += u"</tr></thead><tbody>"_s;
    for (const LinhaMemoria &linha : calculo.linhas)
        html += linhaHtml(linha, separadores);
    // The label spans 6 columns and the total takes the seventh, under the updated values.
    html += u"<tr><td colspan=\""_s + QString::number(colunasDaPagina - 1)
            + u"\"><b>Total atualizado</b></td><td align=\"right\"><b>"_s
            + inteiro(dinheiroEmReais(calculo.total, separadores)) + u"</b></td></tr>"_s;
    return html + u"</tbody></table>"_s;
}

QString htmlDaMemoria(const CalculoMemoria &calculo, const CabecalhoMemoria &cabecalho,
                      Separadores separadores)
{
    // Date and hour come in the header and not from the clock, so the same input gives the same
    // page.
    const QString data = cabecalho.momento.date().toString(u"dd/MM/yyyy"_s);
    const QString hora = cabecalho.momento.time().toString(u"HH:mm"_s);
    QString html = u"<html><body>"_s;
    html += u"<h2>Memória de cálculo</h2>"_s;
    html += u"<p>Calculada em "_s + data + u" às "_s + hora + u".<br>"_s;
    html += u"Tabela: "_s + cabecalho.caminhoTabela.toHtmlEscaped() + u", de "_s
            + cabecalho.primeiroMes + u" a "_s + cabecalho.ultimoMes + u".<br>"_s;
    html += u"Mês final: "_s + calculo.mesFinal.toHtmlEscaped() + u" (fator "_s
            + textoFator(calculo.fatorFinal, separadores) + u").</p>"_s;
    html += htmlDaTabela(calculo, separadores);
    html += u"<p><b>Total atualizado em "_s + calculo.mesFinal.toHtmlEscaped() + u": "_s
            + inteiro(dinheiroEmReais(calculo.total, separadores)) + u"</b>"_s;
    // One and many have their own wording; with no refusals there is no notice.
    if (calculo.recusadas == 1)
        html += u"<br>1 valor ficou fora do total (marcado na tabela)."_s;
    else if (calculo.recusadas > 1)
        html += u"<br>"_s + QString::number(calculo.recusadas)
                + u" valores ficaram fora do total (marcados na tabela)."_s;
    html += u"</p><p>Regra: "_s + regraDaMemoria().toHtmlEscaped() + u".</p>"_s;
    return html + u"</body></html>"_s;
}

QString textoTabulado(const CalculoMemoria &calculo, Separadores separadores)
{
    // Na planilha os números entram sem os brancos que não quebram; uma
    // tabulação ou um fim de linha num texto do usuário abriria uma coluna ou
    // uma linha a mais: viram brancos.
    auto limpa = [](QString texto) {
        for (const QChar c : {QChar(0x00A0), QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
            texto.replace(c, u' ');
        return texto;
    };
    // Unlike the page, the text carries all the columns, description and observation included.
    QString texto = colunasDaMemoria().join(u'\t') + u'\n';
    for (const LinhaMemoria &linha : calculo.linhas) {
        QStringList campos;
        for (const QString &campo : textosDaLinha(linha, separadores))
            campos.append(limpa(campo));
        // O que veio digitado vai como texto, nunca como fórmula: o mês e a
        // descrição, e o valor quando não se leu.
        campos[0] = paraPlanilha(campos[0]);
        campos[colunaDaDescricao] = paraPlanilha(campos[colunaDaDescricao]);
        if (!linha.valorLido)
            campos[colunaDoValor] = paraPlanilha(campos[colunaDoValor]);
        texto += campos.join(u'\t') + u'\n';
    }
    // Starts with one empty text per column, so the join puts in the tabs that bring the total
    // under the updated values, in column 7.
    QStringList total(colunasDaMemoria().size());
    total[0] = u"Total atualizado"_s;
    total[ultimaColunaDeNumero] = limpa(dinheiroEmReais(calculo.total, separadores));
    return texto + total.join(u'\t') + u'\n';
}

std::unique_ptr<QTextDocument> documentoDaMemoria(const QString &html, double pontos)
{
    auto documento = std::make_unique<QTextDocument>();
    QFont fonte(u"Liberation Sans"_s);
    // The HTML names no font size, so this one sets the scale of the whole page; desenhaMemoria()
    // counts on it to make the table fit.
    fonte.setPointSizeF(pontos);
    documento->setDefaultFont(fonte);
    // The device already has its margins; the default one of the document would take width from
    // the table.
    documento->setDocumentMargin(0);
    documento->setHtml(html);
    return documento;
}

void desenhaMemoria(QPagedPaintDevice *dispositivo, const QString &html)
{
    const QRectF area = dispositivo->pageLayout().paintRectPixels(dispositivo->logicalDpiX());
    // A point is 1/72 of an inch. At 1200 dots per inch it is 16.67 pixels, and the footer of 18
    // points takes 300.
    const double pixelsPorPonto = dispositivo->logicalDpiX() / 72.0;
    // Embaixo de cada folha, o número dela.
    const double rodape = 18 * pixelsPorPonto;
    // The text gets the sheet less the footer strip, so the two never overlap.
    const QSizeF corpo(area.width(), area.height() - rodape);

    // A fonte diminui até a tabela caber na largura da folha: nada sai
    // cortado, por maiores que sejam os números.
    std::unique_ptr<QTextDocument> documento;
    // Tries 9, 8.5 and so on down to 5 points, laying the text out again each time. If even 5 is
    // too wide, the document at 5 is the one drawn. The half pixel allows for rounding.
    for (double pontos = 9; pontos >= 5; pontos -= 0.5) {
        documento = documentoDaMemoria(html, pontos);
        // Makes the layout measure fonts at the resolution of the device; the page size set next
        // is in those same pixels.
        documento->documentLayout()->setPaintDevice(dispositivo);
        documento->setPageSize(corpo);
        if (documento->documentLayout()->documentSize().width() <= corpo.width() + 0.5)
            break;
    }

    QPainter pintor(dispositivo);
    const int folhas = documento->pageCount();
    QFont fonteDoRodape(u"Liberation Sans"_s);
    fonteDoRodape.setPointSizeF(8);
    for (int folha = 0; folha < folhas; ++folha) {
        // The painter starts on an open first sheet, so a new one is asked for only from the
        // second on; otherwise the output would begin with a blank sheet.
        if (folha > 0)
            dispositivo->newPage();
        pintor.save();
        // The document is one tall strip, with its pages one below the other. For folha = 2 and a
        // body 3000 pixels high, the strip moves up 6000 and only the part from 6000 to 9000 is
        // drawn. restore() undoes the move, so the footer is placed from the top of the sheet.
        pintor.translate(0, -folha * corpo.height());
        documento->drawContents(&pintor, QRectF(QPointF(0, folha * corpo.height()), corpo));
        pintor.restore();
        // Tying the font to the device makes its 8 points come out in the right size at that
        // resolution.
        pintor.setFont(QFont(fonteDoRodape, dispositivo));
        pintor.drawText(QRectF(0, area.height() - rodape, area.width(), rodape),
                        Qt::AlignRight | Qt::AlignBottom,
                        u"Folha "_s + QString::number(folha + 1) + u" de "_s
                            + QString::number(folhas));
    }
}

QByteArray pdfDaMemoria(const QString &html)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read, and the painter of
        // desenhaMemoria() has ended by then, so data() returns the complete PDF.
        QPdfWriter escritor(&buffer);
        escritor.setTitle(u"Memória de cálculo"_s);
        escritor.setCreator(u"Valorim"_s);
        // Has to be set before drawing, since desenhaMemoria() takes its area from this layout:
        // 210 mm less two margins of 15 leaves 180 mm of width.
        escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        desenhaMemoria(&escritor, html);
    }
    return buffer.data();
}

} // namespace valorim
