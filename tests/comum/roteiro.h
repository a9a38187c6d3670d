#pragma once

#include "app/janela.h"
#include "app/plataforma.h"
#include "comum/arquivos.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// O cenário comum dos testes de janela.

namespace valorim::teste {

// Caixas de mensagem e diálogos de abrir arquivo com respostas combinadas
// antes e registro de cada um; término do programa registrado em vez de
// executado; separadores do português do Brasil (vírgula decimal, ponto de
// milhar).
class Roteiro
{
public:
    Roteiro();
    ~Roteiro();
    Roteiro(const Roteiro &) = delete;
    Roteiro &operator=(const Roteiro &) = delete;

    struct Mensagem
    {
        QString texto;
        int estilo;
    };

    QList<Mensagem> mensagens;
    QList<int> respostas; // consumidas na ordem; sem resposta, OK (1)
    int encerramentos = 0;

    // Os diálogos de arquivo pedidos, como "abrir|título|sugestão|filtro", e
    // os caminhos que o usuário escolhe neles, na ordem; sem caminho, cancela.
    QStringList dialogosDeArquivo;
    QStringList arquivosEscolhidos;

    // As prévias de impressão pedidas (o título de cada uma). O que a prévia
    // mostraria é desenhado numa impressora de PDF, no arquivo de
    // pdfDaPrevia (com "%1" trocado pelo número da prévia, a partir de 1).
    QStringList previas;
    QString pdfDaPrevia;

    QStringList textos() const;
    // Cada mensagem como "estilo: texto".
    QStringList textosComEstilo() const;
    void limpa();
};

// Destrói toda janela carregada, sem rodar Form_Unload, para que o próximo
// teste comece com janelas novas.
void destroiJanelas();

// A janela carregada da classe dada, como o usuário a vê entre as abertas;
// nula quando não há (ou quando ela já foi descarregada).
template <class J>
J *carregada()
{
    for (QWidget *aberta : janelasCarregadas())
        if (auto *janela = qobject_cast<J *>(aberta); janela && !janela->descarregada())
            return janela;
    return nullptr;
}

// A mesma, quando o teste sabe que ela está carregada: sem ela, o teste
// para com o nome da classe.
template <class J>
J &aberta()
{
    J *achada = carregada<J>();
    if (!achada)
        qFatal("Nenhuma janela %s carregada", J::staticMetaObject.className());
    return *achada;
}

// Um teste de janela inteiro: roteiro, diretório atual temporário e data de
// hoje fixa. No fim destrói as janelas que ficaram, depois volta ao diretório
// de antes e desfaz o roteiro.
class Cenario
{
public:
    explicit Cenario(QDate data = QDate(1990, 1, 15));
    ~Cenario();
    Cenario(const Cenario &) = delete;
    Cenario &operator=(const Cenario &) = delete;

    Roteiro roteiro;
    DiretorioTemporario dir;
};

// Base das classes de teste de janela: a aplicação configurada como a do
// programa e um Cenario novo para cada função de teste, desfeito no fim dela.
// Quem precisa de mais preparo declara o próprio init() e chama este.
class TesteComCenario : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    std::unique_ptr<Cenario> cenario;
};

} // namespace valorim::teste
