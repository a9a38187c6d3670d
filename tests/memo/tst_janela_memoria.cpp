/*
 * Drives the calculation memory window as a user would, by menu, keyboard, mouse and file dialogs,
 * and checks its list, totals and exports. A test usually makes a small table the default, opens
 * the window from the main one and types "month=value" pairs. It then compares cells and labels
 * with figures worked out from value ÷ factor of the month × factor of the final month. Message
 * boxes and dialogs go through the scenario's script, which holds the prepared answers and records
 * what was shown. PDFs are read back with the external pdftotext program.
 */
#include "comum/controles.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "app/textos.h"
#include "conversion/principal.h"
#include "memo/janelamemoria.h"
#include "memo/pagina.h"
#include "tables/dinheiro.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFontMetrics>
#include <QTest>

using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using namespace Qt::Literals::StringLiterals;

namespace {

// Três meses de 2000 com 10% ao mês; hoje, nos testes, é 15/01/1990: a
// principal não avisa de tabela desatualizada.
const QByteArray pequena = "01/2000/100\r\n02/2000/110\r\n03/2000/121\r\n"_ba;

// VALORIM_DADOS is joined to the file name at compile time, so it has to be a string literal.
// Without the table qFatal ends the whole program, not just one test.
QByteArray ipca()
{
    QFile arquivo(QStringLiteral(VALORIM_DADOS "/ipca.tbl"));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("sem dados/ipca.tbl");
    return arquivo.readAll();
}

// A cell without an item counts as an empty string, so the result has one entry per column and can
// be compared with a full expected row.
QStringList linhaDaLista(const QTableWidget *lista, int linha)
{
    QStringList textos;
    for (int c = 0; c < lista->columnCount(); ++c)
        textos.append(lista->item(linha, c) ? lista->item(linha, c)->text() : QString());
    return textos;
}

// O texto do PDF como o pdftotext o tira, com os brancos de cada linha
// juntados num só.
QString textoDoPdf(const QString &caminho, const QStringList &opcoes = {})
{
    // The "-" sends the text to standard output. If the program is missing, slow or fails, the
    // returned text is the failure itself, so that the caller's comparison fails and shows the
    // reason.
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, opcoes + QStringList{caminho, u"-"_s});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return u"(pdftotext falhou: "_s + QString::fromUtf8(pdftotext.readAllStandardError())
               + u")"_s;
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// As palavras do PDF que passam das margens de 15 mm da folha A4: o que a
// página cortaria.
QStringList foraDasMargens(const QString &caminho)
{
    const QString xhtml = textoDoPdf(caminho, {u"-bbox"_s});
    // In PDF points, 72 to the inch: 15 mm are 42.52 points, and an A4 page is 595.28 wide. With
    // one point of slack, a word has to lie between 41.52 and 553.76. Only the left and right
    // margins are measured.
    const double margem = 15 / 25.4 * 72;
    const double largura = 595.28;
    QStringList fora;
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    qsizetype palavras = 0;
    for (const QRegularExpressionMatch &m : palavra.globalMatch(xhtml)) {
        ++palavras;
        if (m.captured(1).toDouble() < margem - 1
            || m.captured(2).toDouble() > largura - margem + 1)
            fora.append(m.captured(3));
    }
    // Without this, a failed extraction or an empty page would give an empty list, the same answer
    // as a page that fits.
    if (palavras == 0)
        fora.append(u"(nenhuma palavra no PDF)"_s);
    return fora;
}

} // namespace

// The slots share the scenario of the base class: its folder receives the tables and saved files,
// and its script answers the dialogs. An empty list of recorded texts therefore proves that no
// message box appeared. semTabelaNaoAbre counts on starting with no default table, so a slot must
// set up the table it needs.
class TesteJanelaMemoria : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void abrePeloMenuComOResultadoDaPrincipal();
    void abreVaziaSemResultado();
    void semTabelaNaoAbre();
    void incluiAlteraERemovePeloTeclado();
    void incluiEAlteraPeloMouse();
    void linhasRuinsMarcadasForaDoTotal();
    void mesFinalEscolhido();
    void moedaENumerosNuncaCortados();
    void salvaPdfComONomeDoDia();
    void pdfQueNaoSeGravaDizPorque();
    void imprimeComPrevia();
    void copiaComoColunasEHtml();
    void textoCopiado_data();
    void textoCopiado();
    void csvSalvoEAberto();
    void escapeEFecharVoltamAPrincipal();
    void nomesAcessiveisEOrdemDoTab();

private:
    JanelaMemoria &abreComValores(const QByteArray &tabela, const QStringList &valores);
};

