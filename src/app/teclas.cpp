#include "app/teclas.h"

#include <QPointer>

namespace valorim {

int codigoTecla(const QKeyEvent &evento)
{
    const int k = evento.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (evento.modifiers() & Qt::KeypadModifier ? tecla::tecladoZero : tecla::zero)
               + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return tecla::backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tecla::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return tecla::enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return tecla::escape;
    case Qt::Key_Space: return tecla::espaco;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return tecla::esquerda;
    case Qt::Key_Up: return tecla::acima;
    case Qt::Key_Right: return tecla::direita;
    case Qt::Key_Down: return tecla::abaixo;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return tecla::del;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

namespace {

class FiltroKeyDown : public QObject
{
public:
    FiltroKeyDown(QWidget *controle, std::function<void(int)> tratador)
        : QObject(controle), m_tratador(std::move(tratador))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int codigo = codigoTecla(*static_cast<QKeyEvent *>(evento));
        const QPointer<QWidget> janela = static_cast<QWidget *>(objeto)->window();
        m_tratador(codigo);
        if (codigo == tecla::enter || codigo == tecla::escape)
            return true;
        return !janela || !janela->isVisible() || !janela->isEnabled();
    }

private:
    std::function<void(int)> m_tratador;
};

} // namespace

void aoPressionarTecla(QWidget *controle, std::function<void(int)> tratador)
{
    controle->installEventFilter(new FiltroKeyDown(controle, std::move(tratador)));
}

} // namespace valorim
