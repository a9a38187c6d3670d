#include "editor/editor.h"

#include "app/controles.h"
#include "app/tamanho.h"
#include "app/falhas.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "editor/importa.h"
#include "editor/insercao.h"
#include "editor/linhas.h"
#include "tables/arquivo.h"
#include "tables/erro.h"
#include "tables/padrao.h"
#include "tables/tabela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// O que o rótulo escondido énovo mostra; o editor não o lê de volta.
const QString sim = u"sim"_s;
const QString nao = u"nao"_s;

// O caminho que padrao.tab nomeia agora; vazio quando ela não se deixa ler.
QString caminhoConfigurado()
{
    try {
        return leCaminhoPadrao();
    } catch (const Erro &) {
        return {};
    }
}

} // namespace

Editor::Editor(Vaga<Escolhedor> &escolhedor)
    : m_escolhedor(escolhedor)
{
    // O diálogo de valor e a prévia da importação deixam o editor
    // desabilitado enquanto estão abertos; fechados ou escondidos, ele volta
    // habilitado e ativo, com o foco onde estava.
    m_dialogoValor.aoCriar([this](DialogoValor &dialogo) {
        connect(&dialogo, &DialogoValor::valorDefinido, this, &Editor::trocaLinhaAtual);
        connect(&dialogo, &DialogoValor::valorMantido, this, &Editor::reselecionaLinhaAtual);
        connect(&dialogo, &DialogoValor::linhaNovaDesfeita, this, &Editor::tiraLinhaIncluida);
        connect(&dialogo, &DialogoValor::fechado, this, [this] { habilitaDevolvendoFoco(this); });
    });
    m_importa.aoCriar([this](Importa &previa) {
        connect(&previa, &Importa::linhasImportadas, this, &Editor::acrescentaLinhas);
        connect(&previa, &Importa::fechada, this, [this] { habilitaDevolvendoFoco(this); });
    });
    botaoImportar =
        criaBotao(this, nome::editor::botaoImportar, u"Importar…"_s, twips(3240, 2400, 1215, 375));
    botaoImportar->setAccessibleName(u"Importar série de um arquivo"_s);
    botaoImportar->setToolTip(u"Acrescenta ao fim da tabela os meses de uma série baixada do Banco "
                              u"Central (SGS) ou do IBGE (SIDRA)"_s);
    botaoGravar = criaBotao(this, nome::editor::botaoGravar, u"Gravar e Sair"_s,
                            twips(4920, 3360, 1335, 375));
    botaoCancelar =
        criaBotao(this, nome::editor::botaoCancelar, u"Cancelar"_s, twips(3240, 3360, 1215, 375));
    botaoApagar =
        criaBotao(this, nome::editor::botaoApagar, u"Apagar"_s, twips(3240, 1920, 1215, 375));
    botaoModificar =
        criaBotao(this, nome::editor::botaoModificar, u"Modificar"_s, twips(3240, 1440, 1215, 375));
    botaoAdicionar =
        criaBotao(this, nome::editor::botaoAdicionar, u"Adicionar"_s, twips(3240, 960, 1215, 375));
    listaLinhas = criaControle(this, nome::editor::listaLinhas, twips(240, 960, 2535, 2790));
    listaLinhas->setAccessibleName(u"Linhas da tabela"_s);
    m_linhas = new ModeloDeLinhas(listaLinhas);
    listaLinhas->setModel(m_linhas);
    botaoTrocarPadrao = criaBotao(this, nome::editor::botaoTrocarPadrao, u"Trocar Tabela Padrão"_s,
                                  twips(4800, 240, 2175, 300));
    caixaTabela = criaCaixaTexto(this, nome::editor::caixaTabela, u"Tabela"_s,
                                 twips(840, 240, 3855, 315), false);
    deixaLegivelDesabilitada(caixaTabela);
    rotuloLinhaNova =
        criaRotulo(this, nome::editor::rotuloLinhaNova, nao, twips(5520, 1440, 735, 255));
    rotuloLinhaNova->hide();
    rotuloTabela =
        criaRotulo(this, nome::editor::rotuloTabela, u"Tabela:"_s, twips(240, 240, 615, 255));
    rotuloTabela->setBuddy(caixaTabela);

    setTabOrder(caixaTabela, listaLinhas);
    setTabOrder(listaLinhas, botaoTrocarPadrao);
    setTabOrder(botaoTrocarPadrao, botaoAdicionar);
    setTabOrder(botaoAdicionar, botaoModificar);
    setTabOrder(botaoModificar, botaoApagar);
    setTabOrder(botaoApagar, botaoImportar);
    setTabOrder(botaoImportar, botaoCancelar);
    setTabOrder(botaoCancelar, botaoGravar);
    listaLinhas->setFocus();

    connect(botaoTrocarPadrao, &QPushButton::clicked, this, &Editor::Command1_Click);
    connect(botaoAdicionar, &QPushButton::clicked, this, &Editor::Command2_Click);
    connect(botaoModificar, &QPushButton::clicked, this, &Editor::Command3_Click);
    connect(botaoApagar, &QPushButton::clicked, this, &Editor::Command4_Click);
    connect(botaoCancelar, &QPushButton::clicked, this, &Editor::Command5_Click);
    connect(botaoGravar, &QPushButton::clicked, this, &Editor::Command6_Click);
    connect(botaoImportar, &QPushButton::clicked, this, &Editor::Command7_Click);
    connect(listaLinhas, &QAbstractItemView::doubleClicked, this, &Editor::List1_DblClick);
    aoPressionarTecla(listaLinhas, [this](int codigo) { List1_KeyDown(codigo); });

    vesteJanela(this, u"Moeda3"_s, u"Editar Tabela Padrão"_s, Borda::redimensionavel,
                twips(2505, 2640, 7065, 4020));
    // A lista cresce com a janela, e os botões ao lado dela guardam a
    // distância à borda.
    acompanhaTamanho(this)
        .estica({listaLinhas})
        .aDireita({botaoTrocarPadrao, botaoAdicionar, botaoModificar, botaoApagar, botaoImportar})
        .noCanto({botaoCancelar, botaoGravar});
}

