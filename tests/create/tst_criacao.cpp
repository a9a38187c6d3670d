/*
 * Drives the dialog that creates a two-month table as a user would, from the main window's menu
 * through the chooser to "Criar", and checks the messages, the focus and the bytes left on disk. A
 * test opens the windows with abreDialogo, moves through the stages with preenche or
 * chegaAoEstagio, and checks with confereEstagio that exactly the expected box is enabled. Tests
 * that run to an end of the dialog finish in confereVoltaAPrincipal, which compares the main
 * window and its files with the table written by init. The shared cenario holds the test folder
 * and the script of message boxes; replies go into roteiro.respostas before the key or click that
 * raises the message.
 */
#include "comum/controles.h"
#include "app/plataforma.h"
#include "chooser/listas.h"
#include "chooser/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "create/criacao.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using valorim::teste::aberta;
using valorim::teste::carregada;
using valorim::teste::digita;
using valorim::teste::principal;

namespace {

// A tabela padrão da janela principal, que nenhuma criação pode mudar.
// Termina no mês de hoje do cenário: sem aviso de tabela desatualizada.
const QByteArray tabelaPadrao = "11/1989/2\r\n12/1989/3\r\n01/1990/4\r\n";

// The stage names work as keys: chegaAoEstagio turns their position into a number of entries,
// confereEstagio matches them to a control, and several data functions use them as row names. They
// must stay distinct and not empty, since an empty key marks the boxes that no stage enables.
const QString estagio1 = u"mês"_s;
const QString estagio2 = u"ano"_s;
const QString estagio3 = u"primeiro índice"_s;
const QString estagio4 = u"segundo índice"_s;
const QString estagio5 = u"Criar"_s;

// Escreve o texto na caixa com foco: tecla por tecla quando é ASCII visível;
// senão cola com Ctrl+V, como o usuário faz com um texto copiado de outro
// programa (que às vezes traz a quebra de linha do fim).
void escreve(QLineEdit *caixa, const QString &texto)
{
    // The test runs over UTF-16 units, so both halves of an emoji fall outside the range and the
    // text is pasted. Control characters such as a tab, a line break or a null are pasted too. An
    // empty text counts as ASCII and types nothing.
    const bool ascii =
        std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
    if (ascii) {
        QTest::keyClicks(caixa, texto);
        return;
    }
    // The paste replaces whatever the clipboard held, and goes in at the cursor or over the
    // selection. A caller that needs an exact content must start from an empty box or select the
    // old text first.
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// Each test function starts from the scenario prepared by init, so no test depends on the order of
// the others. The private helpers use QVERIFY and QCOMPARE, which on failure return from the
// helper itself and not from the test that called it.
class TesteCriacao : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void init();

    void abreNoPrimeiroEstagio();
    void recusasDoMes_data();
    void recusasDoMes();
    void segundoMesEAno_data();
    void segundoMesEAno();
    void recusasDoAno_data();
    void recusasDoAno();
    void indiceDigitadoVaiComPontoOuFicaParaCorrigir_data();
    void indiceDigitadoVaiComPontoOuFicaParaCorrigir();
    void enterEmCaixaVazia_data();
    void enterEmCaixaVazia();
    void tabSoPassaPeloHabilitado_data();
    void tabSoPassaPeloHabilitado();

    void criarGravaDuasLinhas();
    void confirmacaoCancelada();
    void tabelaDeMesmoNome_data();
    void tabelaDeMesmoNome();
    void tabelaQueELink_data();
    void tabelaQueELink();
    void pastaRaiz();
    void subpasta();
    void tabelaQueNaoPodeSerGravada_data();
    void tabelaQueNaoPodeSerGravada();
    void discoCheioNaoEstragaATabelaAntiga();
    void pastaSomenteLeitura();
    void cancelarEmCadaEstagio_data();
    void cancelarEmCadaEstagio();
    void caixaDeFechar();
    void janelasDesabilitadasNaoFecham();

private:
    // By default the table is called "nova", and an empty pasta leaves the chooser in the folder
    // where it opened.
    DialogoCriacao &abreDialogo(const QString &nome = u"nova"_s, const QString &pasta = QString());
    void preenche(DialogoCriacao &d, const QString &mes, const QString &ano, const QString &indice1,
                  const QString &indice2);
    // Fills in fixed valid values up to the stage asked for, for tests that care about the stage
    // and not about the entries.
    void chegaAoEstagio(DialogoCriacao &d, const QString &estagio);
    void confereEstagio(DialogoCriacao &d, const QString &estagio);
    void confereVoltaAPrincipal();

    // Full path of indice.tbl. confereVoltaAPrincipal expects it in the main window, in its label
    // and, followed by CR LF, inside padrao.tab.
    QString caminhoPadrao;
};

void TesteCriacao::init()
{
    // The base init comes first, because the next line already writes through cenario.
    TesteComCenario::init();
    // The table and padrao.tab are written before abreDialogo first asks for the main window,
    // which has to find them when it loads.
    caminhoPadrao = cenario->dir.gravaPadrao(u"indice.tbl"_s, tabelaPadrao);
}

// O caminho do usuário: o menu "Criar tabela", a pasta e o nome no
// escolhedor, Enter.
DialogoCriacao &TesteCriacao::abreDialogo(const QString &nome, const QString &pasta)
{
    // Three windows end up open, each waiting for the next: the main window, the chooser and the
    // dialog. The activation waits between them matter because the helpers later compare the
    // widget with the focus, and focus follows the active window.
    JanelaPrincipal &janela = principal();
    (void)QTest::qWaitForWindowActive(&janela);
    teste::escolheMenu(janela, controles(janela).meditar, controles(janela).criar);
    Escolhedor &escolhedor = aberta<Escolhedor>();
    (void)QTest::qWaitForWindowActive(&escolhedor);
    if (!pasta.isEmpty())
        controles(escolhedor).Dir1->defineCaminho(pasta);
    // escreve only inserts at the cursor, so the box is dealt with first: the file name checked
    // later must be exactly nome, with nothing left from before.
    digita(controles(escolhedor).Text1, QString());
    // The name goes through escreve and not directly through keyClicks, so that a name holding a
    // null character reaches the box by the clipboard.
    escreve(controles(escolhedor).Text1, nome);
    QTest::keyClick(controles(escolhedor).Text1, Qt::Key_Return);
    DialogoCriacao &dialogo = aberta<DialogoCriacao>();
    (void)QTest::qWaitForWindowActive(&dialogo);
    // Drops what was recorded while opening, so that a test can compare textos() with the full
    // list of messages caused by its own steps.
    cenario->roteiro.limpa();
    return dialogo;
}

// Digita cada entrada e a confirma com Enter; uma entrada vazia fica de fora.
void TesteCriacao::preenche(DialogoCriacao &d, const QString &mes, const QString &ano,
                           const QString &indice1, const QString &indice2)
{
    // The order is the one in which the dialog enables the boxes: month, year, first index, second
    // index. Text4 and text5 are missing because the program fills them in.
    const QList<std::pair<QLineEdit *, QString>> entradas = {{controles(d).Text1, mes},
                                                             {controles(d).Text2, ano},
                                                             {controles(d).Text3, indice1},
                                                             {controles(d).Text6, indice2}};
    for (const auto &[caixa, texto] : entradas) {
        // The first empty entry ends the filling, not just its own box. With "05", "1990", "" and
        // "3", the month and the year are typed and the "3" never is.
        if (texto.isEmpty())
            return;
        // The Enter in the previous box must have enabled this one. If an entry was refused
        // halfway, the filling stops here and the failure shows the name of the box that stayed
        // disabled.
        QVERIFY2(caixa->isEnabled(), qPrintable(caixa->objectName()));
        escreve(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
    }
}

void TesteCriacao::chegaAoEstagio(DialogoCriacao &d, const QString &estagio)
{
    const QStringList entradas = {u"05"_s, u"1990"_s, u"2"_s, u"3"_s};
    const QStringList estagios = {estagio1, estagio2, estagio3, estagio4, estagio5};
    // The position of the stage is also the number of entries needed to reach it: estagio1 is 0
    // and types nothing, estagio3 is 2 and types "05" and "1990", estagio5 is 4 and types all of
    // them.
    const qsizetype quantas = estagios.indexOf(estagio);
    // indexOf gives -1 for a name that is not in the list, and first() does not accept a negative
    // count.
    QVERIFY(quantas >= 0);
    QStringList digitadas = entradas.first(quantas);
    // Pads the list up to the four arguments of preenche, which stops at the first empty one. For
    // estagio3 the list becomes "05", "1990", "", "".
    while (digitadas.size() < 4)
        digitadas.append(QString());
    preenche(d, digitadas[0], digitadas[1], digitadas[2], digitadas[3]);
    confereEstagio(d, estagio);
}

// Um estágio: só a sua caixa (ou "Criar") habilitada e com o foco; "Cancelar"
// sempre habilitado.
void TesteCriacao::confereEstagio(DialogoCriacao &d, const QString &estagio)
{
    // Text4 and text5 carry an empty key that matches no stage, so they are expected to be
    // disabled in every stage: they show the calculated second month and are not typed in.
    const QList<std::pair<QWidget *, QString>> caixas = {
        {controles(d).Text1, estagio1},    {controles(d).Text2, estagio2},
        {controles(d).Text3, estagio3},    {controles(d).Text6, estagio4},
        {controles(d).Command2, estagio5}, {controles(d).Text4, QString()},
        {controles(d).text5, QString()}};
    // The comparison works in both directions: in estagio2, Text2 must be enabled and the other
    // six controls must not be. A box left enabled after its stage fails as surely as one that was
    // not enabled in time.
    for (const auto &[controle, seu] : caixas)
        QCOMPARE(controle->isEnabled(), seu == estagio);
    QVERIFY(controles(d).Command1->isEnabled());
    // The focus comes after the enabled states, in a loop of its own, and with QTRY because a
    // focus change may only arrive once the event loop has run.
    for (const auto &[controle, seu] : caixas)
        if (seu == estagio)
            QTRY_COMPARE(QApplication::focusWidget(), controle);
}

// Depois de qualquer fim pelo diálogo: o diálogo e o escolhedor fechados, a
// janela principal ativa, habilitada e com a tabela padrão de antes.
void TesteCriacao::confereVoltaAPrincipal()
{
    QVERIFY(!carregada<DialogoCriacao>());
    QVERIFY(!carregada<Escolhedor>());
    JanelaPrincipal &janela = principal();
    // Closing the other windows hands the activation back through the window system, which may
    // take a few turns of the event loop, so the check retries instead of comparing once.
    QTRY_COMPARE(QApplication::activeWindow(), &janela);
    QVERIFY(janela.isVisible());
    QVERIFY(janela.isEnabled());
    QVERIFY(controles(janela).Combo1->isEnabled());
    QVERIFY(controles(janela).Combo2->isEnabled());
    QCOMPARE(janela.caminhoTabela(), caminhoPadrao);
    QCOMPARE(controles(janela).Label9->text(), caminhoPadrao);
    // The values come from tabelaPadrao: the combos show its first line, 11/1989, and the boxes
    // show its last line, month 01 of 1990 with index 4. If the main window had loaded the new
    // table or lost its own, these would differ.
    QCOMPARE(controles(janela).Combo2->currentText(), u"1989"_s);
    QCOMPARE(controles(janela).Combo1->currentText(), u"11"_s);
    QCOMPARE(controles(janela).Text2->text(), u"01"_s);
    QCOMPARE(controles(janela).Text3->text(), u"1990"_s);
    QCOMPARE(controles(janela).Text6->text(), u"4"_s);
    // Compared byte by byte, with the CR LF: creating a table must not make it the standard one,
    // nor rewrite the standard table itself.
    QCOMPARE(cenario->dir.le(u"padrao.tab"_s), QFile::encodeName(caminhoPadrao) + "\r\n");
    QCOMPARE(cenario->dir.le(u"indice.tbl"_s), tabelaPadrao);
    // Whatever happens in the dialog, a refusal or a failed write included, the program must go on
    // running.
    QCOMPARE(cenario->roteiro.encerramentos, 0);
}

void TesteCriacao::abreNoPrimeiroEstagio()
{
    DialogoCriacao &d = abreDialogo();
    QCOMPARE(d.windowTitle(), u"Criar tabela"_s);
    // Same size as in the geometry check further down: at 15 twips per pixel, 6240 by 1935 twips
    // is 416 by 129 pixels.
    QCOMPARE(d.size(), QSize(416, 129));
    QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    // A window of fixed size has equal minimum and maximum sizes, so different ones show that it
    // can be resized.
    QVERIFY(d.minimumSize() != d.maximumSize());
    QVERIFY(!d.windowIcon().isNull());
    confereEstagio(d, estagio1);
    for (QLineEdit *caixa : {controles(d).Text1, controles(d).Text2, controles(d).Text3,
                             controles(d).Text4, controles(d).text5, controles(d).Text6}) {
        QCOMPARE(caixa->text(), QString());
        // The boxes do not cut the text at two or four characters. That is what lets "123" as a
        // month, or "19860" as a year, arrive whole at the check and receive a message.
        QCOMPARE(caixa->maxLength(), 32767);
    }
    QCOMPARE(controles(d).Command2->text(), u"Criar"_s);
    QCOMPARE(controles(d).Command1->text(), u"Cancelar"_s);
    QCOMPARE(controles(d).label1->text(),
             u" Digite o índice do primeiro e segundo mês da nova tabela"_s);
    QCOMPARE(controles(d).Label2->text(), u"1º:"_s);
    QCOMPARE(controles(d).Label3->text(), u"2º:"_s);
    QCOMPARE(controles(d).Label4->text(), u"Índice"_s);
    QCOMPARE(controles(d).Label5->text(), u"Ano"_s);
    QCOMPARE(controles(d).Label6->text(), u"Mês"_s);
    // Position and size in twips, as x, y, width and height. For Command2, 5040, 720, 1095 and 375
    // divided by 15 give x 336, y 48, width 73 and height 25.
    const QList<std::pair<QWidget *, QRect>> lugares = {
        {controles(d).Text6, twips(2880, 1200, 1455, 315)},
        {controles(d).text5, twips(2115, 1200, 480, 315)},
        {controles(d).Text4, twips(1680, 1200, 330, 315)},
        {controles(d).Text3, twips(2880, 720, 1455, 315)},
        {controles(d).Text2, twips(2130, 720, 465, 315)},
        {controles(d).Text1, twips(1680, 720, 345, 315)},
        {controles(d).Command2, twips(5040, 720, 1095, 375)},
        {controles(d).Command1, twips(5040, 1200, 1095, 375)},
        {controles(d).Label6, twips(1680, 480, 375, 255)},
        {controles(d).Label5, twips(2160, 480, 375, 255)},
        {controles(d).Label4, twips(3360, 480, 495, 255)},
        {controles(d).Label3, twips(1440, 1200, 255, 255)},
        {controles(d).Label2, twips(1440, 720, 255, 255)},
        {controles(d).label1, twips(600, 120, 4935, 375)}};
    for (const auto &[controle, lugar] : lugares)
        QCOMPARE(controle->geometry(), lugar);
    QCOMPARE(d.geometry(), twips(2790, 3030, 6240, 1935));

    // The visible labels are shared by row and column, so each box needs a full name of its own
    // for screen readers.
    const QList<std::pair<QLineEdit *, QString>> nomes = {
        {controles(d).Text1, u"Mês do primeiro mês"_s},
        {controles(d).Text2, u"Ano do primeiro mês"_s},
        {controles(d).Text3, u"Índice do primeiro mês"_s},
        {controles(d).Text4, u"Mês do segundo mês"_s},
        {controles(d).text5, u"Ano do segundo mês"_s},
        {controles(d).Text6, u"Índice do segundo mês"_s}};
    for (const auto &[caixa, nome] : nomes)
        QCOMPARE(caixa->accessibleName(), nome);
    // The object name begins with a small letter, unlike the other boxes. label1, checked below,
    // is the same case.
    QCOMPARE(controles(d).text5->objectName(), u"text5"_s);
    // Os valores aceitos ficam em caixas desabilitadas: o texto delas precisa
    // de contraste com o fundo.
    const QPalette cores = controles(d).Text2->palette();
    // qGray goes from 0 to 255, and the difference between the text and the background of a
    // disabled box must be above 100, whichever of the two is the lighter.
    QVERIFY(qAbs(qGray(cores.color(QPalette::Disabled, QPalette::Text).rgb())
                 - qGray(cores.color(QPalette::Disabled, QPalette::Base).rgb()))
            > 100);
    QCOMPARE(controles(d).label1->objectName(), u"label1"_s);

    // O escolhedor espera desabilitado, com o nome; a principal também espera.
    QVERIFY(!aberta<Escolhedor>().isEnabled());
    QCOMPARE(controles(aberta<Escolhedor>()).Text1->text(), u"nova"_s);
    QVERIFY(!principal().isEnabled());
}

void TesteCriacao::recusasDoMes_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");

    // The rows fix the order of the checks: first the number of characters, then whether it is a
    // number, then the range. "abc" breaks the first two rules and must get the message of the
    // first.
    const QString tamanho = u"Digite somente dois algarismos"_s;
    const QString letras = u"Digite o mês em números!"_s;
    const QString faixa = u"Digite o mês entre 1 e 12"_s;
    QTest::newRow("três algarismos") << u"123"_s << tamanho;
    QTest::newRow("três letras: o tamanho vem antes") << u"abc"_s << tamanho;
    QTest::newRow("letras") << u"ab"_s << letras;
    QTest::newRow("uma letra") << u"a"_s << letras;
    QTest::newRow("algarismo e letra") << u"1a"_s << letras;
    QTest::newRow("zero") << u"0"_s << faixa;
    QTest::newRow("00") << u"00"_s << faixa;
    QTest::newRow("treze") << u"13"_s << faixa;
    // "-1" has two characters and is a number, so it passes the first two checks and only the
    // range refuses it.
    QTest::newRow("negativo") << u"-1"_s << faixa;
    // Caracteres, não unidades de UTF-16: dois emojis são dois caracteres.
    QTest::newRow("dois emojis") << u"\U0001F600\U0001F600"_s << letras;
    QTest::newRow("três emojis") << u"\U0001F600\U0001F600\U0001F600"_s << tamanho;
}

void TesteCriacao::recusasDoMes()
{
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    DialogoCriacao &d = abreDialogo();
    // The empty year ends preenche after the month, so the one message recorded can only come from
    // the month.
    preenche(d, digitado, {}, {}, {});
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    // A refused month is erased, and the second month must not have been calculated from it.
    QCOMPARE(controles(d).Text1->text(), QString());
    QCOMPARE(controles(d).Text4->text(), QString());
    confereEstagio(d, estagio1);

    // Corrigido, segue.
    cenario->roteiro.limpa();
    // After the refusal the same dialog must accept a good month and move on, with no trace of the
    // earlier error.
    preenche(d, u"7"_s, {}, {}, {});
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    confereEstagio(d, estagio2);
}

// Each row gives the month and the year as typed, then the first month as the box rewrites it,
// then the calculated second month and year.
void TesteCriacao::segundoMesEAno_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("primeiroMes");
    QTest::addColumn<QString>("segundoMes");
    QTest::addColumn<QString>("segundoAno");

