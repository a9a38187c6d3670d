/*
 * Drives the import of a monthly series into the index table through the real windows: the tests
 * open the editor on a small table, hand a file to the scripted file dialog, read the preview and
 * then accept or give up. Results are checked in three places: the editor's list, the messages
 * recorded by the scenario's script, and indice.tbl on disk, which changes only when the editor
 * saves. Most expected rows follow one rule, that the variation of month m applied to row m gives
 * row m+1. Each file's text, the starting table and the expected rows are therefore tied together
 * by exact arithmetic.
 */
#include "comum/controles.h"
#include "app/plataforma.h"
#include "app/textos.h"
#include "ajudantes.h"
#include "tables/decimal.h"
#include "tables/tabela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using valorim::teste::aberta;
using valorim::teste::abreEditor;
using valorim::teste::carregada;
using valorim::teste::itens;
using valorim::teste::principal;

namespace {

// Uma tabela que termina em 01/2024; a variação de 12/2023 (0,56 %) a forma.
const QByteArray tabela = "12/2023/100\r\n01/2024/100.56\r\n"_ba;
// The same two rows as in the table above, as the editor's list shows them, without line ends. The
// two constants must change together, and so must the new rows, which are chained from 100.56.
const QStringList linhasDaTabela = {u"12/2023/100"_s, u"01/2024/100.56"_s};
// As variações de 01 e 02/2024 (0,42 e 0,83 %) formam as linhas de 02 e
// 03/2024, como nas tabelas enviadas.
const QStringList novas = {u"02/2024/100.982352"_s, u"03/2024/101.8205055216"_s};

const QByteArray sgsCsv =
    "\"data\";\"valor\"\r\n\"01/01/2024\";\"0,42\"\r\n\"01/02/2024\";\"0,83\"\r\n"_ba;

// A prévia está aberta sobre o editor desabilitado.
bool previaAberta()
{
    // Each window is fetched only after carregada has confirmed it, so the helper can also be
    // asked when the preview or the editor is gone. A preview that is loaded but hidden counts as
    // not open.
    return carregada<Importa>() && aberta<Importa>().isVisible() && carregada<Editor>()
           && !aberta<Editor>().isEnabled();
}

// Um clique no botão redondo da opção, como o usuário clica.
void clicaOpcao(QRadioButton *opcao)
{
    // QTest clicks the centre of a widget by default, which in a radio button wider than its
    // caption can miss the part that reacts. Six pixels from the left edge, at half height, aims
    // at the button itself.
    QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(6, opcao->height() / 2));
}

QString emDados(const QString &nome)
{
    // VALORIM_DADOS must be defined by the build as a string literal, since QStringLiteral accepts
    // nothing else.
    return QDir(QStringLiteral(VALORIM_DADOS)).filePath(nome);
}

// Verdadeiro quando a e b diferem no máximo em uma unidade do último
// algarismo de b, em conta exata.
bool ateUmaUnidade(const QByteArray &a, const QByteArray &b)
{
    using valorim::decimal::Decimal;
    // Text that does not parse makes the result false instead of being dereferenced, because the
    // return line tests both values first.
    const auto x = Decimal::le(a.toStdString());
    const auto y = Decimal::le(b.toStdString());
    // The tolerance comes from b alone, so the order of the arguments matters. With b = 100.982352
    // the unit is 0.000001: 100.982353 passes and 100.982354 does not.
    return x && y && compara((*x - *y).absoluto(), Decimal::unidadeDaCasa(y->casas())) <= 0;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data is not a test but fills the table for the slot of the same name without the suffix, so the
// two must be renamed together. The private helper is not a slot and is therefore not run by
// itself.
class TesteImporta : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void aparenciaEAcessibilidade();
    void cadaFormaMostradaNaPreviaEImportadaNaLista_data();
    void cadaFormaMostradaNaPreviaEImportadaNaLista();
    void desistirEmQualquerPassoNaoMudaNada_data();
    void desistirEmQualquerPassoNaoMudaNada();
    void trocarDeOpcaoRefazAsLinhasNovas();
    void arquivoRecusadoDizPorqueENadaImporta_data();
    void arquivoRecusadoDizPorqueENadaImporta();
    void tabelaSemLinhas();
    void refazOIpcaDe2024();
    void saiJuntoComOEditor();

private:
    // Grava o arquivo na pasta do teste, faz o diálogo de arquivo escolhê-lo e
    // aperta "Importar…".
    void escolheEImporta(Editor &editor, const QString &nome, const QByteArray &conteudo);
};

