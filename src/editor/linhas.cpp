/*
 * Keeps a table's rows as one block of bytes plus the offset where each row starts, and shows them
 * in a list that paints just the rows near the viewport. Loaded text is first brought to CR LF
 * endings, which lets a row's length come from two neighbouring offsets. Edits reserve memory
 * first, then shift the bytes and offsets, and tell the view through the usual Qt model signals.
 * The view answers those signals by dropping its cached row height and width, measuring again and
 * resetting its scroll bars. Its geometry depends on the vertical bar counting rows, not pixels.
 */
#include "editor/linhas.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace valorim {

namespace {

// The array also holds a terminating NUL, so appends and copies give the length 2 explicitly.
constexpr char fimDeLinha[] = "\r\n";

// Os inícios das linhas são de 32 bits: o texto nunca passa de 4 GiB (o
// maior arquivo que o programa lê tem 256 MiB, e com CR LF no lugar de cada
// LF, no máximo o dobro).
constexpr qsizetype maiorTexto = qsizetype(std::numeric_limits<quint32>::max());

// Uma linha posta pelo programa vai só até o primeiro fim de linha.
QByteArray semFimDeLinha(const QByteArray &linha)
{
    // indexOf gives -1 when the byte is absent, so each position is tested before use. For
    // "ab\r\ncd", cr is 2 and lf is 3, fim ends at 2 and the result is "ab".
    const qsizetype cr = linha.indexOf('\r');
    const qsizetype lf = linha.indexOf('\n');
    qsizetype fim = linha.size();
    if (cr >= 0)
        fim = cr;
    if (lf >= 0 && lf < fim)
        fim = lf;
    return fim == linha.size() ? linha : linha.left(fim);
}

// O mesmo texto com cada linha terminada por CR LF.
QByteArray comCrLf(const QByteArray &texto)
{
    // Each CR or LF found can add at most one byte, and the extra 2 cover a last row with no
    // ending. For "a\nb" that reserves 3 + 1 + 2 = 6 bytes, exactly the size of "a\r\nb\r\n".
    QByteArray saida;
    qsizetype linhas = 0;
    for (const char c : texto)
        linhas += c == '\r' || c == '\n';
    saida.reserve(texto.size() + linhas + 2);
    const char *p = texto.constData();
    const char *fim = p + texto.size();
    while (p < fim) {
        const char *q = p;
        while (q < fim && *q != '\r' && *q != '\n')
            ++q;
        saida.append(p, q - p);
        saida.append(fimDeLinha, 2);
        // A CR LF pair is one line break; without this step the LF would produce an extra empty
        // row.
        if (q + 1 < fim && q[0] == '\r' && q[1] == '\n')
            ++q;
        p = q + 1;
    }
    return saida;
}

} // namespace

