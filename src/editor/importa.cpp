/*
 * Imports a downloaded monthly series as new lines after the end of the editor's table, with a
 * preview the user must confirm. abreImportacao picks, reads and prepares the file, and loads the
 * Importa window only when the result is accepted; a refusal ends in one message built by
 * recusaDaImportacao. The window keeps the file's bytes and the table's lines so that changing an
 * option recomputes the whole preview in memory. Confirming hands the new lines over through a
 * signal, and nothing here writes to disk.
 */
#include "editor/importa.h"

#include "app/controles.h"
#include "app/plataforma.h"
#include "tables/arquivo.h"
#include "tables/encadeamento.h"
#include "tables/erro.h"
#include "tables/serie.h"
#include "tables/sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

using importacao::Convencao;
using serie::Tipo;

namespace {

// Kept apart from the two option texts below: mostra rebuilds each label from its bare text every
// time, so the mark moves or disappears and is never appended twice.
const QString palpite = u" (palpite pelo arquivo)"_s;
const QString variacoes = u"variações mensais em %"_s;
const QString indices = u"números-índice"_s;

// Only 1 takes the singular: 1 gives "1 mês", while 0 and 12 give "0 meses" and "12 meses".
QString meses(int quantos)
{
    return QString::number(quantos) + (quantos == 1 ? u" mês"_s : u" meses"_s);
}

} // namespace

