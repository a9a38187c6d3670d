#include "chooser/listas.h"

#include "tables/erro.h"
#include "tables/sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSet>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <filesystem>
#include <system_error>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace valorim {

namespace {

// Abre a pasta para ler o conteúdo; devolve o número da falha, ou 0. O QDir
// só devolve uma lista vazia quando não consegue ler.
int falhaAoAbrir(const QString &pasta)
{
    std::error_code falha;
    std::filesystem::directory_iterator leitor(caminhoNativo(pasta), falha);
    return falha ? numeroDaFalha(falha) : 0;
}

// Sistemas de arquivos que não guardam arquivos do usuário.
bool sistemaDeMentira(const QByteArray &tipo)
{
    static const QSet<QByteArray> tipos = {
        "proc",       "sysfs",    "devtmpfs",  "devpts",      "cgroup",      "cgroup2",
        "securityfs", "debugfs",  "tracefs",   "pstore",      "bpf",         "mqueue",
        "hugetlbfs",  "configfs", "fusectl",   "binfmt_misc", "autofs",      "rpc_pipefs",
        "efivarfs",   "nsfs",     "selinuxfs", "ramfs",       "fuse.portal", "fuse.gvfsd-fuse",
    };
    return tipos.contains(tipo);
}

bool dentroDe(const QString &caminho, const QString &pasta)
{
    return caminho == pasta || caminho.startsWith(pasta + u'/');
}

QString semSeparadorFinal(QString caminho)
{
    caminho = QDir::cleanPath(QDir::fromNativeSeparators(caminho));
    if (caminho.isEmpty())
        return caminho;
    return QFileInfo(caminho).absoluteFilePath();
}

// O nível de um item da lista de pastas: 0 na raiz, 1 na pasta dentro dela...
constexpr int papelDoNivel = Qt::UserRole + 1;

// A lista de pastas recua cada item pelo nível dele no desenho, e não com
// brancos no texto: o texto do item é o nome da pasta, que a busca pelo
// teclado acha ("usr") e o leitor de tela fala sem brancos.
class RecuoDePasta : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao,
               const QModelIndex &indice) const override
    {
        QStyleOptionViewItem recuada = opcao;
        recuada.rect.setLeft(opcao.rect.left() + recuo(opcao, indice));
        QStyledItemDelegate::paint(pintor, recuada, indice);
    }

    QSize sizeHint(const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        return QStyledItemDelegate::sizeHint(opcao, indice) + QSize(recuo(opcao, indice), 0);
    }

private:
    // Dois brancos por nível, como a lista sempre mostrou.
    static int recuo(const QStyleOptionViewItem &opcao, const QModelIndex &indice)
    {
        return indice.data(papelDoNivel).toInt() * opcao.fontMetrics.horizontalAdvance(u"  "_s);
    }
};

} // namespace

// ---- Unidades ----

ListaUnidades::ListaUnidades(QWidget *pai)
    : QComboBox(pai)
{
    setEditable(false);
    atualiza();
    // Escolher de novo a unidade que já está mostrada não muda nada.
    connect(this, &QComboBox::activated, this, [this](int linha) {
        if (linha == m_mostrada)
            return;
        m_mostrada = linha;
        emit mudou();
    });
}

QStringList ListaUnidades::unidadesMontadas()
{
    QStringList raizes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString raiz = volume.rootPath();
        if (sistemaDeMentira(volume.fileSystemType()) || dentroDe(raiz, u"/proc"_s)
            || dentroDe(raiz, u"/sys"_s) || dentroDe(raiz, u"/dev"_s))
            continue;
        if (volume.fileSystemType() == "tmpfs" && dentroDe(raiz, u"/run"_s))
            continue;
        // Um arquivo montado sozinho (o /etc/hosts de um contêiner) não é unidade.
        if (!QFileInfo(raiz).isDir())
            continue;
        if (!raizes.contains(raiz))
            raizes.append(raiz);
    }
    const QString atual = QStorageInfo(QDir::currentPath()).rootPath();
    if (!atual.isEmpty() && !raizes.contains(atual))
        raizes.append(atual);
    raizes.sort();
    return raizes;
}

void ListaUnidades::atualiza()
{
    const QString antes = unidade();
    clear();
    for (const QString &raiz : unidadesMontadas())
        addItem(QDir::toNativeSeparators(raiz), raiz);
    defineUnidade(antes.isEmpty() ? QDir::currentPath() : antes);
}

QString ListaUnidades::unidade() const
{
    return QDir::toNativeSeparators(currentData().toString());
}

void ListaUnidades::defineUnidade(const QString &caminho)
{
    const QString pasta = semSeparadorFinal(caminho);
    int linha = -1;
    for (int i = 0; i < count(); ++i) {
        const QString raiz = itemData(i).toString();
        const QString prefixo = raiz.endsWith(u'/') ? raiz : raiz + u'/';
        if ((pasta == raiz || pasta.startsWith(prefixo))
            && (linha < 0 || raiz.size() > itemData(linha).toString().size()))
            linha = i;
    }
    if (linha >= 0)
        setCurrentIndex(linha);
    m_mostrada = currentIndex();
}

// ---- Pastas ----

