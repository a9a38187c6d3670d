#pragma once

#include "app/janela.h"
#include "app/nomes.h"
#include "tables/calculomemoria.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace valorim {

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::memoria {
inline constexpr NomeDeControle<QLabel> rotuloTabela{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloCaminho{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloMesAno{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloValor{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloDescricao{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloMesFinal{"Label6"};
inline constexpr NomeDeControle<QLabel> rotuloFatorFinal{"Label7"};
inline constexpr NomeDeControle<QLabel> rotuloTotal{"Label8"};
inline constexpr NomeDeControle<QLabel> rotuloValorDoTotal{"Label9"};
inline constexpr NomeDeControle<QLabel> rotuloForaDoTotal{"Label10"};
inline constexpr NomeDeControle<QLineEdit> caixaMesAno{"Text1"};
inline constexpr NomeDeControle<QLineEdit> caixaValor{"Text2"};
inline constexpr NomeDeControle<QLineEdit> caixaDescricao{"Text3"};
inline constexpr NomeDeControle<QTableWidget> gradeValores{"Grid1"};
inline constexpr NomeDeControle<QComboBox> comboMesFinal{"Combo1"};
inline constexpr NomeDeControle<QPushButton> botaoIncluir{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoAlterar{"Command2"};
inline constexpr NomeDeControle<QPushButton> botaoRemover{"Command3"};
inline constexpr NomeDeControle<QPushButton> botaoImprimir{"Command4"};
inline constexpr NomeDeControle<QPushButton> botaoSalvarPdf{"Command5"};
inline constexpr NomeDeControle<QPushButton> botaoCopiar{"Command6"};
inline constexpr NomeDeControle<QPushButton> botaoAbrirCsv{"Command7"};
inline constexpr NomeDeControle<QPushButton> botaoSalvarCsv{"Command8"};
inline constexpr NomeDeControle<QPushButton> botaoFechar{"Command9"};
} // namespace nome::memoria

// Memória de cálculo: vários valores, cada um do seu mês, atualizados pela
// tabela padrão até um mês final, com o total; impressa, salva em PDF, copiada
// para uma planilha, e os valores guardados num arquivo do usuário.
class JanelaMemoria : public Janela<>
{
    Q_OBJECT

public:
    JanelaMemoria();

    // A principal abre a memória por aqui, na tabela do caminho dado, com um
    // primeiro valor quando ela mostra um resultado; a principal fica
    // desabilitada até a memória fechar. Quando a tabela não se deixa ler a
    // memória não abre: a mensagem diz por quê, a janela se descarrega e a
    // resposta é falsa.
    bool abre(const QString &caminhoTabela, const std::optional<Parcela> &primeiro);

signals:
    // A janela foi descarregada.
    void fechou();

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // Os controles, cada um com o seu nome de nome::memoria, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QLabel *rotuloTabela = nullptr, *rotuloCaminho = nullptr, *rotuloMesAno = nullptr,
           *rotuloValor = nullptr, *rotuloDescricao = nullptr, *rotuloMesFinal = nullptr,
           *rotuloFatorFinal = nullptr, *rotuloTotal = nullptr, *rotuloValorDoTotal = nullptr;
    QLabel *rotuloForaDoTotal = nullptr;
    QLineEdit *caixaMesAno = nullptr, *caixaValor = nullptr, *caixaDescricao = nullptr;
    QTableWidget *gradeValores = nullptr;
    QComboBox *comboMesFinal = nullptr;
    QPushButton *botaoIncluir = nullptr, *botaoAlterar = nullptr, *botaoRemover = nullptr,
                *botaoImprimir = nullptr, *botaoSalvarPdf = nullptr, *botaoCopiar = nullptr,
                *botaoAbrirCsv = nullptr, *botaoSalvarCsv = nullptr, *botaoFechar = nullptr;
    void Text_KeyDown(int codigo);
    void Grid1_Click();
    void Grid1_KeyDown(int codigo);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Form_KeyDown(int codigo);

    void criaControles();
    bool leTabelaPadrao(const QString &caminho);
    void recalcula();
    void mostraLinhas();
    Parcela parcelaDigitada() const;
    void limpaCaixas();
    int linhaEscolhida() const;
    QString paginaHtml() const;
    void falhaNoArquivo(const QString &acao, int numero);
    bool podeFechar();
    bool temValores();
    QString comExtensao(QString caminho, const QString &extensao);
    // Pede o nome (o do dia, com a extensão, proposto) e grava o que conteudo
    // dá; verdadeiro quando gravou, e a falha já foi dita.
    bool salvaComo(const QString &titulo, const QString &extensao, const QString &filtro,
                   const QString &oQue, const std::function<QByteArray()> &conteudo);

    QString m_caminho;
    QByteArray m_tabela;
    QStringList m_meses;
    QList<Parcela> m_parcelas;
    CalculoMemoria m_calculo;
    bool m_mostrando = false;
    // A lista mudou desde que foi aberta, aberta de um CSV ou salva nele.
    bool m_alterada = false;
};

} // namespace valorim