    QTest::newRow("1") << u"1"_s << u"1986"_s << u"01"_s << u"02"_s << u"1986"_s;
    QTest::newRow("8") << u"8"_s << u"1986"_s << u"08"_s << u"09"_s << u"1986"_s;
    QTest::newRow("9") << u"9"_s << u"1986"_s << u"09"_s << u"10"_s << u"1986"_s;
    QTest::newRow("10") << u"10"_s << u"1986"_s << u"10"_s << u"11"_s << u"1986"_s;
    QTest::newRow("11") << u"11"_s << u"1986"_s << u"11"_s << u"12"_s << u"1986"_s;
    // The only month that carries into the year: 12/1986 is followed by 01/1987. In the other rows
    // the second year equals the first.
    QTest::newRow("12") << u"12"_s << u"1986"_s << u"12"_s << u"01"_s << u"1987"_s;
    QTest::newRow("05 com dois algarismos")
        << u"05"_s << u"1986"_s << u"05"_s << u"06"_s << u"1986"_s;
    // Na linha da tabela o mês tem sempre dois algarismos.
    QTest::newRow("branco e algarismo vira 05")
        << u" 5"_s << u"1986"_s << u"05"_s << u"06"_s << u"1986"_s;
    // The comma is the decimal separator, so "9," reads as the number 9 and is written back as
    // "09".
    QTest::newRow("algarismo e vírgula vira 09")
        << u"9,"_s << u"1986"_s << u"09"_s << u"10"_s << u"1986"_s;
    QTest::newRow("sinal e algarismo vira 01")
        << u"+1"_s << u"1986"_s << u"01"_s << u"02"_s << u"1986"_s;
    QTest::newRow("ano com zero à esquerda")
        << u"05"_s << u"0999"_s << u"05"_s << u"06"_s << u"0999"_s;
    // The calculated year keeps four digits when it carries: 0999 becomes 1000, 0099 becomes 0100
    // and 0001 becomes 0002.
    QTest::newRow("dezembro de 0999") << u"12"_s << u"0999"_s << u"12"_s << u"01"_s << u"1000"_s;
    QTest::newRow("dezembro de 0099") << u"12"_s << u"0099"_s << u"12"_s << u"01"_s << u"0100"_s;
    QTest::newRow("dezembro de 0001") << u"12"_s << u"0001"_s << u"12"_s << u"01"_s << u"0002"_s;
    QTest::newRow("dezembro de 9998") << u"12"_s << u"9998"_s << u"12"_s << u"01"_s << u"9999"_s;
    // 9999 is a valid year as long as the second month stays inside it: 11/9999 is followed by
    // 12/9999. With December it is refused, as recusasDoAno shows.
    QTest::newRow("novembro de 9999") << u"11"_s << u"9999"_s << u"11"_s << u"12"_s << u"9999"_s;
}

