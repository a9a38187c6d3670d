#pragma once

#include "app/janela.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace valorim {

// Janela "Sobre": o que o programa faz e onde obter tabelas atualizadas.
class Sobre : public Janela<>
{
    Q_OBJECT

public:
    Sobre();

signals:
    // A janela foi descarregada.
    void fechou();

protected:
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *Command1 = nullptr;
    void Command1_Click();
};

} // namespace valorim
