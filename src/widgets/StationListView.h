#pragma once

#include <QTableView>
#include <QVector>
#include <memory>
#include <optional>

#include "model/ListKind.h"

class FindProxyModel;
class ListCellDelegate;
class StationList;

// One list page's view over its StationList. It raises the list events the
// main window dispatches (keys with the receiver's codes and modifier mask,
// pointer movement, right button, clicks) and otherwise behaves as a report
// list: whole rows, several selected at once, grid lines, no editing of its own.
class StationListView : public QTableView {
    Q_OBJECT
public:
    StationListView(StationList& list, QWidget* parent = nullptr);

    ~StationListView() override;

    ListKind kind() const { return m_kind; }

    // A find shows only the rows holding the text (empty: every row). The
    // view then shows the list through a proxy, so its rows are not the
    // list's: map them with listRow and viewIndex.
    void setFindText(const QString& text);
    bool finding() const;
    int hiddenRowCount() const;
    int shownRowCount() const;
    // The list's rows shown, ascending; none without a find.
    std::optional<QVector<int>> shownListRows() const;
    // The list's row of an index of this view, and the view's index of a cell
    // of the list (invalid when the row is hidden).
    int listRow(const QModelIndex& index) const;
    QModelIndex viewIndex(int listRow, int column) const;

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
    // The view's model was swapped (a find began or ended): so was its
    // selection model.
    void modelSwapped();
    // A CSV file was dropped on the list.
    void csvDropped(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showModel(QAbstractItemModel* model);

    StationList& m_list;
    ListCellDelegate* m_cells = nullptr;
    std::unique_ptr<FindProxyModel> m_find;
    ListKind m_kind;
    bool m_handSized = false;
    bool m_applyingWidths = false;
    bool m_inDoubleClick = false;
};
