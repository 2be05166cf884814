#pragma once

#include <QMap>
#include <QStringList>

#include "model/StationBook.h"
#include "commands/ListWindow.h"

// A window without widgets: a page index, selections set by the test, and the
// status-bar texts and focus requests recorded.
class FakeListWindow : public ListWindow {
public:
    explicit FakeListWindow(StationBook& book) : m_book(book) {}

    int page = 0;
    QMap<ListKind, QVector<int>> selection;
    QMap<ListKind, int> current;
    QStringList statusTexts;  // every total or hint written, in order
    QVector<ListKind> focused;

    int currentPage() const override { return page; }
    void showListTotal() override;
    void showHint(const QString& text) override { statusTexts.append(text); }
    QVector<int> selectedRows(ListKind kind) const override { return selection.value(kind); }
    int currentRow(ListKind kind) const override { return current.value(kind, -1); }
    void focusList(ListKind kind) override { focused.append(kind); }

    QString statusText() const { return statusTexts.isEmpty() ? QString() : statusTexts.last(); }

private:
    StationBook& m_book;
};
