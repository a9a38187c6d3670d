/*
 * Builds the main window and carries an amount from a chosen starting month to the last month of
 * the default table. Loading reads the stored path, then the table, fills the month and year
 * combos from its range and takes its last month as the destination. Combo events look up the
 * starting factor and the currency name, and Enter in the amount box runs the conversion. The
 * path, range and destination are members that later handlers depend on, so they must be set
 * before a lookup. Read failures during lookups go through falhaNaTabela, and several callers then
 * test programaEncerrado before touching the controls again.
 */
#include "conversion/principal.h"

#include "app/controles.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "conversion/moeda.h"
#include "tables/conversao.h"
#include "tables/erro.h"
#include "tables/mes.h"
#include "tables/calculomemoria.h"
#include "tables/numeros.h"
#include "tables/padrao.h"
#include "tables/tabela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Maior caminho que o rótulo da tabela padrão mostra inteiro.
constexpr qsizetype maiorCaminhoVisivel = 67;

} // namespace

// The text is also a marker: m_caminhoTabela holds it when there is no table, and leTabelaPadrao
// and memoria_Click compare against it. Code that means "no table" has to take it from here and
// not retype it.
QString JanelaPrincipal::naoDefinida()
{
    return u" < Não definida! Defina alguma existente no Menu Arquivo ou crie uma no Menu Editar >"_s;
}

// The other windows are not loaded here; the functions handed to aoCriar receive each one and
// connect its signals, while the click handlers ask for the windows through carrega.
JanelaPrincipal::JanelaPrincipal()
{
    // Starting from the marker makes a read that comes before carregaTabela fail as a missing file
    // instead of trying to open an empty path.
    m_caminhoTabela = naoDefinida();
    // O escolhedor desabilita a principal quando é carregado, também a pedido
    // do editor; toda saída do editor, da memória e do Sobre a habilita de
    // novo.
    m_escolhedor.aoCriar([this](Escolhedor &escolhedor) {
        connect(&escolhedor, &Escolhedor::carregado, this, [this] { setEnabled(false); });
    });
    m_editor.aoCriar([this](Editor &editor) {
        connect(&editor, &Editor::saiu, this, &JanelaPrincipal::outraJanelaFechou);
    });
    m_sobre.aoCriar([this](Sobre &sobre) {
        connect(&sobre, &Sobre::fechou, this, &JanelaPrincipal::outraJanelaFechou);
    });
    m_memoria.aoCriar([this](JanelaMemoria &janela) {
        connect(&janela, &JanelaMemoria::fechou, this, &JanelaPrincipal::outraJanelaFechou);
    });
    criaMenu();
    criaControles();
    vesteJanela(this, u"Moedas"_s, u"Valorim"_s, Borda::fixa, twips(2505, 2625, 7080, 4320));
}

// Both helpers set the object name together with the title, so no entry can be added through them
// without the name by which it is found. Entries appear in the order of these calls, because
// addAction and addMenu append.
void JanelaPrincipal::criaMenu()
{
    auto item = [](QMenu *menu, NomeDeControle<QAction> nome, const QString &titulo) {
        QAction *acao = menu->addAction(titulo);
        acao->setObjectName(nome.emTexto());
        return acao;
    };
    auto submenu = [this](NomeDeControle<QMenu> nome, const QString &titulo) {
        QMenu *menu = menuBar()->addMenu(titulo);
        menu->setObjectName(nome.emTexto());
        // The menu and the action that stands for it in the bar are separate objects; both get the
        // same name, so a search for either type finds it.
        menu->menuAction()->setObjectName(nome.emTexto());
        return menu;
    };
    menuBar()->setObjectName(u"menuBar"_s);
    // A letra depois do "&" fica sublinhada e abre o menu com Alt; a legenda
    // que se vê e o nome acessível não a têm.
    menuArquivo = submenu(nome::principal::menuArquivo, u"&Arquivo"_s);
    itemDefinirPadrao =
        item(menuArquivo, nome::principal::itemDefinirPadrao, u"Definir Tabela Padrão"_s);
    itemMemoria = item(menuArquivo, nome::principal::itemMemoria, u"Memória de cálculo…"_s);
    itemSair = item(menuArquivo, nome::principal::itemSair, u"Sair"_s);
    menuEditar = submenu(nome::principal::menuEditar, u"&Editar"_s);
    itemCriar = item(menuEditar, nome::principal::itemCriar, u"Criar tabela"_s);
    itemEditar = item(menuEditar, nome::principal::itemEditar, u"Editar tabela padrão"_s);
    itemApagar = item(menuEditar, nome::principal::itemApagar, u"Apagar tabelas"_s);
    // The mnemonic is U because A already belongs to Arquivo; two equal letters would make Alt+A
    // ambiguous.
    menuAjuda = submenu(nome::principal::menuAjuda, u"Aj&uda"_s);
    itemAjuda = item(menuAjuda, nome::principal::itemAjuda, u"Ajuda"_s);

    connect(itemDefinirPadrao, &QAction::triggered, this, &JanelaPrincipal::defTabela_Click);
    connect(itemMemoria, &QAction::triggered, this, &JanelaPrincipal::memoria_Click);
    connect(itemSair, &QAction::triggered, this, &JanelaPrincipal::sair_Click);
    connect(itemCriar, &QAction::triggered, this, &JanelaPrincipal::criar_Click);
    connect(itemEditar, &QAction::triggered, this, &JanelaPrincipal::editar_Click);
    connect(itemApagar, &QAction::triggered, this, &JanelaPrincipal::apagar_Click);
    connect(itemAjuda, &QAction::triggered, this, &JanelaPrincipal::ajuda_Click);
    // F10 abre a barra de menus, pelo primeiro.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuArquivo->menuAction()); });
}

