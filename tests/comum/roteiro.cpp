#include "comum/roteiro.h"

#include "app/aparencia.h"
#include "app/impressao.h"
#include "app/janela.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace valorim::teste {

Roteiro::Roteiro()
{
    reiniciaEncerramento();
    // The callbacks capture this, so the destructor must remove them before the object goes.
    defineCaixaMensagem([this](const QString &texto, int estilo) {
        mensagens.append({texto, estilo});
        return respostas.isEmpty() ? resposta::ok : respostas.takeFirst();
    });
    defineEncerramento([this] { ++encerramentos; });
    defineSeparadores(Separadores{u',', u'.'});
    defineEscolhaDeArquivo([this](DialogoArquivo tipo, const QString &titulo,
                                  const QString &sugestao, const QString &filtro) {
        dialogosDeArquivo.append(QStringList{
            tipo == DialogoArquivo::gravar ? QStringLiteral("gravar") : QStringLiteral("abrir"),
            titulo, sugestao, filtro}
                                     .join(u'|'));
        return arquivosEscolhidos.isEmpty() ? QString() : arquivosEscolhidos.takeFirst();
    });
    definePreviaDeImpressao([this](const QString &titulo, const Desenho &desenha) {
        previas.append(titulo);
        if (pdfDaPrevia.isEmpty())
            return;
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        // The title was appended above, so size() is already 1 at the first preview: "p%1.pdf"
        // gives p1.pdf.
        impressora.setOutputFileName(pdfDaPrevia.arg(previas.size()));
        impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        desenha(&impressora);
    });
}

Roteiro::~Roteiro()
{
    defineCaixaMensagem({});
    defineEncerramento({});
    reiniciaEncerramento();
    defineSeparadores(std::nullopt);
    defineEscolhaDeArquivo({});
    definePreviaDeImpressao({});
    // Undoes the date that Cenario sets, not this constructor.
    defineHoje(std::nullopt);
}

QStringList Roteiro::textos() const
{
    QStringList lista;
    for (const Mensagem &m : mensagens)
        lista.append(m.texto);
    return lista;
}

QStringList Roteiro::textosComEstilo() const
{
    QStringList lista;
    for (const Mensagem &m : mensagens)
        lista.append(QString::number(m.estilo) + QStringLiteral(": ") + m.texto);
    return lista;
}

void Roteiro::limpa()
{
    mensagens.clear();
    respostas.clear();
    arquivosEscolhidos.clear();
    dialogosDeArquivo.clear();
}

// Reads the registry again each round, as deleting one window may take others with it. The loop
// ends only if destruction removes the window from the registry.
void destroiJanelas()
{
    // As descarregadas esperam o deleteLater e ainda estão no registro.
    while (!janelasCarregadas().isEmpty())
        delete janelasCarregadas().last();
}

Cenario::Cenario(QDate data)
{
    defineHoje(data);
}

Cenario::~Cenario()
{
    // Runs before the members are destroyed, so closing windows still find the callbacks in place.
    destroiJanelas();
}

void TesteComCenario::initTestCase()
{
    configuraAplicacao(*qApp);
}

void TesteComCenario::init()
{
    // cenario must be empty here: a new one is built before an old one is destroyed, and the old
    // destructor would then clear the new callbacks.
    cenario = std::make_unique<Cenario>();
}

void TesteComCenario::cleanup()
{
    cenario.reset();
}

} // namespace valorim::teste