void TesteImporta::escolheEImporta(Editor &editor, const QString &nome, const QByteArray &conteudo)
{
    // The answer has to be in place before the click, because the click is what opens the file
    // dialog. The assignment replaces any list left from an earlier import.
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.grava(nome, conteudo)};
    QTest::mouseClick(controles(editor).Command7, Qt::LeftButton);
}

// Checks the button in the editor, then the preview's captions, sizes, focus order and accessible
// names, all in one opening of the window.
void TesteImporta::aparenciaEAcessibilidade()
{
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    QCOMPARE(controles(*e).Command7->text(), u"Importar…"_s);
    // O Tab chega ao botão depois de "Apagar", e Enter nele abre o diálogo
    // de arquivo.
    controles(*e).Command4->setFocus();
    // The key goes to whatever holds the focus, not to a fixed control, so the real tab order is
    // exercised.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controles(*e).Command7);
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.grava(u"sgs.csv"_s, sgsCsv)};
    QTest::keyClick(controles(*e).Command7, Qt::Key_Return);
    // The count is checked first because a failed QCOMPARE leaves the test, which protects the
    // index 0 on the next line.
    QCOMPARE(cenario->roteiro.dialogosDeArquivo.size(), 1);
    QVERIFY(cenario->roteiro.dialogosDeArquivo[0].startsWith(u"abrir|Importar série|"_s));
    QVERIFY(previaAberta());

    Importa &p = aberta<Importa>();
    // The focus checks below depend on the preview being the active window, since
    // QApplication::focusWidget reports nothing useful until then.
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QCOMPARE(p.windowTitle(), u"Importar série"_s);
    // Compares position as well as size, so moving the preview on the screen breaks this line too.
    QCOMPARE(p.geometry(), twips(2145, 2280, 7815, 4935));
    QVERIFY(!(p.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(controles(p).Text1->accessibleName(), u"Arquivo"_s);
    QVERIFY(!controles(p).Text1->isEnabled());
    QCOMPARE(controles(p).Label1->buddy(), controles(p).Text1);
    QCOMPARE(controles(p).Frame1->title(), u"Os valores do arquivo são"_s);
    QCOMPARE(controles(p).Frame2->title(), u"A linha de cada mês guarda"_s);
    QCOMPARE(controles(p).Command1->text(), u"Importar"_s);
    QCOMPARE(controles(p).Command2->text(), u"Cancelar"_s);
    // Cada legenda cabe no seu controle.
    for (QWidget *controle : p.findChildren<QWidget *>()) {
        // For a radio button the size hint is used because it also counts the round indicator and
        // its spacing; for a label the width of the text alone is enough.
        if (auto *opcao = qobject_cast<QRadioButton *>(controle))
            QVERIFY2(opcao->sizeHint().width() <= opcao->width(), qPrintable(opcao->text()));
        if (auto *rotulo = qobject_cast<QLabel *>(controle))
            QVERIFY2(rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <= rotulo->width(),
                     qPrintable(rotulo->text()));
    }

    // O foco começa em "Importar"; o Tab passa pelas opções marcadas de cada
    // moldura e pelos botões, e volta.
    QCOMPARE(QApplication::focusWidget(), controles(p).Command1);
    // Four presses are enough to close the circle: Cancelar, the marked option of each frame, then
    // Importar again. An unmarked option is not a stop.
    QList<QWidget *> ordem;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem.append(QApplication::focusWidget());
    }
    // The parentheses around the list keep its commas from being taken as separators of macro
    // arguments.
    QCOMPARE(ordem, (QList<QWidget *>{controles(p).Command2, controles(p).Option1,
                                      controles(p).Option3, controles(p).Command1}));

    // Enquanto a prévia está aberta, a caixa de fechar do editor não o fecha.
    QVERIFY(!e->close());
    // The refusal must be silent: the editor stays loaded and no message is recorded.
    QVERIFY(carregada<Editor>());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// One row for each accepted file form, plus variants. Every row must lead to the same two new
// months, because the test has that count and range written in.
void TesteImporta::cadaFormaMostradaNaPreviaEImportadaNaLista_data()
{
    // Column names and types must match the QFETCH lines of the test, and the values of each row
    // must follow this order.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<bool>("indice");
    QTest::addColumn<QStringList>("esperadas");

    QTest::newRow("SGS em CSV") << u"bcdata.sgs.433.csv"_s << sgsCsv
                                << u"SGS do Banco Central (CSV)"_s << false << novas;
    QTest::newRow("SGS em JSON") << u"dados"_s
                                 << "[{\"data\":\"01/01/2024\",\"valor\":\"0.42\"},\r\n"
                                    "{\"data\":\"01/02/2024\",\"valor\":\"0.83\"}]"_ba
                                 << u"SGS do Banco Central (JSON)"_s << false << novas;
    // O mês de 12/2023 já está na tabela e confere.
    QTest::newRow("SGS com um mês que a tabela já tem")
        << u"ipca.csv"_s << "data;valor\n01/12/2023;0,56\n01/01/2024;0,42\n01/02/2024;0,83\n"_ba
        << u"SGS do Banco Central (CSV)"_s << false << novas;
    // The first element of a SIDRA array describes the fields instead of carrying data. The text
    // is left open here, without the closing bracket, so each row below goes on with a comma and
    // closes the array itself.
    const QByteArray cabecalhoSidra =
        R"j([{"NC":"Nível Territorial (Código)","NN":"Nível Territorial","V":"Valor",)j"
        R"j("D1C":"Brasil (Código)","D2C":"Mês (Código)","D2N":"Mês",)j"
        R"j("D3C":"Variável (Código)","D3N":"Variável"})j";
    // D3C tells the variable: 63 comes with variations and 2266 with index numbers, and the
    // expected guess in the preview changes accordingly.
    QTest::newRow("SIDRA, variação (63)")
        << u"sidra.json"_s
        << cabecalhoSidra
               + R"j(,{"NC":"1","NN":"Brasil","V":"0.42","D1C":"1","D2C":"202401",)j"
                 R"j("D2N":"janeiro 2024","D3C":"63","D3N":"IPCA - Variação mensal"},)j"
                 R"j({"NC":"1","NN":"Brasil","V":"0.83","D1C":"1","D2C":"202402",)j"
                 R"j("D2N":"fevereiro 2024","D3C":"63","D3N":"IPCA - Variação mensal"}])j"
        << u"SIDRA do IBGE (JSON)"_s << false << novas;
    // O número-índice do fim de m forma a linha de m+1: o de 12/2023 é o da
    // linha 01/2024, o ponto de partida.
    QTest::newRow("SIDRA, número-índice (2266)")
        << u"sidra.json"_s
        << cabecalhoSidra
               + R"j(,{"V":"10000.00","D2C":"202312","D3C":"2266"},)j"
                 R"j({"V":"10042.00","D2C":"202401","D3C":"2266"},)j"
                 R"j({"V":"10125.35","D2C":"202402","D3C":"2266"}])j"
        << u"SIDRA do IBGE (JSON)"_s << true
        << QStringList{u"02/2024/100.982352"_s, u"03/2024/101.8205196"_s};
    // This form has ISO months and a decimal point, unlike the SGS one, yet it must give exactly
    // the same rows.
    QTest::newRow("CSV do Valorim") << u"ipca-variacao-mensal.csv"_s
                                    << "mes;variacao_percentual\n2024-01;0.42\n2024-02;0.83\n"_ba
                                    << u"CSV do Valorim (AAAA-MM;v)"_s << false << novas;
}

// A prévia diz o que leu e o que vai entrar; "Importar" anexa as linhas à
// lista, e só "Gravar e Sair" as leva ao disco.
void TesteImporta::cadaFormaMostradaNaPreviaEImportadaNaLista()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, forma);
    QFETCH(bool, indice);
    QFETCH(QStringList, esperadas);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    escolheEImporta(*e, nome, conteudo);
    // On failure the recorded messages are printed, so a refusal by the importer shows its reason
    // in the test log.
    QVERIFY2(previaAberta(), qPrintable(cenario->roteiro.textos().join(u'\n')));
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    Importa &p = aberta<Importa>();
    QCOMPARE(controles(p).Text1->text(), cenario->dir.caminho(nome));
    QCOMPARE(controles(p).Label3->text(), forma);
    QCOMPARE(controles(p).Option1->isChecked(), !indice);
    QCOMPARE(controles(p).Option2->isChecked(), indice);
    // The note about the guess stays on the option the file suggested, and the other one has its
    // plain caption.
    QCOMPARE(controles(p).Option1->text(),
             indice ? u"variações mensais em %"_s
                    : u"variações mensais em % (palpite pelo arquivo)"_s);
    QCOMPARE(controles(p).Option2->text(),
             indice ? u"números-índice (palpite pelo arquivo)"_s : u"números-índice"_s);
    QVERIFY(controles(p).Option3->isChecked());
    QVERIFY(!controles(p).Option4->isChecked());
    // Only the files that also carry December hold the text 2023, either in 01/12/2023 or in
    // 202312, so this tells three months read from two.
    const bool comDezembro = conteudo.contains("2023");
    QCOMPARE(controles(p).Label5->text(),
             comDezembro ? u"12/2023 a 02/2024 (3 meses)"_s : u"01/2024 a 02/2024 (2 meses)"_s);
    // Two new rows are expected even when three months were read: December only has to agree with
    // row 01/2024, which the table already has.
    QCOMPARE(controles(p).Label7->text(),
             u"2, de 02/2024 a 03/2024, depois da última linha da tabela"_s);
    // Index numbers are scaled from the one of 12/2023: 100.56 × 10042 / 10000 = 100.982352 and
    // 100.56 × 10125.35 / 10000 = 101.8205196. The last row differs from the chained
    // 101.8205055216 because the index itself is rounded to two decimals.
    QCOMPARE(controles(p).Label9->text(), esperadas.first());
    QCOMPARE(controles(p).Label11->text(), esperadas.last());

    QTest::mouseClick(controles(p).Command1, Qt::LeftButton);
    QVERIFY(!previaAberta());
    QVERIFY(e->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(e));
    QCOMPARE(itens(controles(*e).List1), linhasDaTabela + esperadas);
    // Rows 0 and 1 were in the table and 2 and 3 were added, so the selection lands on the last
    // imported one.
    QCOMPARE(controles(*e).List1->currentRow(), 3);
    QCOMPARE(QApplication::focusWidget(), controles(*e).Command7);
    // At this point the new rows exist only in the list.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);

    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    // The original bytes must remain as a prefix, and each added row ends in CR LF, the last one
    // included.
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s),
             tabela + paraOitoBits(esperadas.join(u"\r\n"_s)) + "\r\n");
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QVERIFY(principal().isVisible());
}

