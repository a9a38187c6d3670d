#pragma once

#include "app/janela.h"
#include "app/retorno.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace valorim {

// Janela principal: atualiza um valor de um mês pelo índice da tabela padrão.
class Moedas : public Janela<Moedas, QMainWindow>, public Retorno
{
    Q_OBJECT

public:
    explicit Moedas(Chave);

    // Texto mostrado quando não há tabela padrão utilizável.
    static QString naoDefinida();

    void carregaTabela();
    void buscaInicial();
    void buscaDestino();
    void mostraMoeda();

    // Os verbos de retorno da principal, sob o marcador chamador::principal.
    void tabelaDefinida() override;
    void voltou() override;
    void fechou() override;
    void escolhedorCarregado() override;

    // Caminho da tabela padrão, ou o texto de não definida.
    QString caminhoTabela;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QGroupBox *Frame1, *Frame2, *Frame3;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QComboBox *Combo1, *Combo2;
    QPushButton *Command1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;
    QMenu *marquivo, *meditar, *majuda;
    QAction *defTabela, *memoria, *sair, *criar, *editar, *apagar, *ajuda;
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
};

Moedas &moedas();

} // namespace valorim
