#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Por onde uma janela volta a quem a abriu sem conhecer a janela dele: quem
// abre registra aqui, sob o seu marcador, os verbos de retorno; quem foi
// aberto guarda o marcador (o escolhedor o guarda no Label5) e chama os
// verbos por ele.

namespace valorim {

// Os marcadores de quem abre, escritos só aqui.
namespace chamador {
// A janela principal.
inline const QString principal = QStringLiteral("moedas");
// O editor da tabela padrão.
inline const QString editor = QStringLiteral("moeda3");
// O escolhedor de tabelas, para o diálogo de criação que ele abre.
inline const QString escolhedor = QStringLiteral("moeda2");
} // namespace chamador

// Os verbos de retorno. Cada janela responde aos que lhe cabem; os outros
// não fazem nada.
class Retorno
{
public:
    virtual ~Retorno() = default;

    // A janela aberta gravou uma tabela padrão nova ("Padrão" do escolhedor).
    virtual void tabelaDefinida() { }
    // A janela aberta terminou pelo "Voltar" ou "Cancelar" e já foi
    // descarregada.
    virtual void voltou() { }
    // A janela aberta foi descarregada, por qualquer caminho.
    virtual void fechou() { }
    // O escolhedor foi carregado, a pedido de qualquer janela.
    virtual void escolhedorCarregado() { }

    // O diálogo de valor aceitou a linha ("MM/AAAA/valor") que mostrou.
    virtual void valorDefinido(const QString &linha) { (void)linha; }
    // O diálogo de valor desistiu: a linha que mostrou fica como estava.
    virtual void valorMantido() { }
    // O diálogo de valor desistiu da linha que a inclusão pôs numa ponta.
    virtual void linhaNovaDesfeita(bool noFim) { (void)noFim; }
    // O diálogo de valor ou a prévia da importação, que deixaram o editor
    // desabilitado, foi fechado ou escondido.
    virtual void dialogoFechado() { }
    // A prévia da importação confirmou as linhas novas ("MM/AAAA/valor").
    virtual void linhasImportadas(const QList<QByteArray> &linhas) { (void)linhas; }
    // O diálogo de pasta nova criou uma pasta na pasta que recebeu.
    virtual void pastaCriada() { }
};

// Registra os verbos de retorno de uma janela: o acessor dela (que a carrega
// quando não está carregada) e o teste de carregada. Cada janela se registra
// no construtor: o registro vale da primeira carga dela em diante, também
// depois de descarregada.
void registraRetorno(const QString &marcador, Retorno &(*janela)(), bool (*carregada)());

// Os verbos registrados sob o marcador, carregando a janela se preciso; nulo
// para um marcador cuja janela nunca foi carregada (quem abre uma janela
// sempre se carregou antes dela, e assim já se registrou).
Retorno *retornoPara(const QString &marcador);

// O mesmo, mas só se a janela já está carregada: nulo se não está.
Retorno *retornoCarregado(const QString &marcador);

} // namespace valorim
