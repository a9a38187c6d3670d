#pragma once

#include "tables/erro.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Ajudantes de arquivo dos testes. Um ajudante que falha lança FalhaDeAjudante:
// o Qt Test dá o teste por falho e segue para o próximo.

namespace valorim::teste {

struct FalhaDeAjudante : std::runtime_error
{
    using std::runtime_error::runtime_error;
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

    QString caminho(const QString &nome = QString()) const;
    // Grava bytes exatos num arquivo do diretório e devolve o caminho completo.
    QString grava(const QString &nome, const QByteArray &conteudo) const;
    QByteArray le(const QString &nome) const;
    // Cria uma pasta (e as de cima) e devolve o caminho completo.
    QString criaPasta(const QString &nome) const;
    // Grava a tabela e um "padrao.tab" que a aponta; devolve o caminho dela.
    QString gravaPadrao(const QString &nomeTabela, const QByteArray &conteudo) const;

private:
    QTemporaryDir m_dir;
    QString m_anterior;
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
    return QDir(pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Roda a verificação como um usuário sem privilégios e devolve o que ela
// devolveu (de -1 a 254). Quem não é root já é esse usuário e roda ali mesmo;
// o root roda num processo filho que passa a ser "nobody", que não passa por
// cima de permissão de pasta. As pastas que o filho usa precisam deixá-lo
// entrar: veja liberaParaTodos.
int comoUsuarioComum(const std::function<int()> &verificacao);

// Deixa a pasta e as de cima, até a raiz temporária, abertas para leitura e
// travessia de qualquer usuário.
void liberaParaTodos(const QString &pasta);

// Tira a permissão de escrita da pasta enquanto existe.
class PastaSomenteLeitura
{
public:
    explicit PastaSomenteLeitura(const QString &pasta);
    ~PastaSomenteLeitura();
    PastaSomenteLeitura(const PastaSomenteLeitura &) = delete;
    PastaSomenteLeitura &operator=(const PastaSomenteLeitura &) = delete;

private:
    QString m_pasta;
};

// Tira a permissão de escrita do arquivo, de todos, enquanto existe. Numa
// pasta só de leitura, um arquivo do próprio usuário ainda se grava no lugar:
// protegido também, ele fica como o usuário sem privilégios do root o vê, e a
// gravação é recusada igual para o root e para um usuário comum.
class ArquivoSomenteLeitura
{
public:
    explicit ArquivoSomenteLeitura(const QString &arquivo);
    ~ArquivoSomenteLeitura();
    ArquivoSomenteLeitura(const ArquivoSomenteLeitura &) = delete;
    ArquivoSomenteLeitura &operator=(const ArquivoSomenteLeitura &) = delete;

private:
    QString m_arquivo;
    QFile::Permissions m_antes;
};

// Disco que enche: enquanto existe, nenhum arquivo que o processo grava passa
// do tamanho dado, e a escrita que passaria falha (no Unix, pelo limite de
// tamanho de arquivo do processo).
class DiscoCheio
{
public:
    explicit DiscoCheio(qint64 bytesPorArquivo);
    ~DiscoCheio();
    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;

private:
    unsigned long long m_antigoAtual = 0;
    unsigned long long m_antigoMaximo = 0;
    void (*m_antigoSinal)(int) = nullptr;
};

} // namespace valorim::teste
