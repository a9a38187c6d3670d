/*
 * Edits the index of one table line while showing its month and year in disabled boxes. The dialog
 * is filled either from an existing line or for a blank row just inserted at one end of the list,
 * and m_linhaNova remembers which. Ok validates the index, rebuilds the whole line and hands it
 * over by signal; the list itself is changed by whoever receives it. Leaving a new line without an
 * accepted value asks for that row to be removed, so the flag must be cleared once the line is
 * settled.
 */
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
    botaoCancelar = criaBotao(this, nome::dialogoValor::botaoCancelar, u"Cancelar"_s,
                              twips(1320, 1080, 975, 375));
    botaoOk = criaBotao(this, nome::dialogoValor::botaoOk, u"Ok"_s, twips(2400, 1080, 975, 375));
    caixaIndice = criaCaixaTexto(this, nome::dialogoValor::caixaIndice, u"Valor do Índice"_s,
                                 twips(1200, 480, 2175, 315));
    caixaAno = criaCaixaTexto(this, nome::dialogoValor::caixaAno, u"Ano"_s,
                              twips(615, 480, 480, 315), false);
    caixaMes = criaCaixaTexto(this, nome::dialogoValor::caixaMes, u"Mês"_s,
                              twips(120, 480, 300, 315), false, 2);
    deixaLegivelDesabilitada(caixaMes);
    deixaLegivelDesabilitada(caixaAno);
    rotuloPonta = criaRotulo(this, nome::dialogoValor::rotuloPonta, u"aonde inclui"_s,
                             twips(120, 1080, 975, 255));
    // Stays hidden: the end of the list is carried by m_noFim, not read back from this text.
    rotuloPonta->hide();
    rotuloIndiceMostrado = criaRotulo(this, nome::dialogoValor::rotuloIndiceMostrado,
                                      u"valorantigo"_s, twips(2640, 240, 975, 255));
    rotuloIndiceMostrado->hide();
    rotuloIndice = criaRotulo(this, nome::dialogoValor::rotuloIndice, u"Valor  do Índice"_s,
                              twips(1320, 240, 1335, 255));
    rotuloAno =
        criaRotulo(this, nome::dialogoValor::rotuloAno, u"Ano"_s, twips(720, 240, 375, 255));
    rotuloMes =
        criaRotulo(this, nome::dialogoValor::rotuloMes, u"Mês"_s, twips(120, 240, 375, 255));
    rotuloMes->setBuddy(caixaMes);
    rotuloAno->setBuddy(caixaAno);
    rotuloIndice->setBuddy(caixaIndice);

    setTabOrder(caixaMes, caixaAno);
    setTabOrder(caixaAno, caixaIndice);
    setTabOrder(caixaIndice, botaoOk);
    setTabOrder(botaoOk, botaoCancelar);
    caixaIndice->setFocus();

    // Command1 is Ok here and Command2 is Cancel, the reverse of the creation dialog.
    connect(botaoOk, &QPushButton::clicked, this, &DialogoValor::Command1_Click);
    connect(botaoCancelar, &QPushButton::clicked, this, &DialogoValor::Command2_Click);
    aoPressionarTecla(caixaIndice, [this](int codigo) { Text3_KeyDown(codigo); });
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
    caixaMes->setText(campos.mes);
    caixaAno->setText(campos.ano);
    caixaIndice->setText(campos.indice);
    caixaIndice->setFocus();
    // Command1_Click compares the box with this text to tell whether the user changed anything.
    m_indiceMostrado = campos.indice;
    rotuloIndiceMostrado->setText(campos.indice);
}

void DialogoValor::abreLinhaNova(const QString &mes, const QString &ano, bool noFim)
{
    mostraEFoca(this);
    caixaIndice->clear();
    caixaIndice->setFocus();
    rotuloIndiceMostrado->setText(u"novo"_s);
    // m_indiceMostrado may still hold an earlier line's index; with this flag set, Command1_Click
    // does not consult it.
    m_linhaNova = true;
    m_noFim = noFim;
    caixaMes->setText(mes);
    caixaAno->setText(ano);
    rotuloPonta->setText(noFim ? u"no fim"_s : u"no começo"_s);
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
    if (!m_linhaNova && caixaIndice->text() == m_indiceMostrado) {
        // Closes without valorDefinido, so the stored line keeps its exact text even if its index
        // would fail validation.
        fecha();
        return;
    }
    const QString digitado = caixaIndice->text();
    const IndiceValidado indice = validaIndice(digitado);
    const bool temVirgula = digitado.contains(u',');
    switch (indice.resultado) {
    case ResultadoIndice::naoNumerico:
        caixaMensagem(u"Somente números permitidos neste campo!"_s, estilo::exclamacao);
        caixaIndice->setFocus();
        return;
    case ResultadoIndice::pontosDemais:
        // No message here: the dialog stays open, and commas, if typed, now show as points.
        if (temVirgula)
            caixaIndice->setText(indice.texto);
        caixaIndice->setFocus();
        return;
    // "12,5" is shown as "12.5", and the code below reads the box again, so the converted text is
    // what gets checked and stored.
    case ResultadoIndice::aceito:
        if (temVirgula)
            caixaIndice->setText(indice.texto);
        break;
    }
    // A linha da tabela guarda o valor como está: um separador do sistema
    // fora dos 8 bits (o espaço estreito de milhar do francês) viraria "?", e
    // um branco que não quebra ou uma tabulação mudariam o número lido.
    if (!cabeNaLinha(caixaIndice->text())) {
        caixaMensagem(u"O valor tem caracteres que o arquivo da tabela não guarda! "
                      u"Use só algarismos, sinal, ponto e vírgula."_s,
                      estilo::exclamacao);
        caixaIndice->setFocus();
        return;
    }
    // Emitted before fecha, while the editor is still disabled and its selected row is still the
    // one shown here.
    emit valorDefinido(
        deOitoBits(montaLinha(paraOitoBits(caixaMes->text()), paraOitoBits(caixaAno->text()),
                              paraOitoBits(caixaIndice->text()))));
    fecha();
}

void DialogoValor::Command2_Click()
{
    // Must precede valorMantido: the editor drops the row and updates its remembered position,
    // which valorMantido then reselects. With a new row 10 after rows 0 to 9, row 10 goes and row
    // 9 is selected.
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
    // Cleared before the signal, so a later unload cannot remove a second row.
    m_linhaNova = false;
    emit linhaNovaDesfeita(m_noFim);
}

void DialogoValor::fecha()
{
    // After Ok this keeps the accepted line: Form_Unload would otherwise still take it for an
    // unfinished one and have it removed.
    m_linhaNova = false;
    hide();
    emit fechado();
}

} // namespace valorim