// A memória aberta pelo menu da principal, sem resultado, com os valores
// ("mês=valor") digitados um a um.
JanelaMemoria &TesteJanelaMemoria::abreComValores(const QByteArray &tabela, const QStringList &valores)
{
    // The table has to be the default before the menu item is triggered; without one the window
    // does not stay open, as semTabelaNaoAbre checks.
    cenario->dir.gravaPadrao(u"indices.tbl"_s, tabela);
    controles(principal()).memoria->trigger();
    JanelaMemoria &janela = aberta<JanelaMemoria>();
    const auto c = controles(janela);
    for (const QString &v : valores) {
        // The text is split at the first "=", and all that follows is the value. Enter in the
        // value box includes the row, with no description.
        teste::digita(c.Text1, v.section(u'=', 0, 0));
        teste::digita(c.Text2, v.section(u'=', 1));
        QTest::keyClick(c.Text2, Qt::Key_Return);
    }
    return janela;
}

void TesteJanelaMemoria::abrePeloMenuComOResultadoDaPrincipal()
{
    cenario->dir.gravaPadrao(u"ipca.tbl"_s, ipca());
    JanelaPrincipal &m = principal();
    const auto p = controles(m);
    QCOMPARE(p.marquivo->actions().indexOf(p.memoria), 1);
    QCOMPARE(p.marquivo->actions().indexOf(p.defTabela), 0);
    QCOMPARE(p.memoria->text(), u"Memória de cálculo…"_s);

    teste::escolheItem(p.Combo2, u"1994"_s);
    teste::escolheItem(p.Combo1, u"07"_s);
    teste::digita(p.Text1, u"1.000,00"_s);
    QTest::keyClick(p.Text1, Qt::Key_Return);
    QVERIFY(!p.Text4->text().isEmpty());
    // Drops whatever the steps in the main window recorded, so that the check at the end speaks
    // only of the memory window.
    cenario->roteiro.limpa();

    teste::escolheMenu(m, p.marquivo, p.memoria);
    QVERIFY(carregada<JanelaMemoria>());
    JanelaMemoria &janela = aberta<JanelaMemoria>();
    QTRY_VERIFY(janela.isVisible());
    QCOMPARE(janela.windowTitle(), u"Memória de cálculo"_s);
    QCOMPARE(janela.objectName(), u"Memoria"_s);
    // The main window stays disabled for as long as the memory is open; the closing tests check
    // that it comes back.
    QVERIFY(!m.isEnabled());
    const auto c = controles(janela);
    QCOMPARE(c.Combo1->currentText(), u"01/2026"_s);
    // One entry per month of the table: 02/1980 to 01/2026 is 46 years of 12 months, 552, and the
    // last one is chosen at the start.
    QCOMPARE(c.Combo1->count(), 552);
    QVERIFY(c.Label2->text().endsWith(u"ipca.tbl, de 02/1980 a 01/2026"_s));
    QCOMPARE(c.Grid1->rowCount(), 1);
    // O mesmo número da principal, escrito como dinheiro em português.
    const QString daPrincipal =
        escreveDinheiro(numero(p.Text4->text()), u"R$", Separadores{u',', u'.'});
    // Pins the figure itself, so that both windows agreeing on a wrong number would still fail:
    // 1,000 ÷ 857.266271738618 × 7,403.21683339534 = 8,635.84. The percentage in the row is the
    // accumulated factor less one, (8.635842885 − 1) × 100 = 763.58.
    QCOMPARE(daPrincipal, u"R$ 8.635,84"_s);
    QCOMPARE(linhaDaLista(c.Grid1, 0),
             (QStringList{u"07/1994"_s, QString(), u"REAIS"_s, u"R$ 1.000,00"_s,
                          u"857,266271738618"_s, u"8,635842885"_s, u"763,58 %"_s, daPrincipal,
                          QString()}));
    QCOMPARE(c.Label9->text(), daPrincipal);
    QCOMPARE(c.Label7->text(), u"Fator: 7.403,21683339534"_s);
    QVERIFY(c.Text1->hasFocus());
    QCOMPARE(cenario->roteiro.textos(), QStringList());
}

void TesteJanelaMemoria::abreVaziaSemResultado()
{
    JanelaMemoria &janela = abreComValores(pequena, {});
    const auto c = controles(janela);
    QCOMPARE(c.Grid1->rowCount(), 0);
    QCOMPARE(c.Combo1->currentText(), u"03/2000"_s);
    QCOMPARE(teste::itens(c.Combo1), (QStringList{u"01/2000"_s, u"02/2000"_s, u"03/2000"_s}));
    QCOMPARE(c.Label9->text(), u"R$ 0,00"_s);
    // Nada a imprimir, salvar ou copiar ainda.
    for (QPushButton *botao : {c.Command4, c.Command5, c.Command6, c.Command8})
        botao->click();
    // One message for each of the four buttons, and no file dialog: the empty list is refused
    // before a file name is asked for.
    QCOMPARE(cenario->roteiro.textos(), QStringList(4, u"Inclua ao menos um valor na memória!"_s));
    QCOMPARE(cenario->roteiro.dialogosDeArquivo, QStringList());
}

