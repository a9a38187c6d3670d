#pragma once

#include "app/janela.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Criação de tabela: o usuário digita o primeiro mês, o ano e os índices dos
// dois primeiros meses, uma caixa de cada vez; o segundo mês e o ano dele são
// calculados. "Criar" grava a tabela na pasta e com o nome dados no
// escolhedor.
class DialogoCriacao : public Janela<>
{
    Q_OBJECT

public:
    DialogoCriacao();

    // Mostra o diálogo, com o foco na caixa do primeiro mês, para criar a
    // tabela de nome dado (sem ".tbl") na pasta dada.
    void abre(const QString &pasta, const QString &nome);

signals:
    // "Criar" terminou (gravando ou não) ou "Cancelar": o diálogo já foi
    // descarregado e o escolhedor volta a quem o abriu.
    void voltou();
    // O diálogo foi descarregado, por qualquer caminho.
    void fechou();

protected:
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *text5 = nullptr, *Text6 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLabel *label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr;
    void Text1_KeyDown(int codigo);
    void Text2_KeyDown(int codigo);
    void Text3_KeyDown(int codigo);
    void Text6_KeyDown(int codigo);
    void Command1_Click();
    void Command2_Click();

    void recusa(QLineEdit *caixa, const QString &mensagem);
    bool indiceAceito(QLineEdit *caixa, const QString &mensagem);
    void passaPara(QLineEdit *atual, QWidget *proximo);

    // Onde e com que nome "Criar" grava a tabela.
    QString m_pasta;
    QString m_nome;
};

} // namespace valorim
