/*
 * Repositions registered controls as their window grows, through an event filter on that window.
 * The window's size at construction is the baseline, and the public calls differ only in the 0 or
 * 1 factors they store with each control. Every resize recomputes geometry from the stored places,
 * so rounding or drift cannot build up.
 */
#include "app/tamanho.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace valorim {

AcompanhaTamanho::AcompanhaTamanho(QWidget *janela)
    : QObject(janela)
    , m_janela(janela)
    , m_tamanho(janela->size())
{
    janela->setMinimumSize(m_tamanho);
    janela->installEventFilter(this);
}

AcompanhaTamanho &acompanhaTamanho(QWidget *janela)
{
    return *new AcompanhaTamanho(janela);
}

AcompanhaTamanho &AcompanhaTamanho::estica(std::initializer_list<QWidget *> controles)
{
    return guarda(controles, {0, 0, 1, 1});
}

AcompanhaTamanho &AcompanhaTamanho::aDireita(std::initializer_list<QWidget *> controles)
{
    return guarda(controles, {1, 0, 0, 0});
}

AcompanhaTamanho &AcompanhaTamanho::embaixo(std::initializer_list<QWidget *> controles)
{
    return guarda(controles, {0, 1, 0, 0});
}

AcompanhaTamanho &AcompanhaTamanho::noCanto(std::initializer_list<QWidget *> controles)
{
    return guarda(controles, {1, 1, 0, 0});
}

// O lugar de cada controle é guardado no tamanho da janela: é dele que se
// somam as distâncias, e de volta a esse tamanho tudo volta ao lugar.
AcompanhaTamanho &AcompanhaTamanho::guarda(std::initializer_list<QWidget *> controles,
                                           Acompanha como)
{
    // The place is read now but measured against the baseline size, so registering while the
    // window is already larger would add the growth twice.
    for (QWidget *controle : controles)
        m_controles.append({controle, controle->geometry(), como});
    ajusta();
    return *this;
}

bool AcompanhaTamanho::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_janela && evento->type() == QEvent::Resize)
        ajusta();
    return false;
}

void AcompanhaTamanho::ajusta()
{
    // From a 400x300 baseline to 500x360, the growth is 100 and 60: a stretched 200x150 list
    // becomes 300x210, and an aDireita button moves 100 right.
    const int largura = std::max(0, m_janela->width() - m_tamanho.width());
    const int altura = std::max(0, m_janela->height() - m_tamanho.height());
    for (const Controle &c : std::as_const(m_controles)) {
        // The control may have been destroyed since it was registered.
        if (!c.controle)
            continue;
        c.controle->setGeometry(c.lugar.x() + c.como.x * largura, c.lugar.y() + c.como.y * altura,
                                c.lugar.width() + c.como.largura * largura,
                                c.lugar.height() + c.como.altura * altura);
    }
}

} // namespace valorim