void TesteJanelaMemoria::semTabelaNaoAbre()
{
    JanelaPrincipal &m = principal();
    cenario->roteiro.limpa();
    controles(m).memoria->trigger();
    // Right after the trigger the window may still be loaded, as long as it is not visible. It is
    // unloaded later, from the event loop, which is why the next check waits.
    QVERIFY(!carregada<JanelaMemoria>() || !aberta<JanelaMemoria>().isVisible());
    QTRY_VERIFY(!carregada<JanelaMemoria>());
    QVERIFY(m.isEnabled());
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Não há tabela padrão! Defina alguma existente no Menu Arquivo ou "
                         u"crie uma no Menu Editar."_s});
}

void TesteJanelaMemoria::incluiAlteraERemovePeloTeclado()
{
    JanelaMemoria &janela = abreComValores(pequena, {});
    const auto c = controles(janela);
    // Mês, Tab, valor, Tab, descrição, Enter: uma linha nova.
    QVERIFY(c.Text1->hasFocus());
    QTest::keyClicks(c.Text1, u"01/2000"_s);
    QTest::keyClick(c.Text1, Qt::Key_Tab);
    QTest::keyClicks(c.Text2, u"1.000,00"_s);
    QTest::keyClick(c.Text2, Qt::Key_Tab);
    QTest::keyClicks(c.Text3, u"aluguel de janeiro"_s);
    QTest::keyClick(c.Text3, Qt::Key_Return);
    QCOMPARE(c.Grid1->rowCount(), 1);
    QCOMPARE(linhaDaLista(c.Grid1, 0).mid(0, 4), (QStringList{u"01/2000"_s, u"aluguel de janeiro"_s,
                                                              u"REAIS"_s, u"R$ 1.000,00"_s}));
    // After an inclusion the boxes are cleared and the focus goes back to the month, so the next
    // value can be typed straight away.
    QCOMPARE(c.Text1->text(), QString());
    QVERIFY(c.Text1->hasFocus());
    QTest::keyClicks(c.Text1, u"2/2000"_s);
    QTest::keyClick(c.Text1, Qt::Key_Tab);
    QTest::keyClicks(c.Text2, u"500"_s);
    QTest::keyClick(c.Text2, Qt::Key_Return);
    QCOMPARE(c.Grid1->rowCount(), 2);
    // 1,000 × 121 ÷ 100 = 1,210 and 500 × 121 ÷ 110 = 550, together 1,760.
    QCOMPARE(c.Label9->text(), u"R$ 1.760,00"_s);

    // Na lista, a seta escolhe a linha e traz os dados dela para as caixas;
    // Enter leva ao valor, e Enter ali muda a linha escolhida.
    c.Grid1->setFocus();
    // With two rows, Down and then Up ends on the first one. The boxes are checked with a wait,
    // since they may be filled by a later event.
    QTest::keyClick(c.Grid1, Qt::Key_Down);
    QTest::keyClick(c.Grid1, Qt::Key_Up);
    QTRY_COMPARE(c.Text1->text(), u"01/2000"_s);
    QCOMPARE(c.Text3->text(), u"aluguel de janeiro"_s);
    QTest::keyClick(c.Grid1, Qt::Key_Return);
    QVERIFY(c.Text2->hasFocus());
    // The box already holds the value of the chosen row; without selecting it, the typed digits
    // would be added to the old ones.
    c.Text2->selectAll();
    QTest::keyClicks(c.Text2, u"2000"_s);
    QTest::keyClick(c.Text2, Qt::Key_Return);
    // Still two rows: with a row chosen from the list, Enter in the value box changes it instead
    // of including another. The total becomes 2,000 × 1.21 + 550 = 2,970.
    QCOMPARE(c.Grid1->rowCount(), 2);
    QCOMPARE(c.Grid1->item(0, 3)->text(), u"R$ 2.000,00"_s);
    QCOMPARE(c.Label9->text(), u"R$ 2.970,00"_s);

    // Delete na lista remove a linha escolhida.
    c.Grid1->setFocus();
    QTest::keyClick(c.Grid1, Qt::Key_Delete);
    QCOMPARE(c.Grid1->rowCount(), 1);
    // O mês digitado "2/2000" fica escrito com dois algarismos.
    QCOMPARE(c.Grid1->item(0, 0)->text(), u"02/2000"_s);
    QCOMPARE(c.Label9->text(), u"R$ 550,00"_s);
    QCOMPARE(cenario->roteiro.textos(), QStringList());
}

