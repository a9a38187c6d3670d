#pragma once

#include "app/janela.h"
#include "app/nomes.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valorim {

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::pastaNova {
inline constexpr NomeDeControle<QPushButton> botaoOk{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoCancelar{"Command2"};
inline constexpr NomeDeControle<QLineEdit> caixaNome{"Text1"};
inline constexpr NomeDeControle<QLabel> rotuloNome{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloInstrucao{"Label2"};
} // namespace nome::pastaNova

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
    // Os controles, cada um com o seu nome de nome::pastaNova, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QPushButton *botaoOk = nullptr, *botaoCancelar = nullptr;
    QLineEdit *caixaNome = nullptr;
    QLabel *rotuloNome = nullptr, *rotuloInstrucao = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Text1_KeyDown(int codigo);

    // A pasta dentro da qual a nova será criada.
    QString m_pasta;
};

} // namespace valorim
