// Uma janela principal do Qt 6 sem nada, do tamanho da do Valorim e com o
// mesmo título: a referência da partida. Cada argumento acrescenta uma das
// peças que o Valorim carrega, para ver quanto cada uma custa:
//   --fonte     Liberation Sans 8 para a aplicação toda
//   --icone     o ícone SVG (carrega o plug-in de imagens SVG)
//   --traducao  a tradução do Qt para o português do Brasil
//   --menu      uma barra de menus com três menus e seus itens
//   --controles caixas de texto, combinações, rótulos e um botão
//   --icone-png o mesmo ícone já desenhado em PNG (sem o plug-in SVG)
//   --menu-do-qt  a barra de menus desenhada pelo próprio Qt, sem procurar a
//               barra global do ambiente pelo D-Bus

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--menu-do-qt") == 0)
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication aplicacao(argc, argv);
    const QStringList pecas = QApplication::arguments().mid(1);

    if (pecas.contains(u"--fonte"_s))
        QApplication::setFont(QFont(u"Liberation Sans"_s, 8));
    if (pecas.contains(u"--icone"_s))
        QApplication::setWindowIcon(QIcon(QString::fromUtf8(VALORIM_ICONE)));
    if (pecas.contains(u"--icone-png"_s)) {
        // Desenhado aqui, antes de medir, sem o plug-in: um PNG de 32 px.
        QImage imagem(32, 32, QImage::Format_ARGB32);
        imagem.fill(Qt::darkGreen);
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(imagem)));
    }
    QTranslator traducao;
    if (pecas.contains(u"--traducao"_s)
        && traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducao);

    QMainWindow janela;
    janela.setWindowTitle(u"Valorim"_s);
    janela.resize(472, 288 + (pecas.contains(u"--menu"_s) ? 20 : 0));
    if (pecas.contains(u"--menu"_s)) {
        for (const QString &titulo : {u"Arquivo"_s, u"Editar"_s, u"Ajuda"_s}) {
            QMenu *menu = janela.menuBar()->addMenu(titulo);
            menu->addAction(titulo + u" 1"_s);
            menu->addAction(titulo + u" 2"_s);
        }
    }
    if (pecas.contains(u"--controles"_s)) {
        auto *centro = new QWidget;
        for (int i = 0; i < 6; ++i) {
            auto *texto = new QLineEdit(centro);
            texto->setGeometry(200, 10 + 30 * i, 100, 21);
            auto *rotulo = new QLabel(u"Rótulo:"_s, centro);
            rotulo->setGeometry(10, 10 + 30 * i, 100, 17);
        }
        for (int i = 0; i < 2; ++i) {
            auto *combo = new QComboBox(centro);
            combo->setEditable(true);
            combo->setGeometry(320, 10 + 30 * i, 60, 22);
        }
        (new QPushButton(u"Limpa"_s, centro))->setGeometry(320, 100, 57, 25);
        janela.setCentralWidget(centro);
    }
    janela.show();
    return QApplication::exec();
}
