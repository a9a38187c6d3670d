#pragma once

#include "app/janela.h"
#include "tables/importacao.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace valorim {

class Moldura;

// Prévia da importação de uma série baixada para o fim da tabela do editor:
// o arquivo, a forma lida, se os valores são variações ou números-índice (o
// palpite, que o usuário pode trocar), como a tabela guarda cada mês, os
// meses do arquivo e as linhas novas como serão gravadas. "Importar" as
// anexa à lista do editor; nada vai ao disco antes de "Gravar e Sair".
class Importa : public Janela<>
{
    Q_OBJECT

public:
    Importa();

    // Mostra a prévia de uma importação já aceita (previa.ok()): o editor a
    // preparou com os bytes do arquivo e as linhas dele, que a prévia guarda
    // para refazer as contas quando o usuário troca uma opção.
    void abre(const QString &caminho, const QByteArray &arquivo,
              const QList<QByteArray> &linhasDaTabela, const importacao::Previa &previa);

signals:
    // O usuário confirmou as linhas novas ("MM/AAAA/valor").
    void linhasImportadas(const QList<QByteArray> &linhas);
    // A prévia foi fechada ou escondida: o editor volta a ser usado.
    void fechada();

protected:
    void Form_Unload() override;

private:
    // Os controles, com os nomes de controle (os testes os acham pelo nome), e
    // os tratadores dos eventos deles.
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLineEdit *Text1 = nullptr;
    Moldura *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    void Command1_Click();
    void Command2_Click();
    void Opcao_Click();

    void mostra(const importacao::Previa &previa);
    void marcaOpcoes(const importacao::Previa &previa);
    void fecha();

    QString m_nome; // o nome do arquivo, nas mensagens
    QByteArray m_arquivo;
    QList<QByteArray> m_linhasDaTabela;
    importacao::Previa m_previa;
    // Verdadeiro enquanto o programa marca as opções: não é o usuário que
    // as troca.
    bool m_marcando = false;
};

// "Importar…" do editor: pede o arquivo ao usuário, lê-o e prepara a
// importação para depois das linhas da tabela. Aceita, mostra a prévia e
// responde verdadeiro (o editor se desabilita enquanto ela está
// aberta); o usuário desistiu ou a importação foi recusada (a mensagem já
// foi dada), falso.
bool abreImportacao(Vaga<Importa> &previa, const QList<QByteArray> &linhasDaTabela);

// A mensagem de uma importação recusada, nomeando o arquivo e, quando o
// motivo é de uma linha dele, a linha.
QString recusaDaImportacao(const QString &nomeDoArquivo, const QString &motivo);

} // namespace valorim