void ModeloDeLinhas::carrega(QByteArray texto)
{
    // The old rows are dropped before the new ones are built, so the two sets need not fit in
    // memory together. If something below throws, the model is left with no rows.
    beginResetModel();
    m_texto.clear();
    m_inicios.clear();
    m_inicios.shrink_to_fit();
    endResetModel();

    // O texto gravado pelo programa já vem com CR LF em toda linha e fica
    // como está; outro é refeito uma vez.
    const qsizetype crs = std::count(texto.cbegin(), texto.cend(), '\r');
    const qsizetype lfs = std::count(texto.cbegin(), texto.cend(), '\n');
    // Equal counts and a proper ending are not proof enough: "a\n\rb\r\n" passes both, with two
    // CRs and two LFs. The loop below rejects it at the first LF, which has no CR before it.
    bool crLf = crs == lfs && (texto.isEmpty() || texto.endsWith(fimDeLinha));
    const char *base = texto.constData();
    if (crLf) {
        for (const char *p = base;
             (p = static_cast<const char *>(std::memchr(p, '\n', size_t(base + texto.size() - p))));
             ++p) {
            // The test for the first byte comes first, so that p[-1] is not read before the start
            // of the text.
            if (p == base || p[-1] != '\r') {
                crLf = false;
                break;
            }
        }
    }
    // The rebuilt text lives in another buffer, so base has to be taken again.
    if (!crLf) {
        texto = comCrLf(texto);
        base = texto.constData();
    }
    if (texto.size() > maiorTexto)
        throw std::bad_alloc();

    // The offsets are built in a local vector, so an allocation failure here happens outside the
    // model reset below.
    std::vector<quint32> inicios;
    // With the endings normalised, each LF closes exactly one row, so this count is the number of
    // rows.
    const qsizetype linhas = texto.count('\n');
    inicios.reserve(size_t(linhas));
    if (linhas > 0)
        inicios.push_back(0);
    for (const char *p = base;
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(base + texto.size() - p))));) {
        ++p;
        // The LF that closes the text opens no row. In "a\r\nbc\r\n" (7 bytes) the first LF gives
        // offset 3 and the second gives 7, which is the end, so the starts are 0 and 3.
        if (p < base + texto.size())
            inicios.push_back(quint32(p - base));
    }

    qsizetype maior = 0;
    for (size_t k = 0; k < inicios.size(); ++k) {
        const qsizetype fim = k + 1 < inicios.size() ? qsizetype(inicios[k + 1]) : texto.size();
        // The 2 removes the CR LF. With starts 0 and 3 in 7 bytes, the lengths are 3 - 0 - 2 = 1
        // and 7 - 3 - 2 = 2.
        maior = std::max(maior, fim - qsizetype(inicios[k]) - 2);
    }

    beginResetModel();
    m_texto = std::move(texto);
    m_inicios = std::move(inicios);
    m_maior = maior;
    endResetModel();
}

void ModeloDeLinhas::limpa()
{
    beginResetModel();
    m_texto = QByteArray();
    m_inicios = {};
    m_maior = 0;
    endResetModel();
}

int ModeloDeLinhas::rowCount(const QModelIndex &pai) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return pai.isValid() ? 0 : int(m_inicios.size());
}

QVariant ModeloDeLinhas::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount()
        || (papel != Qt::DisplayRole && papel != Qt::EditRole && papel != Qt::AccessibleTextRole))
        return {};
    const int i = indice.row();
    // Latin-1 turns each byte into one character, so positions in the string match positions in
    // the stored row.
    return QString::fromLatin1(m_texto.constData() + inicio(i), tamanho(i));
}

qsizetype ModeloDeLinhas::tamanho(int i) const
{
    const qsizetype fim = size_t(i) + 1 < m_inicios.size() ? inicio(i + 1) : m_texto.size();
    return fim - inicio(i) - 2;
}

QByteArray ModeloDeLinhas::linha(int i) const
{
    if (i < 0 || i >= rowCount())
        return {};
    // This constructor copies the bytes, so the result stays valid after later edits move the
    // text.
    return QByteArray(m_texto.constData() + inicio(i), tamanho(i));
}

void ModeloDeLinhas::reserva(qsizetype bytes, qsizetype linhas)
{
    // Both limits are checked before anything is allocated: offsets must fit in 32 bits and row
    // numbers in an int. A text growing to 1,000,010 bytes beyond its capacity reserves 1,000,010
    // + 65,536 + 15,625 = 1,081,171.
    const qsizetype tamanhoNovo = m_texto.size() + bytes;
    if (tamanhoNovo > maiorTexto || m_inicios.size() + size_t(linhas) > size_t(INT_MAX))
        throw std::bad_alloc();
    // Uma folga pequena: as mudanças do editor são de uma linha por vez, e o
    // texto cresce sem ser copiado a cada uma.
    if (tamanhoNovo > m_texto.capacity())
        m_texto.reserve(std::min(maiorTexto, tamanhoNovo + 65536 + tamanhoNovo / 64));
    // If this second reservation throws, the first has changed only the capacity of the text, not
    // its content.
    const size_t inicios = m_inicios.size() + size_t(linhas);
    if (inicios > m_inicios.capacity())
        m_inicios.reserve(inicios + 4096 + inicios / 64);
}