QString recusaDaImportacao(const QString &nomeDoArquivo, const QString &motivo)
{
    // Splits a reason that starts with its line number. For example, "linha 12: valor inválido"
    // for serie.csv becomes: Não foi possível importar "serie.csv", linha 12: valor inválido. Nada
    // foi importado. The dot also matches line breaks, so a reason spanning several lines is still
    // captured whole.
    static const QRegularExpression daLinha(u"^linha (\\d+): (.*)$"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    QString texto = u"Não foi possível importar \""_s + nomeDoArquivo + u'"';
    const QRegularExpressionMatch achado = daLinha.match(motivo);
    if (achado.hasMatch())
        texto += u", linha "_s + achado.captured(1) + u": "_s + achado.captured(2);
    else
        texto += u": "_s + motivo;
    // The reason may already end in a full stop; adding one only when it is absent avoids a
    // doubled stop before the closing sentence.
    if (!texto.endsWith(u'.'))
        texto += u'.';
    return texto + u" Nada foi importado."_s;
}

// Each early exit returns false before previa.carrega(), so a cancelled or refused import never
// loads the window. True means the preview is open and its signals will tell how it ended.
bool abreImportacao(Vaga<Importa> &previa, const QList<QByteArray> &linhasDaTabela)
{
    // O diálogo começa na última pasta escolhida nesta execução ou, na
    // primeira vez, na pasta de downloads do usuário.
    // Uma pasta que não existe viraria o nome proposto no diálogo.
    static QString ultimaPasta;
    if (ultimaPasta.isEmpty() || !QFileInfo(ultimaPasta).isDir())
        ultimaPasta = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The downloads folder may be undefined or not exist; the home folder is then the starting
    // point.
    if (!QFileInfo(ultimaPasta).isDir())
        ultimaPasta = QDir::homePath();
    const QString caminho =
        escolheArquivo(DialogoArquivo::abrir, u"Importar série"_s, ultimaPasta,
                       u"Séries baixadas (*.csv *.json *.txt);;Todos os arquivos (*)"_s);
    // An empty path means the user cancelled the dialog, which needs no message.
    if (caminho.isEmpty())
        return false;
    // Remembered before the file is checked, so even a refused file makes the next dialog open in
    // its folder.
    ultimaPasta = QFileInfo(caminho).absolutePath();
    const QString nome = QFileInfo(caminho).fileName();
    // Um arquivo grande demais para ser uma série nem é lido.
    if (QFileInfo(caminho).size() > qint64(serie::tamanhoMaximo)) {
        caixaMensagem(
            recusaDaImportacao(nome, u"o arquivo passa de %1 MiB, o limite de uma "
                                     u"série mensal"_s.arg(serie::tamanhoMaximo / (1024 * 1024))),
            estilo::exclamacao);
        return false;
    }
    QByteArray arquivo;
    // A read failure arrives as an exception; it is turned here into the same refusal message as
    // the other failures and does not leave the function.
    try {
        arquivo = leArquivo(caminho);
    } catch (const Erro &erro) {
        caixaMensagem(recusaDaImportacao(nome, motivoDaFalha(erro.numero())), estilo::exclamacao);
        return false;
    }
    // No type or convention is passed on this first pass; Opcao_Click passes both explicitly once
    // the user chooses.
    const importacao::Previa preparada = importacao::preparaImportacao(arquivo, linhasDaTabela);
    if (!preparada.ok()) {
        caixaMensagem(recusaDaImportacao(nome, preparada.erro), estilo::exclamacao);
        return false;
    }
    previa.carrega().abre(caminho, arquivo, linhasDaTabela, preparada);
    return true;
}

Importa::Importa()
{
    botaoCancelar =
        criaBotao(this, nome::importa::botaoCancelar, u"Cancelar"_s, twips(5160, 4440, 1215, 375));
    botaoImportar =
        criaBotao(this, nome::importa::botaoImportar, u"Importar"_s, twips(6480, 4440, 1215, 375));
    rotuloUltimaLinha =
        criaRotulo(this, nome::importa::rotuloUltimaLinha, QString(), twips(2040, 3960, 5655, 255));
    rotuloUltima = criaRotulo(this, nome::importa::rotuloUltima, u"Última linha nova:"_s,
                              twips(120, 3960, 1815, 255));
    rotuloPrimeiraLinha = criaRotulo(this, nome::importa::rotuloPrimeiraLinha, QString(),
                                     twips(2040, 3600, 5655, 255));
    rotuloPrimeira = criaRotulo(this, nome::importa::rotuloPrimeira, u"Primeira linha nova:"_s,
                                twips(120, 3600, 1815, 255));
    rotuloResumoDasLinhas = criaRotulo(this, nome::importa::rotuloResumoDasLinhas, QString(),
                                       twips(2040, 3240, 5655, 255));
    rotuloLinhasNovas = criaRotulo(this, nome::importa::rotuloLinhasNovas, u"Linhas novas:"_s,
                                   twips(120, 3240, 1815, 255));
    rotuloMesesDoArquivo = criaRotulo(this, nome::importa::rotuloMesesDoArquivo, QString(),
                                      twips(2040, 2880, 5655, 255));
    rotuloMeses = criaRotulo(this, nome::importa::rotuloMeses, u"Meses no arquivo:"_s,
                             twips(120, 2880, 1815, 255));
    molduraConvencao = criaMoldura(this, nome::importa::molduraConvencao,
                                   u"A linha de cada mês guarda"_s, twips(120, 1860, 7575, 855));
    // Each option is created inside its frame. Qt makes radio buttons exclusive among siblings, so
    // the two frames give two independent pairs; with a common parent, choosing a convention would
    // uncheck the value type.
    opcaoIndiceDoMes =
        criaOpcao(molduraConvencao, nome::importa::opcaoIndiceDoMes,
                  u"o índice do fim do próprio mês: a variação de um mês vai à linha dele"_s,
                  twips(240, 540, 7215, 255));
    opcaoFatorDoMes =
        criaOpcao(molduraConvencao, nome::importa::opcaoFatorDoMes,
                  u"o fator do mês, como as tabelas enviadas: a variação de um mês forma a "
                  u"linha do seguinte"_s,
                  twips(240, 240, 7215, 255));
    molduraValores = criaMoldura(this, nome::importa::molduraValores,
                                 u"Os valores do arquivo são"_s, twips(120, 900, 7575, 855));
    opcaoIndices =
        criaOpcao(molduraValores, nome::importa::opcaoIndices, indices, twips(240, 540, 7215, 255));
    opcaoVariacoes = criaOpcao(molduraValores, nome::importa::opcaoVariacoes, variacoes,
                               twips(240, 240, 7215, 255));
    rotuloFormaLida =
        criaRotulo(this, nome::importa::rotuloFormaLida, QString(), twips(2040, 540, 5655, 255));
    rotuloForma =
        criaRotulo(this, nome::importa::rotuloForma, u"Forma lida:"_s, twips(120, 540, 1815, 255));
    caixaArquivo = criaCaixaTexto(this, nome::importa::caixaArquivo, u"Arquivo"_s,
                                  twips(2040, 120, 5655, 315), false);
    deixaLegivelDesabilitada(caixaArquivo);
    rotuloArquivo =
        criaRotulo(this, nome::importa::rotuloArquivo, u"Arquivo:"_s, twips(120, 150, 1815, 255));
    rotuloArquivo->setBuddy(caixaArquivo);

    // Each call places the second control right after the first, so the calls must follow the
    // chain from start to end.
    setTabOrder(caixaArquivo, opcaoVariacoes);
    setTabOrder(opcaoVariacoes, opcaoIndices);
    setTabOrder(opcaoIndices, opcaoFatorDoMes);
    setTabOrder(opcaoFatorDoMes, opcaoIndiceDoMes);
    setTabOrder(opcaoIndiceDoMes, botaoImportar);
    setTabOrder(botaoImportar, botaoCancelar);
    botaoImportar->setFocus();

    connect(botaoImportar, &QPushButton::clicked, this, &Importa::Command1_Click);
    connect(botaoCancelar, &QPushButton::clicked, this, &Importa::Command2_Click);
    // Escape desiste, como "Cancelar".
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &Importa::Command2_Click);
    // O clique (do mouse, do espaço ou das setas) vem depois de a opção
    // mudar; marcar pelo programa não clica.
    for (QRadioButton *opcao : {opcaoVariacoes, opcaoIndices, opcaoFatorDoMes, opcaoIndiceDoMes})
        connect(opcao, &QRadioButton::clicked, this, &Importa::Opcao_Click);

    vesteJanela(this, u"Importa"_s, u"Importar série"_s, Borda::fixa,
                twips(2145, 2280, 7815, 4935));
}

