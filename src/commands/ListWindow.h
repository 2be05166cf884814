#pragma once

#include <QString>
#include <QVector>
#include <optional>

#include "model/ListKind.h"

// What the commands need from the main window that only the window has. The
// window implements it over its widgets; tests implement it with plain values.
class ListWindow {
public:
    virtual ~ListWindow() = default;

    // Index of the page on view of the tab control (0 DRM .. 3 Favourite).
    virtual int currentPage() const = 0;
    // Writes the total of the list on view into the status bar's text panel.
    virtual void showListTotal() = 0;
    // Writes a hint into the status bar's text panel.
    virtual void showHint(const QString& text) = 0;
    // The selected rows of a list, 0-based and ascending.
    virtual QVector<int> selectedRows(ListKind kind) const = 0;
    // The list's current row (the one with the focus mark), or -1.
    virtual int currentRow(ListKind kind) const = 0;
    // Gives a list the keyboard focus.
    virtual void focusList(ListKind kind) = 0;
    // Tells the user what a change just did and that Undo takes it back. Apart
    // from the text panel, whose texts are the commands' own.
    virtual void showStepDone(const QString& text) { (void)text; }
    // How many rows of a list a find hides from view (0 without a find).
    virtual int hiddenRowCount(ListKind kind) const {
        (void)kind;
        return 0;
    }
    // The rows of a list a find shows, ascending; none without a find.
    virtual std::optional<QVector<int>> shownRows(ListKind kind) const {
        (void)kind;
        return std::nullopt;
    }
    // A remark in the same place that is no step of its own (what a command
    // left out, say).
    virtual void showNote(const QString& text) { (void)text; }
};
