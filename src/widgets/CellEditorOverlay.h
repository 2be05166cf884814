#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
class TypingLimit;

// The box laid over a list's cell for in-place editing (txtEdit), with its
// typing limit and the edit under way. Enter, or the focus going elsewhere,
// ends the edit: its text goes to the commit once, then the box hides. Tab
// and Shift+Tab hand the text to the move instead.
class CellEditorOverlay : public QObject {
    Q_OBJECT
public:
    using Commit = std::function<void(const QString& text)>;
    // Tab (forward true) and Shift+Tab: the text is to be kept and the edit
    // moved on. The box hides afterwards unless the call began another edit
    // (showAt), as it does on the next cell or to retry a refused value.
    using Move = std::function<void(const QString& text, bool forward)>;
    // The box is a child of the window, so showAt's coordinates are the window's.
    CellEditorOverlay(QWidget* window, Commit commit, Move move = {});

    QLineEdit* box() const { return m_box; }
    // Places the box, limits its length by the edit column and the page on
    // view, fills it with text and gives it the focus.
    void showAt(double top, double left, double height, double width, const QString& text,
                int page);
    // Hides the box and collapses it at the window's origin; commits nothing.
    void hide();
    bool shown() const;
    // Characters the box takes from typing; text set by showAt is never cut.
    int limit() const;

    // The column being edited: 1..4, or -1 for none.
    int editColumn() const { return m_editColumn; }
    void setEditColumn(int column) { m_editColumn = static_cast<qint16>(column); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();
    void moveOn(bool forward);

    QLineEdit* m_box = nullptr;
    TypingLimit* m_typingLimit = nullptr;
    Commit m_commit;
    Move m_move;
    qint16 m_editColumn = -1;
    bool m_editing = false;  // between showAt and the end of that edit
};
