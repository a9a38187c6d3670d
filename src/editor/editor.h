#pragma once

#include "app/janela.h"
#include "app/retorno.h"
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
class Editor : public Janela<Editor>, public Retorno
{
    Q_OBJECT

public:
    explicit Editor(Chave);

    // O menu da principal abre o editor por aqui: carrega-o, se preciso, e o
    // mostra. Quando a tabela padrão não pôde ser lida o editor não abre (a
    // mensagem já foi dada) e a resposta é falsa.
    static bool abre();

    void lePadrao();
    void carregaLista();

    // Os verbos de retorno do editor, sob o marcador chamador::editor.
    void tabelaDefinida() override;
    void fechou() override;
    void valorDefinido(const QString &linha) override;
    void valorMantido() override;
    void linhaNovaDesfeita(bool noFim) override;
    void dialogoFechado() override;
    void linhasImportadas(const QList<QByteArray> &linhas) override;

    // O diálogo de valor muda a lista por aqui: troca o texto da linha
    // selecionada, seleciona de novo a mesma linha, ou tira a linha que a
    // inclusão pôs numa ponta, voltando a seleção à vizinha dela.
    void trocaLinhaAtual(const QString &linha);
    void reselecionaLinhaAtual();
    void tiraLinhaIncluida(bool noFim);
    // Anexa linhas prontas ("MM/AAAA/valor", sem fim de linha) depois da
    // última, sem gravar, e seleciona a última delas. Sem memória para elas, uma mensagem diz isso
    // e a lista fica como estava.
    void acrescentaLinhas(const QList<QByteArray> &linhas);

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

    // O resto de abre(), já no editor carregado: escondido diz se ele já
    // estava carregado antes.
    bool mostraAPadrao(bool escondido);
    void incluiNaPonta(bool noFim);
    bool semLinha(const QString &oQue);
    void semMemoria();

    // As linhas que a lista mostra, como o arquivo as traz.
    ModeloDeLinhas *m_linhas;
    // A linha que o diálogo de valor mostra e em que ele escreve.
    int m_linhaDoDialogo = -1;

    // Falso enquanto a tabela de Text1 não foi lida: o caminho da
    // configuração faltou ou a tabela não se deixou ler.
    bool m_tabelaLida = false;
    // O mês que a inclusão acabou de pôr numa ponta, para o diálogo.
    MesIncluido m_incluido;
    bool m_incluidoNoFim = false;
};

Editor &moeda3();

} // namespace valorim
