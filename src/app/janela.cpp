#include "app/janela.h"

#include <QApplication>

namespace valorim {

void mostraEFoca(QWidget *janela)
{
    janela->show();
    if (QGuiApplication::platformName() != u"offscreen")
        janela->raise();
    janela->activateWindow();
    // Uma janela escondida e mostrada de novo não se torna ativa sozinha.
    QApplication::setActiveWindow(janela);
}

} // namespace valorim
