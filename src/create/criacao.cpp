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

    auto caixa = [this](NomeDeControle<QLineEdit> nome, const QString &acessivel, QRect lugar,
                        bool habilitada) {
        return criaCaixaTexto(this, nome, acessivel, lugar, habilitada);
    };
    caixaSegundoIndice = caixa(nome::criacao::caixaSegundoIndice, u"Índice do segundo mês"_s,
                               twips(2880, 1200, 1455, 315), false);
    caixaSegundoAno = caixa(nome::criacao::caixaSegundoAno, u"Ano do segundo mês"_s,
                            twips(2115, 1200, 480, 315), false);
    caixaSegundoMes = caixa(nome::criacao::caixaSegundoMes, u"Mês do segundo mês"_s,
                            twips(1680, 1200, 330, 315), false);
    caixaPrimeiroIndice = caixa(nome::criacao::caixaPrimeiroIndice, u"Índice do primeiro mês"_s,
                                twips(2880, 720, 1455, 315), false);
    caixaPrimeiroAno = caixa(nome::criacao::caixaPrimeiroAno, u"Ano do primeiro mês"_s,
                             twips(2130, 720, 465, 315), false);
    caixaPrimeiroMes = caixa(nome::criacao::caixaPrimeiroMes, u"Mês do primeiro mês"_s,
                             twips(1680, 720, 345, 315), true);
    botaoCriar =
        criaBotao(this, nome::criacao::botaoCriar, u"Criar"_s, twips(5040, 720, 1095, 375));
    botaoCriar->setEnabled(false);
    botaoCancelar =
        criaBotao(this, nome::criacao::botaoCancelar, u"Cancelar"_s, twips(5040, 1200, 1095, 375));
    rotuloMes = criaRotulo(this, nome::criacao::rotuloMes, u"Mês"_s, twips(1680, 480, 375, 255));
    rotuloAno = criaRotulo(this, nome::criacao::rotuloAno, u"Ano"_s, twips(2160, 480, 375, 255));
    rotuloIndice =
        criaRotulo(this, nome::criacao::rotuloIndice, u"Índice"_s, twips(3360, 480, 495, 255));
    rotuloSegundo =
        criaRotulo(this, nome::criacao::rotuloSegundo, u"2º:"_s, twips(1440, 1200, 255, 255));
    rotuloPrimeiro =
        criaRotulo(this, nome::criacao::rotuloPrimeiro, u"1º:"_s, twips(1440, 720, 255, 255));
    rotuloInstrucao = criaRotulo(this, nome::criacao::rotuloInstrucao,
                                 u" Digite o índice do primeiro e segundo mês da nova tabela"_s,
                                 twips(600, 120, 4935, 375));

    // A entrada segue as linhas da tabela: mês, ano e índice do primeiro mês,
    // depois o segundo; as caixas desabilitadas ficam de fora.
    setTabOrder(caixaPrimeiroMes, caixaPrimeiroAno);
    setTabOrder(caixaPrimeiroAno, caixaPrimeiroIndice);
    setTabOrder(caixaPrimeiroIndice, caixaSegundoMes);
    setTabOrder(caixaSegundoMes, caixaSegundoAno);
    setTabOrder(caixaSegundoAno, caixaSegundoIndice);
    setTabOrder(caixaSegundoIndice, botaoCriar);
    setTabOrder(botaoCriar, botaoCancelar);
    caixaPrimeiroMes->setFocus();

    aoPressionarTecla(caixaPrimeiroMes, [this](int codigo) { Text1_KeyDown(codigo); });
    aoPressionarTecla(caixaPrimeiroAno, [this](int codigo) { Text2_KeyDown(codigo); });
    aoPressionarTecla(caixaPrimeiroIndice, [this](int codigo) { Text3_KeyDown(codigo); });
    aoPressionarTecla(caixaSegundoIndice, [this](int codigo) { Text6_KeyDown(codigo); });
    connect(botaoCancelar, &QPushButton::clicked, this, &DialogoCriacao::Command1_Click);
    // Escape sai como "Cancelar", de onde estiver o foco.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &DialogoCriacao::Command1_Click);
    connect(botaoCriar, &QPushButton::clicked, this, &DialogoCriacao::Command2_Click);
}

