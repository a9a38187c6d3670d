#include "chooser/escolhedor.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "chooser/listas.h"
#include "chooser/pastanova.h"
#include "create/criacao.h"
#include "tables/erro.h"
#include "tables/padrao.h"
#include "tables/sistema.h"
#include "tables/validacao.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Por que a tabela não pode ser a padrão, numa frase; vazio quando pode. Uma
// tabela que sumiu depois de listada passa: a principal diz que ela não
// existe e continua, sem terminar o programa.
QString motivoParaNaoSerPadrao(const QString &pasta, const QString &arquivo)
{
    const QString oQue = u"definir a tabela padrão"_s;
    const ConferenciaPadrao conferencia = confereTabelaPadrao(pasta, arquivo);
    switch (conferencia.problema) {
    case ProblemaDaPadrao::nenhum:
        return {};
    case ProblemaDaPadrao::caminhoNaoCabe:
        return u"Não foi possível "_s + oQue
               + u": o caminho tem quebra de linha ou caractere nulo, que padrao.tab não guarda."_s;
    case ProblemaDaPadrao::vazia:
        return mensagemDeFalha(oQue, codigo::leituraAlemDoFim);
    case ProblemaDaPadrao::semFaixa:
        return u"Não foi possível "_s + oQue
               + u": o arquivo não tem linhas de tabela (mês/ano/índice)."_s;
    case ProblemaDaPadrao::leitura:
        if (conferencia.numero == codigo::arquivoNaoEncontrado)
            return {};
        return mensagemDeFalha(oQue, conferencia.numero);
    }
    return {};
}

} // namespace

