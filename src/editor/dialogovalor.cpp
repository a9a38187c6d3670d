#include "editor/dialogovalor.h"

#include "app/controles.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "tables/linha.h"
#include "tables/tabela.h"
#include "tables/validacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

DialogoValor::DialogoValor()
{
    Command2 = criaBotao(this, u"Command2"_s, u"Cancelar"_s, twips(1320, 1080, 975, 375));
    Command1 = criaBotao(this, u"Command1"_s, u"Ok"_s, twips(2400, 1080, 975, 375));
    Text3 = criaCaixaTexto(this, u"Text3"_s, u"Valor do Índice"_s, twips(1200, 480, 2175, 315));
    Text2 = criaCaixaTexto(this, u"Text2"_s, u"Ano"_s, twips(615, 480, 480, 315), false);
    Text1 = criaCaixaTexto(this, u"Text1"_s, u"Mês"_s, twips(120, 480, 300, 315), false, 2);
    deixaLegivelDesabilitada(Text1);
    deixaLegivelDesabilitada(Text2);
    Label5 = criaRotulo(this, u"Label5"_s, u"aonde inclui"_s, twips(120, 1080, 975, 255));
    Label5->hide();
    Label4 = criaRotulo(this, u"Label4"_s, u"valorantigo"_s, twips(2640, 240, 975, 255));
    Label4->hide();
    Label3 = criaRotulo(this, u"Label3"_s, u"Valor  do Índice"_s, twips(1320, 240, 1335, 255));
    Label2 = criaRotulo(this, u"Label2"_s, u"Ano"_s, twips(720, 240, 375, 255));
    Label1 = criaRotulo(this, u"Label1"_s, u"Mês"_s, twips(120, 240, 375, 255));
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command2);
    Text3->setFocus();

    connect(Command1, &QPushButton::clicked, this, &DialogoValor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DialogoValor::Command2_Click);
    aoPressionarTecla(Text3, [this](int codigo) { Text3_KeyDown(codigo); });
    // Escape sai como "Cancelar", de onde estiver o foco.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &DialogoValor::Command2_Click);

    vesteJanela(this, u"Moeda4"_s, u"Modificar valores"_s, Borda::redimensionavel,
                twips(7230, 3960, 3705, 1530));
}

void DialogoValor::abreLinha(const QString &linha)
{
    mostraEFoca(this);
    const CamposDaLinha campos = camposDaLinha(linha);
    m_linhaNova = false;
    Text1->setText(campos.mes);
    Text2->setText(campos.ano);
    Text3->setText(campos.indice);
    Text3->setFocus();
    m_indiceMostrado = campos.indice;
    Label4->setText(campos.indice);
}

void DialogoValor::abreLinhaNova(const QString &mes, const QString &ano, bool noFim)
{
    mostraEFoca(this);
    Text3->clear();
    Text3->setFocus();
    Label4->setText(u"novo"_s);
    m_linhaNova = true;
    m_noFim = noFim;
    Text1->setText(mes);
    Text2->setText(ano);
    Label5->setText(noFim ? u"no fim"_s : u"no começo"_s);
}

void DialogoValor::Text3_KeyDown(int codigo)
{
    if (codigo == tecla::enter)
        Command1_Click();
}

void DialogoValor::Command1_Click()
{
    // Numa linha existente, o índice que não mudou não é testado nem
    // reescrito. A linha nova é sempre testada: a palavra "novo" digitada
    // nela é letra como outra qualquer.
    if (!m_linhaNova && Text3->text() == m_indiceMostrado) {
        fecha();
        return;
    }
    const QString digitado = Text3->text();
    const IndiceValidado indice = validaIndice(digitado);
    const bool temVirgula = digitado.contains(u',');
    switch (indice.resultado) {
    case ResultadoIndice::naoNumerico:
        caixaMensagem(u"Somente números permitidos neste campo!"_s, estilo::exclamacao);
        Text3->setFocus();
        return;
    case ResultadoIndice::pontosDemais:
        if (temVirgula)
            Text3->setText(indice.texto);
        Text3->setFocus();
        return;
    case ResultadoIndice::aceito:
        if (temVirgula)
            Text3->setText(indice.texto);
        break;
    }
    // A linha da tabela guarda o valor como está: um separador do sistema
    // fora dos 8 bits (o espaço estreito de milhar do francês) viraria "?", e
    // um branco que não quebra ou uma tabulação mudariam o número lido.
    if (!cabeNaLinha(Text3->text())) {
        caixaMensagem(u"O valor tem caracteres que o arquivo da tabela não guarda! "
                      u"Use só algarismos, sinal, ponto e vírgula."_s,
                      estilo::exclamacao);
        Text3->setFocus();
        return;
    }
    emit valorDefinido(deOitoBits(montaLinha(
        paraOitoBits(Text1->text()), paraOitoBits(Text2->text()), paraOitoBits(Text3->text()))));
    fecha();
}

void DialogoValor::Command2_Click()
{
    if (m_linhaNova)
        tiraLinhaNova();
    fecha();
    emit valorMantido();
}

void DialogoValor::Form_Unload()
{
    // A linha nova ainda vazia sai da lista como no "Cancelar": gravada, ela
    // seria uma linha vazia na tabela.
    if (m_linhaNova)
        tiraLinhaNova();
    emit fechado();
}

void DialogoValor::tiraLinhaNova()
{
    m_linhaNova = false;
    emit linhaNovaDesfeita(m_noFim);
}

void DialogoValor::fecha()
{
    m_linhaNova = false;
    hide();
    emit fechado();
}

} // namespace valorim
