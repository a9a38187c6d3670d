#pragma once

#include "app/twips.h"

#include <QCloseEvent>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace valorim {

// Borda da janela: fixa e sem maximizar, ou redimensionável com maximizar.
enum class Borda { fixa, redimensionavel };

// Veste a janela: nome, título, ícone do programa, borda e a área cliente na
// posição e no tamanho dados (em pixels; use twips()). Numa QMainWindow a área
// cliente fica abaixo da barra de menus.
void vesteJanela(QWidget *janela, const QString &nome, const QString &titulo, Borda borda,
                 QRect areaCliente);

// Mostra a janela e a torna ativa, com o foco no controle que o tinha.
void mostraEFoca(QWidget *janela);

// Guarda o controle que tem o foco na janela antes de ela ser desabilitada
// ou escondida por outra que se abre: o Qt tira o foco de um controle
// desabilitado e, ao habilitar, o daria ao primeiro botão que achasse.
void guardaFoco(QWidget *janela);

// Devolve o foco ao controle guardado, se ele ainda pode recebê-lo.
void devolveFoco(QWidget *janela);

// Desabilita a janela enquanto outra está aberta por cima dela, guardando o
// foco.
void desabilitaGuardandoFoco(QWidget *janela);

// Habilita a janela de novo, mostra-a, ativa-a e devolve o foco guardado.
void habilitaDevolvendoFoco(QWidget *janela);

// As janelas carregadas agora, na ordem em que foram carregadas.
const QList<QWidget *> &janelasCarregadas();

namespace detalhe {
void registraJanela(QWidget *janela);
void esqueceJanela(QWidget *janela);
} // namespace detalhe

// Base de toda janela do programa. O acessor carrega a janela no primeiro
// toque (rodando Form_Load); esconder guarda o estado; descarregar (a caixa de
// fechar ou descarrega()) roda Form_Unload e destrói a janela, e o próximo
// toque carrega outra, nova. Só o acessor cria a janela: o construtor da
// derivada pede uma Chave, que só esta base sabe fazer.
template <class Derivada, class Base = QWidget>
class Janela : public Base
{
public:
    static Derivada &instancia()
    {
        if (!s_janela) {
            Derivada *nova = new Derivada(Chave{});
            s_janela = nova;
            detalhe::registraJanela(nova);
            static_cast<Janela *>(nova)->Form_Load();
            return *nova;
        }
        return *s_janela;
    }

    static bool carregado() { return s_janela != nullptr; }

    // Roda Form_Unload uma vez só, mesmo que ele mesmo descarregue a janela
    // de novo, e a esconde na hora; o próximo toque carrega outra.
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
        detalhe::esqueceJanela(this);
        if (s_janela && static_cast<Janela *>(s_janela) == this)
            s_janela = nullptr;
    }

protected:
    class Chave
    {
        friend class Janela;
        Chave() = default;
    };

    Janela() = default;

    virtual void Form_Load() { }
    virtual void Form_Unload() { }

    // Uma janela desabilitada (outra está aberta por cima dela) não atende à
    // caixa de fechar: o usuário fecha primeiro a de cima. O programa fecha
    // suas janelas por descarrega(), que não passa por aqui.
    void closeEvent(QCloseEvent *evento) override
    {
        if (!this->isEnabled()) {
            evento->ignore();
            return;
        }
        evento->accept();
        descarrega();
    }

private:
    static inline Derivada *s_janela = nullptr;
    bool m_descarregando = false;
};

} // namespace valorim