void ModeloDeLinhas::desloca(qsizetype p, qsizetype delta, int desde)
{
    const qsizetype antes = m_texto.size();
    // When growing, the text is resized first to make room for the tail; when shrinking, the tail
    // moves first, or the resize would cut it off. The regions can overlap, hence memmove. Closing
    // one byte at 0 in "abc\r\nde\r\n" moves 8 bytes down and takes the second start from 5 to 4.
    if (delta > 0) {
        m_texto.resize(antes + delta);
        char *dados = m_texto.data();
        std::memmove(dados + p + delta, dados + p, size_t(antes - p));
    } else if (delta < 0) {
        char *dados = m_texto.data();
        std::memmove(dados + p, dados + p - delta, size_t(antes - p + delta));
        m_texto.resize(antes + delta);
    }
    // The caller chooses desde to match the state of the offsets: troca passes i + 1 because row i
    // keeps its start, insere passes i before adding the new offset, and tira passes i after
    // erasing the old one.
    if (delta != 0)
        for (size_t j = size_t(desde); j < m_inicios.size(); ++j)
            m_inicios[j] = quint32(qsizetype(m_inicios[j]) + delta);
}

void ModeloDeLinhas::troca(int i, const QByteArray &linha)
{
    if (i < 0 || i >= rowCount())
        return;
    const QByteArray nova = semFimDeLinha(linha);
    // Replacing "abc" with "abcde" gives a delta of 2. Only growth needs memory, so a negative
    // delta asks reserva for zero bytes.
    const qsizetype delta = nova.size() - tamanho(i);
    reserva(std::max<qsizetype>(delta, 0), 0);
    const qsizetype p = inicio(i);
    // Abre ou fecha o espaço no começo da linha e escreve por cima.
    desloca(p, delta, i + 1);
    // The row's CR LF moved along with the tail, so only the content is written here.
    std::memcpy(m_texto.data() + p, nova.constData(), size_t(nova.size()));
    // The maximum is not lowered when the longest row shrinks or leaves, which avoids a scan of
    // the rows on each edit.
    m_maior = std::max(m_maior, nova.size());
    emit dataChanged(index(i), index(i));
}

void ModeloDeLinhas::insere(int i, const QByteArray &linha)
{
    // An i equal to rowCount() is accepted and inserts after the last row.
    if (i < 0 || i > rowCount())
        return;
    const QByteArray nova = semFimDeLinha(linha);
    const qsizetype bytes = nova.size() + 2;
    // This must come before beginInsertRows: an exception between begin and end would leave
    // attached views in the middle of a change.
    reserva(bytes, 1);
    const qsizetype p = i < rowCount() ? inicio(i) : m_texto.size();
    beginInsertRows(QModelIndex(), i, i);
    desloca(p, bytes, i);
    char *dados = m_texto.data();
    std::memcpy(dados + p, nova.constData(), size_t(nova.size()));
    std::memcpy(dados + p + nova.size(), fimDeLinha, 2);
    // The new offset goes in after desloca, which would otherwise shift it too. Inserting "x" at
    // row 0 with starts 0 and 3 first makes them 3 and 6, then gives 0, 3 and 6.
    m_inicios.insert(m_inicios.begin() + i, quint32(p));
    m_maior = std::max(m_maior, nova.size());
    endInsertRows();
}

void ModeloDeLinhas::acrescenta(const QList<QByteArray> &linhas)
{
    // An empty list would give beginInsertRows a last row smaller than the first, which Qt does
    // not accept.
    if (linhas.isEmpty())
        return;
    // The rows are trimmed first so that the exact total can be reserved in one go, before any
    // signal.
    QList<QByteArray> novas;
    novas.reserve(linhas.size());
    qsizetype bytes = 0;
    for (const QByteArray &linha : linhas) {
        novas.append(semFimDeLinha(linha));
        bytes += novas.last().size() + 2;
    }
    reserva(bytes, novas.size());
    const int primeira = rowCount();
    beginInsertRows(QModelIndex(), primeira, primeira + int(novas.size()) - 1);
    for (const QByteArray &nova : novas) {
        // The start is the text's size before the row is appended, so this line has to precede the
        // appends.
        m_inicios.push_back(quint32(m_texto.size()));
        m_texto.append(nova);
        m_texto.append(fimDeLinha, 2);
        m_maior = std::max(m_maior, nova.size());
    }
    endInsertRows();
}

