#include "conversion/moedas.h"

#include "about/moeda7.h"
#include "app/controles.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "chooser/moeda2.h"
#include "conversion/moeda.h"
#include "editor/moeda3.h"
#include "memo/memoria.h"
#include "tables/erro.h"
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

const QString mensagemInicialAusente = u"Não há este mês/ano inicial na tabela!"_s;
const QString mensagemDestinoAusente = u"Não há este mês/ano destino na tabela!"_s;

} // namespace

Moedas &moedas()
{
    return Moedas::instancia();
}

QString Moedas::naoDefinida()
{
    return u" < Não definida! Defina alguma existente no Menu Arquivo ou crie uma no Menu Editar >"_s;
}

Moedas::Moedas(Chave)
{
    caminhoTabela = naoDefinida();
    registraRetorno(
        chamador::principal, []() -> Retorno & { return moedas(); }, &Moedas::carregado);
    criaMenu();
    criaControles();
    vesteJanela(this, u"Moedas"_s, u"Valorim"_s, Borda::fixa, twips(2505, 2625, 7080, 4320));
}

void Moedas::criaMenu()
{
    auto item = [](QMenu *menu, const QString &nome, const QString &titulo) {
        QAction *acao = menu->addAction(titulo);
        acao->setObjectName(nome);
        return acao;
    };
    auto submenu = [this](const QString &nome, const QString &titulo) {
        QMenu *menu = menuBar()->addMenu(titulo);
        menu->setObjectName(nome);
        menu->menuAction()->setObjectName(nome);
        return menu;
    };
    menuBar()->setObjectName(u"menuBar"_s);
    // A letra depois do "&" fica sublinhada e abre o menu com Alt; a legenda
    // que se vê e o nome acessível não a têm.
    marquivo = submenu(u"marquivo"_s, u"&Arquivo"_s);
    defTabela = item(marquivo, u"defTabela"_s, u"Definir Tabela Padrão"_s);
    memoria = item(marquivo, u"memoria"_s, u"Memória de cálculo…"_s);
    sair = item(marquivo, u"sair"_s, u"Sair"_s);
    meditar = submenu(u"meditar"_s, u"&Editar"_s);
    criar = item(meditar, u"criar"_s, u"Criar tabela"_s);
    editar = item(meditar, u"editar"_s, u"Editar tabela padrão"_s);
    apagar = item(meditar, u"apagar"_s, u"Apagar tabelas"_s);
    majuda = submenu(u"majuda"_s, u"Aj&uda"_s);
    ajuda = item(majuda, u"ajuda"_s, u"Ajuda"_s);

    connect(defTabela, &QAction::triggered, this, &Moedas::defTabela_Click);
    connect(memoria, &QAction::triggered, this, &Moedas::memoria_Click);
    connect(sair, &QAction::triggered, this, &Moedas::sair_Click);
    connect(criar, &QAction::triggered, this, &Moedas::criar_Click);
    connect(editar, &QAction::triggered, this, &Moedas::editar_Click);
    connect(apagar, &QAction::triggered, this, &Moedas::apagar_Click);
    connect(ajuda, &QAction::triggered, this, &Moedas::ajuda_Click);
    // F10 abre a barra de menus, pelo primeiro.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(marquivo->menuAction()); });
}

