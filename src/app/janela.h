#pragma once

#include "app/twips.h"

#include <QCloseEvent>
#include <QPointer>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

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

// Base de toda janela do programa. Quem abre a janela a guarda numa Vaga,
// que a cria, liga os sinais dela e roda Form_Load; esconder guarda o estado;
// descarregar (a caixa de fechar ou descarrega()) roda Form_Unload e destrói a
// janela, e a vaga fica vazia na hora: a próxima carga faz outra, nova.
template <class Base = QWidget>
class Janela : public Base
{
public:
    // Roda Form_Unload uma vez só, mesmo que ele mesmo descarregue a janela
    // de novo, e a esconde na hora. Depois disso a janela não serve mais: quem
    // continua depois de descarregar a própria janela não toca nela de novo.
    void descarrega()
    {
        if (m_descarregando)
            return;
        m_descarregando = true;
        Form_Unload();
        m_descarregada = true;
        this->hide();
        this->deleteLater();
    }

    // Verdadeiro depois que descarrega() rodou o Form_Unload.
    bool descarregada() const { return m_descarregada; }

    ~Janela() override { detalhe::esqueceJanela(this); }

protected:
    Janela() { detalhe::registraJanela(this); }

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
    template <class>
    friend class Vaga;
    void carrega() { Form_Load(); }

    bool m_descarregando = false;
    bool m_descarregada = false;
};

// O lugar de uma janela em quem a abre (ou no programa, para a principal):
// guarda a janela enquanto ela está carregada e a destrói junto com o dono.
// carrega() cria a janela quando a vaga está vazia, chama o ligador do dono
// (que liga os sinais dela) e roda o Form_Load; com a janela já carregada,
// devolve a mesma, escondida ou não, com o estado que tinha.
template <class J>
class Vaga
{
public:
    Vaga() = default;
    Vaga(const Vaga &) = delete;
    Vaga &operator=(const Vaga &) = delete;
    ~Vaga() { delete m_janela.data(); }

    // A janela carregada; nula quando não há.
    J *janela() const { return m_janela && !m_janela->descarregada() ? m_janela.data() : nullptr; }
    bool carregada() const { return janela() != nullptr; }

    template <class... Argumentos>
    J &carrega(Argumentos &&...argumentos)
    {
        if (J *carregada = janela())
            return *carregada;
        J *nova = new J(std::forward<Argumentos>(argumentos)...);
        m_janela = nova;
        if (m_ligador)
            m_ligador(*nova);
        nova->carrega();
        return *nova;
    }

    // O que o dono liga em cada janela nova, antes do Form_Load dela.
    void aoCriar(std::function<void(J &)> ligador) { m_ligador = std::move(ligador); }

private:
    QPointer<J> m_janela;
    std::function<void(J &)> m_ligador;
};

} // namespace valorim
