#pragma once

#include "comum/controles.h"
#include "comum/janelas.h"
#include "comum/roteiro.h"
#include "conversion/moedas.h"
#include "editor/moeda3.h"
#include "editor/moeda4.h"

#include <QListWidget>
#include <QStringList>
#include <QTest>

// Ajudantes dos testes do editor de tabelas e do diálogo de valor.

namespace valorim::teste {

// A janela principal já aberta, sem tabela padrão (nem mensagem); a tabela e
// o "padrao.tab" que a aponta são gravados depois, e o editor é aberto pelo
// menu, como o usuário faz. Nulo quando o editor não abriu.
inline Moeda3 *abreEditor(Cenario &cenario, const QByteArray &tabela,
                          const QString &nome = QStringLiteral("indice.tbl"))
{
    Moedas &principal = moedas();
    if (!QTest::qWaitForWindowActive(&principal))
        return nullptr;
    cenario.dir.gravaPadrao(nome, tabela);
    escolheMenu(principal, controles(principal).meditar, controles(principal).editar);
    if (!Moeda3::carregado() || !moeda3().isVisible())
        return nullptr;
    Moeda3 &editor = moeda3();
    if (!QTest::qWaitForWindowActive(&editor))
        return nullptr;
    return &editor;
}

// O diálogo de valor está aberto sobre o editor desabilitado.
inline bool dialogoAberto()
{
    return Moeda4::carregado() && moeda4().isVisible() && Moeda3::carregado()
           && !moeda3().isEnabled();
}

} // namespace valorim::teste
