#pragma once

#include "app/janela.h"
#include "app/retorno.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Diálogo de valor: o índice de um mês do editor, já existente ou recém
// incluído.
class DialogoValor : public Janela<DialogoValor>
{
    Q_OBJECT

public:
    explicit DialogoValor(Chave);

    // Mostra o diálogo com o mês, o ano e o índice de uma linha existente,
    // pelas posições fixas dela.
    void abreLinha(const QString &linha);
    // Mostra o diálogo para a linha que a inclusão acabou de pôr numa ponta:
    // o mês e o ano calculados, o índice vazio.
    void abreLinhaNova(const QString &mes, const QString &ano, bool noFim);

    // Verdadeiro enquanto o diálogo preenche a linha que a inclusão de mês
    // acabou de pôr na lista. Uma linha existente cujo índice seja o texto
    // "novo" não se confunde com ela.
    bool linhaNova = false;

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

    void tiraLinhaNova(Retorno &editor);
    void fecha(Retorno &editor);
};

DialogoValor &moeda4();

} // namespace valorim
