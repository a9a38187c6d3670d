/*
 * Dresses, shows and focuses windows, keeps the list of loaded ones, and remembers which control
 * had the focus while a window is disabled. Disabling saves that control in a child object of the
 * window; enabling shows the window and then reads the child back. The list holds plain pointers,
 * so a window has to leave it before its memory goes away.
 */
#include "app/janela.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

QList<QWidget *> &registro()
{
    static QList<QWidget *> janelas;
    return janelas;
}

// O controle que tinha o foco quando a janela foi desabilitada, guardado num
// filho dela: some com a janela.
class FocoGuardado : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Becomes null by itself if the control is destroyed in the meantime, and devolveFoco then
    // does nothing.
    QPointer<QWidget> controle;
};

const QString nomeFocoGuardado = u"focoGuardado"_s;

FocoGuardado *focoGuardado(QWidget *janela)
{
    // The cast relies on the object name alone, so no other direct child of the window may use
    // this name.
    return static_cast<FocoGuardado *>(
        janela->findChild<QObject *>(nomeFocoGuardado, Qt::FindDirectChildrenOnly));
}

} // namespace

void guardaFoco(QWidget *janela)
{
    // A window that is already disabled has lost its focused control, so saving again would
    // overwrite the good one.
    if (!janela->isEnabled())
        return;
    FocoGuardado *guarda = focoGuardado(janela);
    if (!guarda) {
        guarda = new FocoGuardado(janela);
        guarda->setObjectName(nomeFocoGuardado);
    }
    guarda->controle = janela->focusWidget();
}

void devolveFoco(QWidget *janela)
{
    FocoGuardado *guarda = focoGuardado(janela);
    // Visível dentro da janela, mesmo que ela ainda esteja escondida: o foco
    // fica guardado para quando ela aparecer.
    if (guarda && guarda->controle && guarda->controle->isEnabled()
        && guarda->controle->isVisibleTo(janela))
        guarda->controle->setFocus();
}

void desabilitaGuardandoFoco(QWidget *janela)
{
    guardaFoco(janela);
    janela->setEnabled(false);
}

void habilitaDevolvendoFoco(QWidget *janela)
{
    // Enabling comes first because a child counts as disabled while its window is, and devolveFoco
    // skips disabled controls.
    janela->setEnabled(true);
    mostraEFoca(janela);
    devolveFoco(janela);
}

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
    // Qt hides a visible window when its flags change, so dressing belongs before showing.
    janela->setWindowFlags(bandeiras);

    int alturaMenu = 0;
    if (auto *principal = qobject_cast<QMainWindow *>(janela); principal && principal->menuWidget())
        alturaMenu = principal->menuWidget()->sizeHint().height();
    // The window grows upward by the menu height: y 100 and height 300 with a 20-pixel menu become
    // y 80 and height 320.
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

#include "janela.moc"
