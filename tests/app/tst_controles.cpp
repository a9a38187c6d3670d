#include "app/aparencia.h"
#include "app/controles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

class TesteControles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rotuloMostraTextoComoEsta_data();
    void rotuloMostraTextoComoEsta();
    void rotuloMostraTextoPuro();
    void fabricasDeControles();
    void comboSoEscolheDaLista();
    void comboSelecionaTudoAoReceberFoco_data();
    void comboSelecionaTudoAoReceberFoco();
    void comboQuandoOFocoVolta_data();
    void comboQuandoOFocoVolta();
    void caixaDesabilitadaLegivel();
    void caixaGuardaUmaLinhaSo_data();
    void caixaGuardaUmaLinhaSo();
    void caixaPreenchidaMostraOComeco();
};

void TesteControles::initTestCase()
{
    configuraAplicacao(*qApp);
}

void TesteControles::rotuloMostraTextoComoEsta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("pasta <b>x") << u"/tmp/<b>x/indice.tbl"_s;
    QTest::newRow("entidade") << u"a &amp; b"_s;
    QTest::newRow("só a marca") << u"<b>x"_s;
}

// Um caminho ou valor configurado que parece HTML aparece como está, com a
// marca à vista e sem negrito.
void TesteControles::rotuloMostraTextoComoEsta()
{
    QFETCH(QString, texto);
    QWidget janela;
    QLabel *rotulo = criaRotulo(&janela, "Label1", QString(), twips(0, 0, 6000, 255));
    rotulo->setText(texto);
    QCOMPARE(rotulo->textFormat(), Qt::PlainText);
    QCOMPARE(rotulo->text(), texto);

    // Como texto puro, o rótulo precisa da largura do texto inteiro, com os
    // sinais "<" e ">"; como HTML, mediria só o que sobra.
    QVERIFY(rotulo->sizeHint().width() >= rotulo->fontMetrics().horizontalAdvance(texto));
}

void TesteControles::rotuloMostraTextoPuro()
{
    QWidget janela;
    QLabel *rotulo =
        criaRotulo(&janela, "Label1", u"/tmp/<b>x</b>/t.tbl"_s, twips(120, 900, 3000, 255));
    QCOMPARE(rotulo->textFormat(), Qt::PlainText);
    QVERIFY(rotulo->wordWrap());
    QCOMPARE(rotulo->objectName(), u"Label1"_s);
    QCOMPARE(rotulo->geometry(), twips(120, 900, 3000, 255));
}

void TesteControles::fabricasDeControles()
{
    QWidget janela;
    QLineEdit *limitada =
        criaCaixaTexto(&janela, "Text3", u"Mês"_s, twips(0, 0, 300, 315), false, 2);
    QCOMPARE(limitada->maxLength(), 2);
    QVERIFY(!limitada->isEnabled());
    QCOMPARE(limitada->accessibleName(), u"Mês"_s);
    QVERIFY(criaCaixaTexto(&janela, "Text4", u"Livre"_s, twips(0, 0, 300, 315))->maxLength()
            > 1000);

    QPushButton *botao = criaBotao(&janela, "Command1", u"OK"_s, twips(0, 0, 900, 375));
    QVERIFY(botao->autoDefault());
    QSignalSpy clique(botao, &QPushButton::clicked);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    botao->setFocus();
    QTest::keyClick(botao, Qt::Key_Return);
    QCOMPARE(clique.count(), 1);

    QListWidget *lista = criaLista(&janela, "List1", u"Linhas"_s, twips(0, 0, 900, 900));
    QCOMPARE(lista->currentRow(), -1);
    QCOMPARE(lista->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(lista->accessibleName(), u"Linhas"_s);

    Moldura *moldura = criaMoldura(&janela, "Frame1", u"Tabela: "_s, twips(0, 0, 900, 600));
    QCOMPARE(moldura->title(), u"Tabela: "_s);
}

void TesteControles::comboSoEscolheDaLista()
{
    QWidget janela;
    QComboBox *caixa = criaCombo(&janela, "Combo1", u"Ano"_s, twips(120, 600, 900, 330));
    caixa->addItems({u"1986"_s, u"1987"_s, u"1988"_s});
    auto *outra = criaCaixaTexto(&janela, "Text2", u"Outra"_s, twips(1200, 600, 900, 315));
    QSignalSpy click(caixa, &QComboBox::activated);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    QVERIFY(caixa->completer() == nullptr);
    QCOMPARE(caixa->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(caixa->accessibleName(), u"Ano"_s);

    caixa->setFocus();
    caixa->setEditText(QString());
    QTest::keyClicks(caixa, u"1987"_s);
    QTest::keyClick(caixa, Qt::Key_Return);
    outra->setFocus(); // sair da caixa
    QCoreApplication::processEvents();
    caixa->setEditText(u"1988"_s);
    caixa->setCurrentIndex(0);
    QCOMPARE(click.count(), 0);
    QCOMPARE(caixa->count(), 3);

    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_Down); // seta na caixa fechada escolhe
    QCOMPARE(click.count(), 1);
    QCOMPARE(caixa->currentText(), u"1987"_s);
}

void TesteControles::comboSelecionaTudoAoReceberFoco_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("pelo programa") << u"programa"_s;
    QTest::newRow("pelo Tab") << u"tab"_s;
    QTest::newRow("por um clique") << u"clique"_s;
}