// Positions are absolute, with no layout, so a new control needs its own rectangle. Order matters
// in places: a parent frame must exist before its label, both ends of a buddy pair before
// setBuddy, and later siblings are stacked above earlier ones, which keeps the two divider frames
// at the back.
void JanelaPrincipal::criaControles()
{
    auto *area = new QWidget(this);
    area->setObjectName(u"areaCliente"_s);
    // A plain child widget does not paint its own Window colour by default; without this the grey
    // set below would not show.
    area->setAutoFillBackground(true);
    QPalette cores = area->palette();
    cores.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    cores.setColor(QPalette::WindowText, Qt::black);
    area->setPalette(cores);
    // Índices, destino e resultado ficam em caixas desabilitadas: o texto
    // delas precisa continuar legível.
    deixaLegivelDesabilitada(area);
    setCentralWidget(area);

    auto caixa = [area](NomeDeControle<QLineEdit> nome, const QString &acessivel, QRect lugar,
                        bool habilitada) {
        return criaCaixaTexto(area, nome, acessivel, lugar, habilitada);
    };
    auto combo = [area](NomeDeControle<QComboBox> nome, const QString &acessivel, QRect lugar) {
        return criaCombo(area, nome, acessivel, lugar);
    };
    auto moldura = [area](NomeDeControle<Moldura> nome, const QString &legenda, QRect lugar) {
        return criaMoldura(area, nome, legenda, lugar);
    };

    // The two divider frames have no caption, so the accessible name is the only text a screen
    // reader can announce for them.
    molduraDivisao = moldura(nome::principal::molduraDivisao, QString(), twips(0, 2040, 7095, 135));
    molduraDivisao->setAccessibleName(u"Divisão entre início e destino"_s);
    molduraTopo = moldura(nome::principal::molduraTopo, QString(), twips(0, 0, 7095, 135));
    molduraTopo->setAccessibleName(u"Divisão do topo"_s);
    caixaFatorDestino = caixa(nome::principal::caixaFatorDestino, u"Fator do mês destino"_s,
                              twips(5040, 2760, 1095, 315), false);
    caixaFatorInicial = caixa(nome::principal::caixaFatorInicial, u"Fator do mês inicial"_s,
                              twips(5040, 1200, 1095, 315), false);
    botaoLimpa =
        criaBotao(area, nome::principal::botaoLimpa, u"Limpa"_s, twips(5280, 1560, 855, 375));
    caixaResultado = caixa(nome::principal::caixaResultado, u"Valor atualizado"_s,
                           twips(3000, 3120, 1575, 315), false);
    caixaAnoDestino = caixa(nome::principal::caixaAnoDestino, u"Ano destino"_s,
                            twips(4200, 2280, 495, 315), false);
    caixaMesDestino = caixa(nome::principal::caixaMesDestino, u"Mês destino"_s,
                            twips(1440, 2280, 375, 315), false);
    caixaValor = caixa(nome::principal::caixaValor, u"Valor a ser corrigido"_s,
                       twips(3000, 1680, 1575, 315), true);
    comboAno = combo(nome::principal::comboAno, u"Ano inicial"_s, twips(3960, 600, 735, 330));
    comboMes = combo(nome::principal::comboMes, u"Mês inicial"_s, twips(1320, 600, 615, 330));
    molduraTabela =
        moldura(nome::principal::molduraTabela, u"Tabela padrão: "_s, twips(0, 3600, 7095, 660));
    rotuloCaminho = criaRotulo(molduraTabela, nome::principal::rotuloCaminho, QString(),
                               twips(360, 240, 6255, 255));
    // mostraCaminho measures the text as a single line to choose the width; wrapping would make
    // that measure meaningless.
    rotuloCaminho->setWordWrap(false);
    rotuloCaminho->setAccessibleDescription(u"Tabela padrão"_s);
    rotuloFatorDestino = criaRotulo(area, nome::principal::rotuloFatorDestino, u"Fator:"_s,
                                    twips(4560, 2760, 495, 255));
    rotuloFatorInicial = criaRotulo(area, nome::principal::rotuloFatorInicial, u"Fator:"_s,
                                    twips(4560, 1200, 495, 255));
    rotuloUltimoMes = criaRotulo(area, nome::principal::rotuloUltimoMes, u"ulti.mes"_s,
                                 twips(6240, 1560, 735, 255));
    rotuloPrimeiroMes = criaRotulo(area, nome::principal::rotuloPrimeiroMes, u"1ºmes"_s,
                                   twips(6240, 1200, 735, 255));
    rotuloUltimoAno = criaRotulo(area, nome::principal::rotuloUltimoAno, u"ulti.ano"_s,
                                 twips(6240, 840, 735, 255));
    rotuloPrimeiroAno = criaRotulo(area, nome::principal::rotuloPrimeiroAno, u"1ºano"_s,
                                   twips(6240, 480, 735, 255));
    // Controls are placed by fixed rectangles, so hiding these four moves nothing else.
    // carregaTabela still writes the range into them.
    for (QLabel *estado : {rotuloPrimeiroAno, rotuloUltimoAno, rotuloPrimeiroMes, rotuloUltimoMes})
        estado->hide();
    rotuloNomeDaMoeda = criaRotulo(area, nome::principal::rotuloNomeDaMoeda, QString(),
                                   twips(1440, 1200, 2655, 255));
    rotuloNomeDaMoeda->setAccessibleDescription(u"Moeda"_s);
    rotuloMoeda =
        criaRotulo(area, nome::principal::rotuloMoeda, u"Moeda:"_s, twips(840, 1200, 615, 255));
    rotuloResultado = criaRotulo(area, nome::principal::rotuloResultado, u"Valor atualizado:"_s,
                                 twips(1440, 3120, 1335, 375));
    rotuloAnoDestino =
        criaRotulo(area, nome::principal::rotuloAnoDestino, u"Ano:"_s, twips(3600, 2280, 495, 255));
    rotuloMesDestino =
        criaRotulo(area, nome::principal::rotuloMesDestino, u"Mês:"_s, twips(840, 2280, 375, 255));
    rotuloValor = criaRotulo(area, nome::principal::rotuloValor, u"Valor a ser corrigido:"_s,
                             twips(1320, 1680, 1575, 375));
    rotuloAno = criaRotulo(area, nome::principal::rotuloAno, u"Ano:"_s, twips(3480, 600, 375, 375));
    rotuloMes = criaRotulo(area, nome::principal::rotuloMes, u"Mês:"_s, twips(840, 600, 495, 255));
    // Ao lado da caixa do resultado, em duas linhas se preciso; vazio até uma
    // conversão e de novo assim que o valor, o mês ou o ano inicial, ou a
    // tabela mudam, para nunca ficar ao lado de dados que não o deram.
    rotuloExtenso =
        criaRotulo(area, nome::principal::rotuloExtenso, QString(), twips(4680, 3120, 2355, 480));
    rotuloExtenso->setAccessibleName(u"Resultado por extenso"_s);

    // Os títulos repetidos ("Mês:", "Ano:", "Fator:") chegam ao leitor de tela
    // pela relação de parceria com a caixa que titulam.
    rotuloMes->setBuddy(comboMes);
    rotuloAno->setBuddy(comboAno);
    rotuloValor->setBuddy(caixaValor);
    rotuloFatorInicial->setBuddy(caixaFatorInicial);
    rotuloMesDestino->setBuddy(caixaMesDestino);
    rotuloAnoDestino->setBuddy(caixaAnoDestino);
    rotuloFatorDestino->setBuddy(caixaFatorDestino);
    rotuloResultado->setBuddy(caixaResultado);
    rotuloMoeda->setBuddy(rotuloNomeDaMoeda);

    // Each call places the second control right after the first, so the pairs must be given in
    // chain order: month, year, amount, button.
    setTabOrder(comboMes, comboAno);
    setTabOrder(comboAno, caixaValor);
    setTabOrder(caixaValor, botaoLimpa);
    comboMes->setFocus();

    // The activated signal comes from a choice made by the user, not from setEditText or addItem,
    // so filling the combos in carregaTabela does not run these handlers.
    connect(comboMes, &QComboBox::activated, this, &JanelaPrincipal::Combo1_Click);
    connect(comboAno, &QComboBox::activated, this, &JanelaPrincipal::Combo2_Click);
    connect(botaoLimpa, &QPushButton::clicked, this, &JanelaPrincipal::Command1_Click);
    // Unlike activated, textChanged also fires when the program changes the text, so clearing the
    // amount in Command1_Click empties the words too.
    connect(caixaValor, &QLineEdit::textChanged, rotuloExtenso, &QLabel::clear);
    // Only an empty result drops the words. A new result leaves them alone here, since
    // Text1_KeyDown writes the matching words just after it.
    connect(caixaResultado, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (texto.isEmpty())
            rotuloExtenso->clear();
    });
    // These fire on typing, on a choice and on setEditText alike; padding "3" to "03" in
    // Combo1_KeyDown therefore also clears the words.
    connect(comboMes, &QComboBox::editTextChanged, rotuloExtenso, &QLabel::clear);
    connect(comboAno, &QComboBox::editTextChanged, rotuloExtenso, &QLabel::clear);
    aoPressionarTecla(comboMes, [this](int codigo) { Combo1_KeyDown(codigo); });
    aoPressionarTecla(comboAno, [this](int codigo) { Combo2_KeyDown(codigo); });
    aoPressionarTecla(caixaValor, [this](int codigo) { Text1_KeyDown(codigo); });
}

