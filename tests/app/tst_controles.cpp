#include "app/aparencia.h"
#include "app/controles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

class TesteControles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rotuloMostraTextoComoEsta_data();
    void rotuloMostraTextoComoEsta();
    void comboSelecionaTudoAoReceberFoco_data();
    void comboSelecionaTudoAoReceberFoco();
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
    QLabel *rotulo = criaRotulo(&janela, u"Label1"_s, QString(), twips(0, 0, 6000, 255));
    rotulo->setText(texto);
    QCOMPARE(rotulo->textFormat(), Qt::PlainText);
    QCOMPARE(rotulo->text(), texto);

    // Como texto puro, o rótulo precisa da largura do texto inteiro, com os
    // sinais "<" e ">"; como HTML, mediria só o que sobra.
    QVERIFY(rotulo->sizeHint().width() >= rotulo->fontMetrics().horizontalAdvance(texto));
}

void TesteControles::comboSelecionaTudoAoReceberFoco_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("pelo programa") << u"programa"_s;
    QTest::newRow("pelo Tab") << u"tab"_s;
    QTest::newRow("por um clique") << u"clique"_s;
}

// O foco entra na caixa de qualquer jeito e o que se digita substitui o texto
// que estava lá, em vez de se juntar a ele ("19861990").
void TesteControles::comboSelecionaTudoAoReceberFoco()
{
    QFETCH(QString, como);
    QWidget janela;
    QLineEdit *antes = criaCaixaTexto(&janela, u"Text1"_s, u"Antes"_s, twips(0, 0, 1500, 315));
    QComboBox *caixa = criaCombo(&janela, u"Combo1"_s, u"Ano"_s, twips(0, 600, 1500, 330));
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

QTEST_MAIN(TesteControles)
#include "tst_controles.moc"
