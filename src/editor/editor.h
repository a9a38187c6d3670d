#pragma once

#include "app/janela.h"
#include "app/nomes.h"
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

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::editor {
inline constexpr NomeDeControle<QPushButton> botaoTrocarPadrao{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoAdicionar{"Command2"};
inline constexpr NomeDeControle<QPushButton> botaoModificar{"Command3"};
inline constexpr NomeDeControle<QPushButton> botaoApagar{"Command4"};
inline constexpr NomeDeControle<QPushButton> botaoCancelar{"Command5"};
inline constexpr NomeDeControle<QPushButton> botaoGravar{"Command6"};
inline constexpr NomeDeControle<QPushButton> botaoImportar{"Command7"};
inline constexpr NomeDeControle<ListaDeLinhas> listaLinhas{"List1"};
inline constexpr NomeDeControle<QLineEdit> caixaTabela{"Text1"};
inline constexpr NomeDeControle<QLabel> rotuloLinhaNova{"énovo"};
inline constexpr NomeDeControle<QLabel> rotuloTabela{"Label1"};
} // namespace nome::editor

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
    // Os controles, cada um com o seu nome de nome::editor, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QPushButton *botaoTrocarPadrao = nullptr, *botaoAdicionar = nullptr, *botaoModificar = nullptr,
                *botaoApagar = nullptr, *botaoCancelar = nullptr, *botaoGravar = nullptr,
                *botaoImportar = nullptr;
    ListaDeLinhas *listaLinhas = nullptr;
    QLineEdit *caixaTabela = nullptr;
    QLabel *rotuloLinhaNova = nullptr, *rotuloTabela = nullptr;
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
