#include "comum/controles.h"
#include "about/sobre.h"
#include "app/aparencia.h"
#include "chooser/escolhedor.h"
#include "chooser/pastanova.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "create/criacao.h"
#include "editor/editor.h"
#include "editor/dialogovalor.h"
#include "memo/janelamemoria.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using namespace Qt::Literals::StringLiterals;

// Toda legenda de rótulo e de botão aparece inteira, em cada uma das sete
// janelas e na memória de cálculo, abertas pelos caminhos do próprio programa: as medidas das
// janelas foram feitas para uma fonte um pouco mais estreita que a
// Liberation Sans.

namespace {

// As legendas cortadas da janela, uma por linha ("Label1: Unidade de
// Disco:").
QStringList cortadas(const QWidget *janela)
{
    QStringList lista;
    for (const QLabel *rotulo : janela->findChildren<QLabel *>()) {
        if (rotulo->text().isEmpty() || !rotulo->isVisibleTo(janela))
            continue;
        const QFontMetrics medidas = rotulo->fontMetrics();
        const int altura = medidas
                               .boundingRect(QRect(0, 0, rotulo->width(), 1 << 20),
                                             Qt::TextWordWrap, rotulo->text())
                               .height();
        // A última linha pode encostar na borda de baixo: o que passa dela é
        // o espaço abaixo das letras.
        if (altura > rotulo->height() + medidas.descent())
            lista.append(rotulo->objectName() + u": "_s + rotulo->text());
    }
    for (const QPushButton *botao : janela->findChildren<QPushButton *>()) {
        if (!botao->isVisibleTo(janela) || botao->objectName().isEmpty())
            continue;
        if (botao->fontMetrics().horizontalAdvance(botao->text()) + 6 > botao->width())
            lista.append(botao->objectName() + u": "_s + botao->text());
    }
    return lista;
}

QByteArray tabelaDeDoisAnos()
{
    QByteArray texto;
    for (int ano = 1986; ano <= 1987; ++ano)
        for (int mes = 1; mes <= 12; ++mes)
            texto += QByteArray::number(mes).rightJustified(2, '0') + '/' + QByteArray::number(ano)
                     + '/' + QByteArray::number(100 + mes) + "\r\n";
    return texto;
}

} // namespace

class TesteLegendas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nenhumaLegendaCortadaEmTodasAsJanelas();
};

void TesteLegendas::initTestCase()
{
    configuraAplicacao(*qApp);
}

void TesteLegendas::nenhumaLegendaCortadaEmTodasAsJanelas()
{
    teste::Cenario cenario(QDate(1987, 12, 15));
    cenario.dir.gravaPadrao(u"indices.tbl"_s, tabelaDeDoisAnos());
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QCOMPARE(cortadas(&m), QStringList());
    // O resultado por extenso de um valor de milhões, ao lado da caixa do
    // resultado e dentro da janela.
    teste::digita(controles(m).Text1, u"1.000.000,00"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    const QLabel *extenso = teste::controle<QLabel>(m, "Label16");
    QCOMPARE(extenso->text(), u"Cz$ 1.108.910,89 · fator 1,1089109 · +10,89 %"_s);
    QCOMPARE(cortadas(&m), QStringList());
    QVERIFY(extenso->parentWidget()->rect().contains(extenso->geometry()));

    controles(m).defTabela->trigger();
    QCOMPARE(cortadas(&aberta<Escolhedor>()), QStringList());
    controles(aberta<Escolhedor>()).Command2->click();

    controles(m).criar->trigger();
    QCOMPARE(cortadas(&aberta<Escolhedor>()), QStringList());
    controles(aberta<Escolhedor>()).Command3->click();
    QVERIFY(carregada<DialogoPastaNova>());
    QCOMPARE(cortadas(&aberta<DialogoPastaNova>()), QStringList());
    aberta<DialogoPastaNova>().descarrega();
    teste::digita(controles(aberta<Escolhedor>()).Text1, u"nova"_s);
    QTest::keyClick(controles(aberta<Escolhedor>()).Text1, Qt::Key_Return);
    QVERIFY(carregada<DialogoCriacao>());
    QCOMPARE(cortadas(&aberta<DialogoCriacao>()), QStringList());
    aberta<DialogoCriacao>().descarrega();
    aberta<Escolhedor>().descarrega();

    controles(m).editar->trigger();
    QVERIFY(carregada<Editor>());
    QCOMPARE(cortadas(&aberta<Editor>()), QStringList());
    controles(aberta<Editor>()).List1->setCurrentRow(3);
    QTest::keyClick(controles(aberta<Editor>()).List1, Qt::Key_Return);
    QVERIFY(carregada<DialogoValor>());
    QCOMPARE(cortadas(&aberta<DialogoValor>()), QStringList());
    aberta<DialogoValor>().descarrega();
    aberta<Editor>().descarrega();

    // A memória com o resultado da principal na lista e as mensagens de
    // baixo preenchidas.
    teste::digita(controles(m).Text1, u"1.000,00"_s);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
    controles(m).memoria->trigger();
    QVERIFY(carregada<JanelaMemoria>());
    teste::digita(controles(aberta<JanelaMemoria>()).Text1, u"13/1986"_s);
    teste::digita(controles(aberta<JanelaMemoria>()).Text2, u"1"_s);
    QTest::keyClick(controles(aberta<JanelaMemoria>()).Text2, Qt::Key_Return);
    QCOMPARE(controles(aberta<JanelaMemoria>()).Grid1->rowCount(), 2);
    QVERIFY(!controles(aberta<JanelaMemoria>()).Label10->text().isEmpty());
    QCOMPARE(cortadas(&aberta<JanelaMemoria>()), QStringList());
    cenario.roteiro.respostas = {resposta::sim};
    controles(aberta<JanelaMemoria>()).Command9->click();
    QVERIFY(!carregada<JanelaMemoria>());
    cenario.roteiro.limpa();

    controles(m).ajuda->trigger();
    QVERIFY(carregada<Sobre>());
    QCOMPARE(cortadas(&aberta<Sobre>()), QStringList());
    QCOMPARE(cenario.roteiro.textos(), QStringList());
}

QTEST_MAIN(TesteLegendas)
#include "tst_legendas.moc"