bool Editor::abre()
{
    const bool escondido = m_jaMostrado;
    m_jaMostrado = true;
    // Escondido depois de "Gravar e Sair", o editor mostra o que deixou, sem
    // ler a tabela. Se padrao.tab agora nomeia outra (escolhida pela
    // principal), ele a carrega de novo, como se fosse aberto pela primeira
    // vez: mostra e grava a tabela padrão que diz mostrar.
    if (escondido && m_caminho != caminhoConfigurado()) {
        m_linhaIncluida = false;
        rotuloLinhaNova->setText(nao);
        lePadrao();
        carregaLista();
    }
    if (!m_tabelaLida) {
        descarrega();
        return false;
    }
    // Saiu por "Gravar e Sair" ou "Cancelar": volta com o foco na lista, não
    // no botão, onde um Enter sairia de novo.
    if (escondido)
        listaLinhas->setFocus();
    mostraEFoca(this);
    return true;
}

// "Padrão" do escolhedor gravou outra tabela padrão: o editor a mostra.
void Editor::tabelaTrocada()
{
    mostraEFoca(this);
    lePadrao();
    carregaLista();
}

void Editor::Form_Load()
{
    lePadrao();
    carregaLista();
}

void Editor::Form_Unload()
{
    emit saiu();
}

void Editor::lePadrao()
{
    m_tabelaLida = false;
    m_caminho.clear();
    caixaTabela->clear();
    try {
        m_caminho = leCaminhoPadrao();
        caixaTabela->setText(m_caminho);
    } catch (const Erro &erro) {
        if (erro.numero() != codigo::arquivoNaoEncontrado) {
            caixaMensagem(mensagemDeFalha(u"ler a configuração padrao.tab"_s, erro.numero()),
                          estilo::exclamacao);
            return;
        }
    }
    // Sem o arquivo, ou com uma linha sem caminho, não há tabela padrão.
    if (m_caminho.isEmpty())
        caixaMensagem(u"Nenhuma tabela padrão definida."_s, estilo::exclamacao);
}

void Editor::carregaLista()
{
    m_linhas->limpa();
    m_tabelaLida = false;
    // Sem caminho, lePadrao já disse o motivo.
    if (m_caminho.isEmpty())
        return;
    try {
        m_linhas->carrega(leTabela(m_caminho));
    } catch (const std::bad_alloc &) {
        m_linhas->limpa();
        caixaMensagem(u"A tabela padrão é grande demais para a memória livre: o editor não "
                      u"a abriu, e ela continua como estava."_s,
                      estilo::exclamacao);
        return;
    } catch (const Erro &erro) {
        if (erro.numero() == codigo::arquivoNaoEncontrado)
            caixaMensagem(semArquivoPadrao, estilo::exclamacao);
        else
            caixaMensagem(mensagemDeFalha(u"ler a tabela padrão"_s, erro.numero()),
                          estilo::exclamacao);
        return;
    }
    m_tabelaLida = true;
    if (listaLinhas->count() > 0)
        listaLinhas->setCurrentRow(0);
}