void JanelaPrincipal::Form_Load()
{
    carregaTabela();
}

// Closing the main window ends the whole program, the same end that the Sair entry reaches.
void JanelaPrincipal::Form_Unload()
{
    encerraPrograma();
}

// The amount box is enabled too, because semTabela may have disabled it while there was no table
// and one has now been chosen.
void JanelaPrincipal::tabelaDefinida()
{
    habilitaDevolvendoFoco(this);
    recarrega(true);
}

// The outcomes are connected on the object returned for this opening, not on the chooser itself,
// which the editor also uses; that ties each answer to the request that caused it. The connections
// are made after abre returns, so they hear only signals emitted from then on.
void JanelaPrincipal::abreEscolhedor(Escolhedor::Modo modo)
{
    AberturaDoEscolhedor *abertura = m_escolhedor.carrega().abre(modo);
    connect(abertura, &AberturaDoEscolhedor::tabelaDefinida, this,
            &JanelaPrincipal::tabelaDefinida);
    // Going back reloads the table but leaves the amount box as carregaTabela left it, unlike
    // tabelaDefinida, which enables it.
    connect(abertura, &AberturaDoEscolhedor::voltou, this, [this] { recarrega(false); });
    connect(abertura, &AberturaDoEscolhedor::fechou, this, &JanelaPrincipal::outraJanelaFechou);
}

