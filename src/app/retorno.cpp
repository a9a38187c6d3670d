/*
 * Maps a marker to two plain functions, one yielding a window's return verbs and one telling
 * whether it is loaded; no window pointer is stored, so entries outlive windows.
 */
#include "app/retorno.h"

#include <QHash>

namespace valorim {

namespace {

struct Registro
{
    Retorno &(*janela)() = nullptr;
    bool (*carregada)() = nullptr;
};

QHash<QString, Registro> &registros()
{
    static QHash<QString, Registro> todos;
    return todos;
}

} // namespace

void registraRetorno(const QString &marcador, Retorno &(*janela)(), bool (*carregada)())
{
    // Registering a marker again replaces its entry.
    registros().insert(marcador, Registro{janela, carregada});
}

Retorno *retornoPara(const QString &marcador)
{
    const auto registro = registros().constFind(marcador);
    if (registro == registros().cend())
        return nullptr;
    return &registro->janela();
}

Retorno *retornoCarregado(const QString &marcador)
{
    const auto registro = registros().constFind(marcador);
    // Tested before calling janela(), which may load the window.
    if (registro == registros().cend() || !registro->carregada())
        return nullptr;
    return &registro->janela();
}

} // namespace valorim
