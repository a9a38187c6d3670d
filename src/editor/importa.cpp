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

const QString palpite = u" (palpite pelo arquivo)"_s;
const QString variacoes = u"variações mensais em %"_s;
const QString indices = u"números-índice"_s;

QString meses(int quantos)
{
    return QString::number(quantos) + (quantos == 1 ? u" mês"_s : u" meses"_s);
}

} // namespace

QString recusaDaImportacao(const QString &nomeDoArquivo, const QString &motivo)
{
    static const QRegularExpression daLinha(u"^linha (\\d+): (.*)$"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    QString texto = u"Não foi possível importar \""_s + nomeDoArquivo + u'"';
    const QRegularExpressionMatch achado = daLinha.match(motivo);
    if (achado.hasMatch())
        texto += u", linha "_s + achado.captured(1) + u": "_s + achado.captured(2);
    else
        texto += u": "_s + motivo;
    if (!texto.endsWith(u'.'))
        texto += u'.';
    return texto + u" Nada foi importado."_s;
}

bool abreImportacao(Vaga<Importa> &previa, const QList<QByteArray> &linhasDaTabela)
{
    // O diálogo começa na última pasta escolhida nesta execução ou, na
    // primeira vez, na pasta de downloads do usuário.
    // Uma pasta que não existe viraria o nome proposto no diálogo.
    static QString ultimaPasta;
    if (ultimaPasta.isEmpty() || !QFileInfo(ultimaPasta).isDir())
        ultimaPasta = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!QFileInfo(ultimaPasta).isDir())
        ultimaPasta = QDir::homePath();
    const QString caminho =
        escolheArquivo(DialogoArquivo::abrir, u"Importar série"_s, ultimaPasta,
                       u"Séries baixadas (*.csv *.json *.txt);;Todos os arquivos (*)"_s);
    if (caminho.isEmpty())
        return false;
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
    try {
        arquivo = leArquivo(caminho);
    } catch (const Erro &erro) {
        caixaMensagem(recusaDaImportacao(nome, motivoDaFalha(erro.numero())), estilo::exclamacao);
        return false;
    }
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
    Command2 = criaBotao(this, u"Command2"_s, u"Cancelar"_s, twips(5160, 4440, 1215, 375));
    Command1 = criaBotao(this, u"Command1"_s, u"Importar"_s, twips(6480, 4440, 1215, 375));
    Label11 = criaRotulo(this, u"Label11"_s, QString(), twips(2040, 3960, 5655, 255));
    Label10 = criaRotulo(this, u"Label10"_s, u"Última linha nova:"_s, twips(120, 3960, 1815, 255));
    Label9 = criaRotulo(this, u"Label9"_s, QString(), twips(2040, 3600, 5655, 255));
    Label8 = criaRotulo(this, u"Label8"_s, u"Primeira linha nova:"_s, twips(120, 3600, 1815, 255));
    Label7 = criaRotulo(this, u"Label7"_s, QString(), twips(2040, 3240, 5655, 255));
    Label6 = criaRotulo(this, u"Label6"_s, u"Linhas novas:"_s, twips(120, 3240, 1815, 255));
    Label5 = criaRotulo(this, u"Label5"_s, QString(), twips(2040, 2880, 5655, 255));
    Label4 = criaRotulo(this, u"Label4"_s, u"Meses no arquivo:"_s, twips(120, 2880, 1815, 255));
    Frame2 = criaMoldura(this, u"Frame2"_s, u"A linha de cada mês guarda"_s,
                         twips(120, 1860, 7575, 855));
    Option4 = criaOpcao(Frame2, u"Option4"_s,
                        u"o índice do fim do próprio mês: a variação de um mês vai à linha dele"_s,
                        twips(240, 540, 7215, 255));
    Option3 = criaOpcao(Frame2, u"Option3"_s,
                        u"o fator do mês, como as tabelas enviadas: a variação de um mês forma a "
                        u"linha do seguinte"_s,
                        twips(240, 240, 7215, 255));
    Frame1 =
        criaMoldura(this, u"Frame1"_s, u"Os valores do arquivo são"_s, twips(120, 900, 7575, 855));
    Option2 = criaOpcao(Frame1, u"Option2"_s, indices, twips(240, 540, 7215, 255));
    Option1 = criaOpcao(Frame1, u"Option1"_s, variacoes, twips(240, 240, 7215, 255));
    Label3 = criaRotulo(this, u"Label3"_s, QString(), twips(2040, 540, 5655, 255));
    Label2 = criaRotulo(this, u"Label2"_s, u"Forma lida:"_s, twips(120, 540, 1815, 255));
    Text1 = criaCaixaTexto(this, u"Text1"_s, u"Arquivo"_s, twips(2040, 120, 5655, 315), false);
    deixaLegivelDesabilitada(Text1);
    Label1 = criaRotulo(this, u"Label1"_s, u"Arquivo:"_s, twips(120, 150, 1815, 255));
    Label1->setBuddy(Text1);

    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, Command1);
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Importa::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Importa::Command2_Click);
    // Escape desiste, como "Cancelar".
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &Importa::Command2_Click);
    // O clique (do mouse, do espaço ou das setas) vem depois de a opção
    // mudar; marcar pelo programa não clica.
    for (QRadioButton *opcao : {Option1, Option2, Option3, Option4})
        connect(opcao, &QRadioButton::clicked, this, &Importa::Opcao_Click);

    vesteJanela(this, u"Importa"_s, u"Importar série"_s, Borda::fixa,
                twips(2145, 2280, 7815, 4935));
}

