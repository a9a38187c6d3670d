#include "chooser/moeda5.h"

#include "app/controles.h"
#include "app/falhas.h"
#include "app/plataforma.h"
#include "app/teclas.h"
#include "chooser/listas.h"
#include "chooser/moeda2.h"
#include "tables/validacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Cria a pasta dentro da pasta dada, sem passar pelo diretório atual;
// devolve o número da falha, ou 0.
int criaPasta(const QString &dentroDe, const QString &nome)
{
    // O sistema corta o nome no caractere nulo: criaria outra pasta, a do que
    // vem antes dele, e nada seria dito.
    if (nome.contains(QChar::Null))
        return codigo::nomeInvalido;
    const std::filesystem::path pasta = caminhoNativo(dentroDe) / caminhoNativo(nome);
    std::error_code falha;
    if (std::filesystem::exists(std::filesystem::symlink_status(pasta, falha)))
        return codigo::arquivoJaExiste;
    if (std::filesystem::create_directory(pasta, falha))
        return 0;
    return falha ? numeroDaFalha(falha) : codigo::arquivoJaExiste;
}

} // namespace

Moeda5 &moeda5()
{
    return Moeda5::instancia();
}

Moeda5::Moeda5(Chave)
{
    Command2 = criaBotao(this, u"Command2"_s, u"Cancelar"_s, twips(4800, 600, 855, 375));
    Command1 = criaBotao(this, u"Command1"_s, u"OK"_s, twips(4800, 120, 855, 375));
    Text1 = criaCaixaTexto(this, u"Text1"_s, u"Nome da Pasta"_s, twips(1200, 600, 3255, 315));
    Label2 = criaRotulo(this, u"Label2"_s, u"Digite o nome da pasta a ser criada:"_s,
                        twips(360, 120, 3135, 255));
    Label1 = criaRotulo(this, u"Label1"_s, u"Nome da Pasta:"_s, twips(360, 600, 855, 375));
    Label1->setBuddy(Text1);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Moeda5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Moeda5::Command2_Click);
    aoPressionarTecla(Text1, [this](int codigo) { Text1_KeyDown(codigo); });

    vesteJanela(this, u"Moeda5"_s, u"Valorim"_s, Borda::redimensionavel,
                twips(2940, 3510, 5865, 1140));
}

void Moeda5::Form_Load()
{
    // O escolhedor guarda o controle que tinha o foco ("Nova Pasta"), para
    // recebê-lo de volta quando o diálogo fechar.
    desabilitaGuardandoFoco(&moeda2());
}

// "OK", "Cancelar" e a caixa de fechar: o escolhedor volta habilitado e
// ativo, com o foco no controle que já tinha.
void Moeda5::Form_Unload()
{
    if (Moeda2::carregado())
        habilitaDevolvendoFoco(&moeda2());
}

void Moeda5::Command1_Click()
{
    const QString nome = Text1->text();
    switch (validaNome(nome)) {
    case ResultadoNome::vazio:
        caixaMensagem(u"Digite o nome da pasta a ser criada!"_s, estilo::exclamacao);
        Text1->setFocus();
        return;
    case ResultadoNome::caractereProibido:
        caixaMensagem(u"Não pode haver . / \\ | : * < \" > no nome da pasta!"_s,
                      estilo::exclamacao);
        return;
    case ResultadoNome::aceito:
        break;
    }
    Moeda2 &escolhedor = moeda2();
    if (const int falha = criaPasta(escolhedor.pastaMostrada(), nome)) {
        caixaMensagem(mensagemDeFalha(u"criar a pasta"_s, falha), estilo::exclamacao);
        return;
    }
    descarrega();
    escolhedor.atualizaPastas();
}

void Moeda5::Command2_Click()
{
    descarrega();
}

void Moeda5::Text1_KeyDown(int codigo)
{
    if (codigo == tecla::enter)
        Command1_Click();
    else if (codigo == tecla::escape)
        Command2_Click();
}

} // namespace valorim