void ModeloDeLinhas::tira(int i)
{
    if (i < 0 || i >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), i, i);
    const qsizetype p = inicio(i);
    // The length is read before the erase, because it depends on the next offset. Removing row 0
    // from starts 0 and 3 leaves 3, and desloca with -3 turns it into 0.
    const qsizetype bytes = tamanho(i) + 2;
    m_inicios.erase(m_inicios.begin() + i);
    desloca(p, -bytes, i);
    endRemoveRows();
}

bool ModeloDeLinhas::removeRows(int linha, int quantas, const QModelIndex &pai)
{
    if (pai.isValid() || linha < 0 || quantas < 0 || linha + quantas > rowCount())
        return false;
    // Each removal brings the next row up to the same index, so the index does not advance.
    for (int i = 0; i < quantas; ++i)
        tira(linha);
    return true;
}

ListaDeLinhas::ListaDeLinhas(QWidget *pai)
    : QAbstractItemView(pai)
{
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // This mode goes with the row-based range set in updateGeometries; visualRect, scrollTo and
    // indexAt all treat the bar's value as a row number.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void ListaDeLinhas::setModel(QAbstractItemModel *modelo)
{
    // Without this, setting the same model again would make each change call mudou twice.
    if (QAbstractItemModel *antigo = model())
        disconnect(antigo, nullptr, this, nullptr);
    QAbstractItemView::setModel(modelo);
    if (!modelo)
        return;
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { mudou(); });
    connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] { mudou(); });
    connect(modelo, &QAbstractItemModel::rowsInserted, this, [this] { mudou(); });
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, [this] { mudou(); });
    connect(modelo, &QAbstractItemModel::dataChanged, this, [this] { mudou(); });
    mudou();
}

void ListaDeLinhas::mudou()
{
    // Zero marks the measurements as stale; alturaLinha takes them again on its next call.
    m_altura = 0;
    m_largura = 0;
    updateGeometries();
    viewport()->update();
}

int ListaDeLinhas::count() const
{
    return model() ? model()->rowCount() : 0;
}

int ListaDeLinhas::currentRow() const
{
    // An index can be current without being selected, so both conditions are required for a row
    // number.
    const QModelIndex atual = currentIndex();
    if (!atual.isValid() || !selectionModel() || !selectionModel()->isSelected(atual))
        return -1;
    return atual.row();
}

void ListaDeLinhas::setCurrentRow(int linha)
{
    if (!model() || !selectionModel())
        return;
    // A row out of range, such as -1, clears both the selection and the current index.
    if (linha < 0 || linha >= count()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(linha, 0), QItemSelectionModel::ClearAndSelect
                                                                    | QItemSelectionModel::Rows);
}

QString ListaDeLinhas::texto(int linha) const
{
    if (!model() || linha < 0 || linha >= count())
        return {};
    return model()->index(linha, 0).data().toString();
}

// Todas as linhas têm a altura da primeira, como numa lista de itens do mesmo
// tamanho; a largura é a da linha mais comprida, medida em algarismos (os da
// fonte têm todos a mesma largura, e "/" e "." são mais estreitos).
int ListaDeLinhas::alturaLinha() const
{
    if (m_altura <= 0) {
        QStyleOptionViewItem opcao;
        initViewItemOption(&opcao);
        const QSize tamanho = count() > 0 ? itemDelegate()->sizeHint(opcao, model()->index(0, 0))
                                          : QSize(0, fontMetrics().height());
        // The minimum of 1 protects the divisions by the row height and keeps the cache from
        // looking stale.
        m_altura = std::max(1, tamanho.height());
        m_largura = tamanho.width();
        if (const auto *linhas = qobject_cast<const ModeloDeLinhas *>(model());
            linhas && count() > 0) {
            // The margins are what the delegate adds around the first row's text. If its hint is
            // 106 pixels and the text takes 100, the margins are 6; a longest row measuring 160
            // then needs 166. The 4096 cap bounds the string built for measuring.
            const int margens = tamanho.width() - fontMetrics().horizontalAdvance(texto(0));
            const QString maior(int(std::min<qsizetype>(linhas->maiorLinha(), 4096)), u'0');
            m_largura = std::max(m_largura, fontMetrics().horizontalAdvance(maior) + margens);
        }
    }
    return m_altura;
}

