#include "app/janela.h"

#include <QApplication>
#include <QPainter>

namespace valorim {

void Moldura::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    const QFontMetrics medidas = fontMetrics();
    const QString legenda = title();
    const int topo = legenda.isEmpty() ? 0 : medidas.height() / 2;
    const QRect borda = rect().adjusted(0, topo, -2, -2);
    pintor.setPen(palette().color(QPalette::Dark));
    pintor.drawRect(borda);
    pintor.setPen(palette().color(QPalette::Light));
    pintor.drawRect(borda.translated(1, 1));
    if (legenda.isEmpty())
        return;
    const QRect area(twips(120), 0, medidas.horizontalAdvance(legenda) + 2, medidas.height());
    pintor.fillRect(area, palette().color(QPalette::Window));
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                  QPalette::WindowText));
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, legenda);
}

QLabel *criaRotulo(QWidget *pai, const QString &nome, const QString &legenda, QRect geometria)
{
    auto *rotulo = criaControle<QLabel>(pai, nome, geometria);
    rotulo->setText(legenda);
    rotulo->setWordWrap(true);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return rotulo;
}

QPushButton *criaBotao(QWidget *pai, const QString &nome, const QString &legenda, QRect geometria)
{
    auto *botao = criaControle<QPushButton>(pai, nome, geometria);
    botao->setText(legenda);
    botao->setAutoDefault(true);
    return botao;
}

void mostraEFoca(QWidget *janela)
{
    janela->show();
    if (QGuiApplication::platformName() != u"offscreen")
        janela->raise();
    janela->activateWindow();
    // Uma janela escondida e mostrada de novo não se torna ativa sozinha.
    QApplication::setActiveWindow(janela);
}

} // namespace valorim
