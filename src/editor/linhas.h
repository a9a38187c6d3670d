#pragma once

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

#include <vector>

namespace valorim {

// As linhas da tabela do editor guardadas como o arquivo as traz: um texto só,
// cada linha terminada por CR LF, e onde começa cada uma. Uma linha custa os
// bytes dela e mais quatro; o texto de uma linha só vira QString quando a
// lista a desenha. Gravar é escrever o texto como está.
//
// Toda mudança que precisa de memória a pede antes de mexer em qualquer coisa:
// sem memória (std::bad_alloc), as linhas ficam como estavam.
class ModeloDeLinhas : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Toma o texto do arquivo: linhas terminadas por CR LF, CR ou LF, a
    // última com ou sem fim de linha (as mesmas linhas de leLinhas).
    void carrega(QByteArray texto);
    void limpa();

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;

    bool removeRows(int linha, int quantas, const QModelIndex &pai = QModelIndex()) override;

    QByteArray linha(int i) const;
    // As linhas postas aqui não têm fim de linha: o que vier depois de um CR
    // ou LF fica de fora.
    void troca(int i, const QByteArray &linha);
    void insere(int i, const QByteArray &linha);
    void acrescenta(const QList<QByteArray> &linhas);
    void tira(int i);

    // O arquivo inteiro como será gravado: cada linha seguida de CR LF.
    const QByteArray &texto() const { return m_texto; }
    // Bytes da linha mais comprida que a lista já teve (sem o fim de linha):
    // a largura que a lista precisa para mostrar qualquer uma inteira.
    qsizetype maiorLinha() const { return m_maior; }

private:
    qsizetype inicio(int i) const { return qsizetype(m_inicios[size_t(i)]); }
    qsizetype tamanho(int i) const;
    // Garante espaço para mais bytes no texto e mais linhas na lista de
    // inícios, sem mexer no conteúdo.
    void reserva(qsizetype bytes, qsizetype linhas);
    // Abre (ou fecha, com delta negativo) um buraco no texto a partir de p e
    // corrige os inícios das linhas de "desde" em diante.
    void desloca(qsizetype p, qsizetype delta, int desde);

    QByteArray m_texto;
    std::vector<quint32> m_inicios;
    qsizetype m_maior = 0;
};

// A lista das linhas da tabela: uma linha de texto por linha do modelo, todas
// da mesma altura, desenhadas só as que aparecem. Uma linha selecionada ou
// nenhuma; o usuário não desfaz a seleção (Ctrl+clique na selecionada, clique
// abaixo da última): o que aparece selecionado é aquilo em que os botões agem.
class ListaDeLinhas : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit ListaDeLinhas(QWidget *pai = nullptr);

    void setModel(QAbstractItemModel *modelo) override;

    int count() const;
    // A linha selecionada; -1 quando nenhuma está.
    int currentRow() const;
    void setCurrentRow(int linha);
    QString texto(int linha) const;

    QRect visualRect(const QModelIndex &indice) const override;
    void scrollTo(const QModelIndex &indice, ScrollHint dica = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &ponto) const override;

protected:
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &retangulo, QItemSelectionModel::SelectionFlags comando) override;
    QRegion visualRegionForSelection(const QItemSelection &selecao) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &indice,
                                                         const QEvent *evento) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent *evento) override;

private:
    int alturaLinha() const;
    int larguraLinha() const;
    int primeiraVisivel() const;
    int visiveisInteiras() const;
    void mudou();

    mutable int m_altura = 0, m_largura = 0;
};

} // namespace valorim
