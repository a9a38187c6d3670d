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
        connect(&dialogo, &DialogoPastaNova::fechou, this, [this] { habilitaDevolvendoFoco(this); });
    });
    m_criacao.aoCriar([this](DialogoCriacao &dialogo) {
        connect(&dialogo, &DialogoCriacao::voltou, this, &Escolhedor::criacaoVoltou);
        connect(&dialogo, &DialogoCriacao::fechou, this, [this] { habilitaDevolvendoFoco(this); });
    });
    Command4 = criaBotao(this, u"Command4"_s, u"Apaga"_s, twips(2160, 3120, 1095, 375));
    Command3 = criaBotao(this, u"Command3"_s, u"Nova Pasta"_s, twips(600, 3120, 1095, 375));
    Command2 = criaBotao(this, u"Command2"_s, u"Voltar"_s, twips(5280, 4440, 1095, 375));
    Command1 = criaBotao(this, u"Command1"_s, u"Padrão"_s, twips(5280, 3960, 1095, 375));
    Text1 =
        criaCaixaTexto(this, u"Text1"_s, u"Nome do Arquivo"_s, twips(1320, 3960, 3375, 315), false);
    // Fora do modo criar a caixa só mostra o nome do arquivo escolhido: ele
    // precisa continuar legível.
    deixaLegivelDesabilitada(Text1);
    File1 = criaControle<ListaArquivos>(this, u"File1"_s, twips(600, 1440, 2655, 1110));
    File1->setAccessibleName(u"Tabelas"_s);
    Dir1 = criaControle<ListaPastas>(this, u"Dir1"_s, twips(3360, 1440, 2895, 1605));
    Dir1->setAccessibleName(u"Pastas"_s);
    Drive1 = criaControle<ListaUnidades>(this, u"Drive1"_s, twips(3360, 960, 2655, 315));
    Drive1->setAccessibleName(u"Unidade de Disco"_s);
    Label6 = criaRotulo(this, u"Label6"_s, u"Digite o nome da tabela a ser criada:"_s,
                        twips(1920, 480, 3135, 255));
    Label6->hide();
    Label4 = criaRotulo(this, u"Label4"_s, u"Aponte o arquivo a ser excluído:"_s,
                        twips(2040, 0, 2775, 255));
    Label4->hide();
    Label5 = criaRotulo(this, u"Label5"_s, QString(), twips(2400, 4440, 1095, 375));
    Label5->setAutoFillBackground(true);
    QPalette cores = Label5->palette();
    cores.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    Label5->setPalette(cores);
    Label5->hide();
    Label3 =
        criaRotulo(this, u"Label3"_s, u"Defina a Tabela Padrão:"_s, twips(2280, 240, 2415, 255));
    Label2 = criaRotulo(this, u"Label2"_s, u"Nome do Arquivo:"_s, twips(600, 3960, 735, 855));
    Label1 = criaRotulo(this, u"Label1"_s, u"Unidade de Disco:"_s, twips(1800, 960, 1335, 255));
    Label1->setBuddy(Drive1);
    Label2->setBuddy(Text1);

    // A janela nasce no diretório atual, sem arquivo selecionado: o Change
    // só é ligado depois.
    Drive1->defineUnidade(QDir::currentPath());
    Dir1->defineCaminho(QDir::currentPath());
    File1->defineCaminho(Dir1->caminho());

    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Drive1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Escolhedor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Escolhedor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Escolhedor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Escolhedor::Command4_Click);
    connect(Drive1, &ListaUnidades::mudou, this, &Escolhedor::Drive1_Change);
    connect(Dir1, &ListaPastas::mudou, this, &Escolhedor::Dir1_Change);
    connect(File1, &ListaArquivos::clique, this, &Escolhedor::File1_Click);
    connect(File1, &ListaArquivos::cliqueDuplo, this, &Escolhedor::File1_DblClick);
    aoPressionarTecla(File1, [this](int codigo) { File1_KeyDown(codigo); });
    aoPressionarTecla(Text1, [this](int codigo) { Text1_KeyDown(codigo); });

    vesteJanela(this, u"Moeda2"_s, u"Valorim"_s, Borda::fixa, twips(2535, 2010, 6750, 5100));
}