Escolhedor::Escolhedor()
{
    // O escolhedor fica desabilitado enquanto um dos seus diálogos está
    // aberto, e volta habilitado e ativo quando ele se fecha.
    m_pastaNova.aoCriar([this](DialogoPastaNova &dialogo) {
        connect(&dialogo, &DialogoPastaNova::pastaCriada, this, &Escolhedor::atualizaPastas);
        connect(&dialogo, &DialogoPastaNova::fechou, this,
                [this] { habilitaDevolvendoFoco(this); });
    });
    m_criacao.aoCriar([this](DialogoCriacao &dialogo) {
        connect(&dialogo, &DialogoCriacao::voltou, this, &Escolhedor::criacaoVoltou);
        connect(&dialogo, &DialogoCriacao::fechou, this, [this] { habilitaDevolvendoFoco(this); });
    });
    botaoApaga =
        criaBotao(this, nome::escolhedor::botaoApaga, u"Apaga"_s, twips(2160, 3120, 1095, 375));
    botaoNovaPasta = criaBotao(this, nome::escolhedor::botaoNovaPasta, u"Nova Pasta"_s,
                               twips(600, 3120, 1095, 375));
    botaoVoltar =
        criaBotao(this, nome::escolhedor::botaoVoltar, u"Voltar"_s, twips(5280, 4440, 1095, 375));
    botaoPadrao =
        criaBotao(this, nome::escolhedor::botaoPadrao, u"Padrão"_s, twips(5280, 3960, 1095, 375));
    caixaNome = criaCaixaTexto(this, nome::escolhedor::caixaNome, u"Nome do Arquivo"_s,
                               twips(1320, 3960, 3375, 315), false);
    // Fora do modo criar a caixa só mostra o nome do arquivo escolhido: ele
    // precisa continuar legível.
    deixaLegivelDesabilitada(caixaNome);
    listaArquivos =
        criaControle(this, nome::escolhedor::listaArquivos, twips(600, 1440, 2655, 1110));
    listaArquivos->setAccessibleName(u"Tabelas"_s);
    listaPastas = criaControle(this, nome::escolhedor::listaPastas, twips(3360, 1440, 2895, 1605));
    listaPastas->setAccessibleName(u"Pastas"_s);
    listaUnidades =
        criaControle(this, nome::escolhedor::listaUnidades, twips(3360, 960, 2655, 315));
    listaUnidades->setAccessibleName(u"Unidade de Disco"_s);
    rotuloModoCriar =
        criaRotulo(this, nome::escolhedor::rotuloModoCriar,
                   u"Digite o nome da tabela a ser criada:"_s, twips(1920, 480, 3135, 255));
    rotuloModoCriar->hide();
    rotuloModoApagar = criaRotulo(this, nome::escolhedor::rotuloModoApagar,
                                  u"Aponte o arquivo a ser excluído:"_s, twips(2040, 0, 2775, 255));
    rotuloModoApagar->hide();
    rotuloMarcador =
        criaRotulo(this, nome::escolhedor::rotuloMarcador, QString(), twips(2400, 4440, 1095, 375));
    rotuloMarcador->setAutoFillBackground(true);
    QPalette cores = rotuloMarcador->palette();
    cores.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    rotuloMarcador->setPalette(cores);
    rotuloMarcador->hide();
    rotuloModoDefinir = criaRotulo(this, nome::escolhedor::rotuloModoDefinir,
                                   u"Defina a Tabela Padrão:"_s, twips(2280, 240, 2415, 255));
    rotuloNome = criaRotulo(this, nome::escolhedor::rotuloNome, u"Nome do Arquivo:"_s,
                            twips(600, 3960, 735, 855));
    rotuloUnidade = criaRotulo(this, nome::escolhedor::rotuloUnidade, u"Unidade de Disco:"_s,
                               twips(1800, 960, 1335, 255));
    rotuloUnidade->setBuddy(listaUnidades);
    rotuloNome->setBuddy(caixaNome);

    // A janela nasce no diretório atual, sem arquivo selecionado: o Change
    // só é ligado depois.
    listaUnidades->defineUnidade(QDir::currentPath());
    listaPastas->defineCaminho(QDir::currentPath());
    listaArquivos->defineCaminho(listaPastas->caminho());

    setTabOrder(listaUnidades, listaPastas);
    setTabOrder(listaPastas, listaArquivos);
    setTabOrder(listaArquivos, caixaNome);
    setTabOrder(caixaNome, botaoPadrao);
    setTabOrder(botaoPadrao, botaoVoltar);
    setTabOrder(botaoVoltar, botaoNovaPasta);
    setTabOrder(botaoNovaPasta, botaoApaga);
    listaUnidades->setFocus();

    connect(botaoPadrao, &QPushButton::clicked, this, &Escolhedor::Command1_Click);
    connect(botaoVoltar, &QPushButton::clicked, this, &Escolhedor::Command2_Click);
    connect(botaoNovaPasta, &QPushButton::clicked, this, &Escolhedor::Command3_Click);
    connect(botaoApaga, &QPushButton::clicked, this, &Escolhedor::Command4_Click);
    connect(listaUnidades, &ListaUnidades::mudou, this, &Escolhedor::Drive1_Change);
    connect(listaPastas, &ListaPastas::mudou, this, &Escolhedor::Dir1_Change);
    connect(listaArquivos, &ListaArquivos::clique, this, &Escolhedor::File1_Click);
    connect(listaArquivos, &ListaArquivos::cliqueDuplo, this, &Escolhedor::File1_DblClick);
    aoPressionarTecla(listaArquivos, [this](int codigo) { File1_KeyDown(codigo); });
    aoPressionarTecla(caixaNome, [this](int codigo) { Text1_KeyDown(codigo); });

    vesteJanela(this, u"Moeda2"_s, u"Valorim"_s, Borda::fixa, twips(2535, 2010, 6750, 5100));
}

QString Escolhedor::pastaMostrada() const
{
    return listaPastas->caminho();
}

void Escolhedor::Form_Load()
{
    mostraEFoca(this);
    emit carregado();
    avisaFalhaDaListagem();
}

// As duas listas leem a mesma pasta: uma falha dá uma mensagem só.
void Escolhedor::avisaFalhaDaListagem()
{
    if (const int falha = listaPastas->falhaDaListagem() ? listaPastas->falhaDaListagem()
                                                         : listaArquivos->falhaDaListagem())
        caixaMensagem(mensagemDeFalha(u"listar a pasta"_s, falha), estilo::exclamacao);
}

