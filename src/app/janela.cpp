#include "app/janela.h"

#include <QApplication>

namespace valorim {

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
