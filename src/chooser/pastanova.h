#pragma once

#include "app/janela.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Diálogo de pasta nova: cria uma pasta dentro da pasta mostrada no
// escolhedor.
class DialogoPastaNova : public Janela<>
{
    Q_OBJECT

public:
    DialogoPastaNova();

    // Mostra o diálogo para criar uma pasta dentro da pasta dada (quem o
    // abre fica desabilitado enquanto ele está aberto).
    void abre(const QString &pasta);

signals:
    // Uma pasta foi criada na pasta recebida; o diálogo já foi descarregado.
    void pastaCriada();
    // O diálogo foi descarregado, por qualquer caminho.
    void fechou();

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

} // namespace valorim
