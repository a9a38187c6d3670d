/*
 * Keeps a list of typed month and value pairs, updates them by the standard table to a chosen
 * final month, and shows, prints, copies or stores the outcome. Edits change m_parcelas and then
 * call recalcula(), which renews m_calculo and redraws the grid from it; the page, the PDF and the
 * copy read m_calculo too, so they match the screen. leTabelaPadrao() has to succeed first,
 * because the calculation reads m_tabela and the month chosen in the combo. m_mostrando silences
 * the grid and combo handlers while code fills those controls, and m_alterada decides whether
 * closing or opening a CSV asks first.
 */
#include "memo/memoria.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/impressao.h"
#include "app/plataforma.h"
#include "app/retorno.h"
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

// Used as the window caption and as the name of the print preview. Inside salvaComo() a parameter
// of the same name hides it.
const QString titulo = u"Memória de cálculo"_s;
const QString filtroPdf = u"Documentos PDF (*.pdf)"_s;
const QString filtroCsv = u"Valores separados por ponto e vírgula (*.csv)"_s;

// Larguras das colunas da lista, em twips, na ordem de colunasDaMemoria().
constexpr int largurasDasColunas[] = {780, 1380, 1650, 1560, 1680, 1380, 900, 1680, 3300};

// A pasta de documentos do usuário, ou a pessoal quando ela não existe.
QString pastaDeDocumentos()
{
    // The location can come back empty or name a folder that does not exist, so both are tested.
    // The empty case needs its own test because QDir takes an empty path as the current directory,
    // which would pass exists().
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documentos.isEmpty() && QDir(documentos).exists() ? documentos : QDir::homePath();
}

QString nomeDoDia(const QString &extensao)
{
    // The extension comes with its dot. When hoje() gives 5 March 2024, ".pdf" yields
    // memoria-de-calculo-2024-03-05.pdf; with the year first, the files sort by date in a folder.
    return QDir(pastaDeDocumentos())
        .filePath(u"memoria-de-calculo-"_s + hoje().toString(u"yyyy-MM-dd"_s) + extensao);
}

} // namespace

Memoria &memoria()
{
    return Memoria::instancia();
}

Memoria::Memoria(Chave)
{
    vesteJanela(this, u"Memoria"_s, titulo, Borda::fixa, twips(1200, 1200, 11400, 6900));
    criaControles();
}

