#pragma once

#include "about/sobre.h"
#include "app/janela.h"
#include "chooser/escolhedor.h"
#include "editor/editor.h"
#include "memo/janelamemoria.h"

#include <QByteArray>
#include <QMainWindow>

#include <utility>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace valorim {

// Janela principal: atualiza um valor de um mês pelo índice da tabela padrão.
class JanelaPrincipal : public Janela<QMainWindow>
{
    Q_OBJECT

public:
    JanelaPrincipal();

    // Texto mostrado quando não há tabela padrão utilizável.
    static QString naoDefinida();

    void carregaTabela();
    void buscaInicial();
    void buscaDestino();
    void mostraMoeda();

    // Caminho da tabela padrão, ou o texto de não definida.
    const QString &caminhoTabela() const { return m_caminhoTabela; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *Label14 = nullptr, *Label15 = nullptr;
    // O resultado como se lê dinheiro, ao lado da caixa do resultado.
    QLabel *Label16 = nullptr;
    QMenu *marquivo = nullptr, *meditar = nullptr, *majuda = nullptr;
    QAction *defTabela = nullptr, *memoria = nullptr, *sair = nullptr, *criar = nullptr,
            *editar = nullptr, *apagar = nullptr, *ajuda = nullptr;
    void Combo1_Click();
    void Combo1_KeyDown(int codigo);
    void Combo2_Click();
    void Combo2_KeyDown(int codigo);
    void Text1_KeyDown(int codigo);
    void Command1_Click();
    void defTabela_Click();
    void memoria_Click();
    void sair_Click();
    void criar_Click();
    void editar_Click();
    void apagar_Click();
    void ajuda_Click();

    void abreEscolhedor(Escolhedor::Modo modo);
    void tabelaDefinida();
    void outraJanelaFechou();

    void criaControles();
    void criaMenu();
    void recarrega(bool habilitaValor);
    void semTabela();
    void mostraCaminho(const QString &caminho);
    QByteArray leTabelaPadrao() const;
    void buscaMes(const QString &mes, const QString &ano, QLineEdit *indice,
                  const QString &mensagemAusente);
    void falhaNaTabela(int numero);
    void listaMeses(double de, double ate);
    // Esvazia o resultado por extenso quando a tabela já não dá os fatores que
    // o produziram.
    void confereExtenso();
    // Os fatores (inicial e destino) do resultado por extenso mostrado.
    std::pair<QByteArray, QByteArray> m_fatoresDoExtenso;

    QString m_caminhoTabela;
    // A faixa da tabela carregada: o primeiro e o último mês e ano.
    double m_primeiroMes = 0, m_primeiroAno = 0, m_ultimoMes = 0, m_ultimoAno = 0;
    // O mês destino, o último da tabela, como ela o escreve.
    QString m_mesDestino, m_anoDestino;

    // As janelas que a principal abre; o escolhedor é o mesmo para ela e para
    // o editor.
    Vaga<Escolhedor> m_escolhedor;
    Vaga<Editor> m_editor;
    Vaga<Sobre> m_sobre;
    Vaga<JanelaMemoria> m_memoria;
};

} // namespace valorim