void Moedas::criaControles()
{
    auto *area = new QWidget(this);
    area->setObjectName(u"areaCliente"_s);
    area->setAutoFillBackground(true);
    QPalette cores = area->palette();
    cores.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    cores.setColor(QPalette::WindowText, Qt::black);
    area->setPalette(cores);
    // Índices, destino e resultado ficam em caixas desabilitadas: o texto
    // delas precisa continuar legível.
    deixaLegivelDesabilitada(area);
    setCentralWidget(area);

    auto caixa = [area](const QString &nome, const QString &acessivel, QRect lugar,
                        bool habilitada) {
        return criaCaixaTexto(area, nome, acessivel, lugar, habilitada);
    };
    auto combo = [area](const QString &nome, const QString &acessivel, QRect lugar) {
        return criaCombo(area, nome, acessivel, lugar);
    };
    auto moldura = [area](const QString &nome, const QString &legenda, QRect lugar) {
        return criaMoldura(area, nome, legenda, lugar);
    };

    Frame3 = moldura(u"Frame3"_s, QString(), twips(0, 2040, 7095, 135));
    Frame3->setAccessibleName(u"Divisão entre início e destino"_s);
    Frame2 = moldura(u"Frame2"_s, QString(), twips(0, 0, 7095, 135));
    Frame2->setAccessibleName(u"Divisão do topo"_s);
    Text6 = caixa(u"Text6"_s, u"Fator do mês destino"_s, twips(5040, 2760, 1095, 315), false);
    Text5 = caixa(u"Text5"_s, u"Fator do mês inicial"_s, twips(5040, 1200, 1095, 315), false);
    Command1 = criaBotao(area, u"Command1"_s, u"Limpa"_s, twips(5280, 1560, 855, 375));
    Text4 = caixa(u"Text4"_s, u"Valor atualizado"_s, twips(3000, 3120, 1575, 315), false);
    Text3 = caixa(u"Text3"_s, u"Ano destino"_s, twips(4200, 2280, 495, 315), false);
    Text2 = caixa(u"Text2"_s, u"Mês destino"_s, twips(1440, 2280, 375, 315), false);
    Text1 = caixa(u"Text1"_s, u"Valor a ser corrigido"_s, twips(3000, 1680, 1575, 315), true);
    Combo2 = combo(u"Combo2"_s, u"Ano inicial"_s, twips(3960, 600, 735, 330));
    Combo1 = combo(u"Combo1"_s, u"Mês inicial"_s, twips(1320, 600, 615, 330));
    Frame1 = moldura(u"Frame1"_s, u"Tabela padrão: "_s, twips(0, 3600, 7095, 660));
    Label9 = criaRotulo(Frame1, u"Label9"_s, QString(), twips(360, 240, 6255, 255));
    Label9->setWordWrap(false);
    Label9->setAccessibleDescription(u"Tabela padrão"_s);
    Label15 = criaRotulo(area, u"Label15"_s, u"Fator:"_s, twips(4560, 2760, 495, 255));
    Label14 = criaRotulo(area, u"Label14"_s, u"Fator:"_s, twips(4560, 1200, 495, 255));
    Label13 = criaRotulo(area, u"Label13"_s, u"ulti.mes"_s, twips(6240, 1560, 735, 255));
    Label12 = criaRotulo(area, u"Label12"_s, u"1ºmes"_s, twips(6240, 1200, 735, 255));
    Label11 = criaRotulo(area, u"Label11"_s, u"ulti.ano"_s, twips(6240, 840, 735, 255));
    Label10 = criaRotulo(area, u"Label10"_s, u"1ºano"_s, twips(6240, 480, 735, 255));
    for (QLabel *estado : {Label10, Label11, Label12, Label13})
        estado->hide();
    Label8 = criaRotulo(area, u"Label8"_s, QString(), twips(1440, 1200, 2655, 255));
    Label8->setAccessibleDescription(u"Moeda"_s);
    Label7 = criaRotulo(area, u"Label7"_s, u"Moeda:"_s, twips(840, 1200, 615, 255));
    Label6 = criaRotulo(area, u"Label6"_s, u"Valor atualizado:"_s, twips(1440, 3120, 1335, 375));
    Label5 = criaRotulo(area, u"Label5"_s, u"Ano:"_s, twips(3600, 2280, 495, 255));
    Label4 = criaRotulo(area, u"Label4"_s, u"Mês:"_s, twips(840, 2280, 375, 255));
    Label3 =
        criaRotulo(area, u"Label3"_s, u"Valor a ser corrigido:"_s, twips(1320, 1680, 1575, 375));
    Label2 = criaRotulo(area, u"Label2"_s, u"Ano:"_s, twips(3480, 600, 375, 375));
    Label1 = criaRotulo(area, u"Label1"_s, u"Mês:"_s, twips(840, 600, 495, 255));
    // Ao lado da caixa do resultado, em duas linhas se preciso; vazio até uma
    // conversão e de novo assim que o valor, o mês ou o ano inicial, ou a
    // tabela mudam, para nunca ficar ao lado de dados que não o deram.
    Label16 = criaRotulo(area, u"Label16"_s, QString(), twips(4680, 3120, 2355, 480));
    Label16->setAccessibleName(u"Resultado por extenso"_s);

    // Os títulos repetidos ("Mês:", "Ano:", "Fator:") chegam ao leitor de tela
    // pela relação de parceria com a caixa que titulam.
    Label1->setBuddy(Combo1);
    Label2->setBuddy(Combo2);
    Label3->setBuddy(Text1);
    Label14->setBuddy(Text5);
    Label4->setBuddy(Text2);
    Label5->setBuddy(Text3);
    Label15->setBuddy(Text6);
    Label6->setBuddy(Text4);
    Label7->setBuddy(Label8);

    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Text1);
    setTabOrder(Text1, Command1);
    Combo1->setFocus();

    connect(Combo1, &QComboBox::activated, this, &Moedas::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Moedas::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Moedas::Command1_Click);
    connect(Text1, &QLineEdit::textChanged, Label16, &QLabel::clear);
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (texto.isEmpty())
            Label16->clear();
    });
    connect(Combo1, &QComboBox::editTextChanged, Label16, &QLabel::clear);
    connect(Combo2, &QComboBox::editTextChanged, Label16, &QLabel::clear);
    aoPressionarTecla(Combo1, [this](int codigo) { Combo1_KeyDown(codigo); });
    aoPressionarTecla(Combo2, [this](int codigo) { Combo2_KeyDown(codigo); });
    aoPressionarTecla(Text1, [this](int codigo) { Text1_KeyDown(codigo); });
}

