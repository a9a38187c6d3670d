#pragma once

#include "editor/linhas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace valorim::teste {

// Escolhe um item do menu como o usuário: clica no título do menu e depois
// no item.
inline void escolheMenu(QMainWindow &janela, QMenu *menu, QAction *item)
{
    QMenuBar *barra = janela.menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Abre a lista da caixa e clica no item com o texto dado.
inline void escolheItem(QComboBox *caixa, const QString &texto)
{
    const int indice = caixa->findText(texto);
    QVERIFY2(indice >= 0, qPrintable(texto));
    caixa->showPopup();
    QAbstractItemView *lista = caixa->view();
    QTRY_VERIFY(lista->isVisible());
    const QModelIndex item = lista->model()->index(indice, caixa->modelColumn());
    lista->scrollTo(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(item).center());
    QTRY_VERIFY(!lista->isVisible());
}

// Esvazia a caixa e digita o texto, tecla por tecla.
inline void digita(QComboBox *caixa, const QString &texto)
{
    caixa->setFocus();
    caixa->setEditText(QString());
    QTest::keyClicks(caixa, texto);
}

inline void digita(QLineEdit *caixa, const QString &texto)
{
    caixa->setFocus();
    caixa->clear();
    QTest::keyClicks(caixa, texto);
}

inline QStringList itens(const QComboBox *caixa)
{
    QStringList lista;
    for (int i = 0; i < caixa->count(); ++i)
        lista.append(caixa->itemText(i));
    return lista;
}

inline QStringList itens(const QListWidget *lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos.append(lista->item(i)->text());
    return textos;
}

// As linhas que a lista do editor mostra, na ordem.
inline QStringList itens(const ListaDeLinhas *lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos.append(lista->texto(i));
    return textos;
}

// O retângulo da linha dada, no viewport da lista do editor.
inline QRect lugarDaLinha(const ListaDeLinhas *lista, int linha)
{
    return lista->visualRect(lista->model()->index(linha, 0));
}

// Um duplo clique na linha dada, entregue à janela como o sistema entrega.
inline void duploClique(QListWidget *lista, int linha)
{
    const QRect lugar = lista->visualItemRect(lista->item(linha));
    QWidget *janela = lista->window();
    QTest::mouseDClick(janela->windowHandle(), Qt::LeftButton, {},
                       lista->viewport()->mapTo(janela, lugar.center()));
}

} // namespace valorim::teste