void TesteJanelaMemoria::incluiEAlteraPeloMouse()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=100"_s, u"02/2000=100"_s});
    const auto c = controles(janela);
    // Including values by keyboard leaves no row chosen, so both buttons only ask for one and the
    // list stays as it is.
    QTest::mouseClick(c.Command2, Qt::LeftButton);
    QTest::mouseClick(c.Command3, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(), (QStringList{u"Escolha na lista o valor a alterar!"_s,
                                                     u"Escolha na lista o valor a remover!"_s}));
    cenario->roteiro.limpa();

    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // list widget. It is used again below, after a third row is added, because the second row does
    // not move.
    const QRect segunda = c.Grid1->visualRect(c.Grid1->model()->index(1, 0));
    QTest::mouseClick(c.Grid1->viewport(), Qt::LeftButton, {}, segunda.center());
    QCOMPARE(c.Text1->text(), u"02/2000"_s);
    teste::digita(c.Text1, u"03/2000"_s);
    QTest::mouseClick(c.Command2, Qt::LeftButton);
    QCOMPARE(c.Grid1->item(1, 0)->text(), u"03/2000"_s);
    // 03/2000 is also the final month, so the factor is 121 ÷ 121 = 1 and the value does not
    // change.
    QCOMPARE(c.Grid1->item(1, 7)->text(), u"R$ 100,00"_s);

    teste::digita(c.Text1, u"02/2000"_s);
    teste::digita(c.Text2, u"10"_s);
    QTest::mouseClick(c.Command1, Qt::LeftButton);
    // Command1 adds a row even while another is chosen; only Command2 changes the chosen one. The
    // total is 100 × 1.21 + 100 + 10 × 1.1 = 232.
    QCOMPARE(c.Grid1->rowCount(), 3);
    QCOMPARE(c.Label9->text(), u"R$ 232,00"_s);

    QTest::mouseClick(c.Grid1->viewport(), Qt::LeftButton, {}, segunda.center());
    QTest::mouseClick(c.Command3, Qt::LeftButton);
    QCOMPARE(c.Grid1->rowCount(), 2);
    // The second row is gone and the third, 02/2000, has moved up into its place.
    QCOMPARE(c.Grid1->item(1, 0)->text(), u"02/2000"_s);
    QCOMPARE(cenario->roteiro.textos(), QStringList());
}

void TesteJanelaMemoria::linhasRuinsMarcadasForaDoTotal()
{
    // Three kinds of refusal after one good row: a month the table lacks, a value that is not a
    // number and a month that does not exist. Each stays in the list as typed, with its reason in
    // the last column, and no message box interrupts the typing.
    JanelaMemoria &janela = abreComValores(
        pequena, {u"01/2000=100"_s, u"05/2000=100"_s, u"02/2000=cem"_s, u"13/2000=1"_s});
    const auto c = controles(janela);
    QCOMPARE(c.Grid1->rowCount(), 4);
    QCOMPARE(c.Grid1->item(1, 8)->text(), u"Não há este mês/ano na tabela."_s);
    QCOMPARE(c.Grid1->item(2, 8)->text(), u"O valor não é um número."_s);
    QCOMPARE(c.Grid1->item(2, 3)->text(), u"cem"_s);
    QCOMPARE(c.Grid1->item(3, 8)->text(), u"Mês inválido: escreva mês/ano, como 07/1994."_s);
    QCOMPARE(c.Grid1->item(1, 7)->text(), QString());
    // A recusa se vê onde estariam os números.
    QCOMPARE(c.Grid1->item(1, 4)->text(), u"Não há este mês/ano na tabela."_s);
    // The reason spans columns 4 to 8, the five from the month's factor to the observation; a good
    // row keeps its cells separate.
    QCOMPARE(c.Grid1->columnSpan(1, 4), 5);
    QCOMPARE(c.Grid1->columnSpan(0, 4), 1);
    QCOMPARE(c.Label9->text(), u"R$ 121,00"_s);
    QCOMPARE(c.Label10->text(), u"3 valores fora do total: veja a observação na lista."_s);

    // Um mês final antes do mês de um valor o tira do total.
    teste::escolheItem(c.Combo1, u"01/2000"_s);
    // With 01/2000 as the final month the factor is 100 ÷ 100 = 1; with 02/2000, below, it is 110
    // ÷ 100, which gives 110.
    QCOMPARE(c.Grid1->item(0, 7)->text(), u"R$ 100,00"_s);
    teste::escolheItem(c.Combo1, u"02/2000"_s);
    QCOMPARE(c.Label9->text(), u"R$ 110,00"_s);
    QCOMPARE(cenario->roteiro.textos(), QStringList{});
}