void Memoria::criaControles()
{
    Label1 = criaRotulo(this, u"Label1"_s, u"Tabela:"_s, twips(120, 150, 780, 255));
    Label2 = criaRotulo(this, u"Label2"_s, QString(), twips(930, 150, 10350, 255));
    // The text stays on one line: leTabelaPadrao() shortens the path to fit the width of this
    // label.
    Label2->setWordWrap(false);
    Label2->setAccessibleDescription(u"Tabela padrão e seus meses"_s);

    Label3 = criaRotulo(this, u"Label3"_s, u"Mês/ano:"_s, twips(120, 600, 780, 255));
    Text1 = criaCaixaTexto(this, u"Text1"_s, u"Mês e ano do valor"_s, twips(930, 555, 960, 315));
    Text1->setPlaceholderText(u"MM/AAAA"_s);
    Label4 = criaRotulo(this, u"Label4"_s, u"Valor:"_s, twips(2040, 600, 570, 255));
    Text2 = criaCaixaTexto(this, u"Text2"_s, u"Valor"_s, twips(2640, 555, 1650, 315));
    Label5 = criaRotulo(this, u"Label5"_s, u"Descrição:"_s, twips(4440, 600, 930, 255));
    Text3 = criaCaixaTexto(this, u"Text3"_s, u"Descrição"_s, twips(5400, 555, 2790, 315));
    Command1 = criaBotao(this, u"Command1"_s, u"Incluir"_s, twips(8340, 525, 930, 375));
    Command2 = criaBotao(this, u"Command2"_s, u"Alterar"_s, twips(9330, 525, 930, 375));
    Command3 = criaBotao(this, u"Command3"_s, u"Remover"_s, twips(10320, 525, 960, 375));

    Grid1 = criaControle<QTableWidget>(this, u"Grid1"_s, twips(120, 1050, 11160, 4350));
    Grid1->setAccessibleName(u"Valores da memória"_s);
    // Count and headers both come from colunasDaMemoria(). The loop below indexes
    // largurasDasColunas by column, so a new column there needs a width here as well.
    Grid1->setColumnCount(int(colunasDaMemoria().size()));
    Grid1->setHorizontalHeaderLabels(colunasDaMemoria());
    for (int i = 0; i < Grid1->columnCount(); ++i)
        Grid1->setColumnWidth(i, twips(largurasDasColunas[i]));
    // Cells are not edited in place: the values change through the three boxes above, which keeps
    // m_parcelas the only source of what the grid shows.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows and a single selection there is at most one chosen row, which lets
    // linhaEscolhida() look at the first range alone.
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells, so the tab
    // order set below holds.
    Grid1->setTabKeyNavigation(false);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(twips(285));
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    Label6 = criaRotulo(this, u"Label6"_s, u"Mês final:"_s, twips(120, 5595, 900, 255));
    Combo1 = criaControle<QComboBox>(this, u"Combo1"_s, twips(1050, 5535, 1260, 330));
    Combo1->setAccessibleName(u"Mês final"_s);
    Label7 = criaRotulo(this, u"Label7"_s, QString(), twips(2460, 5595, 3750, 255));
    Label7->setAccessibleDescription(u"Fator do mês final"_s);
    Label8 = criaRotulo(this, u"Label8"_s, u"Total atualizado:"_s, twips(6300, 5595, 1440, 255));
    Label9 = criaRotulo(this, u"Label9"_s, QString(), twips(7800, 5565, 3480, 300));
    Label9->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont negrito = Label9->font();
    negrito.setBold(true);
    Label9->setFont(negrito);
    Label9->setAccessibleDescription(u"Total atualizado"_s);
    Label10 = criaRotulo(this, u"Label10"_s, QString(), twips(120, 5940, 11160, 255));
    Label10->setAccessibleDescription(u"Valores fora do total"_s);

    Command4 = criaBotao(this, u"Command4"_s, u"Imprimir…"_s, twips(120, 6360, 1290, 405));
    Command5 = criaBotao(this, u"Command5"_s, u"Salvar PDF…"_s, twips(1500, 6360, 1440, 405));
    Command6 = criaBotao(this, u"Command6"_s, u"Copiar"_s, twips(3030, 6360, 1140, 405));
    Command7 = criaBotao(this, u"Command7"_s, u"Abrir CSV…"_s, twips(4260, 6360, 1380, 405));
    Command8 = criaBotao(this, u"Command8"_s, u"Salvar CSV…"_s, twips(5730, 6360, 1440, 405));
    Command9 = criaBotao(this, u"Command9"_s, u"Fechar"_s, twips(9990, 6360, 1290, 405));

    Label3->setBuddy(Text1);
    Label4->setBuddy(Text2);
    Label5->setBuddy(Text3);
    Label6->setBuddy(Combo1);
    Label8->setBuddy(Label9);

    // A ordem de quem lê: a linha de digitação, a lista, o mês final e os
    // botões de baixo.
    QWidget *ordem[] = {Text1,  Text2,    Text3,    Command1, Command2, Command3, Grid1,
                        Combo1, Command4, Command5, Command6, Command7, Command8, Command9};
    // setTabOrder() links two controls at a time, so the pairs are chained from first to last,
    // each call starting where the one before ended.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    for (QLineEdit *caixa : {Text1, Text2, Text3})
        aoPressionarTecla(caixa, [this](int codigo) { Text_KeyDown(codigo); });
    aoPressionarTecla(Grid1, [this](int codigo) { Grid1_KeyDown(codigo); });
    // Tied to the selection and not to the mouse click, so moving with the arrow keys or calling
    // selectRow() also loads the boxes. Command3_Click() relies on this.
    connect(Grid1, &QTableWidget::itemSelectionChanged, this, &Memoria::Grid1_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Memoria::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Memoria::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Memoria::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Memoria::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Memoria::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Memoria::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Memoria::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Memoria::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Memoria::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Memoria::Command9_Click);
}

// Static, so the caller needs no instance; the work is done by comeca() on the one that memoria()
// returns.
bool Memoria::abre(const QString &caminhoTabela, const std::optional<Parcela> &primeiro)
{
    return memoria().comeca(caminhoTabela, primeiro);
}