bool Editor::semLinha(const QString &oQue)
{
    if (listaLinhas->count() == 0) {
        caixaMensagem(u"A tabela não tem nenhuma linha para "_s + oQue + u"!"_s,
                      estilo::exclamacao);
        return true;
    }
    if (listaLinhas->currentRow() < 0) {
        caixaMensagem(u"Selecione uma linha da tabela para "_s + oQue + u"!"_s, estilo::exclamacao);
        return true;
    }
    return false;
}

void Editor::List1_DblClick()
{
    Command3_Click();
}

void Editor::List1_KeyDown(int codigo)
{
    switch (codigo) {
    case tecla::tab:
    case tecla::paginaAcima:
    case tecla::paginaAbaixo:
    case tecla::fim:
    case tecla::inicio:
    case tecla::acima:
    case tecla::abaixo:
        // Tab passa o foco adiante; as teclas de navegação mudam a linha
        // selecionada, como numa lista, e não abrem nada.
    case tecla::shift:
    case tecla::control:
    case tecla::alt:
    case tecla::capsLock:
    case tecla::numLock:
    case tecla::scrollLock:
    case tecla::windows:
        // As teclas que só modificam outras e as de trava não são teclas
        // para a lista.
        return;
    case tecla::del:
        Command4_Click();
        break;
    case tecla::escape:
        Command5_Click();
        return;
    case tecla::zero:
    case tecla::um:
    case tecla::tecladoZero:
    case tecla::tecladoUm:
        caixaMensagem(u"1 ou 0"_s, estilo::ok);
        break;
    default:
        Command3_Click();
        break;
    }
    // A tecla fez o que tinha de fazer aqui: a lista não a recebe. O diálogo
    // de valor, aberto, desabilita o editor: nada muda a linha que ele mostra.
    cancelaTecla();
}

void Editor::Command1_Click()
{
    hide();
    AberturaDoEscolhedor *abertura = m_escolhedor.carrega().abre(Escolhedor::Modo::definir);
    connect(abertura, &AberturaDoEscolhedor::tabelaDefinida, this, &Editor::tabelaTrocada);
    connect(abertura, &AberturaDoEscolhedor::fechou, this, [this] { mostraEFoca(this); });
}

void Editor::Command2_Click()
{
    if (listaLinhas->count() == 0) {
        caixaMensagem(u"A tabela não tem nenhum mês ao lado do qual incluir outro!"_s,
                      estilo::exclamacao);
        return;
    }
    const int ultimo = listaLinhas->count() - 1;
    const int i = listaLinhas->currentRow();
    if (i != 0 && i != ultimo) {
        caixaMensagem(u"Só é possível incluir mês no começo e no final da tabela!"_s,
                      estilo::exclamacao);
        return;
    }
    // Uma tabela de uma linha só cresce no fim.
    incluiNaPonta(i == ultimo);
}

void Editor::incluiNaPonta(bool noFim)
{
    const int ultimo = listaLinhas->count() - 1;
    const MesIncluido novo =
        noFim ? mesDepois(listaLinhas->texto(ultimo)) : mesAntes(listaLinhas->texto(0));
    if (novo.foraDosAnos) {
        caixaMensagem(u"O ano do mês incluído precisa ficar entre 0001 e 9999!"_s,
                      estilo::exclamacao);
        return;
    }
    try {
        m_linhas->insere(noFim ? ultimo + 1 : 0, QByteArray());
    } catch (const std::bad_alloc &) {
        semMemoria();
        return;
    }
    listaLinhas->setCurrentRow(noFim ? ultimo + 1 : 0);
    m_linhaIncluida = true;
    rotuloLinhaNova->setText(sim);
    m_incluido = novo;
    m_incluidoNoFim = noFim;
    Command3_Click();
}

void Editor::Command3_Click()
{
    if (semLinha(u"modificar"_s))
        return;
    m_linhaDoDialogo = listaLinhas->currentRow();
    const QString linha = listaLinhas->texto(m_linhaDoDialogo);
    DialogoValor &dialogo = m_dialogoValor.carrega();
    if (m_linhaIncluida) {
        dialogo.abreLinhaNova(m_incluido.mes, m_incluido.ano, m_incluidoNoFim);
        desabilitaGuardandoFoco(this);
        m_linhaIncluida = false;
        rotuloLinhaNova->setText(nao);
        return;
    }
    dialogo.abreLinha(linha);
    desabilitaGuardandoFoco(this);
}

