#include "app/aparencia.h"

#include "app/configuracao.h"

#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

QIcon iconeDoPrograma()
{
    // Lidos como PNG, sem adivinhar o formato: o QImageReader que adivinha
    // carrega antes todos os plug-ins de imagem, o do SVG inclusive.
    QIcon icone;
    for (const int lado : configuracao::tamanhosIcone) {
        const QString pasta = QString::number(lado) + u'x' + QString::number(lado);
        QImageReader leitor(u":/valorim/icone/"_s + pasta + u"/apps/valorim.png"_s, "png");
        leitor.setAutoDetectImageFormat(false);
        icone.addPixmap(QPixmap::fromImage(leitor.read()));
    }
    return icone;
}

void configuraAplicacao(QApplication &aplicacao)
{
    QApplication::setApplicationName(u"Valorim"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(configuracao::versao));
    // Liberation Sans 8 tem as medidas da fonte para a qual as janelas foram
    // desenhadas: textos e anos de quatro algarismos cabem nas caixas.
    QApplication::setFont(QFont(u"Liberation Sans"_s, 8));
    QApplication::setWindowIcon(iconeDoPrograma());
    // No Wayland o painel acha o ícone e o nome do programa pelo .desktop
    // instalado, não pelo ícone da janela.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(configuracao::idDesktop));

    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(portugues);
    // Menus de contexto e diálogos do próprio Qt em português, quando a
    // tradução está instalada.
    auto *traducao = new QTranslator(&aplicacao);
    if (traducao->load(portugues, u"qtbase"_s, u"_"_s,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducao);
    else
        delete traducao;
}

} // namespace valorim
