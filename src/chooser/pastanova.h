#pragma once

#include "app/janela.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Diálogo de pasta nova: cria uma pasta dentro da pasta mostrada no
// escolhedor.
class DialogoPastaNova : public Janela<DialogoPastaNova>
{
    Q_OBJECT

public:
    explicit DialogoPastaNova(Chave);

    // O escolhedor abre o diálogo por aqui, já desabilitado, com a pasta
    // onde a nova será criada.
    static void abre(const QString &pasta);

protected:
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Text1_KeyDown(int codigo);

    // A pasta dentro da qual a nova será criada.
    QString m_pasta;
};

DialogoPastaNova &moeda5();

} // namespace valorim
