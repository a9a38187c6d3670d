#pragma once

#include "app/nomes.h"
#include "app/twips.h"

#include <QGroupBox>
#include <QRect>
#include <QString>

class QComboBox;
class QPalette;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace valorim {

// Cria um controle filho já com seu nome de controle e sua posição em twips.
// O nome vem da lista de nomes da janela (nome::principal::caixaValor), com o
// tipo do controle: um nome de outro tipo não compila.
template <class Controle>
Controle *criaControle(QWidget *pai, NomeDeControle<Controle> nome, QRect geometria)
{
    auto *controle = new Controle(pai);
    controle->setObjectName(nome.emTexto());
    controle->setGeometry(geometria);
    return controle;
}

// Moldura clássica: um retângulo em baixo-relevo com a legenda sobre a borda
// de cima. Os controles de dentro ficam onde foram postos.
class Moldura : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *evento) override;
};

// Rótulo alinhado em cima à esquerda, que quebra o texto entre palavras. O
// texto é sempre mostrado como está: um caminho com "<b>" não vira negrito.
QLabel *criaRotulo(QWidget *pai, NomeDeControle<QLabel> nome, const QString &legenda,
                   QRect geometria);

// Botão de comando: Enter ou espaço o apertam quando tem o foco.
QPushButton *criaBotao(QWidget *pai, NomeDeControle<QPushButton> nome, const QString &legenda,
                       QRect geometria);

// Caixa de texto de uma linha. Tamanho máximo 0: sem limite. O texto posto
// pelo programa aparece desde o começo, com o cursor na posição 0. Um texto com
// fim de linha (colado, arrastado ou posto pelo programa) entra só até o
// primeiro fim de linha.
QLineEdit *criaCaixaTexto(QWidget *pai, NomeDeControle<QLineEdit> nome,
                          const QString &nomeAcessivel, QRect geometria, bool habilitada = true,
                          int tamanhoMaximo = 0);

// Uma caixa desabilitada que só mostra um valor (um caminho, um mês) continua
// legível: texto escuro sobre fundo branco, como nas caixas habilitadas.
void deixaLegivelDesabilitada(QWidget *controle);

// Caixa de combinação com texto editável e lista. Seu Click (o sinal
// activated) vem só de o usuário escolher um item da lista: digitar, Enter no
// texto, completar ou sair da caixa não escolhem nada. Ao receber o foco pelo
// Tab, por um clique ou pelo programa, a caixa seleciona o texto inteiro; não
// quando o foco só volta a ela, ao fechar uma caixa de mensagem, a lista
// suspensa ou o menu.
QComboBox *criaCombo(QWidget *pai, NomeDeControle<QComboBox> nome, const QString &nomeAcessivel,
                     QRect geometria);

// Botão de opção: as opções com o mesmo pai (uma moldura) se excluem; as
// setas passam de uma a outra.
QRadioButton *criaOpcao(QWidget *pai, NomeDeControle<QRadioButton> nome, const QString &legenda,
                        QRect geometria);

Moldura *criaMoldura(QWidget *pai, NomeDeControle<Moldura> nome, const QString &legenda,
                     QRect geometria);

// Lista de itens de texto, um selecionado ou nenhum.
QListWidget *criaLista(QWidget *pai, NomeDeControle<QListWidget> nome, const QString &nomeAcessivel,
                       QRect geometria);

} // namespace valorim
