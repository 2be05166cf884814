#pragma once

#include <QTableView>
#include <QVector>

#include "model/ListKind.h"

class StationList;

// One list page's view over its StationList. It raises the list events the
// main window dispatches (keys with the receiver's codes and modifier mask,
// pointer movement, right button, clicks) and otherwise behaves as a report
// list: whole rows, several selected at once, grid lines, no editing of its own.
class StationListView : public QTableView {
    Q_OBJECT
public:
    StationListView(StationList& list, QWidget* parent = nullptr);

    ListKind kind() const { return m_kind; }

    // Standard widths: the view's width divided by each column's divisor. They
    // then follow the view's size again until a column is sized by hand.
    void applyColumnWidths();

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void pointerMoved(double x);
    void rightButtonDown();
    void listClicked();
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // Shift+F10 or the Menu key: the command menu, from the keyboard.
    void menuKeyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ListKind m_kind;
    bool m_handSized = false;
    bool m_applyingWidths = false;
    bool m_inDoubleClick = false;
};
