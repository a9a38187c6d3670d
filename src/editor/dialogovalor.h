#pragma once

#include "app/janela.h"
#include "app/nomes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::dialogoValor {
inline constexpr NomeDeControle<QPushButton> botaoOk{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoCancelar{"Command2"};
inline constexpr NomeDeControle<QLineEdit> caixaMes{"Text1"};
inline constexpr NomeDeControle<QLineEdit> caixaAno{"Text2"};
inline constexpr NomeDeControle<QLineEdit> caixaIndice{"Text3"};
inline constexpr NomeDeControle<QLabel> rotuloMes{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloAno{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloIndice{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloIndiceMostrado{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloPonta{"Label5"};
} // namespace nome::dialogoValor

// Diálogo de valor: o índice de um mês do editor, já existente ou recém
// incluído.
class DialogoValor : public Janela<>
{
    Q_OBJECT

public:
    DialogoValor();

    // Mostra o diálogo com o mês, o ano e o índice de uma linha existente,
    // pelas posições fixas dela.
    void abreLinha(const QString &linha);
    // Mostra o diálogo para a linha que a inclusão acabou de pôr numa ponta:
    // o mês e o ano calculados, o índice vazio.
    void abreLinhaNova(const QString &mes, const QString &ano, bool noFim);

signals:
    // O usuário aceitou a linha ("MM/AAAA/valor") que o diálogo mostrou.
    void valorDefinido(const QString &linha);
    // O usuário desistiu: a linha que o diálogo mostrou fica como estava.
    void valorMantido();
    // O usuário desistiu da linha que a inclusão pôs numa ponta.
    void linhaNovaDesfeita(bool noFim);
    // O diálogo foi fechado ou escondido: o editor volta a ser usado.
    void fechado();

protected:
    void Form_Unload() override;

private:
    // Os controles, cada um com o seu nome de nome::dialogoValor, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QPushButton *botaoOk = nullptr, *botaoCancelar = nullptr;
    QLineEdit *caixaMes = nullptr, *caixaAno = nullptr, *caixaIndice = nullptr;
    QLabel *rotuloMes = nullptr, *rotuloAno = nullptr, *rotuloIndice = nullptr,
           *rotuloIndiceMostrado = nullptr, *rotuloPonta = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Text3_KeyDown(int codigo);

    void tiraLinhaNova();
    void fecha();

    // Verdadeiro enquanto o diálogo preenche a linha que a inclusão de mês
    // acabou de pôr na lista. Uma linha existente cujo índice seja o texto
    // "novo" não se confunde com ela.
    bool m_linhaNova = false;
    // Em que ponta a inclusão pôs a linha nova.
    bool m_noFim = false;
    // O índice da linha existente como o diálogo o mostrou.
    QString m_indiceMostrado;
};

} // namespace valorim
