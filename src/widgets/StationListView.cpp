#include "widgets/StationListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <utility>

#include "model/ListColumns.h"
#include "model/StationList.h"
#include "commands/KeyMap.h"

StationListView::StationListView(StationList& list, QWidget* parent)
    : QTableView(parent), m_kind(list.kind()) {
    setModel(&list);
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
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_applyingWidths) m_handSized = true;
    });

    // The selection stays as visible when another widget has the focus.
    QPalette colours = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void StationListView::applyColumnWidths() {
    m_handSized = false;
    const bool wasApplying = std::exchange(m_applyingWidths, true);
    const auto& columns = ListColumns(m_kind);
    const double total = width();
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidth(c, static_cast<int>(total / columns[c].widthDivisor));
    m_applyingWidths = wasApplying;
}

int StationListView::keyCodeOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt's letter keys are ASCII
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyCode::Enter;
        case Qt::Key_Delete:
            return KeyCode::Delete;
        default:
            return 0;
    }
}

int StationListView::maskOf(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= KeyMask::Shift;
    if (modifiers & Qt::ControlModifier) mask |= KeyMask::Ctrl;
    if (modifiers & Qt::AltModifier) mask |= KeyMask::Alt;
    return mask;
}

void StationListView::keyPressEvent(QKeyEvent* event) {
    const int code = keyCodeOf(event->key());
    const int mask = maskOf(event->modifiers());
    // A key held down repeats; a transfer runs once per press.
    if (event->isAutoRepeat()) {
        const ListCommand command = KeyCommand(m_kind, code, mask, true);
        if (command == ListCommand::LoadFromReceiver || command == ListCommand::SaveToReceiver ||
            command == ListCommand::SyncInternet) {
            event->accept();
            return;
        }
    }
    emit keyDown(code, mask);
    // The key map owns Delete, Enter and the Ctrl letters (Ctrl+A must not
    // select all); arrows, paging and type-ahead stay the view's.
    const bool letter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (code == KeyCode::Delete || code == KeyCode::Enter || (letter && (mask & KeyMask::Ctrl))) {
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

void StationListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The standard widths follow the list's size until the user sizes a column.
    if (!m_handSized) applyColumnWidths();
}
