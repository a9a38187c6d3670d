#pragma once

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace valorim {

// Posições e tamanhos das janelas são dados em twips: 15 por pixel lógico.
constexpr int twips(int valor)
{
    return (valor + 7) / 15;
}

constexpr QRect twips(int esquerda, int topo, int largura, int altura)
{
    return {twips(esquerda), twips(topo), twips(largura), twips(altura)};
}

// Cria um controle filho já com seu nome de controle e sua posição em twips.
template <class Controle>
Controle *criaControle(QWidget *pai, const QString &nome, QRect geometria)
{
    auto *controle = new Controle(pai);
    controle->setObjectName(nome);
    controle->setGeometry(geometria);
    return controle;
}

// Moldura clássica: um retângulo em baixo-relevo com a legenda sobre a borda
// de cima. Os controles de dentro ficam onde foram postos.
class Moldura : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *evento) override;
};

// Rótulo alinhado em cima à esquerda, que quebra o texto entre palavras.
QLabel *criaRotulo(QWidget *pai, const QString &nome, const QString &legenda, QRect geometria);

// Botão de comando: Enter ou espaço o apertam quando tem o foco.
QPushButton *criaBotao(QWidget *pai, const QString &nome, const QString &legenda, QRect geometria);

// Mostra a janela e a torna ativa, com o foco no controle que o tinha.
void mostraEFoca(QWidget *janela);

// Base de toda janela do programa. O acessor carrega a janela no primeiro
// toque (rodando Form_Load); esconder guarda o estado; descarregar (a caixa de
// fechar ou descarrega()) roda Form_Unload e destrói a janela, e o próximo
// toque carrega outra, nova.
template <class Derivada, class Base = QWidget>
class Janela : public Base
{
public:
    static Derivada &instancia()
    {
        if (!s_janela) {
            Derivada *nova = new Derivada;
            s_janela = nova;
            static_cast<Janela *>(nova)->Form_Load();
            return *nova;
        }
        return *s_janela;
    }

    static bool carregado() { return s_janela != nullptr; }

    static void descarrega()
    {
        Derivada *janela = s_janela;
        if (!janela || static_cast<Janela *>(janela)->m_descarregando)
            return;
        static_cast<Janela *>(janela)->m_descarregando = true;
        static_cast<Janela *>(janela)->Form_Unload();
        if (s_janela == janela)
            s_janela = nullptr;
        janela->hide();
        janela->deleteLater();
    }

    ~Janela() override
    {
        if (s_janela && static_cast<Janela *>(s_janela) == this)
            s_janela = nullptr;
    }

protected:
    Janela() = default;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent *evento) override
    {
        evento->accept();
        descarrega();
    }

private:
    static inline Derivada *s_janela = nullptr;
    bool m_descarregando = false;
};

} // namespace valorim
