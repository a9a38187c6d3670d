#include "comum/controles.h"
#include "chooser/escolhedor.h"
#include "comum/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "about/sobre.h"
#include "editor/editor.h"
#include "editor/dialogovalor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;
using teste::aberta;
using teste::carregada;
using teste::principal;
using teste::digita;
using teste::escolheItem;

// O resultado por extenso ao lado da caixa do resultado: dinheiro no idioma
// do usuário, com o símbolo da moeda do mês destino, o fator e a variação;
// vazio sempre que o valor, o mês ou o ano inicial, ou a tabela mudam.

namespace {

QLabel *extenso(const JanelaPrincipal &m)
{
    return teste::controle<QLabel>(m, "Label16");
}

// A tabela oficial que o pacote instala, cortada depois da linha dada.
QByteArray tabelaOficial(const QString &nome, const QByteArray &ultimaLinha)
{
    QFile arquivo(QDir(QStringLiteral(VALORIM_DADOS)).filePath(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray texto = arquivo.readAll();
    const qsizetype linha = texto.indexOf(QByteArray("\n" + ultimaLinha + '/'));
    if (linha < 0)
        return {};
    return texto.left(texto.indexOf('\n', linha + 1) + 1);
}

// Mês e ano iniciais escolhidos nas listas, o valor digitado e Enter, como
// o usuário faz.
void converte(JanelaPrincipal &m, const QString &mes, const QString &ano, const QString &valor)
{
    escolheItem(controles(m).Combo2, ano);
    escolheItem(controles(m).Combo1, mes);
    digita(controles(m).Text1, valor);
    QTest::keyClick(controles(m).Text1, Qt::Key_Return);
}

} // namespace

class TesteExtenso : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void extensoDasCalculadorasOficiaisAoLadoDoResultado_data();
    void extensoDasCalculadorasOficiaisAoLadoDoResultado();
    void extensoSomeQuandoAlgoMuda_data();
    void extensoSomeQuandoAlgoMuda();
};

void TesteExtenso::extensoDasCalculadorasOficiaisAoLadoDoResultado_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QByteArray>("ultimaLinha");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("resultado"); // a caixa do resultado
    QTest::addColumn<QString>("esperado"); // o resultado por extenso

    // Os números das calculadoras do Banco Central e do IBGE, e os
    // documentados do pacote R deflateBR, com a tabela cortada depois da
    // linha do mês seguinte ao último do cálculo. O deflateBR dá 318,18 para
    // o INPC: as variações publicadas com duas casas deixam cerca de 2e-5 de
    // diferença, e a conta do programa cai do outro lado do meio centavo.
    // O fator é o da tabela (o do mês destino sobre o do inicial): o valor
    // vezes ele dá o resultado, com a troca de moeda embutida.
    QTest::newRow("R$ 100 de 07/1994 a 05/2024, Banco Central")
        << u"ipca.tbl"_s << "06/2024"_ba << u"07"_s << u"1994"_s << u"100"_s
        << u" 808.020646884042"_s << u"R$ 808,02 · fator 8,0802065 · +708,02 %"_s;
    QTest::newRow("Cr$ 1.500 de 05/1985 a 05/2020, IBGE")
        << u"ipca.tbl"_s << "06/2020"_ba << u"05"_s << u"1985"_s << u"1.500"_s
        << u" 3.87564510747652"_s << u"R$ 3,88 · fator 0,0025838 · -99,74 %"_s;
    QTest::newRow("R$ 100 de 01/2000 a 01/2018, IPCA, deflateBR")
        << u"ipca.tbl"_s << "02/2018"_ba << u"01"_s << u"2000"_s << u"100"_s
        << u" 310.393442685696"_s << u"R$ 310,39 · fator 3,1039344 · +210,39 %"_s;
    QTest::newRow("R$ 100 de 01/2000 a 01/2018, INPC, deflateBR")
        << u"inpc.tbl"_s << "02/2018"_ba << u"01"_s << u"2000"_s << u"100"_s
        << u" 318.188918856106"_s << u"R$ 318,19 · fator 3,1818892 · +218,19 %"_s;
    QTest::newRow("R$ 1.000 de 07/1994 a 12/2025")
        << u"ipca.tbl"_s << "01/2026"_ba << u"07"_s << u"1994"_s << u"1.000"_s
        << u" 8635.8428850594"_s << u"R$ 8.635,84 · fator 8,6358429 · +763,58 %"_s;
}

// As âncoras como a janela as mostra: a caixa do resultado com o texto de
// sempre, e ao lado dela o dinheiro em reais.
void TesteExtenso::extensoDasCalculadorasOficiaisAoLadoDoResultado()
{
    QFETCH(QString, tabela);
    QFETCH(QByteArray, ultimaLinha);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, valor);
    QFETCH(QString, resultado);
    QFETCH(QString, esperado);
    const QByteArray texto = tabelaOficial(tabela, ultimaLinha);
    QVERIFY(!texto.isEmpty());
    cenario->dir.gravaPadrao(tabela, texto);
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(extenso(m)->text(), QString());
    QCOMPARE(extenso(m)->accessibleName(), u"Resultado por extenso"_s);

    converte(m, mes, ano, valor);
    QCOMPARE(cenario->roteiro.textos(), QStringList());
    QCOMPARE(controles(m).Text4->text(), resultado);
    QCOMPARE(extenso(m)->text(), esperado);
    QVERIFY(extenso(m)->isVisible());
}