void Moedas::Form_Load()
{
    carregaTabela();
}

void Moedas::Form_Unload()
{
    encerraPrograma();
}

void Moedas::tabelaDefinida()
{
    habilitaDevolvendoFoco(this);
    recarrega(true);
}

void Moedas::voltou()
{
    recarrega(false);
}

void Moedas::fechou()
{
    // O editor pode ter gravado a tabela, o escolhedor apagado a padrão; a
    // memória e o Sobre não mudam nada.
    confereExtenso();
    habilitaDevolvendoFoco(this);
}

void Moedas::confereExtenso()
{
    if (Label16->text().isEmpty())
        return;
    try {
        const QByteArray tabela = leTabelaPadrao();
        const auto inicial = buscaIndice(tabela, paraOitoBits(Combo1->currentText()),
                                         paraOitoBits(Combo2->currentText()), Busca::chaveDeLinha);
        const auto destino = buscaIndice(tabela, paraOitoBits(Text2->text()),
                                         paraOitoBits(Text3->text()), Busca::chaveDeLinha);
        if (inicial && destino && *inicial == m_fatoresDoExtenso.first
            && *destino == m_fatoresDoExtenso.second)
            return;
    } catch (const Erro &) { }
    Label16->clear();
}

// O escolhedor desabilita a principal quando é carregado, também a pedido do
// editor: toda saída do editor a habilita de novo.
void Moedas::escolhedorCarregado()
{
    setEnabled(false);
}

// carregaTabela e as caixas do mês e do ano habilitadas de novo (e a do
// valor, quando pedido), mesmo que carregaTabela as tenha desabilitado.
void Moedas::recarrega(bool habilitaValor)
{
    carregaTabela();
    if (programaEncerrado())
        return;
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
    if (habilitaValor)
        Text1->setEnabled(true);
}

void Moedas::sair_Click()
{
    encerraPrograma();
}

void Moedas::defTabela_Click()
{
    guardaFoco(this);
    hide();
    moeda2().abre(Moeda2::Modo::definir, chamador::principal);
}

// A memória abre na tabela padrão; quando a principal mostra um resultado,
// com o mês, o ano e o valor dele como primeira linha.
void Moedas::memoria_Click()
{
    guardaFoco(this);
    std::optional<Parcela> primeiro;
    if (!Text4->text().isEmpty())
        primeiro = Parcela{Combo1->currentText() + u'/' + Combo2->currentText(), Text1->text(), {}};
    if (Memoria::abre(caminhoTabela == naoDefinida() ? QString() : caminhoTabela, primeiro))
        setEnabled(false);
}

void Moedas::apagar_Click()
{
    guardaFoco(this);
    setEnabled(false);
    moeda2().abre(Moeda2::Modo::apagar, chamador::principal);
}

void Moedas::criar_Click()
{
    guardaFoco(this);
    setEnabled(false);
    moeda2().abre(Moeda2::Modo::criar, chamador::principal);
}

