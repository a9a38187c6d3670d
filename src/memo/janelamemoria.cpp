/*
 * Keeps a list of typed values and shows them brought to a chosen final month of the standard
 * table, with their total. The entries live in m_parcelas; after a change to that list recalcula
 * rebuilds m_calculo and redraws the grid, whose cells are output only. abre has to succeed first,
 * since it loads the table and the months that the calculation and the printed page need.
 * m_mostrando silences the grid and combo handlers while code refills those controls, and
 * m_alterada decides when a question comes before losing entries. Print, PDF and clipboard use
 * m_calculo; CSV uses m_parcelas.
 */
#include "memo/janelamemoria.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/impressao.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "memo/pagina.h"
#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/tabela.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTime>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Serves as the window title and the print preview title. The parameter of the same name in
// salvaComo hides it there.
const QString titulo = u"Memória de cálculo"_s;
const QString filtroPdf = u"Documentos PDF (*.pdf)"_s;
const QString filtroCsv = u"Valores separados por ponto e vírgula (*.csv)"_s;

// Larguras das colunas da lista, em twips, na ordem de colunasDaMemoria().
constexpr int largurasDasColunas[] = {780, 1380, 1650, 1560, 1680, 1380, 900, 1680, 3300};

// A pasta de documentos do usuário, ou a pessoal quando ela não existe.
QString pastaDeDocumentos()
{
    // The empty test is needed because QDir takes an empty path as the working directory, which
    // would pass exists().
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documentos.isEmpty() && QDir(documentos).exists() ? documentos : QDir::homePath();
}

QString nomeDoDia(const QString &extensao)
{
    // The extension arrives with its own dot, as in ".pdf", so none is added here. Year, month and
    // day in that order make the names sort by day.
    return QDir(pastaDeDocumentos())
        .filePath(u"memoria-de-calculo-"_s + hoje().toString(u"yyyy-MM-dd"_s) + extensao);
}

} // namespace

JanelaMemoria::JanelaMemoria()
{
    vesteJanela(this, u"Memoria"_s, titulo, Borda::fixa, twips(1200, 1200, 11400, 6900));
    criaControles();
}

