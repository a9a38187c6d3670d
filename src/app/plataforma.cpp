/*
 * Gives the program one set of functions for message boxes, file dialogs, program end, today's
 * date and number separators. Each of these uses a substitute held in a file-level variable when
 * one is set, and otherwise the real Qt or system call. Ending the program also raises a flag that
 * stays up until it is reset. These variables are plain globals with no locking.
 */
#include "app/plataforma.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

FuncaoMensagem s_caixaMensagem;
std::function<void()> s_encerramento;
bool s_encerrado = false;
std::optional<QDate> s_hoje;
std::optional<Separadores> s_separadores;
FuncaoArquivo s_escolhaDeArquivo;

int caixaMensagemReal(const QString &texto, int estilo)
{
    QMessageBox caixa;
    caixa.setWindowTitle(u"Valorim"_s);
    caixa.setText(texto);
    caixa.setWindowModality(Qt::ApplicationModal);
    // The icon field is compared as a whole, not bit by bit, because 48 (exclamacao) contains the
    // bits of both 16 and 32. With 4 + 32 + 256 = 292 the masks give icon 32 and buttons 4: a
    // question with Sim and Não, where Não is the default.
    switch (estilo & estilo::icone) {
    case estilo::critico:
        caixa.setIcon(QMessageBox::Critical);
        break;
    case estilo::pergunta:
        caixa.setIcon(QMessageBox::Question);
        break;
    case estilo::exclamacao:
        caixa.setIcon(QMessageBox::Warning);
        break;
    case estilo::informacao:
        caixa.setIcon(QMessageBox::Information);
        break;
    default:
        caixa.setIcon(QMessageBox::NoIcon);
        break;
    }

    struct Botao
    {
        QString texto;
        QMessageBox::ButtonRole papel;
        int resposta;
    };
    // Order matters: segundoPadrao picks index 1, and the last entry answers for Escape and when
    // no clicked button is found.
    QList<Botao> botoes;
    if ((estilo & estilo::botoes) == estilo::okCancelar)
        botoes = {{u"OK"_s, QMessageBox::AcceptRole, resposta::ok},
                  {u"Cancelar"_s, QMessageBox::RejectRole, resposta::cancelar}};
    else if ((estilo & estilo::botoes) == estilo::simNao)
        botoes = {{u"Sim"_s, QMessageBox::YesRole, resposta::sim},
                  {u"Não"_s, QMessageBox::NoRole, resposta::nao}};
    else
        botoes = {{u"OK"_s, QMessageBox::AcceptRole, resposta::ok}};

    QList<QPushButton *> criados;
    for (const Botao &b : botoes)
        criados.append(caixa.addButton(b.texto, b.papel));
    // With a lone OK button segundoPadrao is ignored, since index 1 would be out of range.
    const qsizetype padrao = (estilo & estilo::segundoPadrao) && criados.size() > 1 ? 1 : 0;
    caixa.setDefaultButton(criados[padrao]);
    caixa.setEscapeButton(criados.last());
    // O teclado volta à janela que estava ativa quando a caixa abriu, também
    // onde nenhum gerenciador de janelas o devolve.
    const QPointer<QWidget> ativa = QApplication::activeWindow();
    // exec() runs a nested event loop in which the earlier window may be destroyed, hidden or
    // disabled, hence the QPointer and the checks afterwards.
    caixa.exec();
    if (ativa && ativa->isVisible() && ativa->isEnabled())
        ativa->activateWindow();
    const qsizetype escolhido = criados.indexOf(caixa.clickedButton());
    return botoes[escolhido < 0 ? botoes.size() - 1 : escolhido].resposta;
}

QString escolheArquivoReal(DialogoArquivo tipo, const QString &titulo, const QString &sugestao,
                           const QString &filtro)
{
    QWidget *dono = QApplication::activeWindow();
    return tipo == DialogoArquivo::gravar
               ? QFileDialog::getSaveFileName(dono, titulo, sugestao, filtro)
               : QFileDialog::getOpenFileName(dono, titulo, sugestao, filtro);
}

void encerramentoReal()
{
    // Hiding, unlike close(), sends no close event, so no Form_Unload is triggered from
    // closeEvent.
    for (QWidget *janela : QApplication::topLevelWidgets())
        janela->hide();
    QCoreApplication::exit(0);
}

} // namespace

int caixaMensagem(const QString &texto, int estilo)
{
    return s_caixaMensagem ? s_caixaMensagem(texto, estilo) : caixaMensagemReal(texto, estilo);
}

void encerraPrograma()
{
    // Set before the substitute runs, so code called from it already sees programaEncerrado() as
    // true.
    s_encerrado = true;
    if (s_encerramento)
        s_encerramento();
    else
        encerramentoReal();
}

bool programaEncerrado()
{
    return s_encerrado;
}

// terminando changes only the text: the program ends in both cases, once the box has been
// answered.
void erroNaoPrevisto(int numero, bool terminando)
{
    QString texto = u"Erro não previsto:"_s + QString::number(numero);
    if (terminando)
        texto += u". Terminando..."_s;
    caixaMensagem(texto, estilo::exclamacao);
    encerraPrograma();
}

QDate hoje()
{
    return s_hoje.value_or(QDate::currentDate());
}

Separadores separadoresNumericos()
{
    return s_separadores ? *s_separadores : Separadores::doSistema();
}

QString escolheArquivo(DialogoArquivo tipo, const QString &titulo, const QString &sugestao,
                       const QString &filtro)
{
    return s_escolhaDeArquivo ? s_escolhaDeArquivo(tipo, titulo, sugestao, filtro)
                              : escolheArquivoReal(tipo, titulo, sugestao, filtro);
}

void defineCaixaMensagem(FuncaoMensagem funcao)
{
    s_caixaMensagem = std::move(funcao);
}

void defineEncerramento(std::function<void()> funcao)
{
    s_encerramento = std::move(funcao);
}

// Clears only the flag; a substitute set by defineEncerramento stays installed.
void reiniciaEncerramento()
{
    s_encerrado = false;
}

void defineHoje(std::optional<QDate> data)
{
    s_hoje = data;
}

void defineSeparadores(std::optional<Separadores> separadores)
{
    s_separadores = separadores;
}

void defineEscolhaDeArquivo(FuncaoArquivo funcao)
{
    s_escolhaDeArquivo = std::move(funcao);
}

} // namespace valorim
