#include <QTest>
class T : public QObject { Q_OBJECT private slots: void vazio() {} };
QTEST_MAIN(T)
#include "tst_padrao.moc"
