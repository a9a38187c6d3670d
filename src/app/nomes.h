#pragma once

#include <QString>

namespace valorim {

// O nome de objeto de um controle, com o tipo dele. Cada janela lista os seus
// no próprio cabeçalho (nome::principal::caixaValor), cria o controle com ele
// e os testes o acham por ele: um nome que falta ou um tipo trocado não
// compila.
template <class Controle>
struct NomeDeControle
{
    // Um nome escrito ali mesmo ("Label1") também vale, para um controle fora
    // das listas das janelas (os testes do kit).
    constexpr NomeDeControle(const char *nome)
        : texto(nome)
    { }

    const char *texto;

    QString emTexto() const { return QString::fromUtf8(texto); }
};

} // namespace valorim