void TesteCriacao::segundoMesEAno()
{
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, primeiroMes);
    QFETCH(QString, segundoMes);
    QFETCH(QString, segundoAno);
    DialogoCriacao &d = abreDialogo();
    // Stops after the month to see the state in between: the second month is already known, but
    // its year depends on a year not typed yet, so text5 must still be empty.
    preenche(d, mes, {}, {}, {});
    QCOMPARE(controles(d).Text1->text(), primeiroMes);
    QCOMPARE(controles(d).Text4->text(), segundoMes);
    QCOMPARE(controles(d).text5->text(), QString());
    confereEstagio(d, estagio2);
    // Typed directly, because preenche would start again at the month box, now disabled, or stop
    // at once if given an empty month.
    QTest::keyClicks(controles(d).Text2, ano);
    QTest::keyClick(controles(d).Text2, Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(controles(d).Text2->text(), ano);
    QCOMPARE(controles(d).text5->text(), segundoAno);
    confereEstagio(d, estagio3);
}

void TesteCriacao::recusasDoAno_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("mensagem");

    const QString tamanho = u"Digite sempre quatro algarismos"_s;
    const QString letras = u"Digite o ano em números!"_s;
    const QString faixa = u"Digite o ano entre 0001 e 9999"_s;
    // The second month of 12/9999 would be 01/10000, a year of five digits, so December has an
    // upper limit one year lower and a message of its own.
    const QString dezembro = u"Com o primeiro mês em dezembro, digite o ano entre 0001 e 9998"_s;
    QTest::newRow("dois algarismos") << u"05"_s << u"86"_s << tamanho;
    QTest::newRow("cinco algarismos") << u"05"_s << u"19860"_s << tamanho;
    QTest::newRow("cinco letras: o tamanho vem antes") << u"05"_s << u"abcde"_s << tamanho;
    QTest::newRow("letra no meio") << u"05"_s << u"19a6"_s << letras;
    QTest::newRow("0000") << u"05"_s << u"0000"_s << faixa;
    // "-001" has four characters and reads as -1, so neither the size nor the letters check stops
    // it, and the range does.
    QTest::newRow("negativo") << u"05"_s << u"-001"_s << faixa;
    QTest::newRow("dezembro de 9999") << u"12"_s << u"9999"_s << dezembro;
    QTest::newRow("dezembro de 0000: a faixa vem antes") << u"12"_s << u"0000"_s << faixa;
    // Números de quatro caracteres que não são quatro algarismos não cabem
    // na linha da tabela.
    QTest::newRow("branco e três algarismos") << u"05"_s << u" 999"_s << tamanho;
    QTest::newRow("sinal e três algarismos") << u"05"_s << u"+999"_s << tamanho;
    QTest::newRow("vírgula decimal") << u"05"_s << u"19,5"_s << tamanho;
    QTest::newRow("ponto de milhar") << u"05"_s << u"1.99"_s << tamanho;
    // "1e03" could be read as 1000, but the letter makes it count as letters and not as a wrong
    // size.
    QTest::newRow("expoente") << u"05"_s << u"1e03"_s << letras;
    QTest::newRow("dois emojis") << u"05"_s << u"\U0001F600\U0001F600"_s << tamanho;
    // Four characters but five UTF-16 units. The letters message shows that the size is counted in
    // characters; counted in units it would be the size message.
    QTest::newRow("três algarismos e um emoji") << u"05"_s << u"199\U0001F600"_s << letras;
}

