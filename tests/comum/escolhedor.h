#pragma once

#include "chooser/listas.h"
#include "chooser/moeda2.h"
#include "comum/janelas.h"
#include "conversion/moedas.h"

#include <QByteArray>
#include <QString>
#include <QTest>

// Ajudantes dos testes que passam pelo escolhedor de tabelas.

namespace valorim::teste {

// Dois meses do ano dado: cada tabela diz de onde veio pelo ano que a janela
// principal lista. Nenhuma fica desatualizada no dia fixo dos testes.
inline QByteArray tabelaDoAno(int ano)
{
    const QByteArray a = QByteArray::number(ano);
    return "01/" + a + "/100\r\n02/" + a + "/200\r\n";
}

// Abre a pasta na lista de pastas com um duplo clique, como o usuário.
inline bool abrePasta(Moeda2 &e, const QString &pasta)
{
    for (int i = 0; i < e.Dir1->count(); ++i) {
        if (e.Dir1->caminhoDoItem(i) == pasta) {
            e.Dir1->scrollToItem(e.Dir1->item(i));
            duploClique(e.Dir1, i);
            return e.pastaMostrada() == pasta;
        }
    }
    return false;
}

// Abre o escolhedor pelo item de menu da janela principal: "defTabela",
// "apagar" ou "criar".
inline Moeda2 &abreEscolhedor(Moedas &m, const QString &abridor)
{
    if (abridor == u"defTabela")
        escolheMenu(m, m.marquivo, m.defTabela);
    else if (abridor == u"apagar")
        escolheMenu(m, m.meditar, m.apagar);
    else
        escolheMenu(m, m.meditar, m.criar);
    Moeda2 &e = moeda2();
    (void)QTest::qWaitForWindowActive(&e);
    return e;
}

// A linha do arquivo na lista de arquivos; -1 quando ele não está lá.
inline int linhaDoArquivo(const Moeda2 &e, const QString &nome)
{
    return int(itens(e.File1).indexOf(nome));
}

// Seleciona o arquivo com um clique; falso se ele não está na lista ou não
// ficou selecionado.
inline bool clicaArquivo(Moeda2 &e, const QString &nome)
{
    const int linha = linhaDoArquivo(e, nome);
    if (linha < 0)
        return false;
    QTest::mouseClick(e.File1->viewport(), Qt::LeftButton, {},
                      e.File1->visualItemRect(e.File1->item(linha)).center());
    return e.File1->arquivoSelecionado() == nome;
}

} // namespace valorim::teste