ListaPastas::ListaPastas(QWidget *pai)
    : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RecuoDePasta(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &ListaPastas::abre);
}

QString ListaPastas::caminho() const
{
    return QDir::toNativeSeparators(m_caminho);
}

int ListaPastas::falhaDaListagem() const
{
    return m_falha;
}

QString ListaPastas::caminhoDoItem(int linha) const
{
    const QListWidgetItem *item = this->item(linha);
    return item ? QDir::toNativeSeparators(item->data(Qt::UserRole).toString()) : QString();
}

void ListaPastas::defineCaminho(const QString &caminho)
{
    m_caminho = semSeparadorFinal(caminho);
    monta();
    emit mudou();
}

void ListaPastas::defineUnidade(const QString &raiz)
{
    const QString pasta = semSeparadorFinal(raiz);
    if (!QFileInfo(pasta).isDir() || falhaAoAbrir(pasta))
        throw Erro(codigo::dispositivoIndisponivel);
    defineCaminho(pasta);
}

void ListaPastas::atualiza()
{
    monta();
}

void ListaPastas::monta()
{
    clear();
    QStringList ancestrais;
    for (QString pasta = m_caminho; !pasta.isEmpty();) {
        ancestrais.prepend(pasta);
        const QString pai = QFileInfo(pasta).path();
        if (pai == pasta)
            break;
        pasta = pai;
    }
    const QIcon aberta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon fechada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto acrescenta = [this](const QString &pasta, const QString &nome, int nivel,
                             const QIcon &icone) {
        auto *item = new QListWidgetItem(icone, nome, this);
        item->setData(Qt::UserRole, pasta);
        item->setData(papelDoNivel, nivel);
        // A dica mostra o caminho como está: um nome com "<b>" não vira negrito.
        item->setToolTip(u"<p style=\"white-space:pre\">"_s
                         + QDir::toNativeSeparators(pasta).toHtmlEscaped() + u"</p>"_s);
        return item;
    };
    int nivel = 0;
    for (const QString &pasta : std::as_const(ancestrais)) {
        const QString nome =
            nivel == 0 ? QDir::toNativeSeparators(pasta) : QFileInfo(pasta).fileName();
        acrescenta(pasta, nome, nivel++, aberta);
    }
    const int atual = count() - 1;

    m_falha = falhaAoAbrir(m_caminho);
    if (!m_falha) {
        const QDir dir(m_caminho);
        for (const QString &nome :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            acrescenta(dir.filePath(nome), nome, nivel, fechada);
    }
    setCurrentRow(atual);
}

void ListaPastas::abre(QListWidgetItem *item)
{
    // Abrir a pasta que já está aberta não muda a pasta mostrada.
    if (item && item->data(Qt::UserRole).toString() != m_caminho)
        defineCaminho(item->data(Qt::UserRole).toString());
}

void ListaPastas::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        abre(currentItem());
        evento->accept();
        return;
    }
    QListWidget::keyPressEvent(evento);
}

// ---- Arquivos ----

ListaArquivos::ListaArquivos(QWidget *pai)
    : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // O item corrente é o selecionado: o Qt faz corrente o primeiro item
    // quando a lista recebe o foco pelo teclado, sem marcá-lo. A marca sai
    // do item anterior na mesma hora, e o Click vem da mudança da seleção.
    connect(this, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0 && !item(linha)->isSelected())
            selectionModel()->select(model()->index(linha, 0), QItemSelectionModel::ClearAndSelect);
    });
    // Click vem de toda mudança da seleção, que o Qt faz depois de trocar o
    // item corrente. Ctrl+clique no selecionado, ou um clique abaixo da última
    // linha, tira a marca sem mudar o item corrente: a lista fica sem arquivo
    // selecionado, e um clique no mesmo item o seleciona de novo.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QListWidgetItem *atual = currentItem();
        if (atual && (atual->isSelected() || selectedItems().isEmpty()))
            emit clique();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &ListaArquivos::cliqueDuplo);
}

QString ListaArquivos::caminho() const
{
    return QDir::toNativeSeparators(m_caminho);
}

int ListaArquivos::falhaDaListagem() const
{
    return m_falha;
}

void ListaArquivos::defineCaminho(const QString &pasta)
{
    m_caminho = semSeparadorFinal(pasta);
    atualiza();
}

void ListaArquivos::atualiza()
{
    clear();
    m_falha = falhaAoAbrir(m_caminho);
    if (m_falha)
        return;
    // O filtro de nomes do QDir não diferencia maiúsculas.
    addItems(QDir(m_caminho).entryList({padrao()}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString ListaArquivos::arquivoSelecionado() const
{
    const QListWidgetItem *item = currentItem();
    return item && currentRow() >= 0 && item->isSelected() ? item->text() : QString();
}

void ListaArquivos::selecionaIndice(int linha)
{
    if (linha != currentRow())
        setCurrentRow(linha);
    else if (QListWidgetItem *atual = item(linha); atual && !atual->isSelected())
        atual->setSelected(true);
    else
        emit clique();
}

int ListaArquivos::linhaDoArquivo(const QString &nome) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == nome)
            return i;
    return -1;
}

} // namespace valorim