// Controls sit between 120 and 11280 twips across, which leaves 120 on each side of the 11400-wide
// window: the grid ends at 120 + 11160, the Remover button at 10320 + 960. Signals are connected
// last, so no handler runs while the controls are still being made.
void JanelaMemoria::criaControles()
{
    rotuloTabela =
        criaRotulo(this, nome::memoria::rotuloTabela, u"Tabela:"_s, twips(120, 150, 780, 255));
    rotuloCaminho =
        criaRotulo(this, nome::memoria::rotuloCaminho, QString(), twips(930, 150, 10350, 255));
    // leTabelaPadrao shortens the path to fit a single line; with wrapping on, the months after it
    // could drop to a second one.
    rotuloCaminho->setWordWrap(false);
    rotuloCaminho->setAccessibleDescription(u"Tabela padrão e seus meses"_s);

    rotuloMesAno =
        criaRotulo(this, nome::memoria::rotuloMesAno, u"Mês/ano:"_s, twips(120, 600, 780, 255));
    caixaMesAno = criaCaixaTexto(this, nome::memoria::caixaMesAno, u"Mês e ano do valor"_s,
                                 twips(930, 555, 960, 315));
    caixaMesAno->setPlaceholderText(u"MM/AAAA"_s);
    rotuloValor =
        criaRotulo(this, nome::memoria::rotuloValor, u"Valor:"_s, twips(2040, 600, 570, 255));
    caixaValor =
        criaCaixaTexto(this, nome::memoria::caixaValor, u"Valor"_s, twips(2640, 555, 1650, 315));
    rotuloDescricao = criaRotulo(this, nome::memoria::rotuloDescricao, u"Descrição:"_s,
                                 twips(4440, 600, 930, 255));
    caixaDescricao = criaCaixaTexto(this, nome::memoria::caixaDescricao, u"Descrição"_s,
                                    twips(5400, 555, 2790, 315));
    botaoIncluir =
        criaBotao(this, nome::memoria::botaoIncluir, u"Incluir"_s, twips(8340, 525, 930, 375));
    botaoAlterar =
        criaBotao(this, nome::memoria::botaoAlterar, u"Alterar"_s, twips(9330, 525, 930, 375));
    botaoRemover =
        criaBotao(this, nome::memoria::botaoRemover, u"Remover"_s, twips(10320, 525, 960, 375));

    gradeValores = criaControle(this, nome::memoria::gradeValores, twips(120, 1050, 11160, 4350));
    gradeValores->setAccessibleName(u"Valores da memória"_s);
    gradeValores->setColumnCount(int(colunasDaMemoria().size()));
    gradeValores->setHorizontalHeaderLabels(colunasDaMemoria());
    // largurasDasColunas is indexed by column, so colunasDaMemoria() must not return more than its
    // nine entries.
    for (int i = 0; i < gradeValores->columnCount(); ++i)
        gradeValores->setColumnWidth(i, twips(largurasDasColunas[i]));
    // Values are changed through the boxes above. Text typed into a cell would not reach
    // m_parcelas and would vanish at the next redraw.
    gradeValores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradeValores->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With one selected row at most, linhaEscolhida can take the first selected range as the whole
    // answer.
    gradeValores->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the grid for the next control in the tab order instead of walking from cell
    // to cell.
    gradeValores->setTabKeyNavigation(false);
    gradeValores->verticalHeader()->hide();
    gradeValores->verticalHeader()->setDefaultSectionSize(twips(285));
    gradeValores->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    rotuloMesFinal = criaRotulo(this, nome::memoria::rotuloMesFinal, u"Mês final:"_s,
                                twips(120, 5595, 900, 255));
    comboMesFinal = criaControle(this, nome::memoria::comboMesFinal, twips(1050, 5535, 1260, 330));
    comboMesFinal->setAccessibleName(u"Mês final"_s);
    rotuloFatorFinal =
        criaRotulo(this, nome::memoria::rotuloFatorFinal, QString(), twips(2460, 5595, 3750, 255));
    rotuloFatorFinal->setAccessibleDescription(u"Fator do mês final"_s);
    rotuloTotal = criaRotulo(this, nome::memoria::rotuloTotal, u"Total atualizado:"_s,
                             twips(6300, 5595, 1440, 255));
    rotuloValorDoTotal = criaRotulo(this, nome::memoria::rotuloValorDoTotal, QString(),
                                    twips(7800, 5565, 3480, 300));
    rotuloValorDoTotal->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont negrito = rotuloValorDoTotal->font();
    negrito.setBold(true);
    rotuloValorDoTotal->setFont(negrito);
    rotuloValorDoTotal->setAccessibleDescription(u"Total atualizado"_s);
    rotuloForaDoTotal =
        criaRotulo(this, nome::memoria::rotuloForaDoTotal, QString(), twips(120, 5940, 11160, 255));
    rotuloForaDoTotal->setAccessibleDescription(u"Valores fora do total"_s);

    botaoImprimir =
        criaBotao(this, nome::memoria::botaoImprimir, u"Imprimir…"_s, twips(120, 6360, 1290, 405));
    botaoSalvarPdf = criaBotao(this, nome::memoria::botaoSalvarPdf, u"Salvar PDF…"_s,
                               twips(1500, 6360, 1440, 405));
    botaoCopiar =
        criaBotao(this, nome::memoria::botaoCopiar, u"Copiar"_s, twips(3030, 6360, 1140, 405));
    botaoAbrirCsv = criaBotao(this, nome::memoria::botaoAbrirCsv, u"Abrir CSV…"_s,
                              twips(4260, 6360, 1380, 405));
    botaoSalvarCsv = criaBotao(this, nome::memoria::botaoSalvarCsv, u"Salvar CSV…"_s,
                               twips(5730, 6360, 1440, 405));
    botaoFechar =
        criaBotao(this, nome::memoria::botaoFechar, u"Fechar"_s, twips(9990, 6360, 1290, 405));

    rotuloMesAno->setBuddy(caixaMesAno);
    rotuloValor->setBuddy(caixaValor);
    rotuloDescricao->setBuddy(caixaDescricao);
    rotuloMesFinal->setBuddy(comboMesFinal);
    rotuloTotal->setBuddy(rotuloValorDoTotal);

    // A ordem de quem lê: a linha de digitação, a lista, o mês final e os
    // botões de baixo.
    QWidget *ordem[] = {caixaMesAno,  caixaValor,    caixaDescricao, botaoIncluir,  botaoAlterar,
                        botaoRemover, gradeValores,  comboMesFinal,  botaoImprimir, botaoSalvarPdf,
                        botaoCopiar,  botaoAbrirCsv, botaoSalvarCsv, botaoFechar};
    // setTabOrder links two widgets at a time, so the chain is built in pairs from the front: 14
    // widgets give 13 calls, starting at 1 so that i - 1 is valid.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The three boxes share one handler that gets only the key code, so it cannot tell which box
    // was active.
    for (QLineEdit *caixa : {caixaMesAno, caixaValor, caixaDescricao})
        aoPressionarTecla(caixa, [this](int codigo) { Text_KeyDown(codigo); });
    aoPressionarTecla(gradeValores, [this](int codigo) { Grid1_KeyDown(codigo); });
    connect(gradeValores, &QTableWidget::itemSelectionChanged, this, &JanelaMemoria::Grid1_Click);
    connect(comboMesFinal, &QComboBox::currentIndexChanged, this, &JanelaMemoria::Combo1_Click);
    connect(botaoIncluir, &QPushButton::clicked, this, &JanelaMemoria::Command1_Click);
    connect(botaoAlterar, &QPushButton::clicked, this, &JanelaMemoria::Command2_Click);
    connect(botaoRemover, &QPushButton::clicked, this, &JanelaMemoria::Command3_Click);
    connect(botaoImprimir, &QPushButton::clicked, this, &JanelaMemoria::Command4_Click);
    connect(botaoSalvarPdf, &QPushButton::clicked, this, &JanelaMemoria::Command5_Click);
    connect(botaoCopiar, &QPushButton::clicked, this, &JanelaMemoria::Command6_Click);
    connect(botaoAbrirCsv, &QPushButton::clicked, this, &JanelaMemoria::Command7_Click);
    connect(botaoSalvarCsv, &QPushButton::clicked, this, &JanelaMemoria::Command8_Click);
    connect(botaoFechar, &QPushButton::clicked, this, &JanelaMemoria::Command9_Click);
}