void TesteExtenso::extensoSomeQuandoAlgoMuda_data()
{
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<bool>("resultadoFica"); // a caixa do resultado continua
    QTest::addColumn<bool>("extensoFica");

    QTest::newRow("Limpa") << u"Limpa"_s << false << false;
    QTest::newRow("valor digitado") << u"valor"_s << true << false;
    QTest::newRow("mês escolhido na lista") << u"mês"_s << true << false;
    QTest::newRow("mês digitado") << u"mês digitado"_s << true << false;
    QTest::newRow("ano escolhido na lista") << u"ano"_s << true << false;
    QTest::newRow("ano digitado") << u"ano digitado"_s << true << false;
    QTest::newRow("tabela escolhida pelo Padrão") << u"Padrão"_s << true << false;
    QTest::newRow("fator do mês mudado no editor") << u"editor"_s << true << false;
    QTest::newRow("editor gravado sem mudança") << u"editor sem mudança"_s << true << true;
    QTest::newRow("Sobre fechado") << u"Sobre"_s << true << true;
}

// O resultado por extenso nunca fica ao lado de dados que não o deram, e fica
// enquanto os dados que o deram continuam os mesmos.
void TesteExtenso::extensoSomeQuandoAlgoMuda()
{
    QFETCH(QString, gesto);
    QFETCH(bool, resultadoFica);
    QFETCH(bool, extensoFica);
    cenario->dir.gravaPadrao(u"ipca.tbl"_s, tabelaOficial(u"ipca.tbl"_s, "06/2024"_ba));
    cenario->dir.grava(u"inpc.tbl"_s, tabelaOficial(u"inpc.tbl"_s, "06/2024"_ba));
    JanelaPrincipal &m = principal();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    converte(m, u"07"_s, u"1994"_s, u"100"_s);
    QVERIFY(extenso(m)->text().startsWith(u"R$ 808,02"_s));
    const QString resultado = controles(m).Text4->text();
    QVERIFY(!resultado.isEmpty());

    if (gesto == u"Limpa") {
        QTest::mouseClick(controles(m).Command1, Qt::LeftButton);
    } else if (gesto == u"valor") {
        QTest::keyClick(controles(m).Text1, Qt::Key_0);
    } else if (gesto == u"mês") {
        escolheItem(controles(m).Combo1, u"08"_s);
    } else if (gesto == u"mês digitado") {
        controles(m).Combo1->setFocus();
        QTest::keyClick(controles(m).Combo1, Qt::Key_End);
        QTest::keyClick(controles(m).Combo1, Qt::Key_Backspace);
    } else if (gesto == u"ano") {
        escolheItem(controles(m).Combo2, u"1995"_s);
    } else if (gesto == u"ano digitado") {
        controles(m).Combo2->setFocus();
        QTest::keyClick(controles(m).Combo2, Qt::Key_End);
        QTest::keyClick(controles(m).Combo2, Qt::Key_Backspace);
    } else if (gesto == u"Padrão") {
        Escolhedor &e = teste::abreEscolhedor(m, u"defTabela"_s);
        QVERIFY(teste::clicaArquivo(e, u"inpc.tbl"_s));
        QTest::mouseClick(controles(e).Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        resultadoFica = !controles(m).Text4->text().isEmpty();
    } else if (gesto.startsWith(u"editor")) {
        teste::escolheMenu(m, controles(m).meditar, controles(m).editar);
        Editor &editor = aberta<Editor>();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        if (gesto == u"editor") {
            // A linha de 07/1994 ganha outro fator pelo diálogo de valor.
            auto *lista = controles(editor).List1;
            lista->setCurrentRow((1994 - 1980) * 12 + 7 - 2);
            QCOMPARE(lista->texto(lista->currentRow()).left(7), u"07/1994"_s);
            QTest::keyClick(lista, Qt::Key_Return);
            DialogoValor &dialogo = aberta<DialogoValor>();
            QVERIFY(QTest::qWaitForWindowActive(&dialogo));
            controles(dialogo).Text3->setText(u"1000"_s);
            QTest::mouseClick(controles(dialogo).Command1, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&editor));
        }
        QTest::mouseClick(controles(editor).Command6, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&m));
    } else if (gesto == u"Sobre") {
        teste::escolheMenu(m, controles(m).majuda, controles(m).ajuda);
        Sobre &sobre = aberta<Sobre>();
        QVERIFY(QTest::qWaitForWindowActive(&sobre));
        sobre.close();
        QVERIFY(QTest::qWaitForWindowActive(&m));
    }
    QCOMPARE(extenso(m)->text().isEmpty(), !extensoFica);
    QCOMPARE(controles(m).Text4->text(), resultadoFica ? resultado : QString());
    QCOMPARE(cenario->roteiro.textos(), QStringList());
}

QTEST_MAIN(TesteExtenso)
#include "tst_extenso.moc"
