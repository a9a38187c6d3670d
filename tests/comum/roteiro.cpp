#include "comum/roteiro.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace valorim::teste {

Roteiro::Roteiro()
{
    reiniciaEncerramento();
    defineCaixaMensagem([this](const QString &texto, int estilo) {
        mensagens.append({texto, estilo});
        return respostas.isEmpty() ? resposta::ok : respostas.takeFirst();
    });
    defineEncerramento([this] { ++encerramentos; });
    defineSeparadores(Separadores{u',', u'.'});
}

Roteiro::~Roteiro()
{
    defineCaixaMensagem({});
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

void Roteiro::limpa()
{
    mensagens.clear();
    respostas.clear();
}

DiretorioTemporario::DiretorioTemporario() : m_anterior(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("não foi possível usar um diretório temporário");
}

DiretorioTemporario::~DiretorioTemporario()
{
    QDir::setCurrent(m_anterior);
}

QString DiretorioTemporario::caminho(const QString &nome) const
{
    return m_dir.filePath(nome);
}

QString DiretorioTemporario::grava(const QString &nome, const QByteArray &conteudo) const
{
    const QString completo = caminho(nome);
    QFile arquivo(completo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        qFatal("não foi possível gravar o arquivo de teste");
    return completo;
}

QByteArray DiretorioTemporario::le(const QString &nome) const
{
    QFile arquivo(caminho(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

namespace {

constexpr QFile::Permissions leitura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
                                       | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                                       | QFile::ReadOther | QFile::ExeOther;

} // namespace

PastaSomenteLeitura::PastaSomenteLeitura(const QString &pasta) : m_pasta(pasta)
{
    if (!QFile::setPermissions(m_pasta, leitura))
        qFatal("não foi possível proteger a pasta de teste");
}

PastaSomenteLeitura::~PastaSomenteLeitura()
{
    QFile::setPermissions(m_pasta, leitura | QFile::WriteOwner | QFile::WriteUser);
}

bool PastaSomenteLeitura::impedeEscrita() const
{
    QFile sonda(m_pasta + u"/sonda"_s);
    if (!sonda.open(QIODevice::WriteOnly))
        return true;
    sonda.close();
    sonda.remove();
    return false;
}

} // namespace valorim::teste
