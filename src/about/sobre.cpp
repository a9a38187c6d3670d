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

    Frame1 = criaMoldura(this, u"Frame1"_s, QString(), twips(240, 600, 6135, 4695));
    Frame1->setAccessibleName(u"Sobre o programa"_s);
    Label8 = criaRotulo(Frame1, u"Label8"_s, QString::fromUtf8(configuracao::email),
                        twips(2280, 4200, 2175, 255));
    Label7 = criaRotulo(Frame1, u"Label7"_s,
                        u"Qualquer outra dúvida, mande e-mail para quem fez este programa:"_s,
                        twips(360, 3720, 5655, 255));
    Label6 = criaRotulo(Frame1, u"Label6"_s, u"URL="_s + QString::fromUtf8(configuracao::url),
                        twips(1200, 3240, 3855, 255));
    Label5 =
        criaRotulo(Frame1, u"Label5"_s, u"Endereço na Internet:"_s, twips(360, 2880, 5535, 255));
    Label4 = criaRotulo(Frame1, u"Label4"_s,
                        u"Para obter tabelas atualizadas, visite sempre o local onde este programa "
                        u"pode ser obtido gratuitamente, isto é:"_s,
                        twips(360, 2280, 5535, 495));
    Label3 = criaRotulo(Frame1, u"Label3"_s,
                        u"Por exemplo: 1500,00 Cruzeiros Novos, em 01/1970 é o equivalente, em "
                        u"04/1997, a 365 Reais. "_s,
                        twips(360, 1680, 5535, 495));
    Label2 =
        criaRotulo(Frame1, u"Label2"_s,
                   u"Este programa realiza a atualização monetária de valores, através do uso de "
                   u"tabelas facilmente editáveis pelo usuário, tomando por base o valor inicial "
                   u"entrado pelo usuário, com sua respectiva data e a última data constante na "
                   u"tabela, seja esta o mês atual ou não."_s,
                   twips(360, 600, 5535, 975));
    Command1 = criaBotao(this, u"Command1"_s, u"OK"_s, twips(2760, 5520, 1215, 375));
    Label1 = criaRotulo(this, u"Label1"_s, u"Sobre o Valorim:"_s, twips(2400, 240, 2175, 255));

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Sobre::Command1_Click);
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
    emit fechou();
}

} // namespace valorim
