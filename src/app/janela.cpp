#include "app/janela.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace valorim {

namespace {

QList<QWidget *> &registro()
{
    static QList<QWidget *> janelas;
    return janelas;
}

} // namespace

void vesteJanela(QWidget *janela, const QString &nome, const QString &titulo, Borda borda,
                 QRect areaCliente)
{
    janela->setObjectName(nome);
    janela->setWindowTitle(titulo);
    janela->setWindowIcon(QApplication::windowIcon());
    Qt::WindowFlags bandeiras = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                | Qt::WindowCloseButtonHint;
    if (borda == Borda::redimensionavel)
        bandeiras |= Qt::WindowMaximizeButtonHint;
    janela->setWindowFlags(bandeiras);

    int alturaMenu = 0;
    if (auto *principal = qobject_cast<QMainWindow *>(janela); principal && principal->menuWidget())
        alturaMenu = principal->menuWidget()->sizeHint().height();
    const QRect geometria(areaCliente.x(), areaCliente.y() - alturaMenu, areaCliente.width(),
                          areaCliente.height() + alturaMenu);
    if (borda == Borda::fixa)
        janela->setFixedSize(geometria.size());
    janela->setGeometry(geometria);
}

void mostraEFoca(QWidget *janela)
{
    janela->show();
    if (QGuiApplication::platformName() != u"offscreen")
        janela->raise();
    janela->activateWindow();
    // Uma janela escondida e mostrada de novo não se torna ativa sozinha.
    QApplication::setActiveWindow(janela);
}

const QList<QWidget *> &janelasCarregadas()
{
    return registro();
}

namespace detalhe {

void registraJanela(QWidget *janela)
{
    registro().append(janela);
}

void esqueceJanela(QWidget *janela)
{
    registro().removeOne(janela);
}

} // namespace detalhe

} // namespace valorim
