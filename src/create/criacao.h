#pragma once

#include "app/janela.h"
#include "app/nomes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::criacao {
inline constexpr NomeDeControle<QLineEdit> caixaPrimeiroMes{"Text1"};
inline constexpr NomeDeControle<QLineEdit> caixaPrimeiroAno{"Text2"};
inline constexpr NomeDeControle<QLineEdit> caixaPrimeiroIndice{"Text3"};
inline constexpr NomeDeControle<QLineEdit> caixaSegundoMes{"Text4"};
inline constexpr NomeDeControle<QLineEdit> caixaSegundoAno{"text5"};
inline constexpr NomeDeControle<QLineEdit> caixaSegundoIndice{"Text6"};
inline constexpr NomeDeControle<QPushButton> botaoCancelar{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoCriar{"Command2"};
inline constexpr NomeDeControle<QLabel> rotuloInstrucao{"label1"};
inline constexpr NomeDeControle<QLabel> rotuloPrimeiro{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloSegundo{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloIndice{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloAno{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloMes{"Label6"};
} // namespace nome::criacao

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
    // Os controles, cada um com o seu nome de nome::criacao, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QLineEdit *caixaPrimeiroMes = nullptr, *caixaPrimeiroAno = nullptr,
              *caixaPrimeiroIndice = nullptr, *caixaSegundoMes = nullptr,
              *caixaSegundoAno = nullptr, *caixaSegundoIndice = nullptr;
    QPushButton *botaoCancelar = nullptr, *botaoCriar = nullptr;
    QLabel *rotuloInstrucao = nullptr, *rotuloPrimeiro = nullptr, *rotuloSegundo = nullptr,
           *rotuloIndice = nullptr, *rotuloAno = nullptr, *rotuloMes = nullptr;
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
