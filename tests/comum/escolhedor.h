#pragma once

#include "comum/controles.h"
#include "chooser/listas.h"
#include "chooser/escolhedor.h"
#include "comum/janelas.h"
#include "conversion/principal.h"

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
inline bool abrePasta(Escolhedor &e, const QString &pasta)
{
    for (int i = 0; i < controles(e).Dir1->count(); ++i) {
        if (controles(e).Dir1->caminhoDoItem(i) == pasta) {
            controles(e).Dir1->scrollToItem(controles(e).Dir1->item(i));
            duploClique(controles(e).Dir1, i);
            return e.pastaMostrada() == pasta;
        }
    }
    return false;
}

// Abre o escolhedor pelo item de menu da janela principal: "defTabela",
// "apagar" ou "criar".
inline Escolhedor &abreEscolhedor(JanelaPrincipal &m, const QString &abridor)
{
    if (abridor == u"defTabela")
        escolheMenu(m, controles(m).marquivo, controles(m).defTabela);
    else if (abridor == u"apagar")
        escolheMenu(m, controles(m).meditar, controles(m).apagar);
    else
        escolheMenu(m, controles(m).meditar, controles(m).criar);
    Escolhedor &e = aberta<Escolhedor>();
    (void)QTest::qWaitForWindowActive(&e);
    return e;
}

// A linha do arquivo na lista de arquivos; -1 quando ele não está lá.
inline int linhaDoArquivo(const Escolhedor &e, const QString &nome)
{
    return int(itens(controles(e).File1).indexOf(nome));
}

// Seleciona o arquivo com um clique; falso se ele não está na lista ou não
// ficou selecionado.
inline bool clicaArquivo(Escolhedor &e, const QString &nome)
{
    const int linha = linhaDoArquivo(e, nome);
    if (linha < 0)
        return false;
    QTest::mouseClick(controles(e).File1->viewport(), Qt::LeftButton, {},
                      controles(e).File1->visualItemRect(controles(e).File1->item(linha)).center());
    return controles(e).File1->arquivoSelecionado() == nome;
}

} // namespace valorim::teste
