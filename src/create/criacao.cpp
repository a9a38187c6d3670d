#include "create/criacao.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "tables/erro.h"
#include "tables/tabela.h"
#include "tables/validacao.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// O caminho do arquivo novo: a pasta, um separador, o nome e ".tbl". Na raiz
// a pasta já termina pelo separador, que não se repete.
QString caminhoDaTabela(QString pasta, const QString &nome)
{
    pasta = QDir::toNativeSeparators(pasta);
    if (QDir(pasta).isRoot() && pasta.endsWith(QDir::separator()))
        pasta.chop(1);
    return pasta + QDir::separator() + nome + u".tbl"_s;
}

// Quantos caracteres o usuário digitou: um emoji é um só, embora ocupe duas
// unidades do QString.
qsizetype caracteres(const QString &texto)
{
    return texto.size()
           - std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// O motivo da falha, mais preciso onde o caminho diz por quê.
int numeroDaGravacao(int numero, const QString &caminho)
{
    const QFileInfo arquivo(caminho);
    if (arquivo.isDir())
        return codigo::arquivoJaExiste;
    return numero;
}

} // namespace

DialogoCriacao::DialogoCriacao()
{
    vesteJanela(this, u"Moeda6"_s, u"Criar tabela"_s, Borda::redimensionavel,
                twips(2790, 3030, 6240, 1935));

    // Os valores aceitos ficam em caixas desabilitadas e precisam continuar
    // legíveis.
    deixaLegivelDesabilitada(this);

    auto caixa = [this](const QString &nome, const QString &acessivel, QRect lugar,
                        bool habilitada) {
        return criaCaixaTexto(this, nome, acessivel, lugar, habilitada);
    };
    Text6 = caixa(u"Text6"_s, u"Índice do segundo mês"_s, twips(2880, 1200, 1455, 315), false);
    text5 = caixa(u"text5"_s, u"Ano do segundo mês"_s, twips(2115, 1200, 480, 315), false);
    Text4 = caixa(u"Text4"_s, u"Mês do segundo mês"_s, twips(1680, 1200, 330, 315), false);
    Text3 = caixa(u"Text3"_s, u"Índice do primeiro mês"_s, twips(2880, 720, 1455, 315), false);
    Text2 = caixa(u"Text2"_s, u"Ano do primeiro mês"_s, twips(2130, 720, 465, 315), false);
    Text1 = caixa(u"Text1"_s, u"Mês do primeiro mês"_s, twips(1680, 720, 345, 315), true);
    Command2 = criaBotao(this, u"Command2"_s, u"Criar"_s, twips(5040, 720, 1095, 375));
    Command2->setEnabled(false);
    Command1 = criaBotao(this, u"Command1"_s, u"Cancelar"_s, twips(5040, 1200, 1095, 375));
    Label6 = criaRotulo(this, u"Label6"_s, u"Mês"_s, twips(1680, 480, 375, 255));
    Label5 = criaRotulo(this, u"Label5"_s, u"Ano"_s, twips(2160, 480, 375, 255));
    Label4 = criaRotulo(this, u"Label4"_s, u"Índice"_s, twips(3360, 480, 495, 255));
    Label3 = criaRotulo(this, u"Label3"_s, u"2º:"_s, twips(1440, 1200, 255, 255));
    Label2 = criaRotulo(this, u"Label2"_s, u"1º:"_s, twips(1440, 720, 255, 255));
    label1 = criaRotulo(this, u"label1"_s,
                        u" Digite o índice do primeiro e segundo mês da nova tabela"_s,
                        twips(600, 120, 4935, 375));

    // A entrada segue as linhas da tabela: mês, ano e índice do primeiro mês,
    // depois o segundo; as caixas desabilitadas ficam de fora.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, text5);
    setTabOrder(text5, Text6);
    setTabOrder(Text6, Command2);
    setTabOrder(Command2, Command1);
    Text1->setFocus();

    aoPressionarTecla(Text1, [this](int codigo) { Text1_KeyDown(codigo); });
    aoPressionarTecla(Text2, [this](int codigo) { Text2_KeyDown(codigo); });
    aoPressionarTecla(Text3, [this](int codigo) { Text3_KeyDown(codigo); });
    aoPressionarTecla(Text6, [this](int codigo) { Text6_KeyDown(codigo); });
    connect(Command1, &QPushButton::clicked, this, &DialogoCriacao::Command1_Click);
    // Escape sai como "Cancelar", de onde estiver o foco.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &DialogoCriacao::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DialogoCriacao::Command2_Click);
}

void DialogoCriacao::abre(const QString &pasta, const QString &nome)
{
    mostraEFoca(this);
    m_pasta = pasta;
    m_nome = nome;
    Text1->setFocus();
}

void DialogoCriacao::recusa(QLineEdit *caixa, const QString &mensagem)
{
    caixaMensagem(mensagem, estilo::exclamacao);
    caixa->clear();
    caixa->setFocus();
}

void DialogoCriacao::passaPara(QLineEdit *atual, QWidget *proximo)
{
    atual->setEnabled(false);
    proximo->setEnabled(true);
    proximo->setFocus();
}

void DialogoCriacao::Text1_KeyDown(int codigo)
{
    if (codigo != tecla::enter || Text1->text().isEmpty())
        return;
    const QString mes = Text1->text();
    if (caracteres(mes) >= 3) {
        recusa(Text1, u"Digite somente dois algarismos"_s);
        return;
    }
    if (!eNumerico(mes)) {
        recusa(Text1, u"Digite o mês em números!"_s);
        return;
    }
    const double m = numero(mes);
    if (m < 1 || m > 12) {
        recusa(Text1, u"Digite o mês entre 1 e 12"_s);
        return;
    }
    // Na tabela o mês tem sempre dois algarismos: " 5" ou "5," ficam "05".
    Text1->setText(textoDoMes(m));
    Text4->setText(Text1->text() == u"12"_s ? u"01"_s : textoDoMes(m + 1));
    passaPara(Text1, Text2);
}