bool Memoria::comeca(const QString &caminhoTabela, const std::optional<Parcela> &primeiro)
{
    // The reason has already been shown by leTabelaPadrao(), so a failure only unloads the window,
    // before it was ever shown by this call.
    if (!leTabelaPadrao(caminhoTabela)) {
        descarrega();
        return false;
    }
    m_parcelas.clear();
    if (primeiro)
        m_parcelas.append(*primeiro);
    // A value brought by the caller does not count as a change: closing right after opening asks
    // nothing.
    m_alterada = false;
    // Has to come after leTabelaPadrao(), which filled the combo with the final month read here.
    recalcula();
    limpaCaixas();
    mostraEFoca(this);
    Text1->setFocus();
    return true;
}

// Refuses in three stages, each with its own message: no path, a file that cannot be read, and a
// table without months. m_caminho and the controls change only after all three pass, but m_tabela
// and m_meses may already hold the refused table when it returns false.
bool Memoria::leTabelaPadrao(const QString &caminho)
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
        // A missing file gets a message of its own; other failures are described by their number.
        caixaMensagem(erro.numero() == codigo::arquivoNaoEncontrado
                          ? semArquivoPadrao
                          : mensagemDeFalha(u"ler a tabela padrão"_s, erro.numero()),
                      estilo::exclamacao);
        return false;
    }
    m_meses = mesesDaTabela(m_tabela);
    // From here on m_meses has at least one item, which first() and last() require, both below and
    // in paginaHtml().
    if (m_meses.isEmpty()) {
        caixaMensagem(u"A tabela padrão não tem nenhuma linha de mês (MM/AAAA/fator)."_s,
                      estilo::exclamacao);
        return false;
    }
    m_caminho = caminho;
    const QString faixa = u", de "_s + m_meses.first() + u" a "_s + m_meses.last();
    // Um caminho longo perde o meio, não o nome do arquivo nem os meses.
    const int espaco = Label2->width() - Label2->fontMetrics().horizontalAdvance(faixa) - 4;
    // The month range is measured first and the path gets what is left, less 4 pixels: in a label
    // 600 pixels wide with a range of 150, the path may take 446. The tooltip keeps the whole
    // path.
    Label2->setText(Label2->fontMetrics().elidedText(caminho, Qt::ElideMiddle, espaco) + faixa);
    Label2->setToolTip(caminho);
    // Clearing and filling the combo changes its index, which would call Combo1_Click() and
    // recalculate with the months half loaded. The flag holds that back, and comeca() recalculates
    // once at the end.
    m_mostrando = true;
    Combo1->clear();
    Combo1->addItems(m_meses);
    // The latest month of the table is proposed as the final one.
    Combo1->setCurrentIndex(int(m_meses.size()) - 1);
    m_mostrando = false;
    return true;
}

void Memoria::Form_Unload()
{
    // The main window is told only if it is found loaded; the pointer is null otherwise.
    if (Retorno *principal = retornoCarregado(chamador::principal))
        principal->fechou();
}

