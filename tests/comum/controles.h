/*
 * Looks up the controls of a window by object name and hands them to the tests as typed pointers.
 * A call to controles(window) selects the struct for that window type by overload and binds the
 * window to its first member; the default initializers of the remaining members then run one
 * controle() lookup each, through the window's list of names. A control that can't be found ends
 * the test program there, so a pointer read from a returned struct isn't null. Nothing is cached:
 * each call searches afresh, and the pointers belong to the window and last no longer than its
 * controls.
 */
#pragma once

#include "app/controles.h"
#include "app/nomes.h"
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

// Os testes chegam aos controles de cada janela pelo nome de objeto
// (findChild), como um leitor de tela ou uma ferramenta de acessibilidade: os
// controles são privados da janela, e o cabeçalho dela lista só os nomes
// deles (nome::principal::caixaValor) e o que outra janela pode chamar.
// controles(janela).Text1 é o controle de nome de objeto Text1 dela.

namespace valorim::teste {

// O controle de nome dado dentro da janela; um nome que a janela não tem é
// falha do teste, não um ponteiro nulo adiante.
template <class Controle>
Controle *controle(const QWidget &janela, const char *nome)
{
    // The search goes down through the whole object tree, so a control inside a group box is found
    // too. The type counts as well: a child with the right name but an unrelated class is no match
    // and ends in the same failure as a missing name.
    auto *achado = janela.findChild<Controle *>(QString::fromUtf8(nome));
    // qFatal logs the message and aborts the whole test program, not just the current test
    // function, so nothing has to be returned after it. QVERIFY doesn't fit here: on failure it
    // runs a bare return, which won't compile in a function that returns a pointer.
    if (!achado)
        qFatal("A janela %s não tem o controle %s", qPrintable(janela.objectName()), nome);
    return achado;
}

// O controle pelo nome da lista de nomes da janela (nome::principal::
// caixaValor), já com o tipo dele: um nome que a janela não lista, ou um
// controle tomado por outro tipo, não compila. O nome listado que não está na
// árvore de objetos ainda é falha do teste.
template <class Controle>
Controle *controle(const QWidget &janela, NomeDeControle<Controle> nome)
{
    // Controle was deduced from the type carried by the name. Naming it again and passing the
    // plain text selects the overload above, which does the search.
    return controle<Controle>(janela, nome.texto);
}

// Building this struct resolves every field, so one listed name without a control in the window
// stops each test that calls controles(m), even a test that wants a different field.
struct ControlesMoedas
{
    // Must stay the first member: {janela} fills the first one, and the initializers below read
    // it, in declaration order. As a reference it binds to the window itself, so the window has to
    // outlive the struct.
    const QWidget &janela;
    QGroupBox *Frame1 = controle(janela, nome::principal::molduraTabela);
    QGroupBox *Frame2 = controle(janela, nome::principal::molduraTopo);
    QGroupBox *Frame3 = controle(janela, nome::principal::molduraDivisao);
    QLineEdit *Text1 = controle(janela, nome::principal::caixaValor);
    QLineEdit *Text2 = controle(janela, nome::principal::caixaMesDestino);
    QLineEdit *Text3 = controle(janela, nome::principal::caixaAnoDestino);
    // Text4 shows the bare number with a leading space and a decimal point, while Label16 shows
    // money. For 100 from 07/1994, tst_extenso expects " 808.020646884042" here and "R$ 808,02"
    // there, with factor 8,0802065 and variation (8,0802065 - 1) x 100 = +708,02 %.
    QLineEdit *Text4 = controle(janela, nome::principal::caixaResultado);
    QLineEdit *Text5 = controle(janela, nome::principal::caixaFatorInicial);
    QLineEdit *Text6 = controle(janela, nome::principal::caixaFatorDestino);
    // Works with two helpers: escolheItem() picks an entry from the popup, and digita() types into
    // the edit field, which takes effect only on an editable combo.
    QComboBox *Combo1 = controle(janela, nome::principal::comboMes);
    QComboBox *Combo2 = controle(janela, nome::principal::comboAno);
    QPushButton *Command1 = controle(janela, nome::principal::botaoLimpa);
    QLabel *Label1 = controle(janela, nome::principal::rotuloMes);
    QLabel *Label2 = controle(janela, nome::principal::rotuloAno);
    QLabel *Label3 = controle(janela, nome::principal::rotuloValor);
    QLabel *Label4 = controle(janela, nome::principal::rotuloMesDestino);
    QLabel *Label5 = controle(janela, nome::principal::rotuloAnoDestino);
    QLabel *Label6 = controle(janela, nome::principal::rotuloResultado);
    QLabel *Label7 = controle(janela, nome::principal::rotuloMoeda);
    QLabel *Label8 = controle(janela, nome::principal::rotuloNomeDaMoeda);
    QLabel *Label9 = controle(janela, nome::principal::rotuloCaminho);
    QLabel *Label10 = controle(janela, nome::principal::rotuloPrimeiroAno);
    QLabel *Label11 = controle(janela, nome::principal::rotuloUltimoAno);
    QLabel *Label12 = controle(janela, nome::principal::rotuloPrimeiroMes);
    QLabel *Label13 = controle(janela, nome::principal::rotuloUltimoMes);
    QLabel *Label14 = controle(janela, nome::principal::rotuloFatorInicial);
    QLabel *Label15 = controle(janela, nome::principal::rotuloFatorDestino);
    // tst_extenso reaches this label through the text overload, as "Label16". It expects the label
    // to empty when the input or the table changes, even where Text4 keeps its number.
    QLabel *Label16 = controle(janela, nome::principal::rotuloExtenso);
    // escolheMenu() needs a menu together with an action that belongs to it: marquivo with
    // defTabela, meditar with criar, editar or apagar, majuda with ajuda. An action from another
    // menu has no geometry in this one, so the click would miss it.
    QMenu *marquivo = controle(janela, nome::principal::menuArquivo);
    QMenu *meditar = controle(janela, nome::principal::menuEditar);
    QMenu *majuda = controle(janela, nome::principal::menuAjuda);
    // Actions aren't widgets, but they are QObjects, so the same lookup finds them as long as they
    // sit in the window's object tree.
    QAction *defTabela = controle(janela, nome::principal::itemDefinirPadrao);
    QAction *memoria = controle(janela, nome::principal::itemMemoria);
    QAction *sair = controle(janela, nome::principal::itemSair);
    QAction *criar = controle(janela, nome::principal::itemCriar);
    QAction *editar = controle(janela, nome::principal::itemEditar);
    QAction *apagar = controle(janela, nome::principal::itemApagar);
    QAction *ajuda = controle(janela, nome::principal::itemAjuda);
};

// Fourteen lookups per call. abrePasta() calls controles(e) twice for each folder that doesn't
// match, which makes 28 searches per pass; keep the struct or a pointer in a local variable where
// that matters.
struct ControlesMoeda2
{
    const QWidget &janela;
    QPushButton *Command1 = controle(janela, nome::escolhedor::botaoPadrao);
    QPushButton *Command2 = controle(janela, nome::escolhedor::botaoVoltar);
    QPushButton *Command3 = controle(janela, nome::escolhedor::botaoNovaPasta);
    QPushButton *Command4 = controle(janela, nome::escolhedor::botaoApaga);
    QLineEdit *Text1 = controle(janela, nome::escolhedor::caixaNome);
    // These lists keep their own classes rather than a plain QListWidget because the helpers call
    // methods of those classes: arquivoSelecionado() on File1 and caminhoDoItem() on Dir1.
    ListaArquivos *File1 = controle(janela, nome::escolhedor::listaArquivos);
    ListaPastas *Dir1 = controle(janela, nome::escolhedor::listaPastas);
    ListaUnidades *Drive1 = controle(janela, nome::escolhedor::listaUnidades);
    QLabel *Label1 = controle(janela, nome::escolhedor::rotuloUnidade);
    QLabel *Label2 = controle(janela, nome::escolhedor::rotuloNome);
    // The labels for the define, delete and create modes are looked up whichever menu item opened
    // the window. findChild ignores visibility, so each must exist, shown or hidden.
    QLabel *Label3 = controle(janela, nome::escolhedor::rotuloModoDefinir);
    QLabel *Label4 = controle(janela, nome::escolhedor::rotuloModoApagar);
    QLabel *Label5 = controle(janela, nome::escolhedor::rotuloMarcador);
    QLabel *Label6 = controle(janela, nome::escolhedor::rotuloModoCriar);
};

struct ControlesMoeda3
{
    const QWidget &janela;
    QPushButton *Command1 = controle(janela, nome::editor::botaoTrocarPadrao);
    QPushButton *Command2 = controle(janela, nome::editor::botaoAdicionar);
    QPushButton *Command3 = controle(janela, nome::editor::botaoModificar);
    QPushButton *Command4 = controle(janela, nome::editor::botaoApagar);
    QPushButton *Command5 = controle(janela, nome::editor::botaoCancelar);
    QPushButton *Command6 = controle(janela, nome::editor::botaoGravar);
    QPushButton *Command7 = controle(janela, nome::editor::botaoImportar);
    // Rows count from 0. With the official IPCA table, tst_extenso finds 07/1994 at (1994 - 1980)
    // * 12 + 7 - 2 = 173, so row 0 stands for 02/1980. The pointer may be kept after the struct is
    // gone, since it points into the editor.
    ListaDeLinhas *List1 = controle(janela, nome::editor::listaLinhas);
    QLineEdit *Text1 = controle(janela, nome::editor::caixaTabela);
    // The identifier starts with an accented letter, so this header has to stay encoded as UTF-8.
    QLabel *énovo = controle(janela, nome::editor::rotuloLinhaNova);
    QLabel *Label1 = controle(janela, nome::editor::rotuloTabela);
};

// Numbers restart in each window, so the same field name means another control elsewhere: Text1 is
// the month here, the amount in the main window and the table in the editor.
struct ControlesMoeda4
{
    const QWidget &janela;
    QPushButton *Command1 = controle(janela, nome::dialogoValor::botaoOk);
    QPushButton *Command2 = controle(janela, nome::dialogoValor::botaoCancelar);
    QLineEdit *Text1 = controle(janela, nome::dialogoValor::caixaMes);
    QLineEdit *Text2 = controle(janela, nome::dialogoValor::caixaAno);
    QLineEdit *Text3 = controle(janela, nome::dialogoValor::caixaIndice);
    QLabel *Label1 = controle(janela, nome::dialogoValor::rotuloMes);
    QLabel *Label2 = controle(janela, nome::dialogoValor::rotuloAno);
    QLabel *Label3 = controle(janela, nome::dialogoValor::rotuloIndice);
    QLabel *Label4 = controle(janela, nome::dialogoValor::rotuloIndiceMostrado);
    QLabel *Label5 = controle(janela, nome::dialogoValor::rotuloPonta);
};

struct ControlesImporta
{
    const QWidget &janela;
    QPushButton *Command1 = controle(janela, nome::importa::botaoImportar);
    QPushButton *Command2 = controle(janela, nome::importa::botaoCancelar);
    QLineEdit *Text1 = controle(janela, nome::importa::caixaArquivo);
    QGroupBox *Frame1 = controle(janela, nome::importa::molduraValores);
    QGroupBox *Frame2 = controle(janela, nome::importa::molduraConvencao);
    // It makes no difference which group box holds which option, because the lookup searches below
    // both frames.
    QRadioButton *Option1 = controle(janela, nome::importa::opcaoVariacoes);
    QRadioButton *Option2 = controle(janela, nome::importa::opcaoIndices);
    QRadioButton *Option3 = controle(janela, nome::importa::opcaoFatorDoMes);
    QRadioButton *Option4 = controle(janela, nome::importa::opcaoIndiceDoMes);
    QLabel *Label1 = controle(janela, nome::importa::rotuloArquivo);
    QLabel *Label2 = controle(janela, nome::importa::rotuloForma);
    QLabel *Label3 = controle(janela, nome::importa::rotuloFormaLida);
    QLabel *Label4 = controle(janela, nome::importa::rotuloMeses);
    QLabel *Label5 = controle(janela, nome::importa::rotuloMesesDoArquivo);
    QLabel *Label6 = controle(janela, nome::importa::rotuloLinhasNovas);
    QLabel *Label7 = controle(janela, nome::importa::rotuloResumoDasLinhas);
    QLabel *Label8 = controle(janela, nome::importa::rotuloPrimeira);
    QLabel *Label9 = controle(janela, nome::importa::rotuloPrimeiraLinha);
    QLabel *Label10 = controle(janela, nome::importa::rotuloUltima);
    QLabel *Label11 = controle(janela, nome::importa::rotuloUltimaLinha);
};

struct ControlesMoeda5
{
    const QWidget &janela;
    QPushButton *Command1 = controle(janela, nome::pastaNova::botaoOk);
    QPushButton *Command2 = controle(janela, nome::pastaNova::botaoCancelar);
    QLineEdit *Text1 = controle(janela, nome::pastaNova::caixaNome);
    QLabel *Label1 = controle(janela, nome::pastaNova::rotuloNome);
    QLabel *Label2 = controle(janela, nome::pastaNova::rotuloInstrucao);
};

// The buttons run the other way round from the value and new folder dialogs: Command1 cancels and
// Command2 creates. A test copied from those dialogs would cancel instead of confirming.
struct ControlesMoeda6
{
    const QWidget &janela;
    QLineEdit *Text1 = controle(janela, nome::criacao::caixaPrimeiroMes);
    QLineEdit *Text2 = controle(janela, nome::criacao::caixaPrimeiroAno);
    QLineEdit *Text3 = controle(janela, nome::criacao::caixaPrimeiroIndice);
    QLineEdit *Text4 = controle(janela, nome::criacao::caixaSegundoMes);
    // Lower case here, as with label1 below; C++ names are case-sensitive, so Text5 and Label1
    // don't compile for this window.
    QLineEdit *text5 = controle(janela, nome::criacao::caixaSegundoAno);
    QLineEdit *Text6 = controle(janela, nome::criacao::caixaSegundoIndice);
    QPushButton *Command1 = controle(janela, nome::criacao::botaoCancelar);
    QPushButton *Command2 = controle(janela, nome::criacao::botaoCriar);
    QLabel *label1 = controle(janela, nome::criacao::rotuloInstrucao);
    QLabel *Label2 = controle(janela, nome::criacao::rotuloPrimeiro);
    QLabel *Label3 = controle(janela, nome::criacao::rotuloSegundo);
    QLabel *Label4 = controle(janela, nome::criacao::rotuloIndice);
    QLabel *Label5 = controle(janela, nome::criacao::rotuloAno);
    QLabel *Label6 = controle(janela, nome::criacao::rotuloMes);
};

// After the window closes, take no more pointers from an earlier copy of this struct: an unloaded
// window waits for deleteLater, and its controls go with it once events run.
struct ControlesMoeda7
{
    const QWidget &janela;
    QGroupBox *Frame1 = controle(janela, nome::sobre::molduraSobre);
    QLabel *Label1 = controle(janela, nome::sobre::rotuloTitulo);
    QLabel *Label2 = controle(janela, nome::sobre::rotuloDescricao);
    QLabel *Label3 = controle(janela, nome::sobre::rotuloExemplo);
    QLabel *Label4 = controle(janela, nome::sobre::rotuloOndeObter);
    QLabel *Label5 = controle(janela, nome::sobre::rotuloEndereco);
    QLabel *Label6 = controle(janela, nome::sobre::rotuloUrl);
    QLabel *Label7 = controle(janela, nome::sobre::rotuloDuvidas);
    QLabel *Label8 = controle(janela, nome::sobre::rotuloEmail);
    QPushButton *Command1 = controle(janela, nome::sobre::botaoOk);
};

struct ControlesMemoria
{
    const QWidget &janela;
    QLabel *Label1 = controle(janela, nome::memoria::rotuloTabela);
    QLabel *Label2 = controle(janela, nome::memoria::rotuloCaminho);
    QLabel *Label3 = controle(janela, nome::memoria::rotuloMesAno);
    QLabel *Label4 = controle(janela, nome::memoria::rotuloValor);
    QLabel *Label5 = controle(janela, nome::memoria::rotuloDescricao);
    QLabel *Label6 = controle(janela, nome::memoria::rotuloMesFinal);
    QLabel *Label7 = controle(janela, nome::memoria::rotuloFatorFinal);
    QLabel *Label8 = controle(janela, nome::memoria::rotuloTotal);
    QLabel *Label9 = controle(janela, nome::memoria::rotuloValorDoTotal);
    QLabel *Label10 = controle(janela, nome::memoria::rotuloForaDoTotal);
    // Month and year share this one box, unlike the value dialog, which has a box for each.
    QLineEdit *Text1 = controle(janela, nome::memoria::caixaMesAno);
    QLineEdit *Text2 = controle(janela, nome::memoria::caixaValor);
    QLineEdit *Text3 = controle(janela, nome::memoria::caixaDescricao);
    // QTableWidget::item() returns null for a cell where no item was set, so check it before
    // reading the text.
    QTableWidget *Grid1 = controle(janela, nome::memoria::gradeValores);
    QComboBox *Combo1 = controle(janela, nome::memoria::comboMesFinal);
    QPushButton *Command1 = controle(janela, nome::memoria::botaoIncluir);
    QPushButton *Command2 = controle(janela, nome::memoria::botaoAlterar);
    QPushButton *Command3 = controle(janela, nome::memoria::botaoRemover);
    QPushButton *Command4 = controle(janela, nome::memoria::botaoImprimir);
    QPushButton *Command5 = controle(janela, nome::memoria::botaoSalvarPdf);
    QPushButton *Command6 = controle(janela, nome::memoria::botaoCopiar);
    QPushButton *Command7 = controle(janela, nome::memoria::botaoAbrirCsv);
    QPushButton *Command8 = controle(janela, nome::memoria::botaoSalvarCsv);
    QPushButton *Command9 = controle(janela, nome::memoria::botaoFechar);
};

} // namespace valorim::teste

namespace valorim {

// No espaço de nomes das janelas, para que controles(janela) se ache pelo
// tipo da janela em qualquer teste.
inline teste::ControlesMoedas controles(const JanelaPrincipal &janela)
{
    // Only the reference is given; the lookups run while the returned struct is being built. The
    // conversion to const QWidget & copies nothing and still refers to the same window.
    return {janela};
}

// The overload follows the static type of the argument. A window held as a plain QWidget & matches
// none of these and doesn't compile, so cast it first or get it from aberta<J>().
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

// A new window needs its own struct of fields and an overload like this one, placed in the
// namespace of the window class.
inline teste::ControlesMemoria controles(const JanelaMemoria &janela)
{
    return {janela};
}

} // namespace valorim
