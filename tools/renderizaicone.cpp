// renderizaicone ICONE.svg PASTA NOME TAMANHO...
// Desenha o ícone SVG em PNGs quadrados, PASTA/NxN/apps/NOME.png, para o
// tema hicolor: os painéis que não leem SVG acham ali o mesmo desenho.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Sem tela: a fonte do texto do ícone vem do fontconfig, como no programa.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments();
    if (argumentos.size() < 5) {
        std::fputs("uso: renderizaicone ICONE.svg PASTA NOME TAMANHO...\n", stderr);
        return 2;
    }
    QSvgRenderer desenho(argumentos.at(1));
    if (!desenho.isValid()) {
        std::fprintf(stderr, "renderizaicone: %s não é um SVG válido\n",
                     qPrintable(argumentos.at(1)));
        return 1;
    }
    for (qsizetype i = 4; i < argumentos.size(); ++i) {
        bool numero = false;
        const int lado = argumentos.at(i).toInt(&numero);
        if (!numero || lado < 1 || lado > 1024) {
            std::fprintf(stderr, "renderizaicone: tamanho inválido: %s\n",
                         qPrintable(argumentos.at(i)));
            return 2;
        }
        QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        {
            QPainter pintor(&imagem);
            pintor.setRenderHint(QPainter::Antialiasing);
            pintor.setRenderHint(QPainter::SmoothPixmapTransform);
            desenho.render(&pintor);
        }
        const QString tamanho = QString::number(lado);
        const QString pasta =
            argumentos.at(2) + u'/' + tamanho + u'x' + tamanho + QStringLiteral("/apps");
        const QString arquivo = pasta + u'/' + argumentos.at(3) + QStringLiteral(".png");
        if (!QDir().mkpath(pasta) || !imagem.save(arquivo, "PNG")) {
            std::fprintf(stderr, "renderizaicone: não consegui gravar %s\n", qPrintable(arquivo));
            return 1;
        }
    }
    return 0;
}