void TesteCriacao::recusasDoAno()
{
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, mensagem);
    DialogoCriacao &d = abreDialogo();
    preenche(d, mes, ano, {}, {});
    QCOMPARE(cenario->roteiro.textos(), QStringList{mensagem});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    QCOMPARE(controles(d).Text2->text(), QString());
    QCOMPARE(controles(d).text5->text(), QString());
    // The accepted month must survive the refusal of the year. The comparison with mes holds
    // because the rows use "05" and "12"; a row with "5" would find "05" in the box.
    QCOMPARE(controles(d).Text1->text(), mes);
    confereEstagio(d, estagio2);
}

void TesteCriacao::indiceDigitadoVaiComPontoOuFicaParaCorrigir_data()
{
    // primeiro chooses between the two index boxes, naCaixa is the text expected after Enter, and
    // aceito says whether the dialog moves to the next stage.
    QTest::addColumn<bool>("primeiro");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("naCaixa");
    QTest::addColumn<bool>("aceito");

    // Every case is registered twice, once for each index box, so both must follow the same rules.
    for (const bool primeiro : {true, false}) {
        const QByteArray qual = primeiro ? "primeiro: " : "segundo: ";
        // Opens the row with the first column already filled in and returns it, so that each line
        // below adds only the remaining three. The label lives only inside the lambda, which is
        // enough because newRow keeps its own copy of the name.
        auto linha = [&](const char *nome) -> QTestData & {
            const QByteArray rotulo = qual + nome;
            return QTest::newRow(rotulo.constData()) << primeiro;
        };
        linha("inteiro") << u"12"_s << u"12"_s << true;
        linha("vírgula decimal vira ponto") << u"1,5"_s << u"1.5"_s << true;
        linha("negativo com vírgula") << u"-0,5"_s << u"-0.5"_s << true;
        // The comma becomes a point even though a point is already there, giving "1.234.56", which
        // is not a number. The text stays in the box in that changed form.
        linha("ponto de milhar e vírgula: dois pontos") << u"1.234,56"_s << u"1.234.56"_s << false;
        linha("letras ficam como estão") << u"abc"_s << u"abc"_s << false;
        // Unlike the case with the thousands point, here the text is refused with its commas
        // untouched.
        linha("vírgulas demais não são número") << u"1,2,3"_s << u"1,2,3"_s << false;
        linha("expoente não é número") << u"1e5"_s << u"1e5"_s << false;
        linha("sinal fica") << u"+1,5"_s << u"+1.5"_s << true;
        // Uma célula colada de planilha traz a quebra de linha: a caixa fica
        // só com a primeira linha.
        linha("quebra de linha colada") << u"1,5\r\n"_s << u"1.5"_s << true;
        // O que a linha da tabela não guarda como foi digitado: o branco que
        // não quebra muda o número lido; o que não cabe em 8 bits viraria "?".
        linha("tabulação colada") << u"1,5\t"_s << u"1,5\t"_s << false;
        linha("branco que não quebra") << u"\u00a01,5"_s << u"\u00a01,5"_s << false;
        linha("branco ideográfico") << u"1,5\u3000"_s << u"1,5\u3000"_s << false;
    }
}