QString Escolhedor::pastaMostrada() const
{
    return Dir1->caminho();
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
    if (const int falha =
            Dir1->falhaDaListagem() ? Dir1->falhaDaListagem() : File1->falhaDaListagem())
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
        Command3->setEnabled(false);
        Command4->setEnabled(false);
        break;
    case Modo::apagar:
        Label3->hide();
        Label4->show();
        Label6->hide();
        mostraEFoca(this);
        Command1->setEnabled(false);
        Command3->setEnabled(false);
        Command4->setEnabled(true);
        Command4->setFocus();
        break;
    case Modo::criar:
        Label3->hide();
        Label4->hide();
        Label6->show();
        mostraEFoca(this);
        Text1->setEnabled(true);
        File1->setEnabled(false);
        Text1->clear();
        Text1->setFocus();
        Command1->setEnabled(false);
        Command3->setEnabled(true);
        Command4->setEnabled(false);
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
    const QString selecionado = File1->arquivoSelecionado();
    Dir1->atualiza();
    File1->atualiza();
    if (const int linha = selecionado.isEmpty() ? -1 : File1->linhaDoArquivo(selecionado);
        linha >= 0)
        File1->selecionaIndice(linha);
    else
        Text1->clear();
}

void Escolhedor::atualizaPastas()
{
    Dir1->atualiza();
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
    Text1->clear();
    voltar();
}

void Escolhedor::Drive1_Change()
{
    try {
        Dir1->defineUnidade(Drive1->unidade());
    } catch (const Erro &erro) {
        if (erro.numero() == codigo::dispositivoIndisponivel)
            caixaMensagem(u"Unidade inválida! Selecione outra."_s, estilo::exclamacao);
    }
}

void Escolhedor::Dir1_Change()
{
    // A lista de unidades mostra a unidade da pasta aberta, mesmo quando se
    // chegou a ela subindo pelos ancestrais.
    Drive1->defineUnidade(Dir1->caminho());
    File1->defineCaminho(Dir1->caminho());
    Text1->clear();
    if (File1->count() > 0)
        File1->selecionaIndice(0);
    avisaFalhaDaListagem();
}

void Escolhedor::File1_Click()
{
    Text1->setText(File1->arquivoSelecionado());
}

void Escolhedor::File1_DblClick()
{
    if (!Label3->isHidden())
        Command1_Click();
    if (descarregada())
        return;
    if (!Label4->isHidden())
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
    if (Text1->text().isEmpty() || File1->arquivoSelecionado().isEmpty()) {
        caixaMensagem(u"Defina um arquivo de tabela para torná-la padrão!"_s, estilo::ok);
        return;
    }
    // Uma tabela que a principal não consegue carregar terminaria o programa a
    // cada partida: padrao.tab fica como estava.
    if (const QString motivo = motivoParaNaoSerPadrao(Dir1->caminho(), File1->arquivoSelecionado());
        !motivo.isEmpty()) {
        caixaMensagem(motivo, estilo::exclamacao);
        return;
    }
    try {
        gravaCaminhoPadrao(Dir1->caminho(), File1->arquivoSelecionado());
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
    if (Text1->text().isEmpty() || File1->arquivoSelecionado().isEmpty()) {
        caixaMensagem(u"Nao existe nenhuma tabela neste diretório!"_s, estilo::exclamacao);
        return;
    }
    if (caixaMensagem(u"Você deseja realmente apagar esta tabela?"_s,
                      estilo::simNao | estilo::pergunta | estilo::segundoPadrao)
        != resposta::sim)
        return;
    QString pasta = Dir1->caminho();
    // Na raiz o caminho já termina no separador.
    if (pasta.endsWith(QDir::separator()))
        pasta.chop(1);
    try {
        apagaArquivo(pasta + QDir::separator() + File1->arquivoSelecionado());
    } catch (const Erro &erro) {
        caixaMensagem(mensagemDeFalha(u"apagar a tabela"_s, erro.numero()), estilo::exclamacao);
        return;
    }
    File1->atualiza();
    Text1->clear();
    if (File1->count() > 0)
        File1->selecionaIndice(0);
}

void Escolhedor::Text1_KeyDown(int codigo)
{
    if (codigo == tecla::enter) {
        switch (validaNome(Text1->text())) {
        case ResultadoNome::vazio:
            caixaMensagem(nomeRecusado(ResultadoNome::vazio, u"tabela"_s), estilo::exclamacao);
            Text1->setFocus();
            return;
        case ResultadoNome::caractereProibido:
            caixaMensagem(nomeRecusado(ResultadoNome::caractereProibido, u"tabela"_s),
                          estilo::exclamacao);
            return;
        case ResultadoNome::aceito:
            m_criacao.carrega().abre(Dir1->caminho(), Text1->text());
            desabilitaGuardandoFoco(this);
            return;
        }
    } else if (codigo == tecla::escape) {
        Command2_Click();
    }
}

} // namespace valorim
