/*
 * Picks a file to open through Qt's dialog, or through a replacement function whenever one is
 * installed; the replacement path neither reads nor updates the remembered folder.
 */
#include "app/dialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace valorim {

namespace {

FuncaoArquivoParaAbrir s_arquivoParaAbrir;
QString s_ultimaPasta;

QString escolheArquivoParaAbrirReal(QWidget *pai, const QString &titulo, const QString &filtros)
{
    QString pasta = s_ultimaPasta;
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString escolhido = QFileDialog::getOpenFileName(pai, titulo, pasta, filtros);
    // A cancelled dialog gives an empty path, so the remembered folder survives it; choosing
    // /a/b/c.csv stores /a/b for the next call.
    if (!escolhido.isEmpty())
        s_ultimaPasta = QFileInfo(escolhido).absolutePath();
    return escolhido;
}

} // namespace

QString escolheArquivoParaAbrir(QWidget *pai, const QString &titulo, const QString &filtros)
{
    return s_arquivoParaAbrir ? s_arquivoParaAbrir(titulo, filtros)
                              : escolheArquivoParaAbrirReal(pai, titulo, filtros);
}

void defineArquivoParaAbrir(FuncaoArquivoParaAbrir funcao)
{
    s_arquivoParaAbrir = std::move(funcao);
}

} // namespace valorim
