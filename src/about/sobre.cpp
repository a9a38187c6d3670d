/*
 * Builds a fixed set of controls in the constructor and reports through a signal when the window
 * is unloaded. The explanatory labels sit inside an untitled frame, while the heading and the OK
 * button belong to the window itself. The button and the Escape key share one handler, which asks
 * the base class to unload. The signal is emitted from the unload hook, not from that handler.
 */
#include "about/sobre.h"

#include "app/configuracao.h"
#include "app/controles.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

Sobre::Sobre()
{
    vesteJanela(this, u"Moeda7"_s, u"Valorim"_s, Borda::redimensionavel,
                twips(2430, 1725, 6675, 6075));

    // Positions of controls created with this frame as parent count from its corner, not the
    // window's. It spans 600 to 5295 vertically, leaving the heading (240 to 495) above and the
    // button (from 5520) below.
    molduraSobre =
        criaMoldura(this, nome::sobre::molduraSobre, QString(), twips(240, 600, 6135, 4695));
    // The empty title makes Moldura draw no caption, so assistive technology needs this name to
    // announce the frame.
    molduraSobre->setAccessibleName(u"Sobre o programa"_s);
    rotuloEmail = criaRotulo(molduraSobre, nome::sobre::rotuloEmail,
                             QString::fromUtf8(configuracao::email), twips(2280, 4200, 2175, 255));
    rotuloDuvidas =
        criaRotulo(molduraSobre, nome::sobre::rotuloDuvidas,
                   u"Qualquer outra dúvida, mande e-mail para quem fez este programa:"_s,
                   twips(360, 3720, 5655, 255));
    // criaRotulo sets plain text, so the address is shown as characters and is not a clickable
    // link.
    rotuloUrl =
        criaRotulo(molduraSobre, nome::sobre::rotuloUrl,
                   u"URL="_s + QString::fromUtf8(configuracao::url), twips(1200, 3240, 3855, 255));
    rotuloEndereco = criaRotulo(molduraSobre, nome::sobre::rotuloEndereco,
                                u"Endereço na Internet:"_s, twips(360, 2880, 5535, 255));
    rotuloOndeObter =
        criaRotulo(molduraSobre, nome::sobre::rotuloOndeObter,
                   u"Para obter tabelas atualizadas, visite sempre o local onde este programa "
                   u"pode ser obtido gratuitamente, isto é:"_s,
                   twips(360, 2280, 5535, 495));
    rotuloExemplo =
        criaRotulo(molduraSobre, nome::sobre::rotuloExemplo,
                   u"Por exemplo: 1500,00 Cruzeiros Novos, em 01/1970 é o equivalente, em "
                   u"04/1997, a 365 Reais. "_s,
                   twips(360, 1680, 5535, 495));
    rotuloDescricao =
        criaRotulo(molduraSobre, nome::sobre::rotuloDescricao,
                   u"Este programa realiza a atualização monetária de valores, através do uso de "
                   u"tabelas facilmente editáveis pelo usuário, tomando por base o valor inicial "
                   u"entrado pelo usuário, com sua respectiva data e a última data constante na "
                   u"tabela, seja esta o mês atual ou não."_s,
                   twips(360, 600, 5535, 975));
    botaoOk = criaBotao(this, nome::sobre::botaoOk, u"OK"_s, twips(2760, 5520, 1215, 375));
    rotuloTitulo = criaRotulo(this, nome::sobre::rotuloTitulo, u"Sobre o Valorim:"_s,
                              twips(2400, 240, 2175, 255));

    // With the focus here from the start, the space bar presses OK without a Tab first.
    botaoOk->setFocus();
    connect(botaoOk, &QPushButton::clicked, this, &Sobre::Command1_Click);
    // Escape fecha como o botão.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &Sobre::Command1_Click);
}

void Sobre::Command1_Click()
{
    descarrega();
}

// A principal volta habilitada e ativa, com o foco onde o usuário o deixou:
// sem isso, ao fechar o Sobre nenhuma janela recebe as teclas.
void Sobre::Form_Unload()
{
    // Nothing is re-enabled here: that work belongs to whatever is connected to the signal.
    emit fechou();
}

} // namespace valorim
