#include "comum/roteiro.h"

#include "app/aparencia.h"
#include "app/dialogos.h"
#include "app/janela.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace valorim::teste {

Roteiro::Roteiro()
{
    reiniciaEncerramento();
    defineCaixaMensagem([this](const QString &texto, int estilo) {
        mensagens.append({texto, estilo});
        return respostas.isEmpty() ? resposta::ok : respostas.takeFirst();
    });
    defineArquivoParaAbrir([this](const QString &titulo, const QString &) {
        dialogosDeArquivo.append(titulo);
        return arquivosParaAbrir.isEmpty() ? QString() : arquivosParaAbrir.takeFirst();
    });
    defineEncerramento([this] { ++encerramentos; });
    defineSeparadores(Separadores{u',', u'.'});
}

Roteiro::~Roteiro()
{
    defineCaixaMensagem({});
    defineArquivoParaAbrir({});
    defineEncerramento({});
    reiniciaEncerramento();
    defineSeparadores(std::nullopt);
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
    arquivosParaAbrir.clear();
    dialogosDeArquivo.clear();
}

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
    destroiJanelas();
}

void TesteComCenario::initTestCase()
{
    configuraAplicacao(*qApp);
}

void TesteComCenario::init()
{
    cenario = std::make_unique<Cenario>();
}

void TesteComCenario::cleanup()
{
    cenario.reset();
}

} // namespace valorim::teste
