#pragma once

#include "app/janela.h"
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

// Memória de cálculo: vários valores, cada um do seu mês, atualizados pela
// tabela padrão até um mês final, com o total; impressa, salva em PDF, copiada
// para uma planilha, e os valores guardados num arquivo do usuário.
class Memoria : public Janela<Memoria>
{
    Q_OBJECT

public:
    explicit Memoria(Chave);

    // A principal abre a memória por aqui, na tabela do caminho dado, com um
    // primeiro valor quando ela mostra um resultado; a principal fica
    // desabilitada até a memória fechar. Quando a tabela não se deixa ler a
    // memória não abre: a mensagem diz por quê, e volta falso.
    static bool abre(const QString &caminhoTabela, const std::optional<Parcela> &primeiro);

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QTableWidget *Grid1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr;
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
    // O resto de abre(), já na memória carregada.
    bool comeca(const QString &caminhoTabela, const std::optional<Parcela> &primeiro);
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

Memoria &memoria();

} // namespace valorim
