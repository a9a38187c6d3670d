#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace valorim {

// Códigos de tecla clássicos dos programas de desktop.
namespace tecla {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int capsLock = 20;
inline constexpr int escape = 27;
inline constexpr int espaco = 32;
inline constexpr int paginaAcima = 33;
inline constexpr int paginaAbaixo = 34;
inline constexpr int fim = 35;
inline constexpr int inicio = 36;
inline constexpr int esquerda = 37;
inline constexpr int acima = 38;
inline constexpr int direita = 39;
inline constexpr int abaixo = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;
inline constexpr int zero = 48;
inline constexpr int um = 49;
inline constexpr int letraA = 65; // até o Z, 90
inline constexpr int windows = 91;
inline constexpr int tecladoZero = 96;
inline constexpr int tecladoUm = 97;
inline constexpr int f1 = 112; // até o F12, 123
inline constexpr int numLock = 144;
inline constexpr int scrollLock = 145;
inline constexpr int virgula = 188;
inline constexpr int menos = 189;
inline constexpr int ponto = 190;
} // namespace tecla

int codigoTecla(const QKeyEvent &evento);

// Evento KeyDown de um controle: o tratador vê cada tecla antes do controle,
// com o código dela. A tecla segue para o controle depois, menos Enter e Escape
// e menos qualquer tecla depois de o tratador desabilitar, esconder ou
// descarregar a janela.
void aoPressionarTecla(QWidget *controle, std::function<void(int codigo)> tratador);

// Chamada de dentro de um tratador de KeyDown, cancela a tecla que ele está
// vendo, como zerar o código dela: a tecla não chega ao controle.
void cancelaTecla();

} // namespace valorim