void Editor::trocaLinhaAtual(const QString &linha)
{
    // A linha que o diálogo mostrou, a mesma que está selecionada: o editor
    // fica desabilitado enquanto o diálogo está aberto.
    const int i = m_linhaDoDialogo >= 0 ? m_linhaDoDialogo : listaLinhas->currentRow();
    if (i < 0)
        return;
    try {
        m_linhas->troca(i, paraOitoBits(linha));
    } catch (const std::bad_alloc &) {
        semMemoria();
    }
    listaLinhas->setCurrentRow(i);
}

void Editor::reselecionaLinhaAtual()
{
    listaLinhas->setCurrentRow(m_linhaDoDialogo >= 0 ? m_linhaDoDialogo
                                                     : listaLinhas->currentRow());
}

void Editor::tiraLinhaIncluida(bool noFim)
{
    if (listaLinhas->count() == 0)
        return;
    const int i = noFim ? listaLinhas->count() - 1 : 0;
    m_linhas->tira(i);
    // A seleção volta à linha que estava selecionada antes da inclusão.
    listaLinhas->setCurrentRow(noFim ? i - 1 : 0);
    m_linhaDoDialogo = listaLinhas->currentRow();
}

void Editor::acrescentaLinhas(const QList<QByteArray> &linhas)
{
    try {
        m_linhas->acrescenta(linhas);
    } catch (const std::bad_alloc &) {
        semMemoria();
        return;
    }
    // A última linha nova fica selecionada (e à vista): é dela que se segue.
    if (listaLinhas->count() > 0 && !linhas.isEmpty())
        listaLinhas->setCurrentRow(listaLinhas->count() - 1);
}

void Editor::semMemoria()
{
    caixaMensagem(u"Não há memória livre para mudar a tabela: a lista ficou como estava."_s,
                  estilo::exclamacao);
}

void Editor::Command4_Click()
{
    if (semLinha(u"apagar"_s))
        return;
    if (const int i = listaLinhas->currentRow(); i != 0 && i != listaLinhas->count() - 1) {
        caixaMensagem(u"Não é possível apagar outros campos que não o primeiro ou o último!"_s,
                      estilo::exclamacao);
        return;
    }
    if (caixaMensagem(u"Você deseja realmente apagar esta linha?"_s,
                      estilo::simNao | estilo::pergunta)
        != resposta::sim)
        return;
    int i = listaLinhas->currentRow();
    const int ultimo = listaLinhas->count() - 1;
    m_linhas->tira(i);
    if (i == ultimo)
        --i;
    listaLinhas->setCurrentRow(i);
}

void Editor::Command5_Click()
{
    descarrega(); // o Unload volta à principal
}

void Editor::Command6_Click()
{
    if (listaLinhas->count() == 0) {
        caixaMensagem(u"A tabela precisa ter pelo menos um mês! Nada foi gravado."_s,
                      estilo::exclamacao);
        return;
    }
    // O texto das linhas já é o do arquivo, cada uma com CR LF no fim.
    try {
        gravaArquivo(m_caminho, m_linhas->texto());
    } catch (const Erro &erro) {
        caixaMensagem(mensagemDeFalha(u"gravar a tabela"_s, erro.numero()), estilo::exclamacao);
        return;
    }
    hide();
    emit saiu();
}

void Editor::Command7_Click()
{
    if (listaLinhas->count() == 0) {
        caixaMensagem(u"A tabela não tem nenhum mês depois do qual importar outros!"_s,
                      estilo::exclamacao);
        return;
    }
    // A importação parte da última linha e confere contra a tabela os meses
    // que o arquivo repete; três séculos de meses cobrem qualquer série
    // oficial, e uma tabela enorme não vira uma lista de linhas soltas.
    constexpr int linhasConferidas = 12 * 300;
    const int total = listaLinhas->count();
    QList<QByteArray> linhas;
    linhas.reserve(std::min(total, linhasConferidas));
    for (int i = std::max(0, total - linhasConferidas); i < total; ++i)
        linhas.append(m_linhas->linha(i));
    if (abreImportacao(m_importa, linhas))
        desabilitaGuardandoFoco(this);
}

} // namespace valorim