void TesteCriacao::indiceDigitadoVaiComPontoOuFicaParaCorrigir()
{
    QFETCH(bool, primeiro);
    QFETCH(QString, digitado);
    QFETCH(QString, naCaixa);
    QFETCH(bool, aceito);
    DialogoCriacao &d = abreDialogo();
    QLineEdit *caixa = primeiro ? controles(d).Text3 : controles(d).Text6;
    // For the second index the first one has to be accepted already, so chegaAoEstagio types a
    // valid "2" in Text3 before this test reaches Text6.
    chegaAoEstagio(d, primeiro ? estagio3 : estagio4);
    escreve(caixa, digitado);
    QTest::keyClick(caixa, Qt::Key_Return);
    QCOMPARE(caixa->text(), naCaixa);
    // Accepted means no message and the next stage: the first index leads to the second, and the
    // second leads to "Criar".
    if (aceito) {
        QVERIFY(cenario->roteiro.mensagens.isEmpty());
        confereEstagio(d, primeiro ? estagio4 : estagio5);
        return;
    }
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{primeiro ? u"Digite o índice do primeiro mês em número!"_s
                                  : u"Digite o índice do segundo mês em número!"_s});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 48);
    confereEstagio(d, primeiro ? estagio3 : estagio4);

    // O texto fica para ser corrigido.
    cenario->roteiro.limpa();
    // Unlike the month and the year, a refused index is not erased. Without selecting it, "7,25"
    // would be added to the old text, giving for instance "abc7,25".
    caixa->selectAll();
    QTest::keyClicks(caixa, u"7,25"_s);
    QTest::keyClick(caixa, Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QCOMPARE(caixa->text(), u"7.25"_s);
    confereEstagio(d, primeiro ? estagio4 : estagio5);
}

void TesteCriacao::enterEmCaixaVazia_data()
{
    QTest::addColumn<QString>("estagio");
    for (const QString &estagio : {estagio1, estagio2, estagio3, estagio4})
        QTest::newRow(qPrintable(estagio)) << estagio;
}

// Enter in an empty box is neither an error nor a step forward: no message, the same stage and the
// dialog still open. estagio5 is left out because its control is a button, where Enter creates the
// table.
void TesteCriacao::enterEmCaixaVazia()
{
    QFETCH(QString, estagio);
    DialogoCriacao &d = abreDialogo();
    chegaAoEstagio(d, estagio);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    confereEstagio(d, estagio);
    QVERIFY(carregada<DialogoCriacao>());
}

void TesteCriacao::tabSoPassaPeloHabilitado_data()
{
    QTest::addColumn<QString>("estagio");
    for (const QString &estagio : {estagio1, estagio2, estagio3, estagio4, estagio5})
        QTest::newRow(qPrintable(estagio)) << estagio;
}

// Em cada estágio o Tab vai e volta entre a entrada do estágio e "Cancelar".
void TesteCriacao::tabSoPassaPeloHabilitado()
{
    QFETCH(QString, estagio);
    DialogoCriacao &d = abreDialogo();
    chegaAoEstagio(d, estagio);
    // chegaAoEstagio has just confirmed the focus, so this is the box of the stage or, in
    // estagio5, the "Criar" button.
    QWidget *entrada = QApplication::focusWidget();
    QTest::keyClick(entrada, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), controles(d).Command1);
    QTest::keyClick(controles(d).Command1, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), entrada);
    // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier. With only two enabled
    // controls, going back from the entry also lands on "Cancelar".
    QTest::keyClick(entrada, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), controles(d).Command1);
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
}