// The value picks the branch in the test; "fechar" has no comparison of its own and falls into the
// last else.
void TesteImporta::desistirEmQualquerPassoNaoMudaNada_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("no diálogo de arquivo") << u"diálogo"_s;
    QTest::newRow("Cancelar na prévia") << u"Cancelar"_s;
    QTest::newRow("caixa de fechar da prévia") << u"fechar"_s;
    QTest::newRow("Escape na prévia") << u"Escape"_s;
}

// Desistir em qualquer passo não muda a lista nem o arquivo, e o editor volta
// a atender.
void TesteImporta::desistirEmQualquerPassoNaoMudaNada()
{
    QFETCH(QString, como);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    // Puts the selection at a known row, so that the check after giving up proves it was not
    // moved.
    controles(*e).List1->setCurrentRow(0);
    if (como == u"diálogo") {
        // No file is queued for the dialog, which stands for the user cancelling it. The dialog
        // must have been shown once, and the preview must not even be loaded.
        QTest::mouseClick(controles(*e).Command7, Qt::LeftButton);
        QCOMPARE(cenario->roteiro.dialogosDeArquivo.size(), 1);
        QVERIFY(!carregada<Importa>());
    } else {
        escolheEImporta(*e, u"sgs.csv"_s, sgsCsv);
        QVERIFY(previaAberta());
        if (como == u"Cancelar") {
            QTest::mouseClick(controles(aberta<Importa>()).Command2, Qt::LeftButton);
        } else if (como == u"Escape") {
            // Escape is sent to the focused widget, so the preview has to be active before the key
            // is pressed.
            QVERIFY(QTest::qWaitForWindowActive(&aberta<Importa>()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QVERIFY(aberta<Importa>().close());
        }
        QVERIFY(!previaAberta());
    }
    QVERIFY(e->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(e));
    QCOMPARE(itens(controles(*e).List1), linhasDaTabela);
    QCOMPARE(controles(*e).List1->currentRow(), 0);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // Uma segunda importação abre a prévia de novo, e o que não foi
    // importado não volta.
    escolheEImporta(*e, u"sgs.csv"_s, sgsCsv);
    QVERIFY(previaAberta());
    QTest::mouseClick(controles(aberta<Importa>()).Command1, Qt::LeftButton);
    QCOMPARE(itens(controles(*e).List1), linhasDaTabela + novas);
    // Command5 leaves without saving: the list had four rows by now, but the file still has the
    // original two.
    QTest::mouseClick(controles(*e).Command5, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);
}

// Trocar o tipo dos valores ou a convenção refaz a prévia; uma troca que a
// série não permite é recusada com a mensagem, e a prévia fica como estava.
void TesteImporta::trocarDeOpcaoRefazAsLinhasNovas()
{
    // A single-row table lets both conventions be tried. With the usual two rows, the step from
    // 100 to 100.56 is 0.56 %, which would disagree with 0.42 % read as January's own row.
    Editor *e = abreEditor(*cenario, "01/2024/100.56\r\n"_ba);
    QVERIFY(e);
    escolheEImporta(*e, u"sgs.csv"_s, sgsCsv);
    QVERIFY(previaAberta());
    Importa &p = aberta<Importa>();
    QCOMPARE(controles(p).Label9->text(), u"02/2024/100.982352"_s);

    // A variação de cada mês na linha dele: só 02/2024 é novo.
    clicaOpcao(controles(p).Option4);
    QVERIFY(controles(p).Option4->isChecked());
    QCOMPARE(controles(p).Label7->text(),
             u"1, de 02/2024 a 02/2024, depois da última linha da tabela"_s);
    // Under this convention 0.42 belongs to row 01/2024, already present, and 0.83 is applied
    // straight to it: 100.56 × 1.0083 = 101.394648. With one new row, the first and the last label
    // show the same text.
    QCOMPARE(controles(p).Label9->text(), u"02/2024/101.394648"_s);
    QCOMPARE(controles(p).Label11->text(), u"02/2024/101.394648"_s);

    // De volta pelo teclado: a seta passa à outra opção da moldura.
    QTest::keyClick(controles(p).Option4, Qt::Key_Up);
    QVERIFY(controles(p).Option3->isChecked());
    QCOMPARE(controles(p).Label9->text(), u"02/2024/100.982352"_s);
    QCOMPARE(controles(p).Label11->text(), u"03/2024/101.8205055216"_s);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    // Como números-índice, a linha de 01/2024 pediria o de 12/2023.
    clicaOpcao(controles(p).Option2);
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             QStringList{u"48: Não foi possível importar \"sgs.csv\", linha 2: a série começa em "
                         u"01/2024, mas a tabela termina em 01/2024: falta o número-índice de "
                         u"12/2023 para continuá-la. Nada foi importado."_s});
    // The click had already moved the mark, so a refusal must put it back; otherwise the options
    // would not match the rows shown.
    QVERIFY(controles(p).Option1->isChecked());
    QVERIFY(!controles(p).Option2->isChecked());
    QCOMPARE(controles(p).Label11->text(), u"03/2024/101.8205055216"_s);
    QVERIFY(previaAberta());

    // Importing after the refusal proves that the rows kept are still the ones of the last
    // accepted choice.
    QTest::mouseClick(controles(p).Command1, Qt::LeftButton);
    QCOMPARE(itens(controles(*e).List1), (QStringList{u"01/2024/100.56"_s, u"02/2024/100.982352"_s,
                                                      u"03/2024/101.8205055216"_s}));
}

// Each row gives a file and the exact message expected, including the line number in the file and
// the quoted value. The names in two of the tags are also used by the test to prepare the file
// differently.
void TesteImporta::arquivoRecusadoDizPorqueENadaImporta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");
    // Closes every message. The row for malformed JSON leaves it out, since the parser's own words
    // come before it.
    const QString fim = u" Nada foi importado."_s;
    QTest::newRow("mês que falta")
        << u"sgs.csv"_s << "data;valor\n01/01/2024;0,42\n01/03/2024;0,16\n"_ba
        << u"Não foi possível importar \"sgs.csv\", linha 3: 01/03/2024 depois de 01/01/2024: os "
           u"meses devem seguir um a um, sem falhas (falta 02/2024)."_s
               + fim;
    QTest::newRow("mês repetido")
        << u"sgs.json"_s
        << "[{\"data\":\"01/01/2024\",\"valor\":\"0.42\"},\n"
           "{\"data\":\"01/01/2024\",\"valor\":\"0.42\"}]"_ba
        << u"Não foi possível importar \"sgs.json\", linha 2: o mês 01/2024 (01/01/2024) aparece "
           u"de novo; já estava na linha 1."_s
               + fim;
    // 0.83 of 02/2024 would form row 03/2024, but the table stops at 01/2024, so row 02/2024 would
    // have no source.
    QTest::newRow("não continua a tabela")
        << u"sgs.csv"_s << "data;valor\n01/02/2024;0,83\n01/03/2024;0,16\n"_ba
        << u"Não foi possível importar \"sgs.csv\", linha 2: a série começa em 02/2024, mas a "
           u"tabela termina em 01/2024: falta a variação de 01/2024 para continuá-la."_s
               + fim;
    // The last variation, of 12/2023, forms row 01/2024, which is already the end of the table.
    QTest::newRow("nenhum mês novo")
        << u"sgs.csv"_s << "data;valor\n01/11/2023;0,28\n01/12/2023;0,56\n"_ba
        << u"Não foi possível importar \"sgs.csv\", linha 3: a série termina em 12/2023 e não traz "
           u"nenhum mês novo para a tabela, que vai até 01/2024: a linha seguinte pede a "
           u"variação de 01/2024."_s
               + fim;
    // The check runs backwards from the last row: 100.56 / 1.006 = 99.9602385685885, against the
    // 100 written in the table. With the right 0.56 the result is exactly 100.
    QTest::newRow("mês da tabela com outro valor")
        << u"sgs.csv"_s << "data;valor\n01/12/2023;0,60\n01/01/2024;0,42\n"_ba
        << u"Não foi possível importar \"sgs.csv\", linha 2: o arquivo dá à linha 12/2023 da "
           u"tabela o valor 99.9602385685885, mas ela tem 100: diferença maior que o "
           u"arredondamento (o arquivo é de outra série, ou a tabela segue outra convenção)."_s
               + fim;
    QTest::newRow("valor que não é número")
        << u"sgs.csv"_s << "data;valor\n01/01/2024;0,42\n01/02/2024;0,8x\n"_ba
        << u"Não foi possível importar \"sgs.csv\", linha 3: o valor \"0,8x\" de 02/2024 não é "
           u"um número."_s
               + fim;
    QTest::newRow("arquivo vazio") << u"vazio.csv"_s << QByteArray()
                                   << u"Não foi possível importar \"vazio.csv\": o arquivo está "
                                      u"vazio."_s
                                          + fim;
    QTest::newRow("de outra forma")
        << u"planilha.csv"_s << "nome;idade\nfulano;3\n"_ba
        << u"Não foi possível importar \"planilha.csv\", linha 1: o cabeçalho \"nome;idade\" não "
           u"é o de nenhuma forma conhecida (\"data;valor\" do SGS, \"mes;variacao_percentual\" "
           u"do Valorim, ou JSON do SGS ou do SIDRA)."_s
               + fim;
    // The expected text ends in a colon and a space, which the test takes as a sign to compare
    // only the beginning.
    QTest::newRow("JSON mal formado")
        << u"sgs.json"_s << "[{\"data\":\"01/01/2024\",\"valor\":\"0.42\"}\n"_ba
        << u"Não foi possível importar \"sgs.json\", linha 2: JSON mal formado: "_s;
    // The empty content is not used: the test builds this file itself.
    QTest::newRow("grande demais")
        << u"grande.csv"_s << QByteArray()
        << u"Não foi possível importar \"grande.csv\": o arquivo passa de 4 MiB, o limite de uma "
           u"série mensal."_s
               + fim;
    QTest::newRow("arquivo que sumiu")
        << u"sumiu.csv"_s << QByteArray()
        << u"Não foi possível importar \"sumiu.csv\": o arquivo ou a pasta não existe."_s + fim;
}

