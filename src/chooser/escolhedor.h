#pragma once

#include "app/janela.h"
#include "app/retorno.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

class ListaArquivos;
class ListaPastas;
class ListaUnidades;

// Escolhedor de tabelas: define a tabela padrão, apaga tabelas ou dá nome a
// uma tabela nova, conforme quem o abriu. O marcador Label5 diz a quem voltar
// ("moedas" ou "moeda3").
class Escolhedor : public Janela<Escolhedor>, public Retorno
{
    Q_OBJECT

public:
    explicit Escolhedor(Chave);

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
    // Mostra o escolhedor no modo dado e guarda no Label5 o marcador de quem
    // o abriu, a quem ele volta.
    void abre(Modo modo, const QString &marcador);
    // Relê a lista de pastas (uma pasta nova foi criada na mostrada).
    void atualizaPastas();
    // A pasta mostrada na lista de pastas.
    QString pastaMostrada() const;

    // Os verbos de retorno do escolhedor, sob o marcador chamador::escolhedor,
    // para o diálogo de criação que ele abre.
    void voltou() override;
    void fechou() override;
    void pastaCriada() override;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QLineEdit *Text1 = nullptr;
    ListaArquivos *File1 = nullptr;
    ListaPastas *Dir1 = nullptr;
    ListaUnidades *Drive1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr;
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
};

Escolhedor &moeda2();

} // namespace valorim
