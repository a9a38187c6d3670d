#pragma once

#include "app/janela.h"
#include "chooser/escolhedor.h"
#include "editor/dialogovalor.h"
#include "editor/importa.h"
#include "editor/insercao.h"

#include <QByteArray>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

class ListaDeLinhas;
class ModeloDeLinhas;

// Editor da tabela padrão: lista as linhas do arquivo, muda o índice de um
// mês, inclui um mês numa das pontas, apaga a primeira ou a última linha e
// grava a lista de volta no arquivo.
class Editor : public Janela<>
{
    Q_OBJECT

public:
    // O escolhedor é o mesmo da principal: o editor o abre para trocar a
    // tabela padrão.
    explicit Editor(Vaga<Escolhedor> &escolhedor);

    // O menu da principal mostra o editor por aqui. Carregado agora, ele já
    // leu a tabela padrão; escondido depois de "Gravar e Sair" ou de trocar a
    // tabela, ele volta com as linhas que mostrava, sem ler o arquivo, a não
    // ser que padrao.tab nomeie agora outra tabela. Quando a tabela padrão
    // não pôde ser lida o editor não abre (a mensagem já foi dada), se
    // descarrega, e a resposta é falsa.
    bool abre();

    // Anexa linhas prontas ("MM/AAAA/valor", sem fim de linha) depois da
    // última, sem gravar, e seleciona a última delas. Sem memória para elas,
    // uma mensagem diz isso e a lista fica como estava.
    void acrescentaLinhas(const QList<QByteArray> &linhas);

signals:
    // O editor saiu ("Gravar e Sair", "Cancelar" ou a caixa de fechar): a
    // principal volta.
    void saiu();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr;
    ListaDeLinhas *List1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *énovo = nullptr, *Label1 = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void List1_DblClick();
    void List1_KeyDown(int codigo);

    void lePadrao();
    void carregaLista();
    void tabelaTrocada();
    // O diálogo de valor muda a lista por aqui: troca o texto da linha
    // selecionada, seleciona de novo a mesma linha, ou tira a linha que a
    // inclusão pôs numa ponta, voltando a seleção à vizinha dela.
    void trocaLinhaAtual(const QString &linha);
    void reselecionaLinhaAtual();
    void tiraLinhaIncluida(bool noFim);
    void incluiNaPonta(bool noFim);
    bool semLinha(const QString &oQue);
    void semMemoria();

    // As linhas que a lista mostra, como o arquivo as traz.
    ModeloDeLinhas *m_linhas;
    // A linha que o diálogo de valor mostra e em que ele escreve.
    int m_linhaDoDialogo = -1;

    // A tabela que o editor mostra e grava, como padrao.tab a nomeou.
    QString m_caminho;
    // Falso enquanto a tabela de m_caminho não foi lida: o caminho da
    // configuração faltou ou a tabela não se deixou ler.
    bool m_tabelaLida = false;
    // Verdadeiro depois da primeira vez que o editor foi mostrado.
    bool m_jaMostrado = false;
    // Verdadeiro entre a inclusão de um mês numa ponta e a abertura do
    // diálogo de valor para ele.
    bool m_linhaIncluida = false;
    // O mês que a inclusão acabou de pôr numa ponta, para o diálogo.
    MesIncluido m_incluido;
    bool m_incluidoNoFim = false;

    Vaga<Escolhedor> &m_escolhedor;
    Vaga<DialogoValor> m_dialogoValor;
    Vaga<Importa> m_importa;
};

} // namespace valorim