// Fechar a memória perde a lista: com valores que não foram salvos, o
// usuário confirma antes.
bool Memoria::podeFechar()
{
    // An emptied list has nothing to lose, even if it was changed on the way.
    if (!m_alterada || m_parcelas.isEmpty())
        return true;
    // The second button, No, is the default one, so a hasty Enter keeps the window and its list.
    return caixaMensagem(u"Os valores da lista não foram salvos em CSV. Fechar a memória assim "
                         u"mesmo?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
           == resposta::sim;
}

void Memoria::closeEvent(QCloseEvent *evento)
{
    // The question is asked only while the window is enabled; a disabled one closes without it.
    // Ignoring the event is what keeps the window open after a No.
    if (isEnabled() && !podeFechar()) {
        evento->ignore();
        return;
    }
    Janela::closeEvent(evento);
}

void Memoria::keyPressEvent(QKeyEvent *evento)
{
    const int codigo = codigoTecla(*evento);
    // Escape ends here and does not reach the base class, so it closes by the same path as the
    // Fechar button, question included.
    if (codigo == tecla::escape) {
        Form_KeyDown(codigo);
        return;
    }
    Janela::keyPressEvent(evento);
}

void Memoria::Form_KeyDown(int codigo)
{
    if (codigo == tecla::escape)
        Command9_Click();
}

void Memoria::Command9_Click()
{
    if (podeFechar())
        descarrega();
}

Parcela Memoria::parcelaDigitada() const
{
    // The value stays as text, only trimmed, and is not checked here. What cannot be read is still
    // listed, and the calculation gives the reason for the refusal.
    return {mesEscrito(Text1->text().trimmed()), Text2->text().trimmed(), Text3->text()};
}

void Memoria::limpaCaixas()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

int Memoria::linhaEscolhida() const
{
    const QList<QTableWidgetSelectionRange> faixas = Grid1->selectedRanges();
    // Gives -1 when nothing is chosen. The row number is used directly as an index into
    // m_parcelas, so the grid must keep one row per value, in the same order.
    return faixas.isEmpty() ? -1 : faixas.first().topRow();
}

// Enter numa caixa muda a linha escolhida na lista, ou inclui uma nova
// quando nenhuma está escolhida.
void Memoria::Text_KeyDown(int codigo)
{
    if (codigo == tecla::escape)
        Form_KeyDown(codigo);
    else if (codigo == tecla::enter)
        linhaEscolhida() >= 0 ? Command2_Click() : Command1_Click();
}

void Memoria::Command1_Click()
{
    const Parcela parcela = parcelaDigitada();
    // Only two empty boxes are turned away. With just one of them filled the value joins the list,
    // and the calculation decides whether it counts.
    if (parcela.mes.isEmpty() && parcela.valor.isEmpty()) {
        caixaMensagem(u"Entre o mês/ano e o valor!"_s, estilo::exclamacao);
        Text1->setFocus();
        return;
    }
    m_parcelas.append(parcela);
    m_alterada = true;
    // Without this, mostraLinhas() would choose the old row again, and the next Enter in a box
    // would change that row instead of including another value.
    Grid1->clearSelection();
    recalcula();
    Grid1->scrollToBottom();
    limpaCaixas();
    Text1->setFocus();
}

void Memoria::Command2_Click()
{
    const int linha = linhaEscolhida();
    if (linha < 0) {
        caixaMensagem(u"Escolha na lista o valor a alterar!"_s, estilo::exclamacao);
        return;
    }
    m_parcelas[linha] = parcelaDigitada();
    m_alterada = true;
    // mostraLinhas() chooses the same row again with its handler silenced, so the changed value
    // stays selected.
    recalcula();
}

void Memoria::Command3_Click()
{
    const int linha = linhaEscolhida();
    if (linha < 0) {
        caixaMensagem(u"Escolha na lista o valor a remover!"_s, estilo::exclamacao);
        return;
    }
    m_parcelas.removeAt(linha);
    m_alterada = true;
    Grid1->clearSelection();
    recalcula();
    limpaCaixas();
    // The next value takes the place of the removed one, or the new last value does when there is
    // no next: with 5 values, removing row 4 leaves 4 and chooses min(4, 3) = 3. Choosing a row
    // runs Grid1_Click(), which fills the boxes, so limpaCaixas() has to come before it.
    if (!m_parcelas.isEmpty())
        Grid1->selectRow(std::min(linha, int(m_parcelas.size()) - 1));
}

void Memoria::Grid1_Click()
{
    // While mostraLinhas() rebuilds the grid the selection changes by itself; loading the boxes
    // then would wipe what the user is typing.
    if (m_mostrando)
        return;
    const int linha = linhaEscolhida();
    if (linha < 0 || linha >= m_parcelas.size())
        return;
    const Parcela &parcela = m_parcelas.at(linha);
    Text1->setText(parcela.mes);
    Text2->setText(parcela.valor);
    Text3->setText(parcela.descricao);
    // Puts the cursor at the start, so a text longer than its box shows its beginning and not its
    // end.
    for (QLineEdit *caixa : {Text1, Text2, Text3})
        caixa->setCursorPosition(0);
}

void Memoria::Grid1_KeyDown(int codigo)
{
    // Enter goes to the value box with the row still chosen, so a second Enter there runs
    // Command2_Click() and changes that row. Delete removes it directly.
    if (codigo == tecla::del)
        Command3_Click();
    else if (codigo == tecla::enter && linhaEscolhida() >= 0)
        Text2->setFocus();
    else if (codigo == tecla::escape)
        Form_KeyDown(codigo);
}

void Memoria::Combo1_Click()
{
    if (!m_mostrando)
        recalcula();
}

void Memoria::recalcula()
{
    // The whole list is calculated again from the typed texts, with the separators read at that
    // moment; no partial result is carried over from the previous calculation.
    m_calculo = calculaMemoria(m_tabela, m_parcelas, Combo1->currentText(), separadoresNumericos());
    mostraLinhas();
}

void Memoria::mostraLinhas()
{
    const Separadores idioma = separadoresNumericos();
    // Noted before the rows are rebuilt, so the same row can be chosen again at the end.
    const int escolhida = linhaEscolhida();
    m_mostrando = true;
    // Spans outlive the items: a row refused before and accepted now would stay merged and hide
    // its numbers.
    Grid1->clearSpans();
    Grid1->setRowCount(int(m_calculo.linhas.size()));
    for (int r = 0; r < m_calculo.linhas.size(); ++r) {
        const LinhaMemoria &linha = m_calculo.linhas.at(r);
        const QStringList textos = textosDaLinha(linha, idioma);
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            // Columns 3 to 7, from the value to the updated value, are the numeric ones; the same
            // limits are set in pagina.cpp and have to agree with these.
            const bool numero = c >= 3 && c <= 7;
            item->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (!linha.entraNoTotal()) {
                item->setForeground(QColor(0xA0, 0x00, 0x00));
                item->setToolTip(linha.recusa);
            }
            // The grid takes ownership of the item and deletes the one that was in the cell.
            Grid1->setItem(r, c, item);
        }
        // A recusa aparece onde estariam os números, sem rolar a lista.
        if (!linha.entraNoTotal()) {
            // A refused row has columns 4 to 7 empty and the reason in column 8. The reason is
            // repeated in column 4, which is then stretched over 9 - 4 = 5 columns, up to the
            // last.
            Grid1->item(r, 4)->setText(linha.recusa);
            Grid1->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Grid1->setSpan(r, 4, 1, int(textos.size()) - 4);
        }
    }
    // A moeda e os números nunca saem cortados: a coluna cresce até caber o
    // mais largo (a lista rola para o lado). A recusa, que ocupa as colunas
    // dos números, não conta.
    const QFontMetrics medida(Grid1->font());
    for (int c = 2; c <= 7; ++c) {
        // Starts again from the design width at each redraw, so a column shrinks back once its
        // widest number has left the list.
        int largura = twips(largurasDasColunas[c]);
        for (int r = 0; r < Grid1->rowCount(); ++r) {
            if (m_calculo.linhas.at(r).entraNoTotal())
                largura =
                    std::max(largura, medida.horizontalAdvance(Grid1->item(r, c)->text())
                                          + 2
                                                * Grid1->style()->pixelMetric(
                                                    QStyle::PM_FocusFrameHMargin, nullptr, Grid1)
                                          + 8);
        }
        Grid1->setColumnWidth(c, largura);
    }
    // The list may be shorter now, so the old row is chosen only if it still exists. This happens
    // before m_mostrando is released, which leaves the boxes as they were.
    if (escolhida >= 0 && escolhida < Grid1->rowCount())
        Grid1->selectRow(escolhida);
    m_mostrando = false;

    Label7->setText(u"Fator: "_s + textoFator(m_calculo.fatorFinal, idioma));
    Label9->setText(dinheiroEmReais(m_calculo.total, idioma));
    // With no refusals the label is cleared, or the notice of an earlier calculation would remain.
    if (m_calculo.recusadas == 0)
        Label10->clear();
    else if (m_calculo.recusadas == 1)
        Label10->setText(u"1 valor fora do total: veja a observação na lista."_s);
    else
        Label10->setText(QString::number(m_calculo.recusadas)
                         + u" valores fora do total: veja a observação na lista."_s);
}