int ListaDeLinhas::larguraLinha() const
{
    // Called for its side effect of filling m_largura. The result is at least the viewport's
    // width, so selection and clicks reach across the whole list.
    alturaLinha();
    return std::max(m_largura, viewport()->width());
}

int ListaDeLinhas::primeiraVisivel() const
{
    return verticalScrollBar()->value();
}

int ListaDeLinhas::visiveisInteiras() const
{
    // Rows cut off at the bottom do not count: 100 pixels at 18 per row give 5. The minimum of 1
    // keeps page moves from standing still in a very low window.
    return std::max(1, viewport()->height() / alturaLinha());
}

QRect ListaDeLinhas::visualRect(const QModelIndex &indice) const
{
    if (!indice.isValid() || indice.model() != model())
        return {};
    // The product is made in 64 bits because a distant row times the height can exceed an int.
    // Rows more than one height outside the viewport get an empty rectangle, so y fits when
    // narrowed.
    const qint64 y = qint64(indice.row() - primeiraVisivel()) * alturaLinha();
    if (y < -alturaLinha() || y > viewport()->height() + alturaLinha())
        return {};
    return QRect(-horizontalOffset(), int(y), larguraLinha(), alturaLinha());
}

void ListaDeLinhas::scrollTo(const QModelIndex &indice, ScrollHint dica)
{
    if (!indice.isValid())
        return;
    const int linha = indice.row();
    const int primeira = primeiraVisivel();
    const int visiveis = visiveisInteiras();
    int nova = primeira;
    // EnsureVisible moves as little as possible. With first row 10 and 5 whole rows, 10 to 14 are
    // in view; row 16 gives 16 - 5 + 1 = 12, so it becomes the last one shown.
    switch (dica) {
    case EnsureVisible:
        if (linha < primeira)
            nova = linha;
        else if (linha >= primeira + visiveis)
            nova = linha - visiveis + 1;
        break;
    case PositionAtTop:
        nova = linha;
        break;
    case PositionAtBottom:
        nova = linha - visiveis + 1;
        break;
    case PositionAtCenter:
        nova = linha - visiveis / 2;
        break;
    }
    // The scroll bar limits the value to its range, so a negative result or one past the end needs
    // no check here.
    verticalScrollBar()->setValue(nova);
}

QModelIndex ListaDeLinhas::indexAt(const QPoint &ponto) const
{
    if (!model() || ponto.y() < 0 || ponto.x() + horizontalOffset() >= larguraLinha())
        return {};
    // With first row 10 and height 18, a point at y = 40 falls on row 10 + 2 = 12.
    const qint64 linha = qint64(primeiraVisivel()) + ponto.y() / alturaLinha();
    if (linha >= count())
        return {};
    return model()->index(int(linha), 0);
}

