/*
 * Shows a modal print preview, or hands the title and the drawing function to an installed
 * replacement, which gets no printer from here.
 */
#include "app/impressao.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <utility>

namespace valorim {

namespace {

FuncaoPrevia s_previa;

void previaReal(const QString &titulo, const Desenho &desenha)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
    previa.setWindowTitle(titulo);
    // Qt emits this signal whenever the preview needs its pages generated, so the drawing function
    // may run several times and must draw everything each time. Capturing by reference holds
    // because exec() blocks until the dialog closes.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&desenha](QPrinter *p) { desenha(p); });
    previa.exec();
}

} // namespace

void previaDeImpressao(const QString &titulo, const Desenho &desenha)
{
    if (s_previa)
        s_previa(titulo, desenha);
    else
        previaReal(titulo, desenha);
}

void definePreviaDeImpressao(FuncaoPrevia funcao)
{
    s_previa = std::move(funcao);
}

} // namespace valorim
