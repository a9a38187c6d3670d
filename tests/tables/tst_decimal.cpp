#include "tables/decimal.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using valorim::decimal::Decimal;

namespace {

// 300 algarismos sem zero: mantissas de 34 partes, como os níveis de uma
// série longa.
QByteArray longo()
{
    QByteArray texto;
    for (int i = 0; i < 300; ++i)
        texto += char('1' + (i * 7) % 9);
    return texto;
}

Decimal le(const QByteArray &texto)
{
    const auto valor = Decimal::le(texto.toStdString());
    if (!valor)
        qFatal("não é número: %s", texto.constData());
    return *valor;
}

} // namespace

class TesteDecimal : public QObject
{
    Q_OBJECT

private slots:
    void divide_data();
    void divide();
    void leMuitosAlgarismos();
};

// A divisão com operandos longos: a conta pelas partes altas tem de dar o
// mesmo que a exata, inclusive nas divisas do arredondamento (resultado
// exato, metade exata, um triz acima ou abaixo dela). Os esperados vêm do
// módulo decimal do Python, arredondado ao par.
void TesteDecimal::divide_data()
{
    QTest::addColumn<QByteArray>("numerador");
    QTest::addColumn<QByteArray>("denominador");
    QTest::addColumn<QByteArray>("esperado");

    const QByteArray a = "7" + longo();
    QByteArray b = "4" + longo();
    std::reverse(b.begin() + 1, b.end());
    const QByteArray um = "1." + QByteArray(100, '0');
    QTest::newRow("longo por curto") << a << "3"_ba
                                     << "239547658439548"_ba + QByteArray(286, '0');
    QTest::newRow("curto por longo")
        << "3"_ba << a << "0."_ba + QByteArray(300, '0') + "41745346479868";
    QTest::newRow("longo por longo") << a + '.' + longo() << b << "1.53511649158413"_ba;
    QTest::newRow("exato, partes longas") << a << a << "1"_ba;
    QTest::newRow("metade exata, fica no par")
        << "1.000000000000005"_ba + QByteArray(100, '0') << um << "1"_ba;
    QTest::newRow("metade exata, sobe ao par")
        << "1.000000000000015"_ba + QByteArray(100, '0') << um << "1.00000000000002"_ba;
    QTest::newRow("um triz acima da metade")
        << "1.000000000000005"_ba + QByteArray(99, '0') + '1' << um << "1.00000000000001"_ba;
    QTest::newRow("um triz abaixo da metade")
        << "1.000000000000004"_ba + QByteArray(100, '9') << um << "1"_ba;
    QTest::newRow("arredonda para a casa de cima")
        << "9.999999999999995"_ba + QByteArray(100, '0') << um << "10"_ba;
}

void TesteDecimal::divide()
{
    QFETCH(QByteArray, numerador);
    QFETCH(QByteArray, denominador);
    QFETCH(QByteArray, esperado);
    QCOMPARE(QByteArray::fromStdString(valorim::decimal::divide(le(numerador), le(denominador))),
             esperado);
    QCOMPARE(
        QByteArray::fromStdString(valorim::decimal::divide(le('-' + numerador), le(denominador))),
        '-' + esperado);
}

// Um milhão de algarismos: a leitura é linear (antes, de nove em nove, cada
// bloco refazia o número inteiro).
void TesteDecimal::leMuitosAlgarismos()
{
    const QByteArray milhao = "1" + QByteArray(999'999, '0');
    QElapsedTimer relogio;
    relogio.start();
    const Decimal valor = le(milhao + ".5");
    QVERIFY2(relogio.elapsed() < 5000, "a leitura não é linear");
    QCOMPARE(valor.casas(), 1);
    QCOMPARE(QByteArray::fromStdString(valorim::decimal::escreve(valor)),
             "100000000000000"_ba + QByteArray(999'985, '0'));
}

QTEST_APPLESS_MAIN(TesteDecimal)
#include "tst_decimal.moc"
