#include "app/controles.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace valorim {

namespace {

bool fimDeLinha(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Uma caixa de uma linha não guarda fim de linha: do texto colado (uma célula
// de planilha traz CR LF no fim), arrastado ou posto pelo programa fica só o
// que vem antes do primeiro fim de linha, e o que já estava na caixa depois do
// cursor continua lá. Um fim de linha na caixa iria parar no meio de uma
// linha da tabela ou de um caminho.
class SoUmaLinha : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &texto, int &cursor) const override
    {
        const auto primeiro = std::find_if(texto.cbegin(), texto.cend(), fimDeLinha);
        if (primeiro == texto.cend())
            return Acceptable;
        // A caixa não tinha fim de linha: o que entrou vai até o cursor, e
        // dele sai o trecho do primeiro fim de linha até o cursor. Antes do
        // primeiro não há outro, e os que sobrarem depois do cursor saem
        // também.
        const qsizetype inicio = primeiro - texto.cbegin();
        if (cursor > inicio) {
            texto.remove(inicio, cursor - inicio);
            cursor = int(inicio);
        }
        texto.removeIf(fimDeLinha);
        return Acceptable;
    }
};

// Uma caixa preenchida pelo programa mostra o texto desde o primeiro
// caractere, com o cursor no começo: um índice longo aparece como
// "0.0000000081..." e não como "...62761136347". O que o usuário digita, cola
// ou desfaz deixa o cursor onde a edição o pôs. O Qt avisa textEdited (só
// das edições do usuário) antes de textChanged (de todas).
class MostraOComeco : public QObject
{
public:
    explicit MostraOComeco(QLineEdit *caixa)
        : QObject(caixa)
    {
        connect(caixa, &QLineEdit::textEdited, this, [this] { m_doUsuario = true; });
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa] {
            if (!std::exchange(m_doUsuario, false))
                caixa->setCursorPosition(0);
        });
        // O mesmo texto posto de novo não avisa textChanged, mas o Qt leva o
        // cursor ao fim assim mesmo. Sem o foco, só o programa move o cursor.
        connect(caixa, &QLineEdit::cursorPositionChanged, this, [caixa](int, int nova) {
            if (nova != 0 && !caixa->hasFocus())
                caixa->setCursorPosition(0);
        });
    }

private:
    bool m_doUsuario = false;
};

// Uma caixa de combinação seleciona o texto inteiro quando o foco chega a ela
// pelo Tab, por um clique ou pelo programa (a janela mostrada, um setFocus):
// o que se digita depois substitui o texto em vez de se juntar a ele. Quando
// o foco só volta, porque a janela, que continuou à vista, fica ativa de novo
// depois de uma caixa de mensagem, ou porque a lista suspensa ou o menu
// fechou, o texto fica como estava, com o cursor onde estava: o ano digitado
// algarismo por algarismo entre as mensagens da busca não é substituído pelo
// algarismo seguinte.
class SelecionaAoFocar : public QObject
{
    Q_OBJECT

public:
    explicit SelecionaAoFocar(QComboBox *caixa)
        : QObject(caixa)
        , m_caixa(caixa)
        , m_texto(caixa->lineEdit())
    {
        caixa->installEventFilter(this);
        m_texto->installEventFilter(this);
    }

    // Os eventos chegam aqui também enquanto a caixa é destruída (a linha de
    // texto, filha dela, morre depois): só se comparam ponteiros guardados,
    // sem chamar nada da caixa, até saber que o evento interessa.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (objeto == m_caixa && tipo == QEvent::FocusIn) {
            const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
            const bool volta = razao == Qt::PopupFocusReason || razao == Qt::MenuBarFocusReason
                               || (razao == Qt::ActiveWindowFocusReason && m_janelaSaiu);
            m_janelaSaiu = false;
            // O clique que trouxe o foco põe o cursor no lugar dele ao
            // soltar o botão: a seleção espera por isso.
            if (razao == Qt::MouseFocusReason)
                m_cliqueTrouxeFoco = true;
            else if (!volta)
                m_texto->selectAll();
        } else if (objeto == m_texto && tipo == QEvent::MouseButtonRelease && m_cliqueTrouxeFoco) {
            m_cliqueTrouxeFoco = false;
            m_texto->selectAll();
        } else if (objeto == m_caixa && tipo == QEvent::FocusOut) {
            m_cliqueTrouxeFoco = false;
            // Outra janela ficou ativa por cima desta (uma caixa de
            // mensagem): o foco que voltar com a ativação é só uma volta.
            m_janelaSaiu =
                static_cast<QFocusEvent *>(evento)->reason() == Qt::ActiveWindowFocusReason;
        } else if (objeto == m_caixa && tipo == QEvent::Show) {
            // A janela escondida e mostrada de novo pelo programa traz o foco
            // como uma mudança do programa.
            m_janelaSaiu = false;
        }
        return false;
    }