// A moeda e os números cabem na coluna, por maiores que sejam: a coluna
// cresce, e a lista rola para o lado.
void TesteJanelaMemoria::moedaENumerosNuncaCortados()
{
    JanelaMemoria &janela = abreComValores(
        ipca(), {u"03/1990=150.000"_s, u"05/1985=1.500"_s, u"07/1994=123.456.789.012,34"_s});
    const auto c = controles(janela);
    QCOMPARE(c.Grid1->rowCount(), 3);
    const QFontMetrics medida(c.Grid1->font());
    for (int r = 0; r < c.Grid1->rowCount(); ++r) {
        // Columns 2 to 7 run from the currency to the updated value. Month, description and
        // observation are not measured. The text must be strictly narrower than its column, and a
        // failure prints the text that did not fit.
        for (int coluna = 2; coluna <= 7; ++coluna) {
            const QString texto = c.Grid1->item(r, coluna)->text();
            QVERIFY2(medida.horizontalAdvance(texto) < c.Grid1->columnWidth(coluna),
                     qPrintable(texto));
        }
    }
    QCOMPARE(c.Grid1->item(0, 2)->text(), u"CRUZADOS NOVOS"_s);
}

void TesteJanelaMemoria::mesFinalEscolhido()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1000"_s, u"03/2000=10"_s});
    const auto c = controles(janela);
    // 1,000 × 1.21 + 10 × 1 = 1,220.
    QCOMPARE(c.Label9->text(), u"R$ 1.220,00"_s);
    c.Combo1->setFocus();
    // Up picks the earlier month, since the months are listed in ascending order. The row of
    // 03/2000 then falls after the final month and leaves the total, and 1,000 × 110 ÷ 100 = 1,100
    // remains.
    QTest::keyClick(c.Combo1, Qt::Key_Up);
    QCOMPARE(c.Combo1->currentText(), u"02/2000"_s);
    QCOMPARE(c.Grid1->item(0, 7)->text(), u"R$ 1.100,00"_s);
    QCOMPARE(c.Grid1->item(1, 8)->text(), u"O mês final vem antes do mês deste valor."_s);
    QCOMPARE(c.Label9->text(), u"R$ 1.100,00"_s);
    QCOMPARE(c.Label7->text(), u"Fator: 110"_s);
}

void TesteJanelaMemoria::salvaPdfComONomeDoDia()
{
    JanelaMemoria &janela = abreComValores(
        ipca(), {u"07/1994=1.000,00"_s, u"05/1985=1.500"_s, u"06/1994=1000"_s, u"12/1979=1"_s});
    const auto c = controles(janela);
    teste::digita(c.Text1, u"03/1986"_s);
    // Um valor enorme: a fonte da página diminui, e nada passa da margem.
    teste::digita(c.Text2, u"123.456.789.012.345,67"_s);
    // Com acentos, que as teclas do teste não dão: colada na caixa.
    c.Text3->setFocus();
    c.Text3->insert(u"uma descrição bem longa, que não cabe na coluna e tem de quebrar em "
                    u"linhas na página impressa"_s);
    QTest::keyClick(c.Text3, Qt::Key_Return);
    const QString pdf = cenario->dir.caminho(u"memoria.pdf"_s);
    // The dialog's answer has to be in place before the click, because the dialog is answered
    // during the click itself.
    cenario->roteiro.arquivosEscolhidos = {pdf};
    QTest::mouseClick(c.Command5, Qt::LeftButton);

    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected folder is Documents when it exists and the home folder otherwise, so the test
    // holds on a machine without a Documents folder.
    const QString pasta = QDir(documentos).exists() ? documentos : QDir::homePath();
    // The suggested name carries the day the tests run under, 15/01/1990, written year first. The
    // file is still written where the dialog answered, as the next check shows.
    QCOMPARE(cenario->roteiro.dialogosDeArquivo,
             QStringList{u"gravar|Salvar PDF|"_s + pasta
                         + u"/memoria-de-calculo-1990-01-15.pdf|Documentos PDF (*.pdf)"_s});
    QCOMPARE(cenario->dir.le(u"memoria.pdf"_s).left(5), "%PDF-"_ba);
    // The -layout option keeps each table row on one line, padded with blanks; simplified() folds
    // these into single spaces, so a whole row can be searched for as one string.
    const QString texto = textoDoPdf(pdf, {u"-layout"_s}).simplified();
    // Each value appears in the currency of its own month. 12/1979 comes before the table's first
    // month, 02/1980, so it is the one value left out of the total.
    for (const QString &esperado :
         {u"Memória de cálculo"_s, u"Calculada em 15/01/1990 às"_s,
          u"indices.tbl, de 02/1980 a 01/2026."_s,
          u"Mês final: 01/2026 (fator 7.403,21683339534)."_s,
          u"07/1994 REAIS R$ 1.000,00 857,266271738618 8,635842885 763,58 % R$ 8.635,84"_s,
          u"05/1985 CRUZEIROS Cr$ 1.500,00"_s, u"06/1994 URVs URV 1.000,00"_s,
          u"Fora do total: Não há este mês/ano na tabela."_s, u"R$ 8.635,84"_s,
          u"1 valor ficou fora do total (marcado na tabela)."_s,
          u"Regra: valor ÷ fator do mês × fator do mês final; os fatores embutem as trocas de "
          u"moeda."_s})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado + u"\n---\n"_s + texto));
    QCOMPARE(foraDasMargens(pdf), QStringList());
}

