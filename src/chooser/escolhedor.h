#pragma once

#include "app/janela.h"
#include "app/nomes.h"
#include "chooser/pastanova.h"
#include "create/criacao.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

class ListaArquivos;
class ListaPastas;
class ListaUnidades;

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::escolhedor {
inline constexpr NomeDeControle<QPushButton> botaoPadrao{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoVoltar{"Command2"};
inline constexpr NomeDeControle<QPushButton> botaoNovaPasta{"Command3"};
inline constexpr NomeDeControle<QPushButton> botaoApaga{"Command4"};
inline constexpr NomeDeControle<QLineEdit> caixaNome{"Text1"};
inline constexpr NomeDeControle<ListaArquivos> listaArquivos{"File1"};
inline constexpr NomeDeControle<ListaPastas> listaPastas{"Dir1"};
inline constexpr NomeDeControle<ListaUnidades> listaUnidades{"Drive1"};
inline constexpr NomeDeControle<QLabel> rotuloUnidade{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloNome{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloModoDefinir{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloModoApagar{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloMarcador{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloModoCriar{"Label6"};
} // namespace nome::escolhedor

// Uma abertura do escolhedor: o que ele tem a dizer a quem o abriu daquela
// vez. O escolhedor serve a duas janelas (a principal e o editor); cada uma
// liga os sinais da abertura que pediu, e uma abertura nova desfaz a
// anterior, de modo que o escolhedor volta sempre a quem o abriu por último.
class AberturaDoEscolhedor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // "Padrão" gravou uma tabela padrão nova; o escolhedor ficou escondido.
    void tabelaDefinida();
    // "Voltar" (ou a criação terminada): o escolhedor já foi descarregado.
    void voltou();
    // O escolhedor foi descarregado, por qualquer caminho.
    void fechou();
};

// Escolhedor de tabelas: define a tabela padrão, apaga tabelas ou dá nome a
// uma tabela nova, conforme quem o abriu.
class Escolhedor : public Janela<>
{
    Q_OBJECT

public:
    Escolhedor();

    // Volta a quem abriu o escolhedor e o descarrega.
    void voltar();
    // Os três modos do escolhedor.
    enum class Modo {
        // "Definir Tabela Padrão" da principal e "Trocar Tabela Padrão" do
        // editor: "Nova Pasta" e "Apaga" desabilitados; o resto fica como
        // estava.
        definir,
        // "Apagar tabelas" da principal: só "Apaga", com o foco.
        apagar,
        // "Criar tabela" da principal: a caixa de nome vazia, com o foco, e
        // "Nova Pasta".
        criar,
    };
    // Mostra o escolhedor no modo dado. Quem o abre liga os sinais da
    // abertura devolvida: é a ela que o escolhedor volta.
    AberturaDoEscolhedor *abre(Modo modo);
    // Relê a lista de pastas (uma pasta nova foi criada na mostrada).
    void atualizaPastas();
    // A pasta mostrada na lista de pastas.
    QString pastaMostrada() const;

signals:
    // O escolhedor foi carregado, por qualquer das janelas que o abrem.
    void carregado();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Os controles, cada um com o seu nome de nome::escolhedor, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QPushButton *botaoPadrao = nullptr, *botaoVoltar = nullptr, *botaoNovaPasta = nullptr,
                *botaoApaga = nullptr;
    QLineEdit *caixaNome = nullptr;
    ListaArquivos *listaArquivos = nullptr;
    ListaPastas *listaPastas = nullptr;
    ListaUnidades *listaUnidades = nullptr;
    QLabel *rotuloUnidade = nullptr, *rotuloNome = nullptr, *rotuloModoDefinir = nullptr,
           *rotuloModoApagar = nullptr, *rotuloMarcador = nullptr, *rotuloModoCriar = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void File1_KeyDown(int codigo);
    void Text1_KeyDown(int codigo);

    void avisaFalhaDaListagem();
    void releArquivos();
    void criacaoVoltou();

    // A abertura de quem abriu o escolhedor por último.
    QPointer<AberturaDoEscolhedor> m_abertura;
    Vaga<DialogoPastaNova> m_pastaNova;
    Vaga<DialogoCriacao> m_criacao;
};

} // namespace valorim