// Starts a new memory and drops the previous list without asking; a caller that must protect
// unsaved entries has to check before. The table is read first because recalcula needs both
// m_tabela and the month chosen in the combo. If that fails the window is unloaded and the result
// is false.
bool JanelaMemoria::abre(const QString &caminhoTabela, const std::optional<Parcela> &primeiro)
{
    if (!leTabelaPadrao(caminhoTabela)) {
        descarrega();
        return false;
    }
    m_parcelas.clear();
    if (primeiro)
        m_parcelas.append(*primeiro);
    // A first value handed in by the caller does not count as a change, so closing right after
    // opening asks nothing.
    m_alterada = false;
    recalcula();
    limpaCaixas();
    mostraEFoca(this);
    caixaMesAno->setFocus();
    return true;
}

// Shows its own message for each failure, so the caller only needs the result. After true, m_meses
// has at least one month, which paginaHtml relies on. After false, m_tabela may already hold the
// new table while the combo still has the old months, so the window must not go on being used;
// abre unloads it.
bool JanelaMemoria::leTabelaPadrao(const QString &caminho)
{
    if (caminho.isEmpty()) {
        caixaMensagem(u"Não há tabela padrão! Defina alguma existente no Menu Arquivo ou crie "
                      u"uma no Menu Editar."_s,
                      estilo::exclamacao);
        return false;
    }
    try {
        m_tabela = leTabela(caminho);
    } catch (const Erro &erro) {
        caixaMensagem(erro.numero() == codigo::arquivoNaoEncontrado
                          ? semArquivoPadrao
                          : mensagemDeFalha(u"ler a tabela padrão"_s, erro.numero()),
                      estilo::exclamacao);
        return false;
    }
    m_meses = mesesDaTabela(m_tabela);
    if (m_meses.isEmpty()) {
        caixaMensagem(u"A tabela padrão não tem nenhuma linha de mês (MM/AAAA/fator)."_s,
                      estilo::exclamacao);
        return false;
    }
    m_caminho = caminho;
    const QString faixa = u", de "_s + m_meses.first() + u" a "_s + m_meses.last();
    // Um caminho longo perde o meio, não o nome do arquivo nem os meses.
    const int espaco =
        rotuloCaminho->width() - rotuloCaminho->fontMetrics().horizontalAdvance(faixa) - 4;
    // The width of the months and 4 spare pixels are taken off before the path is shortened: in a
    // 690-pixel label with 150 pixels of months, the path gets 536. The tooltip keeps the full
    // path.
    rotuloCaminho->setText(rotuloCaminho->fontMetrics().elidedText(caminho, Qt::ElideMiddle, espaco)
                           + faixa);
    rotuloCaminho->setToolTip(caminho);
    // Clearing and filling the combo emits currentIndexChanged. With the flag up Combo1_Click
    // ignores it, and abre recalculates once when the list is ready too.
    m_mostrando = true;
    comboMesFinal->clear();
    comboMesFinal->addItems(m_meses);
    // addItems on an empty combo selects the first month; the memory starts from the last one
    // instead.
    comboMesFinal->setCurrentIndex(int(m_meses.size()) - 1);
    m_mostrando = false;
    return true;
}