// Nothing is reloaded here: the combos, the range and the factor boxes keep what they had, and
// only the words are checked against the table as it is now.
void JanelaPrincipal::outraJanelaFechou()
{
    // O editor pode ter gravado a tabela, o escolhedor apagado a padrão; a
    // memória e o Sobre não mudam nada.
    confereExtenso();
    habilitaDevolvendoFoco(this);
}

// Reads the table again, looks up both months and compares the index texts with the pair stored
// when the words were written. If the starting index was 100 and the editor changed it to 110, the
// pair no longer matches and the words go. The comparison is of bytes, so the same number written
// another way also counts as a change.
void JanelaPrincipal::confereExtenso()
{
    if (rotuloExtenso->text().isEmpty())
        return;
    try {
        const QByteArray tabela = leTabelaPadrao();
        const auto inicial =
            buscaIndice(tabela, paraOitoBits(comboMes->currentText()),
                        paraOitoBits(comboAno->currentText()), Busca::chaveDeLinha);
        const auto destino = buscaIndice(tabela, paraOitoBits(m_mesDestino),
                                         paraOitoBits(m_anoDestino), Busca::chaveDeLinha);
        if (inicial && destino && *inicial == m_fatoresDoExtenso.first
            && *destino == m_fatoresDoExtenso.second)
            return;
    } catch (const Erro &) { }
    // Reached when an index is missing, when one differs, or when the read threw an Erro. The
    // words are dropped without a message, since the user asked for nothing here.
    rotuloExtenso->clear();
}