void TesteCriacao::criarGravaDuasLinhas()
{
    DialogoCriacao &d = abreDialogo(u"nova tabela"_s);
    preenche(d, u"1"_s, u"1986"_s, u"100"_s, u"101,5"_s);
    confereEstagio(d, estagio5);
    QCOMPARE(controles(d).Text6->text(), u"101.5"_s);

    // O Enter seguinte aperta "Criar".
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    // A single message: the question about replacing a table comes only when the name is already
    // taken.
    QCOMPARE(cenario->roteiro.textos(), QStringList{u"Confirmar criação da tabela "_s
                                                    + cenario->dir.caminho(u"nova tabela.tbl"_s)});
    QCOMPARE(cenario->roteiro.mensagens.first().estilo, 49);
    // The month was completed to "01" and the comma turned into a point, while "100" stays as
    // typed, with no decimals added. Both lines end in CR LF, the last one included.
    QCOMPARE(cenario->dir.le(u"nova tabela.tbl"_s), "01/1986/100\r\n02/1986/101.5\r\n");
    // The whole folder is compared, so a temporary file left behind by the write would also fail.
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()),
             (QStringList{u"indice.tbl"_s, u"nova tabela.tbl"_s, u"padrao.tab"_s}));
    confereVoltaAPrincipal();
}

void TesteCriacao::confirmacaoCancelada()
{
    DialogoCriacao &d = abreDialogo();
    preenche(d, u"12"_s, u"1999"_s, u"1"_s, u"2"_s);
    // The reply is for the next message. Tests that set none, such as criarGravaDuasLinhas, go
    // through the confirmation as accepted.
    cenario->roteiro.respostas = {resposta::cancelar};
    QTest::mouseClick(controles(d).Command2, Qt::LeftButton);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Confirmar criação da tabela "_s + cenario->dir.caminho(u"nova.tbl"_s)});
    QVERIFY(!QFile::exists(cenario->dir.caminho(u"nova.tbl"_s)));
    // Cancelling the confirmation does not lead back to the last stage; it closes the dialog and
    // the chooser, just as a finished creation does.
    confereVoltaAPrincipal();
}

void TesteCriacao::tabelaDeMesmoNome_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QByteArray>("depois");

    const QByteArray antiga = "01/1980/1\r\n02/1980/2\r\n03/1980/3\r\n04/1980/4\r\n";
    QTest::newRow("Sim substitui") << resposta::sim << QByteArray("12/1999/1.5\r\n01/2000/2\r\n");
    QTest::newRow("Não mantém") << resposta::nao << antiga;
}

void TesteCriacao::tabelaDeMesmoNome()
{
    QFETCH(int, resposta);
    QFETCH(QByteArray, depois);
    const QString caminho =
        cenario->dir.grava(u"antiga.tbl"_s, "01/1980/1\r\n02/1980/2\r\n03/1980/3\r\n04/1980/4\r\n");
    DialogoCriacao &d = abreDialogo(u"antiga"_s);
    preenche(d, u"12"_s, u"1999"_s, u"1,5"_s, u"2"_s);
    // Replies in the order of the questions: OK to the confirmation, then the one from the row to
    // the replacement. The local variable resposta does not hide resposta::ok, because a name
    // before :: is looked up only among namespaces, types and templates.
    cenario->roteiro.respostas = {resposta::ok, resposta};
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(),
             (QStringList{u"Confirmar criação da tabela "_s + caminho,
                          u"A tabela "_s + caminho
                              + u" já existe. Substituí-la pela nova tabela de dois meses?"_s}));
    QCOMPARE(cenario->roteiro.mensagens.at(1).estilo, 292);
    QCOMPARE(cenario->dir.le(u"antiga.tbl"_s), depois);
    confereVoltaAPrincipal();
}

void TesteCriacao::tabelaQueELink_data()
{
    // alvoExiste says whether the link points to a table already there or to nothing. There is no
    // row with "Não" and an existing target, and the final checks of the test count on that.
    QTest::addColumn<bool>("alvoExiste");
    QTest::addColumn<int>("resposta");
    QTest::newRow("link pendurado, Sim grava através dele") << false << resposta::sim;
    QTest::newRow("link pendurado, Não nada cria") << false << resposta::nao;
    QTest::newRow("link para uma tabela, Sim a substitui") << true << resposta::sim;
}

// Um link no nome da tabela nova é uma tabela que já existe, mesmo com o alvo
// ausente: a pergunta vem, diz para onde ele aponta, e o Sim grava no alvo,
// com o link no lugar.
void TesteCriacao::tabelaQueELink()
{
    QFETCH(bool, alvoExiste);
    QFETCH(int, resposta);
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    const QString alvo = cenario->dir.caminho(u"guardadas/real.tbl"_s);
    const QByteArray antiga = "01/1980/1\r\n02/1980/2\r\n"_ba;
    // The target's folder exists even when the target does not, so that "Sim" can create the file
    // through a dangling link.
    cenario->dir.criaPasta(u"guardadas"_s);
    if (alvoExiste)
        cenario->dir.grava(u"guardadas/real.tbl"_s, antiga);
    // The link is relative and resolves from its own folder: tabelas/../guardadas/real.tbl is
    // guardadas/real.tbl. The message must show that full path and not the text stored in the
    // link.
    QVERIFY(QFile::link(u"../guardadas/real.tbl"_s, pasta + u"/ligada.tbl"_s));
    const QString caminho = pasta + u"/ligada.tbl"_s;
    DialogoCriacao &d = abreDialogo(u"ligada"_s, pasta);
    preenche(d, u"12"_s, u"1999"_s, u"1,5"_s, u"2"_s);
    cenario->roteiro.respostas = {resposta::ok, resposta};
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(),
             (QStringList{u"Confirmar criação da tabela "_s + caminho,
                          u"A tabela "_s + caminho + u" (link para "_s + alvo
                              + u") já existe. Substituí-la pela nova tabela de dois meses?"_s}));
    QCOMPARE(cenario->roteiro.mensagens.at(1).estilo, 292);
    // A write that replaced the name instead of following it would leave an ordinary file here and
    // the target unchanged.
    QVERIFY(QFileInfo(caminho).isSymLink());
    if (resposta == resposta::sim)
        QCOMPARE(cenario->dir.le(u"guardadas/real.tbl"_s), "12/1999/1.5\r\n01/2000/2\r\n"_ba);
    else
        QVERIFY(!QFile::exists(alvo));
    // The folder holds real.tbl if it was written or was there before, and is empty after "Não" on
    // a dangling link. A temporary file left beside the target would show up here too.
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho(u"guardadas"_s)),
             resposta == resposta::sim || alvoExiste ? QStringList{u"real.tbl"_s} : QStringList());
    confereVoltaAPrincipal();
}

