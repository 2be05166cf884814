#include "MainWindowTestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

void RecordingWindow::beginEdit(ListKind kind) {
    calls << QStringLiteral("BeginEdit%1").arg(static_cast<int>(kind));
    if (editOnBegin) {
        setEditColumn(1);
        ShowEditor(40, 20, 22, 120, QStringLiteral("BBC"));
    }
}

void RecordingWindow::commitEdit(const QString& text) {
    commits << text;
    // The real commit gives the focus to the list; that focus change must not
    // commit a second time.
    focusList(static_cast<ListKind>(currentPage()));
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(editor(), &out);
}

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
