#pragma once

#include "comum/controles.h"
#include "comum/janelas.h"
#include "comum/roteiro.h"
#include "conversion/principal.h"
#include "editor/editor.h"
#include "editor/dialogovalor.h"

#include <QListWidget>
#include <QStringList>
#include <QTest>

// Ajudantes dos testes do editor de tabelas e do diálogo de valor.

namespace valorim::teste {

// A janela principal já aberta, sem tabela padrão (nem mensagem); a tabela e
// o "padrao.tab" que a aponta são gravados depois, e o editor é aberto pelo
// menu, como o usuário faz. Nulo quando o editor não abriu.
inline Editor *abreEditor(Cenario &cenario, const QByteArray &tabela,
                          const QString &nome = QStringLiteral("indice.tbl"))
{
    JanelaPrincipal &principal = teste::principal();
    if (!QTest::qWaitForWindowActive(&principal))
        return nullptr;
    cenario.dir.gravaPadrao(nome, tabela);
    escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    if (!carregada<Editor>() || !aberta<Editor>().isVisible())
        return nullptr;
    Editor &editor = aberta<Editor>();
    if (!QTest::qWaitForWindowActive(&editor))
        return nullptr;
    return &editor;
}

// O diálogo de valor está aberto sobre o editor desabilitado.
inline bool dialogoAberto()
{
    return carregada<DialogoValor>() && aberta<DialogoValor>().isVisible() && carregada<Editor>()
           && !aberta<Editor>().isEnabled();
}

} // namespace valorim::teste