void Escolhedor::Form_Unload()
{
    if (m_abertura)
        emit m_abertura->fechou();
}

AberturaDoEscolhedor *Escolhedor::abre(Modo modo)
{
    // A abertura anterior não recebe mais nada.
    if (m_abertura)
        m_abertura->deleteLater();
    m_abertura = new AberturaDoEscolhedor(this);
    // Escondido por "Padrão", o escolhedor volta com a pasta, o modo e a
    // seleção que tinha, mas mostrando a pasta como ela está agora.
    const bool escondido = isHidden();
    if (escondido)
        releArquivos();
    switch (modo) {
    case Modo::definir:
        mostraEFoca(this);
        botaoNovaPasta->setEnabled(false);
        botaoApaga->setEnabled(false);
        break;
    case Modo::apagar:
        rotuloModoDefinir->hide();
        rotuloModoApagar->show();
        rotuloModoCriar->hide();
        mostraEFoca(this);
        botaoPadrao->setEnabled(false);
        botaoNovaPasta->setEnabled(false);
        botaoApaga->setEnabled(true);
        botaoApaga->setFocus();
        break;
    case Modo::criar:
        rotuloModoDefinir->hide();
        rotuloModoApagar->hide();
        rotuloModoCriar->show();
        mostraEFoca(this);
        caixaNome->setEnabled(true);
        listaArquivos->setEnabled(false);
        caixaNome->clear();
        caixaNome->setFocus();
        botaoPadrao->setEnabled(false);
        botaoNovaPasta->setEnabled(true);
        botaoApaga->setEnabled(false);
        break;
    }
    if (escondido)
        avisaFalhaDaListagem();
    return m_abertura;
}

// As pastas e as tabelas lidas de novo do disco: uma tabela copiada para a
// pasta aparece, uma apagada some. A seleção fica no arquivo dela enquanto
// ele existe; sem ele, nenhum fica selecionado e a caixa de nome fica vazia.
void Escolhedor::releArquivos()
{
    const QString selecionado = listaArquivos->arquivoSelecionado();
    listaPastas->atualiza();
    listaArquivos->atualiza();
    if (const int linha = selecionado.isEmpty() ? -1 : listaArquivos->linhaDoArquivo(selecionado);
        linha >= 0)
        listaArquivos->selecionaIndice(linha);
    else
        caixaNome->clear();
}

void Escolhedor::atualizaPastas()
{
    listaPastas->atualiza();
}

void Escolhedor::voltar()
{
    const QPointer<AberturaDoEscolhedor> abertura = m_abertura;
    descarrega();
    if (abertura)
        emit abertura->voltou();
}

// A criação terminou, gravando ou não: o escolhedor volta a quem o abriu.
void Escolhedor::criacaoVoltou()
{
    caixaNome->clear();
    voltar();
}

void Escolhedor::Drive1_Change()
{
    try {
        listaPastas->defineUnidade(listaUnidades->unidade());
    } catch (const Erro &erro) {
        if (erro.numero() == codigo::dispositivoIndisponivel)
            caixaMensagem(u"Unidade inválida! Selecione outra."_s, estilo::exclamacao);
    }
}

void Escolhedor::Dir1_Change()
{
    // A lista de unidades mostra a unidade da pasta aberta, mesmo quando se
    // chegou a ela subindo pelos ancestrais.
    listaUnidades->defineUnidade(listaPastas->caminho());
    listaArquivos->defineCaminho(listaPastas->caminho());
    caixaNome->clear();
    if (listaArquivos->count() > 0)
        listaArquivos->selecionaIndice(0);
    avisaFalhaDaListagem();
}

void Escolhedor::File1_Click()
{
    caixaNome->setText(listaArquivos->arquivoSelecionado());
}

