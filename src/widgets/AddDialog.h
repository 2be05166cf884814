#pragma once

#include <QDialog>
#include <QPointer>

#include "model/ListKind.h"
#include "model/StationRecord.h"

class ListCommands;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-record dialog "addForm". It is not modal: while it is open the main
// window is disabled instead, and every way of closing it enables the main
// window again and shows the total of the list on view. It adds to the list
// that was on view when it opened, and deletes itself when it closes.
// Edit Record opens it filled with a row (editRow, 0-based), titled "Edit
// Record"; its Save then puts the record in that row's place.
class AddDialog : public QDialog {
    Q_OBJECT
public:
    AddDialog(ListCommands& commands, ListKind list, QWidget* mainWindow);
    AddDialog(ListCommands& commands, ListKind list, int editRow, QWidget* mainWindow);

    // The row Save replaces, or -1 when it adds one.
    int editRow() const { return m_editRow; }

    QLineEdit* txtLabel;
    QLineEdit* txtFreq;
    QLabel* LaFreq;
    QLineEdit* txtTarget;
    QComboBox* sHourComb;
    QComboBox* sMinComb;
    QComboBox* eHourComb;
    QComboBox* eMinComb;
    QPushButton* saveCmd;
    QPushButton* cancelCmd;

signals:
    // A record was appended to the list, at this row.
    void recordAdded(ListKind list, int row);
    // Edit Record put the dialog's record in this row.
    void recordReplaced(ListKind list, int row);

public slots:
    // Checks the boxes and, when they pass, appends the record and closes.
    void saveNewRecord();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void whenClosed();
    void fill(const StationRecord& record);

    ListCommands& m_commands;
    ListKind m_list;
    int m_editRow = -1;
    QPointer<QWidget> m_mainWindow;
};

// The Add New Record command: shows the total, then opens the dialog for the
// DRM, AM or FM page when its list has room (the 256 message otherwise).
// Returns the open dialog, or nullptr.
AddDialog* OpenAddDialog(ListCommands& commands, QWidget* mainWindow);
// Edit Record: the dialog filled with the list's row, for the list on view
// when the commands have a row to edit there (recordToEdit); else nullptr.
AddDialog* OpenEditRecordDialog(ListCommands& commands, QWidget* mainWindow);
