/*
 * Asks for a name and creates a folder with it inside a folder chosen by the caller. The caller
 * passes the parent folder to abre, and OK or Enter validates the typed name before touching the
 * disk. Success unloads the dialog and then announces the new folder, while a refused name or a
 * failed creation shows a message and leaves the dialog open.
 */
#include "chooser/pastanova.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "app/textos.h"
#include "tables/erro.h"
#include "tables/sistema.h"
#include "tables/validacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

DialogoPastaNova::DialogoPastaNova()
{
    botaoCancelar =
        criaBotao(this, nome::pastaNova::botaoCancelar, u"Cancelar"_s, twips(4800, 600, 855, 375));
    botaoOk = criaBotao(this, nome::pastaNova::botaoOk, u"OK"_s, twips(4800, 120, 855, 375));
    caixaNome = criaCaixaTexto(this, nome::pastaNova::caixaNome, u"Nome da Pasta"_s,
                               twips(1200, 600, 3255, 315));
    rotuloInstrucao =
        criaRotulo(this, nome::pastaNova::rotuloInstrucao,
                   u"Digite o nome da pasta a ser criada:"_s, twips(360, 120, 3135, 255));
    rotuloNome = criaRotulo(this, nome::pastaNova::rotuloNome, u"Nome da Pasta:"_s,
                            twips(360, 600, 855, 375));
    rotuloNome->setBuddy(caixaNome);

    // Cancelar is created first, so without these calls Tab would follow creation order instead of
    // going from the name to OK to Cancelar.
    setTabOrder(caixaNome, botaoOk);
    setTabOrder(botaoOk, botaoCancelar);
    caixaNome->setFocus();

    connect(botaoOk, &QPushButton::clicked, this, &DialogoPastaNova::Command1_Click);
    connect(botaoCancelar, &QPushButton::clicked, this, &DialogoPastaNova::Command2_Click);
    aoPressionarTecla(caixaNome, [this](int codigo) { Text1_KeyDown(codigo); });

    vesteJanela(this, u"Moeda5"_s, u"Valorim"_s, Borda::redimensionavel,
                twips(2940, 3510, 5865, 1140));
}

void DialogoPastaNova::abre(const QString &pasta)
{
    // Must be set before the dialog is shown, because OK creates the new folder inside it.
    m_pasta = pasta;
    mostraEFoca(this);
}

// "OK", "Cancelar" e a caixa de fechar: o escolhedor volta habilitado e
// ativo, com o foco no controle que já tinha.
void DialogoPastaNova::Form_Unload()
{
    emit fechou();
}

void DialogoPastaNova::Command1_Click()
{
    const QString nome = caixaNome->text();
    switch (validaNome(nome)) {
    case ResultadoNome::vazio:
        caixaMensagem(nomeRecusado(ResultadoNome::vazio, u"pasta"_s), estilo::exclamacao);
        caixaNome->setFocus();
        return;
    case ResultadoNome::caractereProibido:
        caixaMensagem(nomeRecusado(ResultadoNome::caractereProibido, u"pasta"_s),
                      estilo::exclamacao);
        return;
    case ResultadoNome::aceito:
        break;
    }
    // A failure arrives as an exception, and returning here keeps the typed name for another try.
    try {
        criaPasta(m_pasta, nome);
    } catch (const Erro &erro) {
        caixaMensagem(mensagemDeFalha(u"criar a pasta"_s, erro.numero()), estilo::exclamacao);
        return;
    }
    // Unload first: pastaCriada promises listeners that the dialog is already gone. The object
    // itself must outlive descarrega, since it still emits afterwards.
    descarrega();
    emit pastaCriada();
}

void DialogoPastaNova::Command2_Click()
{
    descarrega();
}

void DialogoPastaNova::Text1_KeyDown(int codigo)
{
    if (codigo == tecla::enter)
        Command1_Click();
    else if (codigo == tecla::escape)
        Command2_Click();
}

} // namespace valorim