// carregaTabela e as caixas do mês e do ano habilitadas de novo (e a do
// valor, quando pedido), mesmo que carregaTabela as tenha desabilitado.
void JanelaPrincipal::recarrega(bool habilitaValor)
{
    carregaTabela();
    // carregaTabela may have reported an error that ended the program; the controls must then be
    // left alone.
    if (programaEncerrado())
        return;
    comboMes->setEnabled(true);
    comboAno->setEnabled(true);
    if (habilitaValor)
        caixaValor->setEnabled(true);
}

void JanelaPrincipal::sair_Click()
{
    encerraPrograma();
}

void JanelaPrincipal::defTabela_Click()
{
    // The focus has to be saved before hiding or disabling the window, because either one takes it
    // away from the control that had it. habilitaDevolvendoFoco is the other half of the pair, and
    // the remaining menu handlers follow the same order.
    guardaFoco(this);
    hide();
    abreEscolhedor(Escolhedor::Modo::definir);
}

// A memória abre na tabela padrão; quando a principal mostra um resultado,
// com o mês, o ano e o valor dele como primeira linha.
void JanelaPrincipal::memoria_Click()
{
    guardaFoco(this);
    // Stays empty when no result is shown, so the other window gets no first line. With month 03,
    // year 1995 and amount 100 the line carries "03/1995" and the amount as it was typed, not the
    // converted result.
    std::optional<Parcela> primeiro;
    if (!caixaResultado->text().isEmpty())
        primeiro = Parcela{
            comboMes->currentText() + u'/' + comboAno->currentText(), caixaValor->text(), {}};
    // The marker text is turned into an empty string so it is not taken for a file path. The
    // window is disabled only if abre returns true; otherwise no closing signal would come to
    // enable it again.
    if (m_memoria.carrega().abre(m_caminhoTabela == naoDefinida() ? QString() : m_caminhoTabela,
                                 primeiro))
        setEnabled(false);
}

// The window stays visible but disabled, while defTabela_Click hides it. Each of the three
// outcomes connected in abreEscolhedor enables it again, "voltou" by way of carregaTabela.
void JanelaPrincipal::apagar_Click()
{
    guardaFoco(this);
    setEnabled(false);
    abreEscolhedor(Escolhedor::Modo::apagar);
}

void JanelaPrincipal::criar_Click()
{
    guardaFoco(this);
    setEnabled(false);
    abreEscolhedor(Escolhedor::Modo::criar);
}

void JanelaPrincipal::editar_Click()
{
    // Sem tabela padrão que se deixe ler o editor não abre, e a principal
    // continua à vista.
    guardaFoco(this);
    if (m_editor.carrega(m_escolhedor).abre())
        hide();
}

void JanelaPrincipal::ajuda_Click()
{
    guardaFoco(this);
    mostraEFoca(&m_sobre.carrega());
    setEnabled(false);
}

// Emptying the result also makes memoria_Click open without a first line. Month, year and both
// factors stay, so another amount can be converted at once.
void JanelaPrincipal::Command1_Click()
{
    caixaValor->clear();
    caixaResultado->clear();
    caixaValor->setFocus();
}

// Only the label is shortened or resized; the path used for reading stays in m_caminhoTabela.
void JanelaPrincipal::mostraCaminho(const QString &caminho)
{
    rotuloCaminho->setText(caminho);
    // O rótulo cresce dentro da moldura quando o texto não cabe nele: o texto
    // de tabela não definida é mostrado sempre inteiro.
    const int necessario = rotuloCaminho->fontMetrics().horizontalAdvance(caminho) + 2;
    const int limite = molduraTabela->width() - rotuloCaminho->x() - 2;
    // The width never drops below the initial one and otherwise stops at the frame's edge. With a
    // base of 417 and a limit of 447, a text needing 300 gets 417, one needing 430 gets 430 and
    // one needing 600 gets 447. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires.
    rotuloCaminho->resize(std::clamp(necessario, twips(6255), std::max(limite, twips(6255))),
                          rotuloCaminho->height());
}

// Putting the marker back in the path makes later lookups fail as a missing file. The combos keep
// their items and are merely disabled, and recarrega may enable them again.
void JanelaPrincipal::semTabela()
{
    m_caminhoTabela = naoDefinida();
    mostraCaminho(naoDefinida());
    comboMes->setEnabled(false);
    comboAno->setEnabled(false);
    caixaValor->setEnabled(false);
}