void Moedas::editar_Click()
{
    // Sem tabela padrão que se deixe ler o editor não abre, e a principal
    // continua à vista.
    guardaFoco(this);
    if (Moeda3::abre())
        hide();
}

void Moedas::ajuda_Click()
{
    guardaFoco(this);
    mostraEFoca(&moeda7());
    setEnabled(false);
}

void Moedas::Command1_Click()
{
    Text1->clear();
    Text4->clear();
    Text1->setFocus();
}

void Moedas::mostraCaminho(const QString &caminho)
{
    Label9->setText(caminho);
    // O rótulo cresce dentro da moldura quando o texto não cabe nele: o texto
    // de tabela não definida é mostrado sempre inteiro.
    const int necessario = Label9->fontMetrics().horizontalAdvance(caminho) + 2;
    const int limite = Frame1->width() - Label9->x() - 2;
    Label9->resize(std::clamp(necessario, twips(6255), std::max(limite, twips(6255))),
                   Label9->height());
}

void Moedas::semTabela()
{
    caminhoTabela = naoDefinida();
    mostraCaminho(naoDefinida());
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    Text1->setEnabled(false);
}

void Moedas::falhaNaTabela(int numero)
{
    if (numero == codigo::arquivoNaoEncontrado) {
        caixaMensagem(semArquivoPadrao, estilo::exclamacao);
        semTabela();
        return;
    }
    erroNaoPrevisto(numero, true);
}

void Moedas::carregaTabela()
{
    mostraEFoca(this);
    setEnabled(true);
    Label16->clear();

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
    caminhoTabela = caminho;
    mostraCaminho(caminho.size() > maiorCaminhoVisivel
                      ? caminho.left(maiorCaminhoVisivel) + u"..."_s
                      : caminho);

    try {
        const FaixaTabela faixa = leFaixa(leTabela(caminho));
        const double primeiroMes = leNumero(faixa.primeiroMes);
        const double primeiroAno = leNumero(faixa.primeiroAno);
        const double ultimoAno = leNumero(faixa.ultimoAno);
        const double ultimoMes = leNumero(faixa.ultimoMes);
        Label12->setText(textoNumero(primeiroMes));
        Label10->setText(textoNumero(primeiroAno));
        Label11->setText(textoNumero(ultimoAno));
        Label13->setText(textoNumero(ultimoMes));

        Combo1->clear();
        Combo2->clear();
        for (double ano = primeiroAno; ano <= ultimoAno; ano += 1)
            Combo2->addItem(textoNumeroSemBranco(ano));
        Combo2->setEditText(textoNumeroSemBranco(primeiroAno));
        if (primeiroMes <= 9) {
            listaMeses(primeiroMes, 9);
            Combo1->addItems({u"10"_s, u"11"_s, u"12"_s});
        } else {
            listaMeses(primeiroMes, 12);
        }
        Combo1->setEditText(textoDoMes(primeiroMes));

        mostraMoeda();
        buscaInicial();
        if (programaEncerrado())
            return;

        const QDate dataAtual = hoje();
        Text3->setText(deOitoBits(faixa.ultimoAno));
        Text2->setText(deOitoBits(faixa.ultimoMes));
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
        falhaNaTabela(erro.numero());
    }
}

void Moedas::listaMeses(double de, double ate)
{
    Combo1->clear();
    for (double m = de; m <= ate; m += 1)
        Combo1->addItem(textoDoMes(m));
}

QByteArray Moedas::leTabelaPadrao() const
{
    if (caminhoTabela == naoDefinida())
        throw Erro(codigo::arquivoNaoEncontrado);
    return leTabela(caminhoTabela);
}