// O foco levado à caixa (pelo programa, pelo Tab ou por um clique) seleciona
// o texto: o que se digita substitui o que estava lá, em vez de se juntar a
// ele ("19861990").
void TesteControles::comboSelecionaTudoAoReceberFoco()
{
    QFETCH(QString, como);
    QWidget janela;
    QLineEdit *antes = criaCaixaTexto(&janela, "Text1", u"Antes"_s, twips(0, 0, 1500, 315));
    QComboBox *caixa = criaCombo(&janela, "Combo1", u"Ano"_s, twips(0, 600, 1500, 330));
    caixa->addItems({u"1986"_s, u"1987"_s});
    caixa->setEditText(u"1986"_s);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    antes->setFocus();
    QTRY_VERIFY(antes->hasFocus());

    if (como == u"programa")
        caixa->setFocus();
    else if (como == u"tab")
        QTest::keyClick(antes, Qt::Key_Tab);
    else
        QTest::mouseClick(caixa->lineEdit(), Qt::LeftButton, {},
                          caixa->lineEdit()->rect().center());
    QTRY_VERIFY(caixa->hasFocus());
    QCOMPARE(caixa->lineEdit()->selectedText(), u"1986"_s);

    QTest::keyClicks(caixa, u"1990"_s);
    QCOMPARE(caixa->currentText(), u"1990"_s);
}

void TesteControles::comboQuandoOFocoVolta_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("seleciona");
    QTest::newRow("volta de uma caixa de mensagem") << u"mensagem"_s << false;
    QTest::newRow("volta da lista suspensa") << u"lista"_s << false;
    QTest::newRow("janela escondida e mostrada de novo") << u"mostrada"_s << true;
    QTest::newRow("pelo Shift+Tab") << u"shift-tab"_s << true;
}

// Com "19" digitado, o foco sai da caixa e volta. Quando só volta (a janela
// fica ativa de novo depois de uma caixa de mensagem por cima dela, ou a
// lista fecha), o texto fica sem seleção e o próximo algarismo se junta a
// ele ("1996"); quando o foco é levado até ela, o texto é selecionado e
// substituído.
void TesteControles::comboQuandoOFocoVolta()
{
    QFETCH(QString, como);
    QFETCH(bool, seleciona);
    QWidget janela;
    QLineEdit *antes = criaCaixaTexto(&janela, "Text1", u"Antes"_s, twips(0, 0, 1500, 315));
    QComboBox *caixa = criaCombo(&janela, "Combo2", u"Ano"_s, twips(0, 600, 1500, 330));
    caixa->addItems({u"1986"_s, u"1987"_s});
    caixa->setEditText(u"1986"_s);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    caixa->setFocus();
    QTRY_VERIFY(caixa->hasFocus());
    QTest::keyClicks(caixa, u"19"_s);
    QCOMPARE(caixa->currentText(), u"19"_s);
    QVERIFY(!caixa->lineEdit()->hasSelectedText());

    if (como == u"mensagem") {
        QWidget mensagem;
        mensagem.setWindowTitle(u"Valorim"_s);
        mensagem.show();
        QApplication::setActiveWindow(&mensagem);
        QTRY_VERIFY(!caixa->hasFocus());
        mensagem.hide();
        QApplication::setActiveWindow(&janela);
    } else if (como == u"lista") {
        caixa->showPopup();
        QTRY_VERIFY(caixa->view()->isVisible());
        QTest::keyClick(caixa->view(), Qt::Key_Escape);
        QTRY_VERIFY(!caixa->view()->isVisible());
    } else if (como == u"mostrada") {
        janela.hide();
        janela.show();
        QApplication::setActiveWindow(&janela);
    } else {
        antes->setFocus();
        QTRY_VERIFY(antes->hasFocus());
        QTest::keyClick(antes, Qt::Key_Backtab);
    }
    QTRY_VERIFY(caixa->hasFocus());
    QCOMPARE(caixa->lineEdit()->selectedText(), seleciona ? u"19"_s : QString());
    QTest::keyClicks(caixa, u"96"_s);
    QCOMPARE(caixa->currentText(), seleciona ? u"96"_s : u"1996"_s);
}