void TesteJanelaMemoria::pdfQueNaoSeGravaDizPorque()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1"_s});
    // The folder does not exist, so the write fails and the message has to give the reason.
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.caminho(u"nao-existe/memoria.pdf"_s)};
    QTest::mouseClick(controles(janela).Command5, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Não foi possível gravar o PDF: caminho não encontrado."_s});
    // Sem a extensão, o nome a ganha.
    cenario->roteiro.limpa();
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.caminho(u"memoria"_s)};
    QTest::mouseClick(controles(janela).Command5, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(), QStringList());
    QCOMPARE(cenario->dir.le(u"memoria.pdf"_s).left(5), "%PDF-"_ba);
}

void TesteJanelaMemoria::imprimeComPrevia()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1.000,00"_s});
    // The script saves each preview as a PDF, with its number in place of %1: the first one is
    // previa-1.pdf.
    cenario->roteiro.pdfDaPrevia = cenario->dir.caminho(u"previa-%1.pdf"_s);
    QTest::mouseClick(controles(janela).Command4, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.previas, QStringList{u"Memória de cálculo"_s});
    const QString texto =
        textoDoPdf(cenario->dir.caminho(u"previa-1.pdf"_s), {u"-layout"_s}).simplified();
    QVERIFY2(texto.contains(u"01/2000 REAIS R$ 1.000,00 100 1,21 21,00 % R$ 1.210,00"_s),
             qPrintable(texto));
    QVERIFY2(texto.contains(u"Total atualizado em 03/2000: R$ 1.210,00"_s), qPrintable(texto));
}

void TesteJanelaMemoria::copiaComoColunasEHtml()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1.000,00"_s, u"09/2000=5"_s});
    QTest::mouseClick(controles(janela).Command6, Qt::LeftButton);
    const QMimeData *dados = QApplication::clipboard()->mimeData();
    QVERIFY(dados);
    // Each row of the list is one line of plain text, with a tab between columns; the titles come
    // first and the total after the last row.
    const QStringList linhas = dados->text().split(u'\n');
    QCOMPARE(linhas.at(0).split(u'\t'),
             (QStringList{u"Mês"_s, u"Descrição"_s, u"Moeda"_s, u"Valor"_s, u"Fator do mês"_s,
                          u"Fator acumulado"_s, u"%"_s, u"Valor atualizado"_s, u"Observação"_s}));
    QCOMPARE(linhas.at(1).split(u'\t'),
             (QStringList{u"01/2000"_s, QString(), u"REAIS"_s, u"R$ 1.000,00"_s, u"100"_s,
                          u"1,21"_s, u"21,00 %"_s, u"R$ 1.210,00"_s, QString()}));
    // A refused row is copied too, with its reason in the last column, but adds nothing: the total
    // two lines below is still 1,210.
    QCOMPARE(linhas.at(2).split(u'\t').last(), u"Não há este mês/ano na tabela."_s);
    QCOMPARE(linhas.at(3).split(u'\t').at(0), u"Total atualizado"_s);
    QCOMPARE(linhas.at(3).split(u'\t').at(7), u"R$ 1.210,00"_s);
    QVERIFY(dados->hasHtml());
    QVERIFY(dados->html().contains(u"<table"_s));
    // In the HTML a no-break space joins the symbol to the number, so an amount cannot be split
    // between two lines of a cell.
    QVERIFY(dados->html().contains(u">R$\u00A01.210,00</td>"_s));
}