QModelIndex ListaDeLinhas::moveCursor(CursorAction acao, Qt::KeyboardModifiers)
{
    const int n = count();
    if (n == 0)
        return {};
    // With no current row the count starts from -1, so moving down reaches row 0, and the clamp at
    // the end brings other moves from -1 into the table.
    const int atual = currentIndex().isValid() ? currentIndex().row() : -1;
    int nova = atual;
    switch (acao) {
    case MoveUp:
    case MovePrevious:
        nova = atual - 1;
        break;
    case MoveDown:
    case MoveNext:
        nova = atual + 1;
        break;
    case MoveHome:
        nova = 0;
        break;
    case MoveEnd:
        nova = n - 1;
        break;
    case MovePageUp:
        nova = atual - visiveisInteiras();
        break;
    case MovePageDown:
        nova = atual + visiveisInteiras();
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return model()->index(std::clamp(nova, 0, n - 1), 0);
}

int ListaDeLinhas::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int ListaDeLinhas::verticalOffset() const
{
    return int(std::min<qint64>(qint64(primeiraVisivel()) * alturaLinha(), INT_MAX));
}

void ListaDeLinhas::setSelection(const QRect &retangulo,
                                 QItemSelectionModel::SelectionFlags comando)
{
    // Only the row under the middle of the rectangle is used, so one spanning several rows still
    // selects a single row.
    const QModelIndex indice = indexAt(retangulo.normalized().center());
    if (!indice.isValid())
        return;
    selectionModel()->select(indice, comando);
}

QRegion ListaDeLinhas::visualRegionForSelection(const QItemSelection &selecao) const
{
    QRegion regiao;
    const int primeira = primeiraVisivel();
    const int ultima = primeira + visiveisInteiras() + 1;
    for (const QItemSelectionRange &faixa : selecao) {
        // Each range is cut to the rows near the viewport, since visualRect is empty for distant
        // ones. A range of 0 to 5000 with first row 10 and 5 whole rows becomes 10 to 16.
        const int de = std::max(faixa.top(), primeira);
        const int ate = std::min(faixa.bottom(), ultima);
        if (de <= ate)
            regiao += visualRect(model()->index(de, 0)).united(visualRect(model()->index(ate, 0)));
    }
    return regiao;
}

// O que aparece selecionado é o que os botões usam: nem o Ctrl+clique na
// linha selecionada nem o clique fora das linhas desfazem a seleção.
QItemSelectionModel::SelectionFlags ListaDeLinhas::selectionCommand(const QModelIndex &indice,
                                                                    const QEvent *evento) const
{
    if (!indice.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags comando =
        QAbstractItemView::selectionCommand(indice, evento);
    if (comando & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return comando;
}

void ListaDeLinhas::updateGeometries()
{
    const int n = count();
    const int visiveis = visiveisInteiras();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(visiveis);
    // The last position shows a full page: 100 rows with 5 visible give a range of 0 to 95, and 95
    // shows rows 95 to 99.
    verticalScrollBar()->setRange(0, std::max(0, n - visiveis));
    alturaLinha();
    const int largura = m_largura;
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth());
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The range is just the part that does not fit: a width of 166 in a viewport of 120 gives 0 to
    // 46.
    horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

void ListaDeLinhas::paintEvent(QPaintEvent *)
{
    if (!model())
        return;
    QPainter pintor(viewport());
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    const int primeira = primeiraVisivel();
    // The extra row covers one cut off at the bottom edge. An empty model gives -1, and the loop
    // does not run.
    const int ultima = std::min(count() - 1, primeira + viewport()->height() / alturaLinha() + 1);
    const QModelIndex atual = currentIndex();
    const bool ativa = isActiveWindow();
    for (int linha = primeira; linha <= ultima; ++linha) {
        const QModelIndex indice = model()->index(linha, 0);
        QStyleOptionViewItem item = opcao;
        item.rect = visualRect(indice);
        // The option starts with the widget's state, so selection and focus are cleared and then
        // set for each row separately.
        item.state = opcao.state & ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selectionModel()->isSelected(indice))
            item.state |= QStyle::State_Selected;
        if (indice == atual && hasFocus())
            item.state |= QStyle::State_HasFocus;
        item.palette.setCurrentColorGroup(
            !isEnabled() ? QPalette::Disabled : (ativa ? QPalette::Active : QPalette::Inactive));
        itemDelegate()->paint(&pintor, item, indice);
    }
}

void ListaDeLinhas::scrollContentsBy(int, int)
{
    // The vertical delta is in rows, not pixels, so the viewport is repainted instead of having
    // its pixels shifted.
    viewport()->update();
}

bool ListaDeLinhas::event(QEvent *evento)
{
    // A new font or style changes the row height and text width, so the cached measurements no
    // longer hold.
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        mudou();
    return QAbstractItemView::event(evento);
}

} // namespace valorim
