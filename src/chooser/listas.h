#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace valorim {

// Lista de unidades: os volumes montados que guardam arquivos de verdade
// (sem /proc, /sys e afins). Cada item é a raiz de um volume. Change (o sinal
// mudou) vem só de o usuário escolher uma unidade diferente da mostrada.
class ListaUnidades : public QComboBox
{
    Q_OBJECT

public:
    explicit ListaUnidades(QWidget *pai = nullptr);

    // Raiz da unidade mostrada.
    QString unidade() const;
    // Mostra a unidade que guarda o caminho dado (a raiz listada mais funda
    // que o contém); não dispara Change.
    void defineUnidade(const QString &caminho);
    // Lê de novo os volumes montados.
    void atualiza();

    // As raízes dos volumes que a lista mostra.
    static QStringList unidadesMontadas();

signals:
    void mudou();

private:
    int m_mostrada = -1;
};

// Lista de pastas: os ancestrais da pasta mostrada desde a raiz, a própria
// pasta e depois as subpastas dela (ocultas fora). Abrir um item (duplo
// clique ou Enter) muda o caminho. Definir o caminho pelo programa também
// dispara Change (o sinal mudou).
class ListaPastas : public QListWidget
{
    Q_OBJECT

public:
    explicit ListaPastas(QWidget *pai = nullptr);

    // Caminho completo da pasta mostrada, sem separador no fim, salvo na raiz.
    QString caminho() const;
    void defineCaminho(const QString &caminho);
    // Passa para a raiz da unidade dada. Uma unidade que não pode ser lida dá
    // erro 68 (Erro) e nada muda.
    void defineUnidade(const QString &raiz);
    // Lê de novo as subpastas da pasta mostrada, sem mudar de pasta nem
    // disparar Change.
    void atualiza();
    // Número da falha da última leitura das subpastas; 0 quando listou.
    int falhaDaListagem() const;

    // Caminho completo de um item da lista.
    QString caminhoDoItem(int linha) const;

signals:
    void mudou();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void abre(QListWidgetItem *item);
    void monta();

    QString m_caminho;
    int m_falha = 0;
};

// Lista de arquivos: os "*.tbl" da pasta dada, sem diferenciar maiúsculas, em
// ordem de nome, nenhum selecionado. Click (o sinal clique) vem de qualquer
// seleção de um item, do usuário ou do programa; DblClick (cliqueDuplo) de um
// duplo clique num item.
class ListaArquivos : public QListWidget
{
    Q_OBJECT

public:
    explicit ListaArquivos(QWidget *pai = nullptr);

    QString caminho() const;
    void defineCaminho(const QString &pasta);
    // Lê de novo os arquivos da pasta, nenhum selecionado.
    void atualiza();
    // Nome (com extensão, sem pasta) do arquivo selecionado; vazio sem seleção,
    // também quando o usuário tirou a marca do item corrente.
    QString arquivoSelecionado() const;
    // A linha do arquivo de nome dado; -1 quando ele não está na lista.
    int linhaDoArquivo(const QString &nome) const;
    // Seleciona o item da linha dada, como o usuário faria: dispara Click.
    void selecionaIndice(int linha);
    // Número da falha da última leitura dos arquivos; 0 quando listou.
    int falhaDaListagem() const;

    static QString padrao() { return QStringLiteral("*.tbl"); }

signals:
    void clique();
    void cliqueDuplo();

private:
    QString m_caminho;
    int m_falha = 0;
};

} // namespace valorim