void DialogoCriacao::abre(const QString &pasta, const QString &nome)
{
    mostraEFoca(this);
    m_pasta = pasta;
    m_nome = nome;
    caixaPrimeiroMes->setFocus();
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
    if (codigo != tecla::enter || caixaPrimeiroMes->text().isEmpty())
        return;
    const QString mes = caixaPrimeiroMes->text();
    if (caracteres(mes) >= 3) {
        recusa(caixaPrimeiroMes, u"Digite somente dois algarismos"_s);
        return;
    }
    if (!eNumerico(mes)) {
        recusa(caixaPrimeiroMes, u"Digite o mês em números!"_s);
        return;
    }
    const double m = numero(mes);
    if (m < 1 || m > 12) {
        recusa(caixaPrimeiroMes, u"Digite o mês entre 1 e 12"_s);
        return;
    }
    // Na tabela o mês tem sempre dois algarismos: " 5" ou "5," ficam "05".
    caixaPrimeiroMes->setText(textoDoMes(m));
    caixaSegundoMes->setText(caixaPrimeiroMes->text() == u"12"_s ? u"01"_s : textoDoMes(m + 1));
    passaPara(caixaPrimeiroMes, caixaPrimeiroAno);
}

void DialogoCriacao::Text2_KeyDown(int codigo)
{
    if (codigo != tecla::enter || caixaPrimeiroAno->text().isEmpty())
        return;
    const QString ano = caixaPrimeiroAno->text();
    if (caracteres(ano) != 4) {
        recusa(caixaPrimeiroAno, u"Digite sempre quatro algarismos"_s);
        return;
    }
    if (!eNumerico(ano)) {
        recusa(caixaPrimeiroAno, u"Digite o ano em números!"_s);
        return;
    }
    const double y = numero(ano);
    if (y < 1 || y > 9999) {
        recusa(caixaPrimeiroAno, u"Digite o ano entre 0001 e 9999"_s);
        return;
    }
    // Na tabela o ano tem sempre quatro algarismos: " 999" ou "19,5" não
    // cabem nela.
    if (!soAlgarismos(ano)) {
        recusa(caixaPrimeiroAno, u"Digite sempre quatro algarismos"_s);
        return;
    }
    const bool dezembro = caixaPrimeiroMes->text() == u"12"_s;
    // O ano seguinte também tem de caber nos quatro algarismos.
    if (dezembro && y + 1 > 9999) {
        recusa(caixaPrimeiroAno,
               u"Com o primeiro mês em dezembro, digite o ano entre 0001 e 9998"_s);
        return;
    }
    caixaSegundoAno->setText(dezembro ? QString::number(ano.toInt() + 1).rightJustified(4, u'0')
                                      : ano);
    passaPara(caixaPrimeiroAno, caixaPrimeiroIndice);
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
    if (codigo != tecla::enter || caixaPrimeiroIndice->text().isEmpty())
        return;
    if (indiceAceito(caixaPrimeiroIndice, u"Digite o índice do primeiro mês em número!"_s))
        passaPara(caixaPrimeiroIndice, caixaSegundoIndice);
}

void DialogoCriacao::Text6_KeyDown(int codigo)
{
    if (codigo != tecla::enter || caixaSegundoIndice->text().isEmpty())
        return;
    if (indiceAceito(caixaSegundoIndice, u"Digite o índice do segundo mês em número!"_s))
        passaPara(caixaSegundoIndice, botaoCriar);
}

void DialogoCriacao::Command2_Click()
{
    const QByteArray primeira =
        montaLinha(paraOitoBits(caixaPrimeiroMes->text()), paraOitoBits(caixaPrimeiroAno->text()),
                   paraOitoBits(caixaPrimeiroIndice->text()));
    const QByteArray segunda =
        montaLinha(paraOitoBits(caixaSegundoMes->text()), paraOitoBits(caixaSegundoAno->text()),
                   paraOitoBits(caixaSegundoIndice->text()));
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
    for (QLineEdit *caixa : {caixaPrimeiroMes, caixaPrimeiroAno, caixaPrimeiroIndice,
                             caixaSegundoMes, caixaSegundoAno, caixaSegundoIndice})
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