void Moedas::buscaMes(const QString &mesTexto, const QString &anoTexto, QLineEdit *indice,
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

void Moedas::buscaInicial()
{
    buscaMes(Combo1->currentText(), Combo2->currentText(), Text5, mensagemInicialAusente);
}

void Moedas::buscaDestino()
{
    buscaMes(Text2->text(), Text3->text(), Text6, mensagemDestinoAusente);
}

void Moedas::mostraMoeda()
{
    Label8->setText(nomeMoeda(numero(Combo1->currentText()), numero(Combo2->currentText())));
}

void Moedas::Text1_KeyDown(int codigo)
{
    if (codigo != tecla::enter)
        return;
    if (!eNumerico(Text1->text()) || !eNumerico(Combo1->currentText())
        || !eNumerico(Combo2->currentText()))
        return;
    // O valor é digitado como o idioma do usuário o escreve; os índices, que
    // vêm da tabela, vão pela regra de leitura.
    const double valor = valorDigitado(Text1->text());
    try {
        const QByteArray tabela = leTabelaPadrao();
        // Só vale a linha do mês pedido: a chave no começo da linha, seguida
        // de "/". Um mês incompleto ("1") não acha pedaço de outra linha.
        const auto inicial = buscaIndice(tabela, paraOitoBits(Combo1->currentText()),
                                         paraOitoBits(Combo2->currentText()), Busca::chaveDeLinha);
        if (!inicial) {
            caixaMensagem(mensagemInicialAusente, estilo::exclamacao);
            return;
        }
        const double fatorInicial = leNumero(*inicial);
        const auto destino = buscaIndice(tabela, paraOitoBits(Text2->text()),
                                         paraOitoBits(Text3->text()), Busca::chaveDeLinha);
        if (!destino) {
            caixaMensagem(mensagemDestinoAusente, estilo::exclamacao);
            return;
        }
        const double fatorDestino = leNumero(*destino);
        if (fatorInicial == 0)
            throw Erro(codigo::divisaoPorZero);
        const double resultado = valor / fatorInicial * fatorDestino;
        Text4->setText(textoNumero(resultado));
        m_fatoresDoExtenso = {*inicial, *destino};
        Label16->setText(resultadoPorExtenso(resultado, fatorDestino / fatorInicial,
                                             numero(Text2->text()), numero(Text3->text()),
                                             separadoresNumericos()));
        Command1->setFocus();
    } catch (const Erro &erro) {
        falhaNaTabela(erro.numero());
    }
}

void Moedas::Combo1_Click()
{
    buscaInicial();
    if (programaEncerrado())
        return;
    mostraMoeda();
}

void Moedas::Combo1_KeyDown(int codigo)
{
    if (codigo != tecla::enter)
        return;
    const QString mesTexto = Combo1->currentText();
    if (!eNumerico(mesTexto)) {
        caixaMensagem(u"Entre o mês em número!"_s, estilo::exclamacao);
        Combo1->setEditText(QString());
        return;
    }
    const double m = numero(mesTexto);
    if (m < 1 || m > 12) {
        caixaMensagem(u"Entre o mês de <01 - 12>"_s, estilo::exclamacao);
        Combo1->setEditText(QString());
        return;
    }
    if (mesTexto.size() == 1)
        Combo1->setEditText(u"0"_s + mesTexto);
    Combo2->setFocus();
}

void Moedas::Combo2_KeyDown(int codigo)
{
    if (codigo == tecla::enter) {
        const QString anoTexto = Combo2->currentText();
        if (!eNumerico(anoTexto)) {
            caixaMensagem(u"Entre o ano em número!"_s, estilo::exclamacao);
            Combo2->setEditText(QString());
            return;
        }
        if (anoTexto.size() < 4) {
            caixaMensagem(u"Entre o ano com quatro números!"_s, estilo::exclamacao);
            Combo2->setFocus();
            return;
        }
        Text1->setFocus();
    }
    buscaInicial();
    if (programaEncerrado())
        return;
    mostraMoeda();
}

void Moedas::Combo2_Click()
{
    const double ano = numero(Combo2->currentText());
    const double primeiroAno = numero(Label10->text());
    const double ultimoAno = numero(Label11->text());
    const double primeiroMes = numero(Label12->text());
    const double ultimoMes = numero(Label13->text());

    // Os três testes são independentes: numa tabela de um ano só, o primeiro e
    // o último valem para o mesmo ano, um depois do outro.
    if (ano == primeiroAno) {
        listaMeses(primeiroMes, 12);
        Combo1->setEditText(textoDoMes(primeiroMes));
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    if (primeiroAno < ano && ano < ultimoAno) {
        listaMeses(1, 12);
        Combo1->setEditText(u"01"_s);
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    if (ano == ultimoAno) {
        listaMeses(1, ultimoMes);
        Combo1->setEditText(u"01"_s);
        buscaInicial();
        if (programaEncerrado())
            return;
    }
    mostraMoeda();
}

} // namespace valorim