void JanelaMemoria::Form_Unload()
{
    emit fechou();
}

// Fechar a memória perde a lista: com valores que não foram salvos, o
// usuário confirma antes.
bool JanelaMemoria::podeFechar()
{
    // An emptied list has nothing left to lose, even if it was changed.
    if (!m_alterada || m_parcelas.isEmpty())
        return true;
    return caixaMensagem(u"Os valores da lista não foram salvos em CSV. Fechar a memória assim "
                         u"mesmo?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
           == resposta::sim;
}

void JanelaMemoria::closeEvent(QCloseEvent *evento)
{
    // A disabled window skips the question and goes straight to the base class. Close events start
    // out accepted, so refusing needs the explicit ignore().
    if (isEnabled() && !podeFechar()) {
        evento->ignore();
        return;
    }
    Janela::closeEvent(evento);
}

void JanelaMemoria::keyPressEvent(QKeyEvent *evento)
{
    const int codigo = codigoTecla(*evento);
    // Escape is dealt with here and not passed on; other keys go to the base class.
    if (codigo == tecla::escape) {
        Form_KeyDown(codigo);
        return;
    }
    Janela::keyPressEvent(evento);
}

// Escape from the window, the boxes and the grid meets here, so it acts like the Fechar button,
// confirmation included.
void JanelaMemoria::Form_KeyDown(int codigo)
{
    if (codigo == tecla::escape)
        Command9_Click();
}

void JanelaMemoria::Command9_Click()
{
    if (podeFechar())
        descarrega();
}

// Nothing is validated here: the description keeps its spaces, and an entry that the calculation
// refuses still stays in the list, with the reason shown in its row.
Parcela JanelaMemoria::parcelaDigitada() const
{
    return {mesEscrito(caixaMesAno->text().trimmed()), caixaValor->text().trimmed(),
            caixaDescricao->text()};
}

void JanelaMemoria::limpaCaixas()
{
    caixaMesAno->clear();
    caixaValor->clear();
    caixaDescricao->clear();
}

// Returns -1 when nothing is selected. The row number is used directly as an index into
// m_parcelas, so calculaMemoria has to give one line per entry, in the same order.
int JanelaMemoria::linhaEscolhida() const
{
    const QList<QTableWidgetSelectionRange> faixas = gradeValores->selectedRanges();
    return faixas.isEmpty() ? -1 : faixas.first().topRow();
}

// Enter numa caixa muda a linha escolhida na lista, ou inclui uma nova
// quando nenhuma está escolhida.
void JanelaMemoria::Text_KeyDown(int codigo)
{
    if (codigo == tecla::escape)
        Form_KeyDown(codigo);
    else if (codigo == tecla::enter)
        linhaEscolhida() >= 0 ? Command2_Click() : Command1_Click();
}

void JanelaMemoria::Command1_Click()
{
    const Parcela parcela = parcelaDigitada();
    // Only an entry with both fields blank is turned away; a month without a value, or the
    // reverse, is added.
    if (parcela.mes.isEmpty() && parcela.valor.isEmpty()) {
        caixaMensagem(u"Entre o mês/ano e o valor!"_s, estilo::exclamacao);
        caixaMesAno->setFocus();
        return;
    }
    m_parcelas.append(parcela);
    m_alterada = true;
    // mostraLinhas restores the row selected before it runs. Clearing first leaves none, so the
    // next Enter in a box adds another value instead of altering an old one.
    gradeValores->clearSelection();
    recalcula();
    gradeValores->scrollToBottom();
    limpaCaixas();
    caixaMesAno->setFocus();
}

void JanelaMemoria::Command2_Click()
{
    const int linha = linhaEscolhida();
    if (linha < 0) {
        caixaMensagem(u"Escolha na lista o valor a alterar!"_s, estilo::exclamacao);
        return;
    }
    m_parcelas[linha] = parcelaDigitada();
    m_alterada = true;
    // The row stays selected, but it is reselected with m_mostrando up, so Grid1_Click does not
    // refill the boxes and they keep what was typed.
    recalcula();
}

void JanelaMemoria::Command3_Click()
{
    const int linha = linhaEscolhida();
    if (linha < 0) {
        caixaMensagem(u"Escolha na lista o valor a remover!"_s, estilo::exclamacao);
        return;
    }
    m_parcelas.removeAt(linha);
    m_alterada = true;
    // Without this, the redraw would silently reselect the same row number, and selectRow below
    // could find nothing to change, leaving the boxes blank.
    gradeValores->clearSelection();
    recalcula();
    limpaCaixas();
    // Selects the value that moved into the gap, or the new last one: removing row 2 of rows 0 to
    // 2 gives min(2, 1) = 1. The signal then makes Grid1_Click fill the boxes, so this must follow
    // limpaCaixas.
    if (!m_parcelas.isEmpty())
        gradeValores->selectRow(std::min(linha, int(m_parcelas.size()) - 1));
}

void JanelaMemoria::Grid1_Click()
{
    // A row reselected by mostraLinhas must not overwrite what is being typed in the boxes.
    if (m_mostrando)
        return;
    const int linha = linhaEscolhida();
    // Clearing the selection also lands here; the boxes then keep their text.
    if (linha < 0 || linha >= m_parcelas.size())
        return;
    // The boxes take the entry as stored, since the cells may hold formatted text or a refusal.
    const Parcela &parcela = m_parcelas.at(linha);
    caixaMesAno->setText(parcela.mes);
    caixaValor->setText(parcela.valor);
    caixaDescricao->setText(parcela.descricao);
    // setText leaves the cursor at the end; going back to 0 shows the beginning of a long text.
    for (QLineEdit *caixa : {caixaMesAno, caixaValor, caixaDescricao})
        caixa->setCursorPosition(0);
}

void JanelaMemoria::Grid1_KeyDown(int codigo)
{
    // Enter only moves to the value box. As a row is selected, the next Enter there alters it
    // through Text_KeyDown.
    if (codigo == tecla::del)
        Command3_Click();
    else if (codigo == tecla::enter && linhaEscolhida() >= 0)
        caixaValor->setFocus();
    else if (codigo == tecla::escape)
        Form_KeyDown(codigo);
}

void JanelaMemoria::Combo1_Click()
{
    if (!m_mostrando)
        recalcula();
}

// Computes the whole memory again from the table, the entries and the final month, and must run
// after any of them changes. It leaves m_alterada alone, so choosing another final month does not
// count as an unsaved change.
void JanelaMemoria::recalcula()
{
    m_calculo =
        calculaMemoria(m_tabela, m_parcelas, comboMesFinal->currentText(), separadoresNumericos());
    mostraLinhas();
}

// Redraws the grid and the labels below it from m_calculo. The selected row is noted before the
// rows are rebuilt and restored afterwards, all with m_mostrando up so that the boxes stay
// untouched.
void JanelaMemoria::mostraLinhas()
{
    const Separadores idioma = separadoresNumericos();
    const int escolhida = linhaEscolhida();
    m_mostrando = true;
    // A row refused in the last drawing may be accepted now, and its old span would cover the
    // numbers.
    gradeValores->clearSpans();
    gradeValores->setRowCount(int(m_calculo.linhas.size()));
    for (int r = 0; r < m_calculo.linhas.size(); ++r) {
        const LinhaMemoria &linha = m_calculo.linhas.at(r);
        const QStringList textos = textosDaLinha(linha, idioma);
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            // Columns 3 to 7 hold numbers and align right; the first three and the last align
            // left.
            const bool numero = c >= 3 && c <= 7;
            item->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (!linha.entraNoTotal()) {
                item->setForeground(QColor(0xA0, 0x00, 0x00));
                item->setToolTip(linha.recusa);
            }
            // The grid takes ownership of the item and deletes the one it replaces.
            gradeValores->setItem(r, c, item);
        }
        // A recusa aparece onde estariam os números, sem rolar a lista.
        if (!linha.entraNoTotal()) {
            gradeValores->item(r, 4)->setText(linha.recusa);
            gradeValores->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // The span runs from column 4 to the end: with nine texts, 9 - 4 = 5 columns, 4 to 8.
            // The columns before it stay visible.
            gradeValores->setSpan(r, 4, 1, int(textos.size()) - 4);
        }
    }
    // A moeda e os números nunca saem cortados: a coluna cresce até caber o
    // mais largo (a lista rola para o lado). A recusa, que ocupa as colunas
    // dos números, não conta.
    const QFontMetrics medida(gradeValores->font());
    for (int c = 2; c <= 7; ++c) {
        // Each pass starts from the base width, so a column shrinks back once a long number is
        // gone. A text 120 pixels wide with a 3-pixel margin asks for 120 + 2 * 3 + 8 = 134.
        int largura = twips(largurasDasColunas[c]);
        for (int r = 0; r < gradeValores->rowCount(); ++r) {
            if (m_calculo.linhas.at(r).entraNoTotal())
                largura = std::max(
                    largura, medida.horizontalAdvance(gradeValores->item(r, c)->text())
                                 + 2
                                       * gradeValores->style()->pixelMetric(
                                           QStyle::PM_FocusFrameHMargin, nullptr, gradeValores)
                                 + 8);
        }
        gradeValores->setColumnWidth(c, largura);
    }
    // The list may have become shorter than the remembered row number.
    if (escolhida >= 0 && escolhida < gradeValores->rowCount())
        gradeValores->selectRow(escolhida);
    m_mostrando = false;

    rotuloFatorFinal->setText(u"Fator: "_s + textoFator(m_calculo.fatorFinal, idioma));
    rotuloValorDoTotal->setText(dinheiroEmReais(m_calculo.total, idioma));
    if (m_calculo.recusadas == 0)
        rotuloForaDoTotal->clear();
    else if (m_calculo.recusadas == 1)
        rotuloForaDoTotal->setText(u"1 valor fora do total: veja a observação na lista."_s);
    else
        rotuloForaDoTotal->setText(QString::number(m_calculo.recusadas)
                                   + u" valores fora do total: veja a observação na lista."_s);
}

