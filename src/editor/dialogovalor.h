#pragma once

#include "app/janela.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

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
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr;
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