QString Memoria::paginaHtml() const
{
    // The months are the limits of the table, not of the listed values. The clock is read at each
    // call, so two pages made at different times carry different hours.
    CabecalhoMemoria cabecalho{m_caminho, m_meses.first(), m_meses.last(),
                               QDateTime(hoje(), QTime::currentTime())};
    return htmlDaMemoria(m_calculo, cabecalho, separadoresNumericos());
}

bool Memoria::temValores()
{
    // Counts what is listed, not what entered the total: a list made only of refused values
    // passes.
    if (!m_parcelas.isEmpty())
        return true;
    caixaMensagem(u"Inclua ao menos um valor na memória!"_s, estilo::exclamacao);
    Text1->setFocus();
    return false;
}

void Memoria::falhaNoArquivo(const QString &acao, int numero)
{
    caixaMensagem(mensagemDeFalha(acao, numero), estilo::exclamacao);
}

// Um nome sem a extensão do tipo a ganha; se o nome assim já existe, o
// usuário confirma antes de substituir (o diálogo só perguntou pelo outro).
QString Memoria::comExtensao(QString caminho, const QString &extensao)
{
    // An empty path goes through untouched. The comparison drops the dot and ignores case: with
    // ".pdf", "conta.PDF" stays as it is, while "conta.v2" becomes "conta.v2.pdf".
    if (caminho.isEmpty()
        || QFileInfo(caminho).suffix().compare(extensao.mid(1), Qt::CaseInsensitive) == 0)
        return caminho;
    caminho += extensao;
    // Anything but Yes gives an empty path, which salvaComo() takes as giving up: nothing is
    // written and no failure is shown.
    if (QFileInfo::exists(caminho)
        && caixaMensagem(QDir::toNativeSeparators(caminho) + u" já existe. Substituir?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
               != resposta::sim)
        return QString();
    return caminho;
}

bool Memoria::salvaComo(const QString &titulo, const QString &extensao, const QString &filtro,
                        const QString &oQue, const std::function<QByteArray()> &conteudo)
{
    const QString caminho = comExtensao(
        escolheArquivo(DialogoArquivo::gravar, titulo, nomeDoDia(extensao), filtro), extensao);
    if (caminho.isEmpty())
        return false;
    try {
        // The content is produced only now, with the path settled, so giving up costs no PDF. An
        // Erro thrown while producing it is reported just like one from the writing.
        gravaArquivo(caminho, conteudo());
        return true;
    } catch (const Erro &erro) {
        falhaNoArquivo(oQue, erro.numero());
        return false;
    }
}

void Memoria::Command4_Click()
{
    if (!temValores())
        return;
    // The page is made once and captured by value, so however often it is drawn it shows the same
    // hour and numbers.
    const QString html = paginaHtml();
    previaDeImpressao(titulo, [html](QPrinter *impressora) { desenhaMemoria(impressora, html); });
}

void Memoria::Command5_Click()
{
    if (!temValores())
        return;
    salvaComo(u"Salvar PDF"_s, u".pdf"_s, filtroPdf, u"gravar o PDF"_s,
              [this] { return pdfDaMemoria(paginaHtml()); });
}

void Memoria::Command6_Click()
{
    if (!temValores())
        return;
    const Separadores idioma = separadoresNumericos();
    // The same table goes in two formats, tabbed text and HTML, and the program that pastes picks
    // one. The clipboard takes ownership of the object, so it is not deleted here.
    auto *dados = new QMimeData;
    dados->setText(textoTabulado(m_calculo, idioma));
    dados->setHtml(u"<html><body>"_s + htmlDaTabela(m_calculo, idioma) + u"</body></html>"_s);
    QApplication::clipboard()->setMimeData(dados);
}

void Memoria::Command7_Click()
{
    const QString caminho =
        escolheArquivo(DialogoArquivo::abrir, u"Abrir CSV"_s, pastaDeDocumentos(), filtroCsv);
    if (caminho.isEmpty())
        return;
    QList<Parcela> lidas;
    try {
        // The size is checked before reading, so a huge file is not loaded into memory. What is
        // not a regular file skips this test and is left to leArquivo().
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
    // Asked only after the file was read and found to have values. Until this point the list is
    // untouched, so a cancelled choice, a failure or an empty file loses nothing.
    if (m_alterada && !m_parcelas.isEmpty()
        && caixaMensagem(u"Os valores da lista, que não foram salvos, serão trocados pelos do "
                         u"arquivo. Continuar?"_s,
                         estilo::simNao + estilo::pergunta + estilo::segundoPadrao)
               != resposta::sim)
        return;
    m_parcelas = lidas;
    // The list now equals the file, so there is nothing left to save.
    m_alterada = false;
    // Otherwise mostraLinhas() would keep the old row number chosen, which now belongs to another
    // value.
    Grid1->clearSelection();
    recalcula();
    limpaCaixas();
}

void Memoria::Command8_Click()
{
    if (!temValores())
        return;
    // Stores the typed values, not the results. m_alterada falls only when the file was written;
    // giving up or failing keeps the question on closing, and saving a PDF does not clear it
    // either.
    if (salvaComo(u"Salvar CSV"_s, u".csv"_s, filtroCsv, u"gravar o arquivo de valores"_s,
                  [this] { return escreveCsv(m_parcelas, separadoresNumericos()); }))
        m_alterada = false;
}

} // namespace valorim