// A deleted file and an undefined table arrive with the same number, because leTabelaPadrao throws
// it for the marker, so both warn and disable the inputs. Other numbers go to erroNaoPrevisto.
// Control can return to the caller, hence the programaEncerrado tests after lookups.
void JanelaPrincipal::falhaNaTabela(int numero)
{
    if (numero == codigo::arquivoNaoEncontrado) {
        caixaMensagem(semArquivoPadrao, estilo::exclamacao);
        semTabela();
        return;
    }
    erroNaoPrevisto(numero, true);
}

// Works in two stages, first the stored path and then the table it points to. No stored path is a
// normal state and calls semTabela without a message; a stored path whose table file is missing
// goes through falhaNaTabela, which warns first.
void JanelaPrincipal::carregaTabela()
{
    mostraEFoca(this);
    setEnabled(true);
    // The words belong to the table that was loaded before, so they go before anything can fail.
    rotuloExtenso->clear();

    QString caminho = naoDefinida();
    try {
        caminho = leCaminhoPadrao();
    } catch (const Erro &erro) {
        if (erro.numero() == codigo::arquivoNaoEncontrado) {
            semTabela();
            return;
        }
        erroNaoPrevisto(erro.numero(), false);
        return;
    }
    // Must be set before the lookups further down: they read the table through leTabelaPadrao,
    // which uses this member and not the local path.
    m_caminhoTabela = caminho;
    // A path of 67 characters is shown whole; one of 80 shows its first 67 followed by "...", 70
    // in all.
    mostraCaminho(caminho.size() > maiorCaminhoVisivel
                      ? caminho.left(maiorCaminhoVisivel) + u"..."_s
                      : caminho);

    try {
        // The four limits are read into locals first, so an Erro in any of these reads leaves the
        // previous range whole instead of half replaced.
        const FaixaTabela faixa = leFaixa(leTabela(caminho));
        const double primeiroMes = leNumero(faixa.primeiroMes);
        const double primeiroAno = leNumero(faixa.primeiroAno);
        const double ultimoAno = leNumero(faixa.ultimoAno);
        const double ultimoMes = leNumero(faixa.ultimoMes);
        m_primeiroMes = primeiroMes;
        m_primeiroAno = primeiroAno;
        m_ultimoMes = ultimoMes;
        m_ultimoAno = ultimoAno;
        // Os rótulos escondidos mostram a faixa; quem a usa são os membros.
        rotuloPrimeiroMes->setText(textoNumero(primeiroMes));
        rotuloPrimeiroAno->setText(textoNumero(primeiroAno));
        rotuloUltimoAno->setText(textoNumero(ultimoAno));
        rotuloUltimoMes->setText(textoNumero(ultimoMes));

        comboMes->clear();
        comboAno->clear();
        // Both ends are included: a table from 1994 to 1996 gives three items.
        for (double ano = primeiroAno; ano <= ultimoAno; ano += 1)
            comboAno->addItem(textoNumeroSemBranco(ano));
        comboAno->setEditText(textoNumeroSemBranco(primeiroAno));
        // Both branches list from the table's first month through December: a first month of 7
        // gives 7, 8 and 9 and then the three fixed items, and a first month of 11 gives 11 and
        // 12.
        if (primeiroMes <= 9) {
            listaMeses(primeiroMes, 9);
            comboMes->addItems({u"10"_s, u"11"_s, u"12"_s});
        } else {
            listaMeses(primeiroMes, 12);
        }
        comboMes->setEditText(textoDoMes(primeiroMes));

        // Both calls read the text of the combos, so they must come after the setEditText calls
        // above.
        mostraMoeda();
        buscaInicial();
        if (programaEncerrado())
            return;

        const QDate dataAtual = hoje();
        // The destination is kept as the table writes it and does not pass through a number: the
        // lookup needs the whole key, and "01" turned into 1 and back could lose its zero. It is
        // set before buscaDestino, which reads these members.
        m_anoDestino = deOitoBits(faixa.ultimoAno);
        m_mesDestino = deOitoBits(faixa.ultimoMes);
        caixaAnoDestino->setText(m_anoDestino);
        caixaMesDestino->setText(m_mesDestino);
        buscaDestino();
        if (programaEncerrado())
            return;

        // A tabela está desatualizada só quando o mês de hoje vem depois do
        // último mês dela.
        if (dataAtual.year() * 12.0 + dataAtual.month() > ultimoAno * 12 + ultimoMes) {
            caixaMensagem(
                u"Tabela com valores desatualizados! Atualize seus valores no Menu Editar."_s,
                estilo::exclamacao);
            // A janela fica ativa pela primeira vez quando o aviso fecha: o
            // que se digitar na caixa com o foco substitui o texto carregado.
            if (auto *combo = qobject_cast<QComboBox *>(focusWidget()))
                combo->lineEdit()->selectAll();
        }
    } catch (const Erro &erro) {
        // buscaInicial and buscaDestino catch the Erro of their own lookups, so the same failure
        // is not reported a second time here.
        falhaNaTabela(erro.numero());
    }
}

