#pragma once

#include "app/plataforma.h"
#include "tables/erro.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

namespace valorim::teste {

// Caixas de mensagem com respostas combinadas antes e registro de cada uma;
// término do programa registrado em vez de executado.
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

    QStringList textos() const;
    void limpa();
};

// Diretório atual temporário, para o "padrao.tab" dos testes; volta ao antigo
// no fim.
class DiretorioTemporario
{
public:
    DiretorioTemporario();
    ~DiretorioTemporario();
    DiretorioTemporario(const DiretorioTemporario &) = delete;
    DiretorioTemporario &operator=(const DiretorioTemporario &) = delete;

    QString caminho(const QString &nome) const;
    // Grava bytes exatos num arquivo do diretório e devolve o caminho completo.
    QString grava(const QString &nome, const QByteArray &conteudo) const;
    QByteArray le(const QString &nome) const;

private:
    QTemporaryDir m_dir;
    QString m_anterior;
};

// Tira a permissão de escrita da pasta enquanto existe.
class PastaSomenteLeitura
{
public:
    explicit PastaSomenteLeitura(const QString &pasta);
    ~PastaSomenteLeitura();
    PastaSomenteLeitura(const PastaSomenteLeitura &) = delete;
    PastaSomenteLeitura &operator=(const PastaSomenteLeitura &) = delete;

    // Falso quando o usuário escreve mesmo assim (root): o caso não existe.
    bool impedeEscrita() const;

private:
    QString m_pasta;
};

// Número do erro que a operação lança; -1 quando ela não falha.
template <typename Operacao>
int numeroDoErro(Operacao &&operacao)
{
    try {
        operacao();
    } catch (const Erro &erro) {
        return erro.numero();
    }
    return -1;
}

// Tudo o que há na pasta, ocultos inclusive: mostra arquivo temporário
// esquecido.
inline QStringList conteudoDe(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                     | QDir::NoDotAndDotDot,
                                 QDir::Name);
}

} // namespace valorim::teste