void Importa::abre(const QString &caminho, const QByteArray &arquivo,
                   const QList<QByteArray> &linhasDaTabela, const importacao::Previa &previa)
{
    m_nome = QFileInfo(caminho).fileName();
    m_arquivo = arquivo;
    m_linhasDaTabela = linhasDaTabela;
    Text1->setText(caminho);
    mostra(previa);
    mostraEFoca(this);
    Command1->setFocus();
}

void Importa::mostra(const importacao::Previa &previa)
{
    m_previa = previa;
    marcaOpcoes(previa);
    Option1->setText(previa.palpite == Tipo::variacao ? variacoes + palpite : variacoes);
    Option2->setText(previa.palpite == Tipo::numeroIndice ? indices + palpite : indices);
    Label3->setText(QString::fromUtf8(serie::nomeDaForma(previa.forma)));
    Label5->setText(QString::fromLatin1(previa.primeiroMes) + u" a "_s
                    + QString::fromLatin1(previa.ultimoMes) + u" ("_s + meses(previa.meses) + u')');
    const QString primeira = QString::fromLatin1(previa.linhasNovas.first());
    const QString ultima = QString::fromLatin1(previa.linhasNovas.last());
    Label7->setText(QString::number(previa.linhasNovas.size()) + u", de "_s + primeira.left(7)
                    + u" a "_s + ultima.left(7) + u", depois da última linha da tabela"_s);
    Label9->setText(primeira);
    Label11->setText(ultima);
}

void Importa::marcaOpcoes(const importacao::Previa &previa)
{
    (previa.tipo == Tipo::variacao ? Option1 : Option2)->setChecked(true);
    (previa.convencao == Convencao::fatorDoMes ? Option3 : Option4)->setChecked(true);
}

void Importa::Opcao_Click()
{
    const Tipo tipo = Option2->isChecked() ? Tipo::numeroIndice : Tipo::variacao;
    const Convencao convencao =
        Option4->isChecked() ? Convencao::indiceDoMes : Convencao::fatorDoMes;
    if (tipo == m_previa.tipo && convencao == m_previa.convencao)
        return;
    const importacao::Previa nova =
        importacao::preparaImportacao(m_arquivo, m_linhasDaTabela, tipo, convencao);
    if (!nova.ok()) {
        // A troca é recusada como a importação: a prévia fica como estava.
        caixaMensagem(recusaDaImportacao(m_nome, nova.erro), estilo::exclamacao);
        marcaOpcoes(m_previa);
        return;
    }
    mostra(nova);
}

void Importa::Command1_Click()
{
    const QList<QByteArray> linhas = m_previa.linhasNovas;
    fecha();
    emit linhasImportadas(linhas);
}

void Importa::Command2_Click()
{
    fecha();
}

void Importa::Form_Unload()
{
    emit fechada();
}

void Importa::fecha()
{
    // A prévia escondida não guarda o arquivo.
    m_arquivo.clear();
    m_linhasDaTabela.clear();
    hide();
    emit fechada();
}

} // namespace valorim
