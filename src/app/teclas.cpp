#include "app/teclas.h"

#include <QPointer>

#include <utility>

namespace valorim {

namespace {

// O algarismo da tecla física da fileira de cima (de 0 a 9), qualquer que seja
// o caractere que o arranjo do teclado e o Shift dão a ela ("!" no Shift+1 de
// um teclado americano, "&" no 1 de um francês); -1 quando é outra tecla ou
// quando o evento não traz o código físico.
int algarismoFisico(const QKeyEvent &evento)
{
#if defined(Q_OS_WIN)
    // Os códigos virtuais da fileira dos algarismos não dependem do arranjo.
    const quint32 codigoVirtual = evento.nativeVirtualKey();
    if (codigoVirtual >= 0x30 && codigoVirtual <= 0x39)
        return int(codigoVirtual - 0x30);
#elif defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // X11 e Wayland: o código físico é o do evdev mais 8; do 1 ao 9 são 10 a
    // 18 e o 0 é 19. Os algarismos do teclado numérico têm outros códigos.
    const quint32 fisico = evento.nativeScanCode();
    if (fisico >= 10 && fisico <= 18)
        return int(fisico - 9);
    if (fisico == 19)
        return 0;
#endif
    return -1;
}

bool s_teclaCancelada = false;

} // namespace

void cancelaTecla()
{
    s_teclaCancelada = true;
}

int codigoTecla(const QKeyEvent &evento)
{
    const int k = evento.key();
    const bool tecladoNumerico = evento.modifiers() & Qt::KeypadModifier;
    if (!tecladoNumerico) {
        if (const int algarismo = algarismoFisico(evento); algarismo >= 0)
            return tecla::zero + algarismo;
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (tecladoNumerico ? tecla::tecladoZero : tecla::zero) + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return tecla::letraA + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return tecla::f1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return tecla::backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return tecla::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tecla::enter;
    case Qt::Key_Shift:
        return tecla::shift;
    case Qt::Key_Control:
        return tecla::control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return tecla::alt;
    case Qt::Key_CapsLock:
        return tecla::capsLock;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return tecla::windows;
    case Qt::Key_NumLock:
        return tecla::numLock;
    case Qt::Key_ScrollLock:
        return tecla::scrollLock;
    case Qt::Key_Escape:
        return tecla::escape;
    case Qt::Key_Space:
        return tecla::espaco;
    case Qt::Key_PageUp:
        return tecla::paginaAcima;
    case Qt::Key_PageDown:
        return tecla::paginaAbaixo;
    case Qt::Key_End:
        return tecla::fim;
    case Qt::Key_Home:
        return tecla::inicio;
    case Qt::Key_Left:
        return tecla::esquerda;
    case Qt::Key_Up:
        return tecla::acima;
    case Qt::Key_Right:
        return tecla::direita;
    case Qt::Key_Down:
        return tecla::abaixo;
    case Qt::Key_Insert:
        return tecla::insert;
    case Qt::Key_Delete:
        return tecla::del;
    case Qt::Key_Minus:
        return tecla::menos;
    case Qt::Key_Period:
        return tecla::ponto;
    case Qt::Key_Comma:
        return tecla::virgula;
    default:
        return 0;
    }
}

namespace {

class FiltroKeyDown : public QObject
{
    Q_OBJECT

public:
    FiltroKeyDown(QWidget *controle, std::function<void(int)> tratador)
        : QObject(controle)
        , m_tratador(std::move(tratador))
    { }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int codigo = codigoTecla(*static_cast<QKeyEvent *>(evento));
        const QPointer<QWidget> janela = static_cast<QWidget *>(objeto)->window();
        // Um tratador pode abrir uma caixa modal, cujo laço de eventos passa
        // outras teclas por outros filtros: cada um guarda e devolve o
        // cancelamento do de fora.
        const bool doDeFora = std::exchange(s_teclaCancelada, false);
        m_tratador(codigo);
        if (std::exchange(s_teclaCancelada, doDeFora))
            return true;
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

#include "teclas.moc"