private:
    QComboBox *m_caixa;
    QLineEdit *m_texto;
    bool m_cliqueTrouxeFoco = false;
    bool m_janelaSaiu = false;
};

} // namespace

void Moldura::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    const QFontMetrics medidas = fontMetrics();
    const QString legenda = title();
    const int topo = legenda.isEmpty() ? 0 : medidas.height() / 2;
    const QRect borda = rect().adjusted(0, topo, -2, -2);
    pintor.setPen(palette().color(QPalette::Dark));
    pintor.drawRect(borda);
    pintor.setPen(palette().color(QPalette::Light));
    pintor.drawRect(borda.translated(1, 1));
    if (legenda.isEmpty())
        return;
    const QRect area(twips(120), 0, medidas.horizontalAdvance(legenda) + 2, medidas.height());
    pintor.fillRect(area, palette().color(QPalette::Window));
    pintor.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, legenda);
}

QLabel *criaRotulo(QWidget *pai, NomeDeControle<QLabel> nome, const QString &legenda,
                   QRect geometria)
{
    auto *rotulo = criaControle<QLabel>(pai, nome, geometria);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(legenda);
    rotulo->setWordWrap(true);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As medidas das janelas são as de uma fonte um pouco mais estreita que
    // a Liberation Sans: num rótulo da altura de uma linha, uma legenda que
    // quebraria em duas ("Unidade de Disco:") apareceria cortada; ele cresce
    // para a direita até ela caber numa linha. Rótulos de duas linhas ou mais
    // ("Nome do Arquivo:") quebram como desenhados.
    const QFontMetrics medidas = rotulo->fontMetrics();
    const bool umaLinha = geometria.height() < 2 * medidas.height() - 2;
    const int largura = medidas.horizontalAdvance(legenda) + 2;
    if (umaLinha && largura > geometria.width())
        rotulo->resize(largura, geometria.height());
    return rotulo;
}

QPushButton *criaBotao(QWidget *pai, NomeDeControle<QPushButton> nome, const QString &legenda,
                       QRect geometria)
{
    auto *botao = criaControle<QPushButton>(pai, nome, geometria);
    botao->setText(legenda);
    botao->setAutoDefault(true);
    return botao;
}

QLineEdit *criaCaixaTexto(QWidget *pai, NomeDeControle<QLineEdit> nome,
                          const QString &nomeAcessivel, QRect geometria, bool habilitada,
                          int tamanhoMaximo)
{
    auto *caixa = criaControle<QLineEdit>(pai, nome, geometria);
    caixa->setAccessibleName(nomeAcessivel);
    caixa->setEnabled(habilitada);
    if (tamanhoMaximo > 0)
        caixa->setMaxLength(tamanhoMaximo);
    caixa->setValidator(new SoUmaLinha(caixa));
    new MostraOComeco(caixa);
    return caixa;
}

void deixaLegivelDesabilitada(QWidget *controle)
{
    QPalette cores = controle->palette();
    cores.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    cores.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    controle->setPalette(cores);
}

QComboBox *criaCombo(QWidget *pai, NomeDeControle<QComboBox> nome, const QString &nomeAcessivel,
                     QRect geometria)
{
    auto *caixa = criaControle<QComboBox>(pai, nome, geometria);
    caixa->setEditable(true);
    caixa->setCompleter(nullptr);
    caixa->setInsertPolicy(QComboBox::NoInsert);
    // O Qt escolhe o item de mesmo texto ao sair da caixa ou no Enter; aqui
    // só o usuário escolhe da lista.
    QObject::disconnect(caixa->lineEdit(), &QLineEdit::editingFinished, caixa, nullptr);
    QObject::disconnect(caixa->lineEdit(), &QLineEdit::returnPressed, caixa, nullptr);
    caixa->setAccessibleName(nomeAcessivel);
    new SelecionaAoFocar(caixa);
    return caixa;
}

QRadioButton *criaOpcao(QWidget *pai, NomeDeControle<QRadioButton> nome, const QString &legenda,
                        QRect geometria)
{
    auto *opcao = criaControle<QRadioButton>(pai, nome, geometria);
    opcao->setText(legenda);
    return opcao;
}

Moldura *criaMoldura(QWidget *pai, NomeDeControle<Moldura> nome, const QString &legenda,
                     QRect geometria)
{
    auto *moldura = criaControle<Moldura>(pai, nome, geometria);
    moldura->setTitle(legenda);
    return moldura;
}

QListWidget *criaLista(QWidget *pai, NomeDeControle<QListWidget> nome, const QString &nomeAcessivel,
                       QRect geometria)
{
    auto *lista = criaControle<QListWidget>(pai, nome, geometria);
    lista->setAccessibleName(nomeAcessivel);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setUniformItemSizes(true);
    return lista;
}

} // namespace valorim

#include "controles.moc"
