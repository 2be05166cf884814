#pragma once

#include <QItemSelectionModel>
#include <QMap>
#include <QStringList>
#include <array>
#include <memory>

#include "commands/ListWindow.h"
#include "model/StationBook.h"

// A window without widgets: a page index, selections set by the test, and the
// status-bar texts and focus requests recorded. When a list's rows change, its
// selection and current row follow as a view's selection model moves them.
class FakeListWindow : public ListWindow {
public:
    explicit FakeListWindow(StationBook& book);
    ~FakeListWindow() override;

    int page = 0;
    QMap<ListKind, QVector<int>> selection;
    QMap<ListKind, int> current;
    QStringList statusTexts;  // every total or hint written, in order
    QVector<ListKind> focused;
    QStringList stepsDone;  // what showStepDone was told, in order
    QStringList notes;      // what showNote was told, in order
    // The rows a find shows, per list; a list without an entry has no find.
    QMap<ListKind, QVector<int>> found;

    int currentPage() const override { return page; }
    void showListTotal() override;
    void showHint(const QString& text) override { statusTexts.append(text); }
    QVector<int> selectedRows(ListKind kind) const override { return selection.value(kind); }
    int currentRow(ListKind kind) const override { return current.value(kind, -1); }
    void focusList(ListKind kind) override { focused.append(kind); }
    void showStepDone(const QString& text) override { stepsDone.append(text); }
    void showNote(const QString& text) override { notes.append(text); }
    int hiddenRowCount(ListKind kind) const override;
    std::optional<QVector<int>> shownRows(ListKind kind) const override;

    QString statusText() const { return statusTexts.isEmpty() ? QString() : statusTexts.last(); }

private:
    // The selection model of one list: loaded from the plain values just
    // before the rows change, read back into them just after.
    struct Follower {
        std::unique_ptr<QItemSelectionModel> model;
        QList<QMetaObject::Connection> connections;
    };
    void load(ListKind kind);
    void readBack(ListKind kind);

    StationBook& m_book;
    std::array<Follower, ListKindCount> m_followers;
};
