#pragma once

#include "comum/programa.h"
#include "conversion/principal.h"
#include "chooser/escolhedor.h"
#include "editor/linhas.h"
#include "editor/editor.h"
#include "editor/importa.h"
#include "editor/dialogovalor.h"
#include "chooser/pastanova.h"
#include "create/criacao.h"
#include "about/sobre.h"
#include "chooser/listas.h"
#include "memo/janelamemoria.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// Os testes chegam aos controles de cada janela pelo nome de controle
// (findChild), como um leitor de tela ou uma ferramenta de acessibilidade: os
// controles são privados da janela, e o cabeçalho dela diz só o que outra
// janela pode chamar. controles(janela).Text1 é o Text1 dela.

namespace valorim::teste {

// O controle de nome dado dentro da janela; um nome que a janela não tem é
// falha do teste, não um ponteiro nulo adiante.
template <class Controle>
Controle *controle(const QWidget &janela, const char *nome)
{
    auto *achado = janela.findChild<Controle *>(QString::fromUtf8(nome));
    if (!achado)
        qFatal("A janela %s não tem o controle %s", qPrintable(janela.objectName()), nome);
    return achado;
}

struct ControlesMoedas
{
    const QWidget &janela;
    QGroupBox *Frame1 = controle<QGroupBox>(janela, "Frame1");
    QGroupBox *Frame2 = controle<QGroupBox>(janela, "Frame2");
    QGroupBox *Frame3 = controle<QGroupBox>(janela, "Frame3");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLineEdit *Text2 = controle<QLineEdit>(janela, "Text2");
    QLineEdit *Text3 = controle<QLineEdit>(janela, "Text3");
    QLineEdit *Text4 = controle<QLineEdit>(janela, "Text4");
    QLineEdit *Text5 = controle<QLineEdit>(janela, "Text5");
    QLineEdit *Text6 = controle<QLineEdit>(janela, "Text6");
    QComboBox *Combo1 = controle<QComboBox>(janela, "Combo1");
    QComboBox *Combo2 = controle<QComboBox>(janela, "Combo2");
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
    QLabel *Label7 = controle<QLabel>(janela, "Label7");
    QLabel *Label8 = controle<QLabel>(janela, "Label8");
    QLabel *Label9 = controle<QLabel>(janela, "Label9");
    QLabel *Label10 = controle<QLabel>(janela, "Label10");
    QLabel *Label11 = controle<QLabel>(janela, "Label11");
    QLabel *Label12 = controle<QLabel>(janela, "Label12");
    QLabel *Label13 = controle<QLabel>(janela, "Label13");
    QLabel *Label14 = controle<QLabel>(janela, "Label14");
    QLabel *Label15 = controle<QLabel>(janela, "Label15");
    QMenu *marquivo = controle<QMenu>(janela, "marquivo");
    QMenu *meditar = controle<QMenu>(janela, "meditar");
    QMenu *majuda = controle<QMenu>(janela, "majuda");
    QAction *defTabela = controle<QAction>(janela, "defTabela");
    QAction *memoria = controle<QAction>(janela, "memoria");
    QAction *sair = controle<QAction>(janela, "sair");
    QAction *criar = controle<QAction>(janela, "criar");
    QAction *editar = controle<QAction>(janela, "editar");
    QAction *apagar = controle<QAction>(janela, "apagar");
    QAction *ajuda = controle<QAction>(janela, "ajuda");
};

struct ControlesMoeda2
{
    const QWidget &janela;
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QPushButton *Command3 = controle<QPushButton>(janela, "Command3");
    QPushButton *Command4 = controle<QPushButton>(janela, "Command4");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    ListaArquivos *File1 = controle<ListaArquivos>(janela, "File1");
    ListaPastas *Dir1 = controle<ListaPastas>(janela, "Dir1");
    ListaUnidades *Drive1 = controle<ListaUnidades>(janela, "Drive1");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
};

struct ControlesMoeda3
{
    const QWidget &janela;
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QPushButton *Command3 = controle<QPushButton>(janela, "Command3");
    QPushButton *Command4 = controle<QPushButton>(janela, "Command4");
    QPushButton *Command5 = controle<QPushButton>(janela, "Command5");
    QPushButton *Command6 = controle<QPushButton>(janela, "Command6");
    QPushButton *Command7 = controle<QPushButton>(janela, "Command7");
    ListaDeLinhas *List1 = controle<ListaDeLinhas>(janela, "List1");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLabel *énovo = controle<QLabel>(janela, "énovo");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
};

struct ControlesMoeda4
{
    const QWidget &janela;
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLineEdit *Text2 = controle<QLineEdit>(janela, "Text2");
    QLineEdit *Text3 = controle<QLineEdit>(janela, "Text3");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
};

struct ControlesImporta
{
    const QWidget &janela;
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QGroupBox *Frame1 = controle<QGroupBox>(janela, "Frame1");
    QGroupBox *Frame2 = controle<QGroupBox>(janela, "Frame2");
    QRadioButton *Option1 = controle<QRadioButton>(janela, "Option1");
    QRadioButton *Option2 = controle<QRadioButton>(janela, "Option2");
    QRadioButton *Option3 = controle<QRadioButton>(janela, "Option3");
    QRadioButton *Option4 = controle<QRadioButton>(janela, "Option4");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
    QLabel *Label7 = controle<QLabel>(janela, "Label7");
    QLabel *Label8 = controle<QLabel>(janela, "Label8");
    QLabel *Label9 = controle<QLabel>(janela, "Label9");
    QLabel *Label10 = controle<QLabel>(janela, "Label10");
    QLabel *Label11 = controle<QLabel>(janela, "Label11");
};

struct ControlesMoeda5
{
    const QWidget &janela;
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
};

struct ControlesMoeda6
{
    const QWidget &janela;
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLineEdit *Text2 = controle<QLineEdit>(janela, "Text2");
    QLineEdit *Text3 = controle<QLineEdit>(janela, "Text3");
    QLineEdit *Text4 = controle<QLineEdit>(janela, "Text4");
    QLineEdit *text5 = controle<QLineEdit>(janela, "text5");
    QLineEdit *Text6 = controle<QLineEdit>(janela, "Text6");
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QLabel *label1 = controle<QLabel>(janela, "label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
};

struct ControlesMoeda7
{
    const QWidget &janela;
    QGroupBox *Frame1 = controle<QGroupBox>(janela, "Frame1");
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
    QLabel *Label7 = controle<QLabel>(janela, "Label7");
    QLabel *Label8 = controle<QLabel>(janela, "Label8");
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
};

struct ControlesMemoria
{
    const QWidget &janela;
    QLabel *Label1 = controle<QLabel>(janela, "Label1");
    QLabel *Label2 = controle<QLabel>(janela, "Label2");
    QLabel *Label3 = controle<QLabel>(janela, "Label3");
    QLabel *Label4 = controle<QLabel>(janela, "Label4");
    QLabel *Label5 = controle<QLabel>(janela, "Label5");
    QLabel *Label6 = controle<QLabel>(janela, "Label6");
    QLabel *Label7 = controle<QLabel>(janela, "Label7");
    QLabel *Label8 = controle<QLabel>(janela, "Label8");
    QLabel *Label9 = controle<QLabel>(janela, "Label9");
    QLabel *Label10 = controle<QLabel>(janela, "Label10");
    QLineEdit *Text1 = controle<QLineEdit>(janela, "Text1");
    QLineEdit *Text2 = controle<QLineEdit>(janela, "Text2");
    QLineEdit *Text3 = controle<QLineEdit>(janela, "Text3");
    QTableWidget *Grid1 = controle<QTableWidget>(janela, "Grid1");
    QComboBox *Combo1 = controle<QComboBox>(janela, "Combo1");
    QPushButton *Command1 = controle<QPushButton>(janela, "Command1");
    QPushButton *Command2 = controle<QPushButton>(janela, "Command2");
    QPushButton *Command3 = controle<QPushButton>(janela, "Command3");
    QPushButton *Command4 = controle<QPushButton>(janela, "Command4");
    QPushButton *Command5 = controle<QPushButton>(janela, "Command5");
    QPushButton *Command6 = controle<QPushButton>(janela, "Command6");
    QPushButton *Command7 = controle<QPushButton>(janela, "Command7");
    QPushButton *Command8 = controle<QPushButton>(janela, "Command8");
    QPushButton *Command9 = controle<QPushButton>(janela, "Command9");
};

} // namespace valorim::teste

namespace valorim {

// No espaço de nomes das janelas, para que controles(janela) se ache pelo
// tipo da janela em qualquer teste.
inline teste::ControlesMoedas controles(const JanelaPrincipal &janela)
{
    return {janela};
}

inline teste::ControlesMoeda2 controles(const Escolhedor &janela)
{
    return {janela};
}

inline teste::ControlesMoeda3 controles(const Editor &janela)
{
    return {janela};
}

inline teste::ControlesMoeda4 controles(const DialogoValor &janela)
{
    return {janela};
}

inline teste::ControlesImporta controles(const Importa &janela)
{
    return {janela};
}

inline teste::ControlesMoeda5 controles(const DialogoPastaNova &janela)
{
    return {janela};
}

inline teste::ControlesMoeda6 controles(const DialogoCriacao &janela)
{
    return {janela};
}

inline teste::ControlesMoeda7 controles(const Sobre &janela)
{
    return {janela};
}

inline teste::ControlesMemoria controles(const JanelaMemoria &janela)
{
    return {janela};
}

} // namespace valorim
