#pragma once

#include "app/janela.h"
#include "app/nomes.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace valorim {

class Moldura;

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::sobre {
inline constexpr NomeDeControle<Moldura> molduraSobre{"Frame1"};
inline constexpr NomeDeControle<QLabel> rotuloTitulo{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloDescricao{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloExemplo{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloOndeObter{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloEndereco{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloUrl{"Label6"};
inline constexpr NomeDeControle<QLabel> rotuloDuvidas{"Label7"};
inline constexpr NomeDeControle<QLabel> rotuloEmail{"Label8"};
inline constexpr NomeDeControle<QPushButton> botaoOk{"Command1"};
} // namespace nome::sobre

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
    // Os controles, cada um com o seu nome de nome::sobre, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QGroupBox *molduraSobre = nullptr;
    QLabel *rotuloTitulo = nullptr, *rotuloDescricao = nullptr, *rotuloExemplo = nullptr,
           *rotuloOndeObter = nullptr, *rotuloEndereco = nullptr, *rotuloUrl = nullptr,
           *rotuloDuvidas = nullptr, *rotuloEmail = nullptr;
    QPushButton *botaoOk = nullptr;
    void Command1_Click();
};

} // namespace valorim