void TesteCriacao::pastaRaiz()
{
    // Na raiz o nome vem logo depois da barra, sem outra; a confirmação é
    // cancelada para não gravar na raiz da máquina.
    DialogoCriacao &d = abreDialogo(u"nova"_s, QDir::rootPath());
    QCOMPARE(aberta<Escolhedor>().pastaMostrada(), QDir::rootPath());
    preenche(d, u"3"_s, u"2001"_s, u"1"_s, u"2"_s);
    cenario->roteiro.respostas = {resposta::cancelar};
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    // rootPath() already ends in a slash, so on Unix the expected path is /nova.tbl and not
    // //nova.tbl.
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Confirmar criação da tabela "_s + QDir::rootPath() + u"nova.tbl"_s});
    confereVoltaAPrincipal();
}

void TesteCriacao::subpasta()
{
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    DialogoCriacao &d = abreDialogo(u"ipc"_s, pasta);
    preenche(d, u"10"_s, u"2020"_s, u"5"_s, u"6"_s);
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    QCOMPARE(cenario->roteiro.textos(),
             QStringList{u"Confirmar criação da tabela "_s + pasta + u"/ipc.tbl"_s});
    QCOMPARE(cenario->dir.le(u"tabelas/ipc.tbl"_s), "10/2020/5\r\n11/2020/6\r\n");
    // The table goes to the folder chosen in the chooser, and no second copy may appear in the
    // folder of the standard table.
    QVERIFY(!QFile::exists(cenario->dir.caminho(u"ipc.tbl"_s)));
    confereVoltaAPrincipal();
}

void TesteCriacao::tabelaQueNaoPodeSerGravada_data()
{
    // nome is what is typed in the chooser, without the extension, and motivo is the end of the
    // message. The two flags tell the test which obstacle to set up just before "Criar".
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<bool>("pastaSome");
    QTest::addColumn<bool>("discoCheio");

    QTest::newRow("pasta sumida") << u"nova"_s << u"caminho não encontrado"_s << true << false;
    QTest::newRow("pasta de mesmo nome")
        << u"ocupado"_s << u"já existe uma pasta ou arquivo com esse nome"_s << false << false;
    // With the extension the name has 304 characters, above the 255 bytes that common file systems
    // allow for one name.
    QTest::newRow("nome longo demais")
        << QString(300, u'x') << u"o sistema de arquivos não aceita esse nome"_s << false << false;
    // Um caractere nulo colado no nome cortaria o caminho: o arquivo "a", sem
    // a extensão, seria gravado (ou substituído) sem pergunta.
    QTest::newRow("caractere nulo no nome")
        << u"a\u0000b"_s << u"o sistema de arquivos não aceita esse nome"_s << false << false;
    QTest::newRow("disco cheio") << u"nova"_s << u"o disco está cheio"_s << false << true;
}

// A falha é contada, nada fica meio gravado e o diálogo fecha como depois de
// "Cancelar".
void TesteCriacao::tabelaQueNaoPodeSerGravada()
{
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    QFETCH(bool, pastaSome);
    QFETCH(bool, discoCheio);
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    // Created in every row, though only "ocupado" runs into it, so that the listing at the end
    // expects the same content in all of them.
    cenario->dir.criaPasta(u"tabelas/ocupado.tbl"_s);
    DialogoCriacao &d = abreDialogo(nome, pasta);
    preenche(d, u"10"_s, u"2020"_s, u"5"_s, u"6"_s);
    // The folder is removed only now because the chooser needed it to open the dialog. The loss
    // must be noticed when the table is written.
    if (pastaSome)
        QVERIFY(QDir(pasta).removeRecursively());
    // The optional limits the full disk to the key that creates the table: emplace starts it,
    // reset ends it before the checks, and reset does nothing in the rows that never started it.
    std::optional<teste::DiscoCheio> cheio;
    if (discoCheio)
        cheio.emplace(10);
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    cheio.reset();
    const QString caminho = pasta + u'/' + nome + u".tbl"_s;
    // Exactly two messages, so a folder with the same name leads straight to the failure, with no
    // offer to replace it.
    QCOMPARE(cenario->roteiro.textos(), (QStringList{u"Confirmar criação da tabela "_s + caminho,
                                                     u"Não foi possível criar a tabela "_s + caminho
                                                         + u": "_s + motivo + u'.'}));
    QCOMPARE(cenario->roteiro.mensagens.at(1).estilo, 48);
    // Only the folder made by the test may remain: no partial or temporary file. With the folder
    // itself removed there is nothing to list.
    if (!pastaSome)
        QCOMPARE(teste::conteudoDe(pasta), QStringList{u"ocupado.tbl"_s});
    confereVoltaAPrincipal();
}

// Com o disco cheio a tabela antiga de mesmo nome fica inteira.
void TesteCriacao::discoCheioNaoEstragaATabelaAntiga()
{
    const QByteArray antiga = "01/1980/1\r\n02/1980/2\r\n03/1980/3\r\n";
    const QString caminho = cenario->dir.grava(u"antiga.tbl"_s, antiga);
    DialogoCriacao &d = abreDialogo(u"antiga"_s);
    preenche(d, u"10"_s, u"2020"_s, u"5"_s, u"6"_s);
    // Both questions are accepted, so the write over the existing table really is attempted.
    cenario->roteiro.respostas = {resposta::ok, resposta::sim};
    {
        // The block ends the full disk as soon as the key has been handled, before the files are
        // read back.
        const teste::DiscoCheio cheio(10);
        QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    }
    // The count comes first because the next check reads the third message: the confirmation, the
    // replacement and the failure.
    QCOMPARE(cenario->roteiro.textos().size(), 3);
    QVERIFY(cenario->roteiro.textos().at(2).startsWith(u"Não foi possível criar a tabela "_s
                                                       + caminho + u": "_s));
    // The old content must be whole although its replacement was confirmed, so a failure halfway
    // cannot cost the user the table they had.
    QCOMPARE(cenario->dir.le(u"antiga.tbl"_s), antiga);
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()),
             (QStringList{u"antiga.tbl"_s, u"indice.tbl"_s, u"padrao.tab"_s}));
    confereVoltaAPrincipal();
}