// O texto do usuário na cópia em colunas: uma quebra de linha ou tabulação
// não abre linha nem coluna na planilha, e o que começa como fórmula vai
// como texto.
void TesteJanelaMemoria::textoCopiado_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QStringList>("colunas"); // mês, descrição, valor

    QTest::newRow("simples") << u"01/2000"_s << u"1.000,00"_s << u"aluguel"_s
                             << QStringList{u"01/2000"_s, u"aluguel"_s, u"R$ 1.000,00"_s};
    // Each line break character or tab becomes one space, so CR LF leaves two and the final CR
    // leaves one at the end.
    QTest::newRow("quebras e tabulações")
        << u"01/2000"_s << u"5"_s << u"linha 1\r\nlinha 2\nfim\tdo texto\r"_s
        << QStringList{u"01/2000"_s, u"linha 1  linha 2 fim do texto "_s, u"R$ 5,00"_s};
    QTest::newRow("descrição que parece fórmula")
        << u"01/2000"_s << u"5"_s << u"=HIPERLINK(\"x\")"_s
        << QStringList{u"01/2000"_s, u"'=HIPERLINK(\"x\")"_s, u"R$ 5,00"_s};
    QTest::newRow("descrição com -, + e @")
        << u"01/2000"_s << u"5"_s << u"-10"_s << QStringList{u"01/2000"_s, u"'-10"_s, u"R$ 5,00"_s};
    // The month and the value could not be read, so they are copied as typed and need the leading
    // apostrophe too. The expected columns are in the order of the copy, with the description
    // before the value.
    QTest::newRow("mês e valor digitados como fórmula")
        << u"@x"_s << u"+1+"_s << u"+1"_s << QStringList{u"'@x"_s, u"'+1"_s, u"'+1+"_s};
    // This text also begins with "-", but it was written from a number that was read, so it gets
    // no apostrophe.
    QTest::newRow("valor negativo lido fica como número")
        << u"01/2000"_s << u"-5"_s << QString()
        << QStringList{u"01/2000"_s, QString(), u"-R$ 5,00"_s};
}

void TesteJanelaMemoria::textoCopiado()
{
    QFETCH(QString, mes);
    QFETCH(QString, valor);
    QFETCH(QString, descricao);
    QFETCH(QStringList, colunas);
    const Separadores idioma{u',', u'.'};
    // Calculates and formats without opening a window. The comma is the decimal separator and the
    // point the thousands separator, both for reading the value and for writing it.
    const CalculoMemoria calculo =
        calculaMemoria(pequena, {{mes, valor, descricao}}, u"03/2000"_s, Separadores{u',', u'.'});
    const QStringList linhas = textoTabulado(calculo, idioma).split(u'\n');
    // The text ends with a line break, so the split leaves an empty fourth piece. A larger count
    // would mean that a break in the description had opened a new line; the count of fields below
    // does the same for tabs.
    QCOMPARE(linhas.size(), 4); // títulos, o valor, o total e o fim
    const QStringList campos = linhas.at(1).split(u'\t');
    QCOMPARE(campos.size(), colunasDaMemoria().size());
    QCOMPARE((QStringList{campos.at(0), campos.at(1), campos.at(3)}), colunas);
}

void TesteJanelaMemoria::csvSalvoEAberto()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1.000,00"_s, u"02/2000=5"_s});
    const auto c = controles(janela);
    teste::digita(c.Text1, u"03/2000"_s);
    teste::digita(c.Text2, u"7"_s);
    teste::digita(c.Text3, u"multa; juros"_s);
    QTest::mouseClick(c.Command1, Qt::LeftButton);
    const QString csv = cenario->dir.caminho(u"valores.csv"_s);
    cenario->roteiro.arquivosEscolhidos = {csv};
    QTest::mouseClick(c.Command8, Qt::LeftButton);
    // Values are written with a decimal point and no thousands separator, whatever the screen
    // shows, and keep the decimals typed: 1000.00 but 5. The description is quoted because it
    // contains the separator.
    QCOMPARE(cenario->dir.le(u"valores.csv"_s),
             "mes;valor;descricao\r\n01/2000;1000.00;\r\n02/2000;5;\r\n03/2000;7;\"multa; "
             "juros\"\r\n"_ba);
    QVERIFY(cenario->roteiro.dialogosDeArquivo.at(0).contains(
        u"/memoria-de-calculo-1990-01-15.csv|"_s));

    // Salva, a memória fecha sem perguntar; aberta de novo, lê o arquivo.
    QTest::keyClick(c.Text1, Qt::Key_Escape);
    QTRY_VERIFY(!carregada<JanelaMemoria>());
    QCOMPARE(cenario->roteiro.textos(), QStringList());
    controles(principal()).memoria->trigger();
    // The controls in c belong to the window that was unloaded, so those of the new one are
    // fetched again. Its list starts empty: values come back only from the file.
    const auto nova = controles(aberta<JanelaMemoria>());
    QCOMPARE(nova.Grid1->rowCount(), 0);
    cenario->roteiro.arquivosEscolhidos = {csv};
    QTest::mouseClick(nova.Command7, Qt::LeftButton);
    QCOMPARE(nova.Grid1->rowCount(), 3);
    QCOMPARE(nova.Grid1->item(2, 1)->text(), u"multa; juros"_s);
    // 1,000 × 1.21 + 5 × 1.1 + 7 = 1,222.50, the same rows read back from the CSV.
    QCOMPARE(nova.Label9->text(), u"R$ 1.222,50"_s);

    // Um arquivo que não existe, ou sem valor nenhum, diz o que houve e
    // deixa a lista como estava.
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.caminho(u"sumiu.csv"_s)};
    QTest::mouseClick(nova.Command7, Qt::LeftButton);
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.grava(u"vazio.csv"_s, "mes;valor\n"_ba)};
    QTest::mouseClick(nova.Command7, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             (QStringList{u"Não foi possível abrir o arquivo de valores: o arquivo ou a pasta "
                          u"não existe."_s,
                          u"O arquivo não tem nenhum valor (mes;valor;descricao)."_s}));
    QCOMPARE(nova.Grid1->rowCount(), 3);
}