// Replaces the whole list, both ends included: 1 to 3 gives three items, and a start above the end
// leaves it empty. Adding the first item to an empty combo makes it current and changes the edit
// text, so callers set the text they want afterwards.
void JanelaPrincipal::listaMeses(double de, double ate)
{
    comboMes->clear();
    for (double m = de; m <= ate; m += 1)
        comboMes->addItem(textoDoMes(m));
}

// Reads the file on each call and keeps no copy, so what the editor saved is seen by the next
// lookup without a reload.
QByteArray JanelaPrincipal::leTabelaPadrao() const
{
    if (m_caminhoTabela == naoDefinida())
        throw Erro(codigo::arquivoNaoEncontrado);
    return leTabela(m_caminhoTabela);
}

// Shared by both ends of the conversion. The factor box is written only when the line is found, as
// text straight from the table. Nothing is returned: a missing month or a failed read has already
// been reported when the caller goes on.
void JanelaPrincipal::buscaMes(const QString &mesTexto, const QString &anoTexto, QLineEdit *indice,
                               const QString &mensagemAusente)
{
    try {
        // Só a linha do mês: a chave inteira no começo de uma linha, seguida
        // de "/". Um mês ou ano vazio ou pela metade ("1", "/2099", "20") não
        // acha pedaço de outra linha: não está na tabela.
        const auto valor = buscaIndice(leTabelaPadrao(), paraOitoBits(mesTexto),
                                       paraOitoBits(anoTexto), Busca::chaveDeLinha);
        if (!valor) {
            caixaMensagem(mensagemAusente, estilo::exclamacao);
            return;
        }
        indice->setText(deOitoBits(*valor));
    } catch (const Erro &erro) {
        falhaNaTabela(erro.numero());
    }
}

// Takes the month and year as they stand in the combos at this moment, typed or chosen, whereas
// buscaDestino uses the members set by the last load.
void JanelaPrincipal::buscaInicial()
{
    buscaMes(comboMes->currentText(), comboAno->currentText(), caixaFatorInicial,
             mensagemDaConversao(RecusaDaConversao::mesAusente, PontaDaConversao::inicial, {}));
}

void JanelaPrincipal::buscaDestino()
{
    buscaMes(m_mesDestino, m_anoDestino, caixaFatorDestino,
             mensagemDaConversao(RecusaDaConversao::mesAusente, PontaDaConversao::final, {}));
}

// Works on numbers, so "1" and "01" lead to the same currency name even though the table lookup
// tells them apart.
void JanelaPrincipal::mostraMoeda()
{
    rotuloNomeDaMoeda->setText(
        nomeMoeda(numero(comboMes->currentText()), numero(comboAno->currentText())));
}

// Runs the conversion on Enter, from the month in the combos to the table's last month. The
// indices are taken from the table again and not from the factor boxes, which only display them.
void JanelaPrincipal::Text1_KeyDown(int codigo)
{
    if (codigo != tecla::enter)
        return;
    // Returns without a message; the month and year combos give their own warnings when Enter is
    // pressed in them.
    if (!eNumerico(caixaValor->text()) || !eNumerico(comboMes->currentText())
        || !eNumerico(comboAno->currentText()))
        return;
    // O valor é digitado como o idioma do usuário o escreve; os índices, que
    // vêm da tabela, vão pela regra de leitura.
    const double valor = valorDigitado(caixaValor->text());
    try {
        // Só vale a linha do mês pedido: a chave inteira ("01" e "1990") no
        // começo da linha. Um mês incompleto ("1") não é mês: não está na
        // tabela. Um índice zero, vazio ou ilegível é recusado com o mês na
        // mensagem, como na memória de cálculo, e o programa continua.
        const std::optional<Mes> inicial = Mes::dosCampos(QStringView(comboMes->currentText()),
                                                          QStringView(comboAno->currentText()));
        const std::optional<Mes> destino =
            Mes::dosCampos(QStringView(m_mesDestino), QStringView(m_anoDestino));
        // Fields that do not form a month become a default Mes, which leaves the refusal and its
        // message to converte instead of adding a second check here.
        const Conversao conta =
            converte(leTabelaPadrao(), inicial.value_or(Mes{}), destino.value_or(Mes{}), valor);
        // A refusal returns before any write, so the result box and the stored factors are not
        // touched by it.
        if (!conta.aceita()) {
            caixaMensagem(conta.mensagem, estilo::exclamacao);
            return;
        }
        caixaResultado->setText(textoNumero(conta.resultado));
        // Stored along with the words so that confereExtenso can later tell whether the table
        // still gives the indices behind them.
        m_fatoresDoExtenso = {conta.indiceInicial, conta.indiceFinal};
        rotuloExtenso->setText(resultadoPorExtenso(conta.resultado, conta.fatorAcumulado,
                                                   numero(m_mesDestino), numero(m_anoDestino),
                                                   separadoresNumericos()));
        // With the focus on the button, the space bar clears the boxes and returns to the amount
        // for the next one.
        botaoLimpa->setFocus();
    } catch (const Erro &erro) {
        falhaNaTabela(erro.numero());
    }
}

