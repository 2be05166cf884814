/*
 * Replaces real work with a log for window tests: the overrides append names to the window's calls
 * and committed text to its commits, so a test can compare what an event reached. beginEdit and
 * commitEdit also drive the window's editor, and FillSampleLists supplies rows to act on.
 */
#include "MainWindowTestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "widgets/EditValues.h"

RecordingCommands::RecordingCommands(StationBook& book, RecordingWindow& window)
    : TestCommands(book, window), m_window(window) {}

void RecordingCommands::record(const QString& call) { m_window.calls << call; }

void RecordingCommands::deleteSelectedRows(ListKind kind) {
    record(QStringLiteral("DeleteRows%1").arg(static_cast<int>(kind)));
}

// Kind 2 and section 0 give Sort2:0.
void RecordingCommands::sortByHeader(ListKind kind, int section) {
    record(QStringLiteral("Sort%1:%2").arg(static_cast<int>(kind)).arg(section));
}

EditStart RecordingCommands::beginEdit(ListKind kind, CellEditorHost&, EditedCell& edit) {
    record(QStringLiteral("BeginEdit%1").arg(static_cast<int>(kind)));
    if (m_window.editOnBegin) {
        // The column goes both into edit and into the window; without editOnBegin neither is
        // touched.
        edit.editColumn = 1;
        m_window.setEditColumn(1);
        m_window.showEditorAt(40, 20, 22, 120, QStringLiteral("BBC"));
        return EditStart::Started;
    }
    return EditStart::NotStarted;
}

bool RecordingCommands::commitEdit(const QString& text, const EditedCell&) {
    m_window.commits << text;
    // The real commit gives the focus to the list; that focus change must not
    // commit a second time.
    m_window.focusList(static_cast<ListKind>(m_window.currentPage()));
    // sendEvent delivers at once, so the editor loses focus while this commit is still running; a
    // second commit would add a second entry to commits.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(m_window.editor(), &out);
    return true;
}

// Appends without clearing, so a second call gives a filled list its rows twice.
void FillSampleLists(StationBook& book) {
    book.list(ListKind::DRM).append({"BBC WS", "3955", "0000-2400", "Europe"});
    book.list(ListKind::DRM).append({"RNZ", "7425", "1100-1300", "Pacific"});
    book.list(ListKind::DRM).append({"AIR", "11560", "1745-1945", "Asia"});
    for (ListKind kind : {ListKind::AM, ListKind::FM, ListKind::Favourite}) {
        auto& list = book.list(kind);
        list.append({"One", "999", "MW"});
        list.append({"Two", "198", "LW"});
        list.append({"Three", "6005", "SW"});
    }
}
