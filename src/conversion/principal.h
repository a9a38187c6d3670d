#pragma once

#include "about/sobre.h"
#include "app/janela.h"
#include "app/nomes.h"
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

class Moldura;

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::principal {
inline constexpr NomeDeControle<Moldura> molduraTabela{"Frame1"};
inline constexpr NomeDeControle<Moldura> molduraTopo{"Frame2"};
inline constexpr NomeDeControle<Moldura> molduraDivisao{"Frame3"};
inline constexpr NomeDeControle<QLineEdit> caixaValor{"Text1"};
inline constexpr NomeDeControle<QLineEdit> caixaMesDestino{"Text2"};
inline constexpr NomeDeControle<QLineEdit> caixaAnoDestino{"Text3"};
inline constexpr NomeDeControle<QLineEdit> caixaResultado{"Text4"};
inline constexpr NomeDeControle<QLineEdit> caixaFatorInicial{"Text5"};
inline constexpr NomeDeControle<QLineEdit> caixaFatorDestino{"Text6"};
inline constexpr NomeDeControle<QComboBox> comboMes{"Combo1"};
inline constexpr NomeDeControle<QComboBox> comboAno{"Combo2"};
inline constexpr NomeDeControle<QPushButton> botaoLimpa{"Command1"};
inline constexpr NomeDeControle<QLabel> rotuloMes{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloAno{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloValor{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloMesDestino{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloAnoDestino{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloResultado{"Label6"};
inline constexpr NomeDeControle<QLabel> rotuloMoeda{"Label7"};
inline constexpr NomeDeControle<QLabel> rotuloNomeDaMoeda{"Label8"};
inline constexpr NomeDeControle<QLabel> rotuloCaminho{"Label9"};
inline constexpr NomeDeControle<QLabel> rotuloPrimeiroAno{"Label10"};
inline constexpr NomeDeControle<QLabel> rotuloUltimoAno{"Label11"};
inline constexpr NomeDeControle<QLabel> rotuloPrimeiroMes{"Label12"};
inline constexpr NomeDeControle<QLabel> rotuloUltimoMes{"Label13"};
inline constexpr NomeDeControle<QLabel> rotuloFatorInicial{"Label14"};
inline constexpr NomeDeControle<QLabel> rotuloFatorDestino{"Label15"};
inline constexpr NomeDeControle<QLabel> rotuloExtenso{"Label16"};
inline constexpr NomeDeControle<QMenu> menuArquivo{"marquivo"};
inline constexpr NomeDeControle<QMenu> menuEditar{"meditar"};
inline constexpr NomeDeControle<QMenu> menuAjuda{"majuda"};
inline constexpr NomeDeControle<QAction> itemDefinirPadrao{"defTabela"};
inline constexpr NomeDeControle<QAction> itemMemoria{"memoria"};
inline constexpr NomeDeControle<QAction> itemSair{"sair"};
inline constexpr NomeDeControle<QAction> itemCriar{"criar"};
inline constexpr NomeDeControle<QAction> itemEditar{"editar"};
inline constexpr NomeDeControle<QAction> itemApagar{"apagar"};
inline constexpr NomeDeControle<QAction> itemAjuda{"ajuda"};
} // namespace nome::principal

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
    // Os controles, cada um com o seu nome de nome::principal, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QGroupBox *molduraTabela = nullptr, *molduraTopo = nullptr, *molduraDivisao = nullptr;
    QLineEdit *caixaValor = nullptr, *caixaMesDestino = nullptr, *caixaAnoDestino = nullptr,
              *caixaResultado = nullptr, *caixaFatorInicial = nullptr, *caixaFatorDestino = nullptr;
    QComboBox *comboMes = nullptr, *comboAno = nullptr;
    QPushButton *botaoLimpa = nullptr;
    QLabel *rotuloMes = nullptr, *rotuloAno = nullptr, *rotuloValor = nullptr,
           *rotuloMesDestino = nullptr, *rotuloAnoDestino = nullptr, *rotuloResultado = nullptr,
           *rotuloMoeda = nullptr, *rotuloNomeDaMoeda = nullptr, *rotuloCaminho = nullptr;
    QLabel *rotuloPrimeiroAno = nullptr, *rotuloUltimoAno = nullptr, *rotuloPrimeiroMes = nullptr,
           *rotuloUltimoMes = nullptr, *rotuloFatorInicial = nullptr, *rotuloFatorDestino = nullptr;
    // O resultado como se lê dinheiro, ao lado da caixa do resultado.
    QLabel *rotuloExtenso = nullptr;
    QMenu *menuArquivo = nullptr, *menuEditar = nullptr, *menuAjuda = nullptr;
    QAction *itemDefinirPadrao = nullptr, *itemMemoria = nullptr, *itemSair = nullptr,
            *itemCriar = nullptr, *itemEditar = nullptr, *itemApagar = nullptr,
            *itemAjuda = nullptr;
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