// Requires an accepted preview: mostra takes the first and last new line, which an empty list does
// not have. The window can be reused after being hidden, so everything an earlier import left is
// replaced here before it is shown.
void Importa::abre(const QString &caminho, const QByteArray &arquivo,
                   const QList<QByteArray> &linhasDaTabela, const importacao::Previa &previa)
{
    m_nome = QFileInfo(caminho).fileName();
    m_arquivo = arquivo;
    m_linhasDaTabela = linhasDaTabela;
    caixaArquivo->setText(caminho);
    mostra(previa);
    mostraEFoca(this);
    botaoImportar->setFocus();
}

void Importa::mostra(const importacao::Previa &previa)
{
    // From here on m_previa is what the window displays, what Opcao_Click compares against and
    // what Command1_Click delivers.
    m_previa = previa;
    marcaOpcoes(previa);
    // The mark follows previa.palpite, not previa.tipo, so it can stand beside the option that is
    // not checked.
    opcaoVariacoes->setText(previa.palpite == Tipo::variacao ? variacoes + palpite : variacoes);
    opcaoIndices->setText(previa.palpite == Tipo::numeroIndice ? indices + palpite : indices);
    rotuloFormaLida->setText(QString::fromUtf8(serie::nomeDaForma(previa.forma)));
    rotuloMesesDoArquivo->setText(QString::fromLatin1(previa.primeiroMes) + u" a "_s
                                  + QString::fromLatin1(previa.ultimoMes) + u" ("_s
                                  + meses(previa.meses) + u')');
    const QString primeira = QString::fromLatin1(previa.linhasNovas.first());
    const QString ultima = QString::fromLatin1(previa.linhasNovas.last());
    // The first 7 characters of a "MM/AAAA/valor" line are its month. Three lines from 05/2024 to
    // 07/2024 read "3, de 05/2024 a 07/2024, depois da última linha da tabela".
    rotuloResumoDasLinhas->setText(QString::number(previa.linhasNovas.size()) + u", de "_s
                                   + primeira.left(7) + u" a "_s + ultima.left(7)
                                   + u", depois da última linha da tabela"_s);
    rotuloPrimeiraLinha->setText(primeira);
    rotuloUltimaLinha->setText(ultima);
}

void Importa::marcaOpcoes(const importacao::Previa &previa)
{
    (previa.tipo == Tipo::variacao ? opcaoVariacoes : opcaoIndices)->setChecked(true);
    (previa.convencao == Convencao::fatorDoMes ? opcaoFatorDoMes : opcaoIndiceDoMes)
        ->setChecked(true);
}

void Importa::Opcao_Click()
{
    const Tipo tipo = opcaoIndices->isChecked() ? Tipo::numeroIndice : Tipo::variacao;
    const Convencao convencao =
        opcaoIndiceDoMes->isChecked() ? Convencao::indiceDoMes : Convencao::fatorDoMes;
    // Clicking the option already checked also arrives here; with nothing changed, the calculation
    // is skipped.
    if (tipo == m_previa.tipo && convencao == m_previa.convencao)
        return;
    const importacao::Previa nova =
        importacao::preparaImportacao(m_arquivo, m_linhasDaTabela, tipo, convencao);
    if (!nova.ok()) {
        // A troca é recusada como a importação: a prévia fica como estava.
        caixaMensagem(recusaDaImportacao(m_nome, nova.erro), estilo::exclamacao);
        // The click has already moved the radio button, so it is put back to match m_previa, which
        // still holds the last accepted result. Checking by code emits no clicked signal, so this
        // does not re-enter Opcao_Click.
        marcaOpcoes(m_previa);
        return;
    }
    mostra(nova);
}

void Importa::Command1_Click()
{
    // The lines are copied out first because fecha emits fechada, and whatever runs in response
    // must not affect them. Listeners hear fechada before linhasImportadas, so the editor is
    // released before it receives the lines.
    const QList<QByteArray> linhas = m_previa.linhasNovas;
    fecha();
    emit linhasImportadas(linhas);
}

// Serves both the button and Escape: the window closes without emitting linhasImportadas, so the
// new lines are dropped.
void Importa::Command2_Click()
{
    fecha();
}

// Unloading does not pass through fecha, so the signal is emitted here too; otherwise the editor,
// disabled while the preview is open, would not learn that it ended.
void Importa::Form_Unload()
{
    emit fechada();
}

void Importa::fecha()
{
    // A prévia escondida não guarda o arquivo.
    m_arquivo.clear();
    // Together with m_arquivo this is the input Opcao_Click needs, so no recalculation is possible
    // until abre fills both again.
    m_linhasDaTabela.clear();
    hide();
    emit fechada();
}

} // namespace valorim