void TesteCriacao::pastaSomenteLeitura()
{
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    // The creation runs below as a user without privileges, who needs access to the folder and to
    // the two files that the main window works with.
    teste::liberaParaTodos(pasta);
    teste::liberaParaTodos(cenario->dir.caminho(u"indice.tbl"_s));
    teste::liberaParaTodos(cenario->dir.caminho(u"padrao.tab"_s));
    DialogoCriacao &d = abreDialogo(u"nova"_s, pasta);
    preenche(d, u"10"_s, u"2020"_s, u"5"_s, u"6"_s);
    // Protected only once the dialog is ready, and until the end of the test, so the refusal comes
    // from writing the table and not from the steps before it.
    const teste::PastaSomenteLeitura protecao(pasta);
    const QString esperada =
        u"Não foi possível criar a tabela "_s + pasta + u"/nova.tbl: permissão negada."_s;
    // Sem privilégios, noutro processo: devolve 0 quando a mensagem foi a
    // esperada e a pasta ficou vazia.
    const int resultado = teste::comoUsuarioComum([&] {
        // What happens in the other process does not change the windows or the script of this one.
        // That is why the checks run inside the lambda, only a number comes back, and
        // confereVoltaAPrincipal is not called.
        QTest::keyClick(controles(d).Command2, Qt::Key_Return);
        const QStringList textos = cenario->roteiro.textos();
        // The size is tested first so that at(1) is read only when it exists. The codes tell the
        // failures apart: 1 for a wrong message, 2 for the right message with something left in
        // the folder.
        if (textos.size() != 2 || textos.at(1) != esperada)
            return 1;
        return teste::conteudoDe(pasta).isEmpty() ? 0 : 2;
    });
    QCOMPARE(resultado, 0);
}

void TesteCriacao::cancelarEmCadaEstagio_data()
{
    QTest::addColumn<QString>("estagio");
    QTest::addColumn<QString>("como");
    // Five stages by three ways of cancelling give fifteen rows.
    for (const QString &estagio : {estagio1, estagio2, estagio3, estagio4, estagio5}) {
        QTest::newRow(qPrintable(estagio + u", clique"_s)) << estagio << u"clique"_s;
        QTest::newRow(qPrintable(estagio + u", espaço"_s)) << estagio << u"espaço"_s;
        QTest::newRow(qPrintable(estagio + u", Escape"_s)) << estagio << u"Escape"_s;
    }
}

void TesteCriacao::cancelarEmCadaEstagio()
{
    QFETCH(QString, estagio);
    QFETCH(QString, como);
    DialogoCriacao &d = abreDialogo();
    chegaAoEstagio(d, estagio);
    if (como == u"espaço"_s) {
        // The stage leaves the focus on its own entry, where a space would be typed as text or, on
        // "Criar", would press that button.
        controles(d).Command1->setFocus();
        QTest::keyClick(controles(d).Command1, Qt::Key_Space);
    } else if (como == u"Escape"_s) {
        // Escape de onde o estágio pôs o foco.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(controles(d).Command1, Qt::LeftButton);
    }
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    // Leaving at any stage creates nothing, not even when all the values were already accepted and
    // only "Criar" was missing.
    QCOMPARE(teste::conteudoDe(cenario->dir.caminho()),
             (QStringList{u"indice.tbl"_s, u"padrao.tab"_s}));
    confereVoltaAPrincipal();

    // O menu abre tudo de novo, do começo.
    DialogoCriacao &outro = abreDialogo();
    // The reopened dialog must start from the first stage, whatever stage was cancelled.
    confereEstagio(outro, estagio1);
    QCOMPARE(controles(aberta<Escolhedor>()).Text1->text(), u"nova"_s);
}

// The close box goes back one step only: unlike "Cancelar", it closes the dialog and keeps the
// chooser open for another try.
void TesteCriacao::caixaDeFechar()
{
    DialogoCriacao &d = abreDialogo(u"fechada"_s);
    // The empty second index leaves the dialog in the fourth stage, with three entries accepted
    // that closing must throw away.
    preenche(d, u"4"_s, u"1995"_s, u"8"_s, {});
    d.close();
    QVERIFY(!carregada<DialogoCriacao>());
    QVERIFY(cenario->roteiro.mensagens.isEmpty());
    QVERIFY(!QFile::exists(cenario->dir.caminho(u"fechada.tbl"_s)));

    // O escolhedor volta a ser a janela ativa, no modo criar, com o nome; a
    // principal continua esperando por ele.
    Escolhedor &escolhedor = aberta<Escolhedor>();
    QVERIFY(escolhedor.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &escolhedor);
    QCOMPARE(QApplication::focusWidget(), controles(escolhedor).Text1);
    QCOMPARE(controles(escolhedor).Text1->text(), u"fechada"_s);
    // The label shows that the chooser is still in create mode. isVisibleTo asks about the label
    // in relation to its window, without depending on the window itself being on screen.
    QVERIFY(controles(escolhedor).Label6->isVisibleTo(&escolhedor));
    QVERIFY(!principal().isEnabled());

    // Enter no nome abre um diálogo novo, vazio.
    QTest::keyClick(controles(escolhedor).Text1, Qt::Key_Return);
    DialogoCriacao &novo = aberta<DialogoCriacao>();
    QVERIFY(QTest::qWaitForWindowActive(&novo));
    confereEstagio(novo, estagio1);
    for (QLineEdit *caixa : {controles(novo).Text1, controles(novo).Text2, controles(novo).Text3,
                             controles(novo).Text4, controles(novo).text5})
        QCOMPARE(caixa->text(), QString());
    // The second try goes to the end under the same name, so the dialog closed earlier left
    // nothing that blocks or changes the new one.
    preenche(novo, u"4"_s, u"1995"_s, u"8"_s, u"9"_s);
    QTest::keyClick(controles(novo).Command2, Qt::Key_Return);
    QCOMPARE(cenario->dir.le(u"fechada.tbl"_s), "04/1995/8\r\n05/1995/9\r\n");
    confereVoltaAPrincipal();
}

// Enquanto o diálogo está aberto, o escolhedor e a janela principal esperam
// por ele: suas caixas de fechar não fazem nada, e "Criar" grava na pasta e
// com o nome do escolhedor.
void TesteCriacao::janelasDesabilitadasNaoFecham()
{
    const QString pasta = cenario->dir.criaPasta(u"tabelas"_s);
    DialogoCriacao &d = abreDialogo(u"esperada"_s, pasta);
    // close() returns false when the window refuses the close event, so the return value itself is
    // the check.
    QVERIFY(!aberta<Escolhedor>().close());
    QVERIFY(!principal().close());
    QVERIFY(carregada<Escolhedor>());
    QVERIFY(principal().isVisible());
    QCOMPARE(cenario->roteiro.encerramentos, 0);
    preenche(d, u"6"_s, u"2001"_s, u"1"_s, u"2"_s);
    QTest::keyClick(controles(d).Command2, Qt::Key_Return);
    // After the two refused attempts, the chooser must still supply the folder and the name: the
    // table lands in tabelas with the name typed there.
    QCOMPARE(cenario->dir.le(u"tabelas/esperada.tbl"_s), "06/2001/1\r\n07/2001/2\r\n");
    confereVoltaAPrincipal();
}

// Supplies the main function with a QApplication and runs the private slots as tests. The .moc is
// included below because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TesteCriacao)
#include "tst_criacao.moc"
