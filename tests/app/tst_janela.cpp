#include "app/janela.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace valorim;

namespace {

class Exemplo : public Janela<Exemplo>
{
public:
    explicit Exemplo(Chave) { vesteJanela(this, u"Exemplo"_s, u"Valorim"_s, Borda::fixa, {100, 100, 200, 100}); }

    static inline int descarregamentos = 0;

protected:
    void Form_Unload() override { ++descarregamentos; }
};

} // namespace

class TesteJanela : public QObject
{
    Q_OBJECT

private slots:
    void caixaDeFecharDaJanelaDesabilitada();
};

// Enquanto outra janela está aberta por cima (a que a abriu a desabilitou),
// a caixa de fechar não a descarrega; habilitada de novo, fecha. O programa a
// descarrega quando quer, desabilitada ou não.
void TesteJanela::caixaDeFecharDaJanelaDesabilitada()
{
    Exemplo &janela = Exemplo::instancia();
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    janela.setEnabled(false);

    janela.close();
    QVERIFY(Exemplo::carregado());
    QVERIFY(janela.isVisible());
    QCOMPARE(Exemplo::descarregamentos, 0);

    janela.setEnabled(true);
    janela.close();
    QVERIFY(!Exemplo::carregado());
    QCOMPARE(Exemplo::descarregamentos, 1);

    Exemplo &outra = Exemplo::instancia();
    outra.show();
    outra.setEnabled(false);
    Exemplo::descarrega();
    QVERIFY(!Exemplo::carregado());
    QCOMPARE(Exemplo::descarregamentos, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TesteJanela)
#include "tst_janela.moc"