void Escolhedor::File1_DblClick()
{
    if (!rotuloModoDefinir->isHidden())
        Command1_Click();
    if (descarregada())
        return;
    if (!rotuloModoApagar->isHidden())
        Command4_Click();
}

void Escolhedor::File1_KeyDown(int codigo)
{
    if (codigo == tecla::enter)
        Command1_Click();
    else if (codigo == tecla::del)
        Command4_Click();
}

void Escolhedor::Command1_Click()
{
    // Sem arquivo selecionado não há o que gravar, mesmo que a caixa de nome
    // tenha texto.
    if (caixaNome->text().isEmpty() || listaArquivos->arquivoSelecionado().isEmpty()) {
        caixaMensagem(u"Defina um arquivo de tabela para torná-la padrão!"_s, estilo::ok);
        return;
    }
    // Uma tabela que a principal não consegue carregar terminaria o programa a
    // cada partida: padrao.tab fica como estava.
    if (const QString motivo =
            motivoParaNaoSerPadrao(listaPastas->caminho(), listaArquivos->arquivoSelecionado());
        !motivo.isEmpty()) {
        caixaMensagem(motivo, estilo::exclamacao);
        return;
    }
    try {
        gravaCaminhoPadrao(listaPastas->caminho(), listaArquivos->arquivoSelecionado());
    } catch (const Erro &erro) {
        caixaMensagem(mensagemDeFalha(u"gravar a tabela padrão"_s, erro.numero()),
                      estilo::exclamacao);
        return;
    }
    if (m_abertura) {
        hide();
        emit m_abertura->tabelaDefinida();
    }
}

void Escolhedor::Command2_Click()
{
    voltar();
}

void Escolhedor::Command3_Click()
{
    // "Nova Pasta" fica guardado como o controle com o foco, para recebê-lo
    // de volta quando o diálogo fechar.
    desabilitaGuardandoFoco(this);
    m_pastaNova.carrega().abre(pastaMostrada());
}

void Escolhedor::Command4_Click()
{
    // Sem arquivo selecionado não há o que apagar, mesmo que a caixa de nome
    // tenha texto.
    if (caixaNome->text().isEmpty() || listaArquivos->arquivoSelecionado().isEmpty()) {
        caixaMensagem(u"Nao existe nenhuma tabela neste diretório!"_s, estilo::exclamacao);
        return;
    }
    if (caixaMensagem(u"Você deseja realmente apagar esta tabela?"_s,
                      estilo::simNao | estilo::pergunta | estilo::segundoPadrao)
        != resposta::sim)
        return;
    QString pasta = listaPastas->caminho();
    // Na raiz o caminho já termina no separador.
    if (pasta.endsWith(QDir::separator()))
        pasta.chop(1);
    try {
        apagaArquivo(pasta + QDir::separator() + listaArquivos->arquivoSelecionado());
    } catch (const Erro &erro) {
        caixaMensagem(mensagemDeFalha(u"apagar a tabela"_s, erro.numero()), estilo::exclamacao);
        return;
    }
    listaArquivos->atualiza();
    caixaNome->clear();
    if (listaArquivos->count() > 0)
        listaArquivos->selecionaIndice(0);
}

void Escolhedor::Text1_KeyDown(int codigo)
{
    if (codigo == tecla::enter) {
        switch (validaNome(caixaNome->text())) {
        case ResultadoNome::vazio:
            caixaMensagem(nomeRecusado(ResultadoNome::vazio, u"tabela"_s), estilo::exclamacao);
            caixaNome->setFocus();
            return;
        case ResultadoNome::caractereProibido:
            caixaMensagem(nomeRecusado(ResultadoNome::caractereProibido, u"tabela"_s),
                          estilo::exclamacao);
            return;
        case ResultadoNome::aceito:
            m_criacao.carrega().abre(listaPastas->caminho(), caixaNome->text());
            desabilitaGuardandoFoco(this);
            return;
        }
    } else if (codigo == tecla::escape) {
        Command2_Click();
    }
}

} // namespace valorim
