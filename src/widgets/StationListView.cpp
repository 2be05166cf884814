#include "widgets/StationListView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QUrl>
#include <utility>

#include "commands/CommandTable.h"
#include "commands/KeyMap.h"
#include "find/FindProxyModel.h"
#include "model/StationList.h"
#include "widgets/ColumnGeometry.h"
#include "widgets/ListCellDelegate.h"

namespace {

// The local CSV file a drag carries, or nothing.
QString csvFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

}  // namespace

StationListView::StationListView(StationList& list, QWidget* parent)
    : QTableView(parent), m_list(list), m_kind(list.kind()) {
    setModel(&list);
    m_cells = new ListCellDelegate(this);
    setItemDelegate(m_cells);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    // Extended selection is the report list's own: a click selects one row,
    // Ctrl+click adds or removes a row, Shift+click selects a range.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    setMouseTracking(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
    // The last column reaches the view's edge; the others keep their widths.
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        // The stretched last column follows the view, not the user.
        if (!m_applyingWidths && section != horizontalHeader()->count() - 1) m_handSized = true;
    });

    // The selection stays as visible when another widget has the focus.
    QPalette colours = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

StationListView::~StationListView() = default;

void StationListView::setFindText(const QString& text) {
    if (text != m_cells->findText()) {
        m_cells->setFindText(text);
        viewport()->update();
    }
    if (text.isEmpty()) {
        if (finding()) showModel(&m_list);
        return;
    }
    if (!m_find) {
        m_find = std::make_unique<FindProxyModel>();
        m_find->setSourceModel(&m_list);
    }
    m_find->setFindText(text);
    if (!finding()) showModel(m_find.get());
}

bool StationListView::finding() const { return m_find && model() == m_find.get(); }

int StationListView::shownRowCount() const { return model() ? model()->rowCount() : 0; }

int StationListView::hiddenRowCount() const {
    return finding() ? m_list.count() - shownRowCount() : 0;
}

std::optional<QVector<int>> StationListView::shownListRows() const {
    if (!finding()) return std::nullopt;
    return m_find->shownSourceRows();
}

int StationListView::listRow(const QModelIndex& index) const {
    if (!index.isValid()) return -1;
    return finding() ? m_find->mapToSource(index).row() : index.row();
}

QModelIndex StationListView::viewIndex(int listRow, int column) const {
    const QModelIndex cell = m_list.index(listRow, column);
    return finding() ? m_find->mapFromSource(cell) : cell;
}

void StationListView::showModel(QAbstractItemModel* shown) {
    // The columns keep their widths and the sort mark across the swap.
    QVector<int> widths;
    for (int c = 0; c < horizontalHeader()->count(); ++c) widths.append(columnWidth(c));
    const bool marked = horizontalHeader()->isSortIndicatorShown();
    const int markedSection = horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder markedOrder = horizontalHeader()->sortIndicatorOrder();
    const bool wasApplying = std::exchange(m_applyingWidths, true);
    setModel(shown);
    for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, widths[c]);
    m_applyingWidths = wasApplying;
    if (marked) horizontalHeader()->setSortIndicator(markedSection, markedOrder);
    emit modelSwapped();
}

void StationListView::applyColumnWidths() {
    m_handSized = false;
    const bool wasApplying = std::exchange(m_applyingWidths, true);
    const QVector<double> widths = StandardColumnWidths(m_kind, width());
    for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, static_cast<int>(widths[c]));
    m_applyingWidths = wasApplying;
}

void StationListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const auto command = KeyCommand(m_kind, key, event->modifiers(), true);
    // A key held down repeats; a transfer runs once per press.
    if (event->isAutoRepeat() && command && !CommandRowOf(*command).repeats) {
        event->accept();
        return;
    }
    emit keyDown(key, event->modifiers());
    // The key map owns Delete, Enter, F2, Escape (it ends a find), the menu
    // keys and the Ctrl letters (Ctrl+A must not select all); arrows, paging
    // and type-ahead stay the view's.
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (command || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_F2 || key == Qt::Key_Escape ||
        (letter && (event->modifiers() & Qt::ControlModifier))) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StationListView::mousePressEvent(QMouseEvent* event) {
    // The view selects first, as the report list does, so the menu sees the
    // row under the pointer selected.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) emit rightButtonDown();
}

void StationListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // The release that ends a double-click is no click of its own; a click
    // there would hide the editor the double-click just opened.
    const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
    if (event->button() != Qt::LeftButton || endsDoubleClick) return;
    emit listClicked();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) emit rowClicked(index.row());
}

void StationListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    m_inDoubleClick = true;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) emit rowDoubleClicked(index.row());
}

void StationListView::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    emit pointerMoved(event->position().x());
}

void StationListView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (model() && model()->rowCount() > 0) return;
    // An empty list says how to begin; a find that hides every row says so.
    const QString hint = finding() ? tr("No row holds \u201c%1\u201d.").arg(m_find->findText())
                         : m_kind == ListKind::Favourite
                             ? tr("No favourites yet.\nSelect stations on another page and press "
                                  "Ctrl+A (Add To Favourite).")
                             : tr("No stations yet.\nConnect the receiver and choose File > Load "
                                  "From Receiver (Ctrl+L),\nor add a record with Ctrl+N.");
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                     Qt::AlignCenter | Qt::TextWordWrap, hint);
}

void StationListView::dragEnterEvent(QDragEnterEvent* event) {
    if (csvFileOf(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
}

void StationListView::dragMoveEvent(QDragMoveEvent* event) {
    if (csvFileOf(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
}

void StationListView::dropEvent(QDropEvent* event) {
    const QString path = csvFileOf(event->mimeData());
    if (path.isEmpty()) return event->ignore();
    event->acceptProposedAction();
    emit csvDropped(path);
}

void StationListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The standard widths follow the list's size until the user sizes a column.
    if (!m_handSized) applyColumnWidths();
}
