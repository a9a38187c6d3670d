#pragma once

#include "app/janela.h"
#include "app/nomes.h"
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

// Os nomes de objeto dos controles: os testes e o leitor de tela acham os
// controles por eles.
namespace nome::importa {
inline constexpr NomeDeControle<QPushButton> botaoImportar{"Command1"};
inline constexpr NomeDeControle<QPushButton> botaoCancelar{"Command2"};
inline constexpr NomeDeControle<QLineEdit> caixaArquivo{"Text1"};
inline constexpr NomeDeControle<Moldura> molduraValores{"Frame1"};
inline constexpr NomeDeControle<Moldura> molduraConvencao{"Frame2"};
inline constexpr NomeDeControle<QRadioButton> opcaoVariacoes{"Option1"};
inline constexpr NomeDeControle<QRadioButton> opcaoIndices{"Option2"};
inline constexpr NomeDeControle<QRadioButton> opcaoFatorDoMes{"Option3"};
inline constexpr NomeDeControle<QRadioButton> opcaoIndiceDoMes{"Option4"};
inline constexpr NomeDeControle<QLabel> rotuloArquivo{"Label1"};
inline constexpr NomeDeControle<QLabel> rotuloForma{"Label2"};
inline constexpr NomeDeControle<QLabel> rotuloFormaLida{"Label3"};
inline constexpr NomeDeControle<QLabel> rotuloMeses{"Label4"};
inline constexpr NomeDeControle<QLabel> rotuloMesesDoArquivo{"Label5"};
inline constexpr NomeDeControle<QLabel> rotuloLinhasNovas{"Label6"};
inline constexpr NomeDeControle<QLabel> rotuloResumoDasLinhas{"Label7"};
inline constexpr NomeDeControle<QLabel> rotuloPrimeira{"Label8"};
inline constexpr NomeDeControle<QLabel> rotuloPrimeiraLinha{"Label9"};
inline constexpr NomeDeControle<QLabel> rotuloUltima{"Label10"};
inline constexpr NomeDeControle<QLabel> rotuloUltimaLinha{"Label11"};
} // namespace nome::importa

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
    // Os controles, cada um com o seu nome de nome::importa, e os tratadores dos
    // eventos deles, pelo nome de objeto do controle (Command1_Click).
    QPushButton *botaoImportar = nullptr, *botaoCancelar = nullptr;
    QLineEdit *caixaArquivo = nullptr;
    Moldura *molduraValores = nullptr, *molduraConvencao = nullptr;
    QRadioButton *opcaoVariacoes = nullptr, *opcaoIndices = nullptr, *opcaoFatorDoMes = nullptr,
                 *opcaoIndiceDoMes = nullptr;
    QLabel *rotuloArquivo = nullptr, *rotuloForma = nullptr, *rotuloFormaLida = nullptr,
           *rotuloMeses = nullptr, *rotuloMesesDoArquivo = nullptr, *rotuloLinhasNovas = nullptr,
           *rotuloResumoDasLinhas = nullptr, *rotuloPrimeira = nullptr,
           *rotuloPrimeiraLinha = nullptr, *rotuloUltima = nullptr, *rotuloUltimaLinha = nullptr;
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