// Uma importação recusada dá uma mensagem de exclamação que nomeia o arquivo
// e a linha; a prévia não abre, a lista e o arquivo ficam como estavam.
void TesteImporta::arquivoRecusadoDizPorqueENadaImporta()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    controles(*e).List1->setCurrentRow(1);
    // currentDataTag returns a plain char pointer; comparing it with a QByteArray compares the
    // text and not the addresses. Both tags must stay equal to those in the data slot.
    if (QTest::currentDataTag() == "grande demais"_ba) {
        // Esparso: não ocupa o disco, mas tem um byte além do limite.
        QFile grande(cenario->dir.grava(nome, "data;valor\n01/01/2024;0,42\n"));
        // The conversion to qint64 comes before the sum, so the extra byte is added in 64 bits.
        // The file must already exist when it is resized, which is why it is written first.
        QVERIFY(grande.resize(qint64(serie::tamanhoMaximo) + 1));
        cenario->roteiro.arquivosEscolhidos = {grande.fileName()};
        QTest::mouseClick(controles(*e).Command7, Qt::LeftButton);
    } else if (QTest::currentDataTag() == "arquivo que sumiu"_ba) {
        // Only the path is handed over and nothing is written, so the dialog returns a file that
        // does not exist.
        cenario->roteiro.arquivosEscolhidos = {cenario->dir.caminho(nome)};
        QTest::mouseClick(controles(*e).Command7, Qt::LeftButton);
    } else {
        escolheEImporta(*e, nome, conteudo);
    }
    QCOMPARE(cenario->roteiro.mensagens.size(), 1);
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, estilo::exclamacao);
    const QString dada = cenario->roteiro.mensagens.first().texto;
    // Exact match for complete messages, or a prefix match for those left open by a final colon;
    // the ending is checked separately for both.
    QVERIFY2(dada == mensagem || (mensagem.endsWith(u": "_s) && dada.startsWith(mensagem)),
             qPrintable(dada));
    QVERIFY(dada.endsWith(u" Nada foi importado."_s));
    QVERIFY(!carregada<Importa>());
    QVERIFY(e->isEnabled());
    QCOMPARE(itens(controles(*e).List1), linhasDaTabela);
    QCOMPARE(controles(*e).List1->currentRow(), 1);
    // Saving right after the refusal shows that the list's contents, not just its look, are
    // unchanged: the file must be the same byte for byte.
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);
}