void TesteJanelaMemoria::escapeEFecharVoltamAPrincipal()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1"_s});
    const auto c = controles(janela);
    JanelaPrincipal &m = principal();
    QVERIFY(!m.isEnabled());

    // Com valores que não foram salvos, pergunta; "Não" fica.
    cenario->roteiro.respostas = {resposta::nao};
    c.Combo1->setFocus();
    QTest::keyClick(c.Combo1, Qt::Key_Escape);
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             QStringList{u"292: Os valores da lista não foram salvos em CSV. Fechar a memória "
                         u"assim mesmo?"_s});
    QVERIFY(carregada<JanelaMemoria>() && janela.isVisible());

    cenario->roteiro.respostas = {resposta::sim};
    QTest::keyClick(c.Grid1, Qt::Key_Escape);
    QTRY_VERIFY(!carregada<JanelaMemoria>());
    QVERIFY(m.isEnabled());
    // The window system activates the window in its own time, so this waits, while the enabled
    // state is checked at once.
    QTRY_VERIFY(m.isActiveWindow());

    // A caixa de fechar e o botão Fechar também voltam à principal.
    controles(m).memoria->trigger();
    QVERIFY(!m.isEnabled());
    aberta<JanelaMemoria>().close();
    QTRY_VERIFY(!carregada<JanelaMemoria>());
    QVERIFY(m.isEnabled());
    controles(m).memoria->trigger();
    QTest::mouseClick(controles(aberta<JanelaMemoria>()).Command9, Qt::LeftButton);
    QTRY_VERIFY(!carregada<JanelaMemoria>());
    QVERIFY(m.isEnabled());
}

void TesteJanelaMemoria::nomesAcessiveisEOrdemDoTab()
{
    JanelaMemoria &janela = abreComValores(pequena, {u"01/2000=1"_s});
    // QApplication::focusWidget() is null while no window of the program is active, and the loop
    // below uses it without checking.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    const auto c = controles(janela);
    // Toda caixa, lista e botão tem um nome que o leitor de tela fala.
    for (QWidget *controle : janela.findChildren<QWidget *>()) {
        // Skips what cannot take the focus, what has no object name, such as the inner parts of Qt
        // widgets, and what is hidden. A button may be named by its own text; the other controls
        // need an accessible name.
        if (!controle->focusPolicy() || controle->objectName().isEmpty()
            || !controle->isVisibleTo(&janela))
            continue;
        const auto *botao = qobject_cast<QPushButton *>(controle);
        QVERIFY2(!controle->accessibleName().isEmpty() || (botao && !botao->text().isEmpty()),
                 qPrintable(controle->objectName()));
    }
    // The buddy is the control that takes the focus from the label's shortcut key, so each label
    // must point to its own box.
    QCOMPARE(c.Label3->buddy(), c.Text1);
    QCOMPARE(c.Label6->buddy(), c.Combo1);

    QStringList ordem;
    c.Text1->setFocus();
    // Notes the focused control and then presses Tab, 14 times. Ending back on Text1 proves that
    // the circle is closed with no extra stop. Tab also has to leave Grid1, although a
    // QTableWidget by default uses it to move between cells.
    for (int i = 0; i < 14; ++i) {
        ordem.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(ordem,
             (QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Command2"_s,
                          u"Command3"_s, u"Grid1"_s, u"Combo1"_s, u"Command4"_s, u"Command5"_s,
                          u"Command6"_s, u"Command7"_s, u"Command8"_s, u"Command9"_s}));
    QCOMPARE(QApplication::focusWidget(), c.Text1);
}

// Creates a full QApplication, which the widgets, the clipboard and the focus checks need.
QTEST_MAIN(TesteJanelaMemoria)
#include "tst_janela_memoria.moc"