// The lookup may end in a message or an error that closes the program, so the currency label is
// updated only after the test.
void JanelaPrincipal::Combo1_Click()
{
    buscaInicial();
    if (programaEncerrado())
        return;
    mostraMoeda();
}

// Checks the month on Enter and passes the focus to the year; the factor is not looked up here.
// "13" is refused and the field emptied, while "3" is accepted and becomes "03".
void JanelaPrincipal::Combo1_KeyDown(int codigo)
{
    if (codigo != tecla::enter)
        return;
    const QString mesTexto = comboMes->currentText();
    if (!eNumerico(mesTexto)) {
        caixaMensagem(u"Entre o mês em número!"_s, estilo::exclamacao);
        comboMes->setEditText(QString());
        return;
    }
    const double m = numero(mesTexto);
    if (m < 1 || m > 12) {
        caixaMensagem(u"Entre o mês de <01 - 12>"_s, estilo::exclamacao);
        comboMes->setEditText(QString());
        return;
    }
    // The lookup matches the whole key at the start of a line, so a single digit needs its leading
    // zero to be found.
    if (mesTexto.size() == 1)
        comboMes->setEditText(u"0"_s + mesTexto);
    comboAno->setFocus();
}

// The checks apply to Enter alone; the lookup and the currency name below also follow other keys
// passed to this handler.
void JanelaPrincipal::Combo2_KeyDown(int codigo)
{
    if (codigo == tecla::enter) {
        const QString anoTexto = comboAno->currentText();
        if (!eNumerico(anoTexto)) {
            caixaMensagem(u"Entre o ano em número!"_s, estilo::exclamacao);
            comboAno->setEditText(QString());
            return;
        }
        // The text is kept here, unlike in the non-numeric case, so that "199" can be completed.
        // Only shorter years are stopped by this test.
        if (anoTexto.size() < 4) {
            caixaMensagem(u"Entre o ano com quatro números!"_s, estilo::exclamacao);
            comboAno->setFocus();
            return;
        }
        caixaValor->setFocus();
    }
    buscaInicial();
    if (programaEncerrado())
        return;
    mostraMoeda();
}

// Rebuilds the month list for the chosen year and moves to its first month. For a table from
// 07/1994 to 03/1997, 1994 lists 7 to 12 and shows the first of them, 1995 lists 1 to 12 and 1997
// lists 1 to 3, both showing "01". A year outside the range matches no test and only updates the
// currency name.
void JanelaPrincipal::Combo2_Click()
{
    const double ano = numero(comboAno->currentText());
    const double primeiroAno = m_primeiroAno;
    const double ultimoAno = m_ultimoAno;
    const double primeiroMes = m_primeiroMes;
    const double ultimoMes = m_ultimoMes;

    // Os três testes são independentes: numa tabela de um ano só, o primeiro e
    // o último valem para o mesmo ano, um depois do outro.
    if (ano == primeiroAno) {
        listaMeses(primeiroMes, 12);
        comboMes->setEditText(textoDoMes(primeiroMes));
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    // Strict on both sides, so the first and last years are left to their own tests, which cut the
    // list at the table's limits.
    if (primeiroAno < ano && ano < ultimoAno) {
        listaMeses(1, 12);
        comboMes->setEditText(u"01"_s);
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    if (ano == ultimoAno) {
        listaMeses(1, ultimoMes);
        comboMes->setEditText(u"01"_s);
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    // Comes last because the tests above may have changed the month, and the currency depends on
    // month and year together.
    mostraMoeda();
}

} // namespace valorim
