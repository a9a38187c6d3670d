#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;

namespace valorim {

// Como os controles de uma janela redimensionável acompanham o tamanho dela.
// No tamanho da própria janela (o de vesteJanela) cada controle fica no lugar
// dado em twips; quando ela cresce, as listas crescem junto e os botões ao
// lado ou abaixo delas guardam a distância à borda direita ou à de baixo. Os
// outros controles ficam onde estão. A janela não fica menor que o tamanho
// dela: os controles que andam cobririam os que ficam.
//
// Criado depois de vesteJanela e dos controles, com a janela no tamanho dela:
//     acompanhaTamanho(this).estica({lista}).aDireita({botao1, botao2});
class AcompanhaTamanho : public QObject
{
    Q_OBJECT

public:
    explicit AcompanhaTamanho(QWidget *janela);

    // Crescem na largura e na altura com a janela (as listas).
    AcompanhaTamanho &estica(std::initializer_list<QWidget *> controles);
    // Guardam a distância à borda direita (os botões ao lado de uma lista).
    AcompanhaTamanho &aDireita(std::initializer_list<QWidget *> controles);
    // Guardam a distância à borda de baixo (os botões abaixo de uma lista).
    AcompanhaTamanho &embaixo(std::initializer_list<QWidget *> controles);
    // Guardam a distância às duas bordas (os botões do canto).
    AcompanhaTamanho &noCanto(std::initializer_list<QWidget *> controles);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Quanto do que a janela cresceu o controle anda (x, y) e cresce
    // (largura, altura): 0 ou 1.
    struct Acompanha
    {
        int x, y, largura, altura;
    };
    struct Controle
    {
        QPointer<QWidget> controle;
        QRect lugar;
        Acompanha como;
    };

    AcompanhaTamanho &guarda(std::initializer_list<QWidget *> controles, Acompanha como);
    void ajusta();

    QWidget *m_janela;
    QSize m_tamanho;
    QList<Controle> m_controles;
};

// O acompanhamento da janela, filho dela: some com ela.
AcompanhaTamanho &acompanhaTamanho(QWidget *janela);

} // namespace valorim