// Describes m_calculo as it stands, so recalcula must have run, and takes the first and last
// months, so m_meses must not be empty. The time is that of the call.
QString JanelaMemoria::paginaHtml() const
{
    CabecalhoMemoria cabecalho{m_caminho, m_meses.first(), m_meses.last(),
                               QDateTime(hoje(), QTime::currentTime())};
    return htmlDaMemoria(m_calculo, cabecalho, separadoresNumericos());
}

// Guards print, PDF, copy and CSV saving. It looks at the entries, not at the result, so a list
// holding only refused values passes.
bool JanelaMemoria::temValores()
{
    if (!m_parcelas.isEmpty())
        return true;
    caixaMensagem(u"Inclua ao menos um valor na memória!"_s, estilo::exclamacao);
    caixaMesAno->setFocus();
    return false;
}

void JanelaMemoria::falhaNoArquivo(const QString &acao, int numero)
{
    caixaMensagem(mensagemDeFalha(acao, numero), estilo::exclamacao);
}

// Um nome sem a extensão do tipo a ganha; se o nome assim já existe, o
// usuário confirma antes de substituir (o diálogo só perguntou pelo outro).
QString JanelaMemoria::comExtensao(QString caminho, const QString &extensao)
{
    // suffix() comes without the dot, hence mid(1). For ".pdf", "contas" becomes "contas.pdf",
    // "contas.PDF" stays, and "contas.csv" becomes "contas.csv.pdf". An empty path, meaning no
    // choice, passes through.
    if (caminho.isEmpty()
        || QFileInfo(caminho).suffix().compare(extensao.mid(1), Qt::CaseInsensitive) == 0)
        return caminho;
    caminho += extensao;
    // A refusal returns an empty path, which salvaComo treats like a cancelled dialog.
    if (QFileInfo::exists(caminho)
        && caixaMensagem(QDir::toNativeSeparators(caminho) + u" já existe. Substituir?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
               != resposta::sim)
        return QString();
    return caminho;
}

// Returns true only after the file was written; a cancelled dialog and a reported failure both
// give false.
bool JanelaMemoria::salvaComo(const QString &titulo, const QString &extensao, const QString &filtro,
                              const QString &oQue, const std::function<QByteArray()> &conteudo)
{
    const QString caminho = comExtensao(
        escolheArquivo(DialogoArquivo::gravar, titulo, nomeDoDia(extensao), filtro), extensao);
    if (caminho.isEmpty())
        return false;
    try {
        // conteudo() runs only once a path is settled, so a cancelled dialog costs no work. Being
        // inside the try, an Erro from building the content is reported like one from writing it.
        gravaArquivo(caminho, conteudo());
        return true;
    } catch (const Erro &erro) {
        falhaNoArquivo(oQue, erro.numero());
        return false;
    }
}

void JanelaMemoria::Command4_Click()
{
    if (!temValores())
        return;
    // The preview's function holds its own copy of the page, so each drawing shows the same
    // content and time.
    const QString html = paginaHtml();
    previaDeImpressao(titulo, [html](QPrinter *impressora) { desenhaMemoria(impressora, html); });
}

void JanelaMemoria::Command5_Click()
{
    if (!temValores())
        return;
    // The page is built after the dialog, so its time is that of the saving. The result is not
    // used: a PDF does not clear m_alterada, since only a CSV can be opened again here.
    salvaComo(u"Salvar PDF"_s, u".pdf"_s, filtroPdf, u"gravar o PDF"_s,
              [this] { return pdfDaMemoria(paginaHtml()); });
}

void JanelaMemoria::Command6_Click()
{
    if (!temValores())
        return;
    const Separadores idioma = separadoresNumericos();
    // One copy carries both forms, tabbed text and an HTML table, and the program that pastes
    // picks one. The clipboard takes ownership of the object, so it must not be deleted here.
    auto *dados = new QMimeData;
    dados->setText(textoTabulado(m_calculo, idioma));
    dados->setHtml(u"<html><body>"_s + htmlDaTabela(m_calculo, idioma) + u"</body></html>"_s);
    QApplication::clipboard()->setMimeData(dados);
}

// Reads into a separate list and replaces m_parcelas only after every check and the confirmation,
// so a failure or a refusal leaves the current values as they were.
void JanelaMemoria::Command7_Click()
{
    const QString caminho =
        escolheArquivo(DialogoArquivo::abrir, u"Abrir CSV"_s, pastaDeDocumentos(), filtroCsv);
    if (caminho.isEmpty())
        return;
    QList<Parcela> lidas;
    try {
        // The size is checked before reading, so a huge file is not loaded into memory; exactly
        // maiorCsv bytes still passes. A path that is not a regular file goes on to leArquivo.
        if (QFileInfo(caminho).isFile() && QFileInfo(caminho).size() > maiorCsv) {
            caixaMensagem(u"O arquivo passa de 1 MiB: não é um arquivo de valores da memória."_s,
                          estilo::exclamacao);
            return;
        }
        lidas = leCsv(leArquivo(caminho), separadoresNumericos());
    } catch (const Erro &erro) {
        falhaNoArquivo(u"abrir o arquivo de valores"_s, erro.numero());
        return;
    }
    if (lidas.isEmpty()) {
        caixaMensagem(u"O arquivo não tem nenhum valor (mes;valor;descricao)."_s,
                      estilo::exclamacao);
        return;
    }
    // Asked only when unsaved values would be lost, and only once the file is known to have
    // something to offer.
    if (m_alterada && !m_parcelas.isEmpty()
        && caixaMensagem(u"Os valores da lista, que não foram salvos, serão trocados pelos do "
                         u"arquivo. Continuar?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
               != resposta::sim)
        return;
    m_parcelas = lidas;
    // The list now matches a file on disk, so closing asks nothing until the next change.
    m_alterada = false;
    gradeValores->clearSelection();
    recalcula();
    limpaCaixas();
}

void JanelaMemoria::Command8_Click()
{
    if (!temValores())
        return;
    // The flag falls only when the file was written; after a cancel or a failure the values still
    // count as unsaved.
    if (salvaComo(u"Salvar CSV"_s, u".csv"_s, filtroCsv, u"gravar o arquivo de valores"_s,
                  [this] { return escreveCsv(m_parcelas, separadoresNumericos()); }))
        m_alterada = false;
}

} // namespace valorim