void DialogoCriacao::Text2_KeyDown(int codigo)
{
    if (codigo != tecla::enter || Text2->text().isEmpty())
        return;
    const QString ano = Text2->text();
    if (caracteres(ano) != 4) {
        recusa(Text2, u"Digite sempre quatro algarismos"_s);
        return;
    }
    if (!eNumerico(ano)) {
        recusa(Text2, u"Digite o ano em números!"_s);
        return;
    }
    const double y = numero(ano);
    if (y < 1 || y > 9999) {
        recusa(Text2, u"Digite o ano entre 0001 e 9999"_s);
        return;
    }
    // Na tabela o ano tem sempre quatro algarismos: " 999" ou "19,5" não
    // cabem nela.
    if (!soAlgarismos(ano)) {
        recusa(Text2, u"Digite sempre quatro algarismos"_s);
        return;
    }
    const bool dezembro = Text1->text() == u"12"_s;
    // O ano seguinte também tem de caber nos quatro algarismos.
    if (dezembro && y + 1 > 9999) {
        recusa(Text2, u"Com o primeiro mês em dezembro, digite o ano entre 0001 e 9998"_s);
        return;
    }
    text5->setText(dezembro ? QString::number(ano.toInt() + 1).rightJustified(4, u'0') : ano);
    passaPara(Text2, Text3);
}

// Valida o índice da caixa e mostra nela o texto com as vírgulas trocadas por
// pontos; recusado, a caixa fica com o texto para ser corrigido.
bool DialogoCriacao::indiceAceito(QLineEdit *caixa, const QString &mensagem)
{
    // O que a linha da tabela não guardaria como está é recusado como um
    // texto que não é número: a caixa fica como foi digitada.
    const QString texto = caixa->text();
    const IndiceValidado indice = cabeNaLinha(texto)
                                      ? validaIndice(texto)
                                      : IndiceValidado{ResultadoIndice::naoNumerico, texto};
    if (indice.resultado != ResultadoIndice::naoNumerico && texto.contains(u','))
        caixa->setText(indice.texto);
    if (indice.resultado != ResultadoIndice::aceito) {
        caixaMensagem(mensagem, estilo::exclamacao);
        caixa->setFocus();
        return false;
    }
    return true;
}

void DialogoCriacao::Text3_KeyDown(int codigo)
{
    if (codigo != tecla::enter || Text3->text().isEmpty())
        return;
    if (indiceAceito(Text3, u"Digite o índice do primeiro mês em número!"_s))
        passaPara(Text3, Text6);
}

void DialogoCriacao::Text6_KeyDown(int codigo)
{
    if (codigo != tecla::enter || Text6->text().isEmpty())
        return;
    if (indiceAceito(Text6, u"Digite o índice do segundo mês em número!"_s))
        passaPara(Text6, Command2);
}

void DialogoCriacao::Command2_Click()
{
    const QByteArray primeira = montaLinha(paraOitoBits(Text1->text()), paraOitoBits(Text2->text()),
                                           paraOitoBits(Text3->text()));
    const QByteArray segunda = montaLinha(paraOitoBits(Text4->text()), paraOitoBits(text5->text()),
                                          paraOitoBits(Text6->text()));
    const QString caminho = caminhoDaTabela(m_pasta, m_nome);

    if (caixaMensagem(u"Confirmar criação da tabela "_s + caminho,
                      estilo::exclamacao | estilo::okCancelar)
        == resposta::ok) {
        // Uma tabela de meses ou anos de valores não some só pelo OK: a
        // confirmação não diz que ela está lá. Um link, mesmo com o alvo
        // ausente, também é uma tabela que já existe: a gravação passa por
        // ele, e a pergunta diz para onde ele aponta.
        const QFileInfo existente(caminho);
        const QString link = existente.isSymLink()
                                 ? u" (link para "_s + existente.symLinkTarget() + u')'
                                 : QString();
        const bool substitui =
            (!existente.exists() && !existente.isSymLink()) || existente.isDir()
            || caixaMensagem(u"A tabela "_s + caminho + link
                                 + u" já existe. Substituí-la pela nova tabela de dois meses?"_s,
                             estilo::pergunta | estilo::simNao | estilo::segundoPadrao)
                   == resposta::sim;
        if (substitui) {
            try {
                // O sistema corta o caminho no caractere nulo: gravaria outro
                // arquivo, o que vem antes dele.
                if (caminho.contains(QChar::Null))
                    throw Erro(codigo::nomeInvalido);
                gravaTabelaNova(caminho, primeira, segunda);
            } catch (const Erro &erro) {
                caixaMensagem(mensagemDeFalha(u"criar a tabela "_s + caminho,
                                              numeroDaGravacao(erro.numero(), caminho)),
                              estilo::exclamacao);
            }
        }
    }
    Command1_Click();
}

void DialogoCriacao::Command1_Click()
{
    for (QLineEdit *caixa : {Text1, Text2, Text3, Text4, text5, Text6})
        caixa->clear();
    descarrega(); // habilita o escolhedor
    emit voltou();
}

// Pela caixa de fechar nada é gravado e o escolhedor continua aberto no modo
// criar, com o nome digitado: ele volta habilitado e ativo, com o foco na
// caixa de nome, pronto para outro Enter.
void DialogoCriacao::Form_Unload()
{
    emit fechou();
}

} // namespace valorim