void TesteImporta::tabelaSemLinhas()
{
    Editor *e = abreEditor(*cenario, "05/1997/7\r\n");
    QVERIFY(e);
    // Queues the yes that deleting the row with the keyboard asks for; it has to be there before
    // the key.
    cenario->roteiro.respostas = {resposta::sim};
    QTest::keyClick(controles(*e).List1, Qt::Key_Delete);
    QCOMPARE(controles(*e).List1->count(), 0);
    // Discards what the deletion recorded, so the comparison below sees only the message of the
    // import.
    cenario->roteiro.limpa();
    cenario->roteiro.arquivosEscolhidos = {cenario->dir.grava(u"sgs.csv"_s, sgsCsv)};
    QTest::mouseClick(controles(*e).Command7, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textosComEstilo(),
             QStringList{u"48: A tabela não tem nenhum mês depois do qual importar outros!"_s});
    // The empty table is refused before any file is asked for, even though one is queued.
    QVERIFY(cenario->roteiro.dialogosDeArquivo.isEmpty());
    QVERIFY(!carregada<Importa>());
    QCOMPARE(controles(*e).List1->count(), 0);
}

// A tabela oficial do IPCA cortada depois de 01/2024 recebe, do arquivo do
// SGS com as variações de 2024, as linhas 02/2024 a 01/2025 de volta, dentro
// de uma unidade do último algarismo (as oficiais vêm encadeadas desde 1980
// em conta exata; as importadas, da linha 01/2024 escrita), e "Gravar e Sair"
// as grava.
void TesteImporta::refazOIpcaDe2024()
{
    const QList<QByteArray> oficial = leLinhas(emDados(u"ipca.tbl"_s));
    qsizetype corte = 0;
    while (corte < oficial.size() && !oficial[corte].startsWith("01/2024/"))
        ++corte;
    // Also covers a missing 01/2024 row, as the loop would then stop at the end of the list.
    // Twelve rows are needed after the cut for the comparison.
    QVERIFY(corte + 12 < oficial.size());
    QByteArray cortada;
    for (qsizetype i = 0; i <= corte; ++i)
        cortada += oficial[i] + "\r\n";

    QFile csv(emDados(u"ipca-variacao-mensal.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QByteArray sgs = "\"data\";\"valor\"\r\n";
    for (const QByteArray &linha : csv.readAll().split('\n')) {
        if (!linha.startsWith("2024-"))
            continue;
        // The fields are cut by position: in "2024-01;0.42" the value starts at 8, after the
        // separator, and the month takes two characters from 5. The line becomes
        // "01/01/2024";"0,42", and trimming drops a possible carriage return.
        QByteArray valor = linha.mid(8).trimmed();
        valor.replace('.', ',');
        sgs += "\"01/" + linha.mid(5, 2) + "/2024\";\"" + valor + "\"\r\n";
    }

    Editor *e = abreEditor(*cenario, cortada);
    QVERIFY(e);
    escolheEImporta(*e, u"bcdata.sgs.433.csv"_s, sgs);
    QVERIFY2(previaAberta(), qPrintable(cenario->roteiro.textos().join(u'\n')));
    Importa &p = aberta<Importa>();
    QCOMPARE(controles(p).Label5->text(), u"01/2024 a 12/2024 (12 meses)"_s);
    // January's variation gives row 02/2024 and December's gives 01/2025, hence twelve rows
    // shifted by one month.
    QCOMPARE(controles(p).Label7->text(),
             u"12, de 02/2024 a 01/2025, depois da última linha da tabela"_s);
    QTest::mouseClick(controles(p).Command1, Qt::LeftButton);
    QTest::mouseClick(controles(*e).Command6, Qt::LeftButton);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());

    const QList<QByteArray> gravadas = leLinhas(cenario->dir.caminho(u"indice.tbl"_s));
    QCOMPARE(gravadas.size(), corte + 1 + 12);
    // The rows up to the cut must come back identical; the tolerance applies only to the imported
    // ones.
    QCOMPARE(gravadas.first(corte + 1), oficial.first(corte + 1));
    for (qsizetype i = corte + 1; i < gravadas.size(); ++i) {
        // The first eight characters are the month, the year and both slashes, as in 02/2024/, and
        // must match exactly; what follows is the value. The official value goes second, so its
        // decimals set the tolerance.
        QCOMPARE(gravadas[i].left(8), oficial[i].left(8));
        QVERIFY2(ateUmaUnidade(gravadas[i].mid(8), oficial[i].mid(8)),
                 QByteArray(gravadas[i] + " contra " + oficial[i]).constData());
    }
}

// A prévia escondida pelo "Importar" é do editor: sai junto com ele, e o
// editor aberto de novo pelo menu importa por uma prévia nova.
void TesteImporta::saiJuntoComOEditor()
{
    Editor *e = abreEditor(*cenario, tabela);
    QVERIFY(e);
    escolheEImporta(*e, u"sgs.csv"_s, sgsCsv);
    QVERIFY(previaAberta());
    // QPointer turns null when the object is destroyed, so the test can watch the preview without
    // owning it or touching freed memory.
    const QPointer<Importa> escondida = &aberta<Importa>();
    QTest::mouseClick(controles(*escondida).Command1, Qt::LeftButton);
    QVERIFY(!previaAberta());
    // After importing, the preview is hidden but still loaded, a state that previaAberta alone
    // would not tell from a destroyed one.
    QVERIFY(carregada<Importa>());

    QTest::mouseClick(controles(*e).Command5, Qt::LeftButton);
    QVERIFY(!carregada<Editor>());
    // Retries while events are processed, since the destruction may be completed only after the
    // click returns.
    QTRY_VERIFY(escondida.isNull());
    QVERIFY(!carregada<Importa>());
    QVERIFY(principal().isVisible());
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabela);

    teste::escolheMenu(principal(), controles(principal()).meditar, controles(principal()).editar);
    Editor &outro = aberta<Editor>();
    QVERIFY(QTest::qWaitForWindowActive(&outro));
    QCOMPARE(itens(controles(outro).List1), linhasDaTabela);
    escolheEImporta(outro, u"sgs.csv"_s, sgsCsv);
    QVERIFY(previaAberta());
    // The first new row is again 02/2024: the rows imported before and not saved left no trace in
    // the reopened editor.
    QCOMPARE(controles(aberta<Importa>()).Label9->text(), novas.first());
    QTest::mouseClick(controles(aberta<Importa>()).Command1, Qt::LeftButton);
    QCOMPARE(itens(controles(outro).List1), linhasDaTabela + novas);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

// Supplies the main function and runs the slots. The moc file included next needs the full class
// declaration, as a Q_OBJECT class defined in a .cpp file has its meta-object code compiled in
// that same file.
QTEST_MAIN(TesteImporta)
#include "tst_importa.moc"
