#include "app/aparencia.h"

#include "app/configuracao.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

static void iniciaRecursos()
{
    Q_INIT_RESOURCE(recursos);
}

namespace valorim {

void configuraAplicacao(QApplication &aplicacao)
{
    iniciaRecursos();
    QApplication::setApplicationName(u"Valorim"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(configuracao::versao));
    // Liberation Sans 8 tem as medidas da fonte para a qual as janelas foram
    // desenhadas: textos e anos de quatro algarismos cabem nas caixas.
    QApplication::setFont(QFont(u"Liberation Sans"_s, 8));
    QApplication::setWindowIcon(QIcon(u":/valorim/valorim.svg"_s));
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
