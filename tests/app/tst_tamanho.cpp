#include "about/sobre.h"
#include "chooser/escolhedor.h"
#include "chooser/pastanova.h"
#include "comum/controles.h"
#include "comum/escolhedor.h"
#include "comum/janelas.h"
#include "comum/programa.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "create/criacao.h"
#include "editor/dialogovalor.h"
#include "editor/editor.h"

#include <QHash>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

// As janelas redimensionáveis, abertas como o usuário as abre: no tamanho
// delas cada controle fica no seu lugar; quando crescem, as listas crescem
// junto e os botões ao lado delas guardam a distância à borda; de volta ao
// tamanho delas, tudo volta ao lugar.
class TesteTamanho : public teste::TesteComCenario
{
    Q_OBJECT

private slots:
    void janelaCrescidaUsaOTamanho_data();
    void janelaCrescidaUsaOTamanho();

private:
    QWidget *abre(const QString &qual);
};

namespace {

// Os controles da janela pelo nome de objeto, com o lugar de cada um.
QHash<QString, QRect> lugares(const QWidget &janela)
{
    QHash<QString, QRect> lugar;
    for (const QWidget *controle : janela.findChildren<QWidget *>()) {
        const QString nome = controle->objectName();
        if (!nome.isEmpty() && !nome.startsWith(u"qt_"_s))
            lugar.insert(nome, controle->geometry());
    }
    return lugar;
}

QStringList nomes(std::initializer_list<const char *> textos)
{
    QStringList lista;
    for (const char *texto : textos)
        lista.append(QString::fromUtf8(texto));
    return lista;
}

} // namespace

QWidget *TesteTamanho::abre(const QString &qual)
{
    JanelaPrincipal &principal = teste::principal();
    if (!QTest::qWaitForWindowActive(&principal))
        return nullptr;
    if (qual == u"sobre") {
        teste::escolheMenu(principal, controles(principal).majuda, controles(principal).ajuda);
        return teste::carregada<Sobre>();
    }
    if (qual == u"editor" || qual == u"valor") {
        // A tabela padrão gravada com a principal já aberta, que não a leu.
        cenario->dir.gravaPadrao(u"indice.tbl"_s, "01/1990/100\r\n02/1990/200\r\n");
        teste::escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
        Editor *editor = teste::carregada<Editor>();
        if (!editor || qual == u"editor")
            return editor;
        QTest::mouseClick(controles(*editor).Command3, Qt::LeftButton);
        return teste::carregada<DialogoValor>();
    }
    Escolhedor &escolhedor = teste::abreEscolhedor(principal, u"criar"_s);
    if (qual == u"pasta nova") {
        QTest::mouseClick(controles(escolhedor).Command3, Qt::LeftButton);
        return teste::carregada<DialogoPastaNova>();
    }
    teste::digita(controles(escolhedor).Text1, u"nova"_s);
    QTest::keyClick(controles(escolhedor).Text1, Qt::Key_Return);
    return teste::carregada<DialogoCriacao>();
}

void TesteTamanho::janelaCrescidaUsaOTamanho_data()
{
    QTest::addColumn<QString>("janela");
    // Crescem na largura e na altura.
    QTest::addColumn<QStringList>("listas");
    // Guardam a distância à borda direita.
    QTest::addColumn<QStringList>("aDireita");
    // Guardam a distância à borda direita e à de baixo.
    QTest::addColumn<QStringList>("noCanto");

    using namespace nome::editor;
    QTest::newRow("editor") << u"editor"_s << nomes({listaLinhas.texto})
                            << nomes({botaoTrocarPadrao.texto, botaoAdicionar.texto,
                                      botaoModificar.texto, botaoApagar.texto,
                                      botaoImportar.texto})
                            << nomes({botaoCancelar.texto, botaoGravar.texto});
    // Sem lista, nada anda: os botões ficam ao lado das caixas que servem.
    QTest::newRow("diálogo de valor") << u"valor"_s << QStringList() << QStringList()
                                      << QStringList();
    QTest::newRow("pasta nova") << u"pasta nova"_s << QStringList() << QStringList()
                                << QStringList();
    QTest::newRow("criação") << u"criação"_s << QStringList() << QStringList() << QStringList();
    QTest::newRow("sobre") << u"sobre"_s << QStringList() << QStringList() << QStringList();
}

void TesteTamanho::janelaCrescidaUsaOTamanho()
{
    QFETCH(QString, janela);
    QFETCH(QStringList, listas);
    QFETCH(QStringList, aDireita);
    QFETCH(QStringList, noCanto);

    QWidget *w = abre(janela);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY2(cenario->roteiro.mensagens.isEmpty(),
             qPrintable(cenario->roteiro.textos().join(u" | "_s)));

    const QSize proprio = w->size();
    const QHash<QString, QRect> antes = lugares(*w);
    for (const QString &nome : listas + aDireita + noCanto)
        QVERIFY2(antes.contains(nome), qPrintable(nome));

    w->resize(1000, 700);
    QTRY_COMPARE(w->size(), QSize(1000, 700));
    const int largura = 1000 - proprio.width();
    const int altura = 700 - proprio.height();
    const QHash<QString, QRect> crescida = lugares(*w);
    QCOMPARE(crescida.keys().size(), antes.keys().size());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        const QString &nome = it.key();
        const QRect era = it.value();
        const QRect agora = crescida.value(nome);
        if (listas.contains(nome)) {
            // A lista cresceu o que a janela cresceu, do mesmo canto.
            QCOMPARE(agora.topLeft(), era.topLeft());
            QCOMPARE(agora.size(), era.size() + QSize(largura, altura));
        } else if (aDireita.contains(nome) || noCanto.contains(nome)) {
            QCOMPARE(agora.size(), era.size());
            QCOMPARE(w->width() - agora.x(), proprio.width() - era.x());
            if (noCanto.contains(nome))
                QCOMPARE(w->height() - agora.y(), proprio.height() - era.y());
            else
                QCOMPARE(agora.y(), era.y());
        } else {
            QCOMPARE(agora, era);
        }
    }

    // De volta ao tamanho dela, cada controle está onde estava.
    w->resize(proprio);
    QTRY_COMPARE(w->size(), proprio);
    QCOMPARE(lugares(*w), antes);
}

QTEST_MAIN(TesteTamanho)
#include "tst_tamanho.moc"