namespace {

// Luminância relativa de uma cor (sRGB).
double luminancia(const QColor &cor)
{
    auto canal = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(cor.redF()) + 0.7152 * canal(cor.greenF()) + 0.0722 * canal(cor.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// O caminho da tabela e o mês e o ano do diálogo de valor ficam em caixas
// desabilitadas: o texto delas tem o contraste de um texto comum (4,5:1).
void TesteControles::caixaDesabilitadaLegivel()
{
    QWidget janela;
    QLineEdit *caixa = criaCaixaTexto(&janela, "Text1", u"Tabela"_s, {0, 0, 100, 20}, false);
    deixaLegivelDesabilitada(caixa);
    const QPalette cores = caixa->palette();
    QVERIFY(contraste(cores.color(QPalette::Disabled, QPalette::Text),
                      cores.color(QPalette::Disabled, QPalette::Base))
            >= 4.5);
}

void TesteControles::caixaGuardaUmaLinhaSo_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("colado"); // vazio: o programa põe o texto "antes"
    QTest::addColumn<QString>("depois");
    QTest::addColumn<int>("cursorDepois");
    QTest::newRow("célula de planilha") << QString() << 0 << u"12,75\r\n"_s << u"12,75"_s << 5;
    QTest::newRow("só LF") << QString() << 0 << u"12,75\n"_s << u"12,75"_s << 5;
    QTest::newRow("duas linhas") << QString() << 0 << u"1\r\n2\r\n"_s << u"1"_s << 1;
    QTest::newRow("no meio") << u"abcd"_s << 2 << u"x\ny"_s << u"abxcd"_s << 3;
    QTest::newRow("fim de linha primeiro") << u"ab"_s << 2 << u"\r\nx"_s << u"ab"_s << 2;
    // O texto posto pelo programa mostra o começo: cursor na posição 0.
    QTest::newRow("pelo programa") << u"5\r\n6"_s << 0 << QString() << u"5"_s << 0;
}

// Uma caixa de uma linha não recebe fim de linha por nenhum caminho: ele
// iria parar no meio de uma linha de tabela ou de um caminho gravado.
void TesteControles::caixaGuardaUmaLinhaSo()
{
    QFETCH(QString, antes);
    QFETCH(int, cursor);
    QFETCH(QString, colado);
    QFETCH(QString, depois);
    QFETCH(int, cursorDepois);
    QWidget janela;
    QLineEdit *caixa = criaCaixaTexto(&janela, "Text3", u"Valor"_s, {0, 0, 100, 20});
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    caixa->setFocus();
    caixa->setText(antes);
    if (!colado.isEmpty()) {
        caixa->setCursorPosition(cursor);
        QApplication::clipboard()->setText(colado);
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(caixa->text(), depois);
    QCOMPARE(caixa->cursorPosition(), cursorDepois);
}

// O texto longo posto pelo programa aparece desde o primeiro caractere, como
// numa caixa do Windows; o que o usuário digita depois continua onde o cursor
// está.
void TesteControles::caixaPreenchidaMostraOComeco()
{
    QWidget janela;
    QLineEdit *caixa = criaCaixaTexto(&janela, "Text5", u"Fator"_s, twips(0, 0, 1095, 315));
    QLineEdit *desabilitada =
        criaCaixaTexto(&janela, "Text6", u"Fator"_s, twips(0, 400, 1095, 315), false);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    caixa->setFocus();
    for (QLineEdit *c : {caixa, desabilitada}) {
        c->setText(u"0.00000000811962761136347"_s);
        QCOMPARE(c->cursorPosition(), 0);
        c->grab(); // desenhada, a caixa rola até o cursor
        QVERIFY2(c->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < c->width() / 4,
                 qPrintable(c->objectName()));
    }
    // O mesmo texto de novo (o mesmo mês escolhido outra vez): o Qt leva o
    // cursor ao fim sem avisar textChanged.
    desabilitada->setText(desabilitada->text());
    QCOMPARE(desabilitada->cursorPosition(), 0);

    QTest::keyClick(caixa, Qt::Key_End);
    QTest::keyClicks(caixa, u"9"_s);
    QCOMPARE(caixa->text(), u"0.000000008119627611363479"_s);
    QCOMPARE(caixa->cursorPosition(), caixa->text().size());
    QTest::keyClick(caixa, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caixa->text(), u"0.00000000811962761136347"_s);
    QCOMPARE(caixa->cursorPosition(), caixa->text().size());
}

QTEST_MAIN(TesteControles)
#include "tst_controles.moc"
