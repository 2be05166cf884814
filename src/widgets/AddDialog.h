#pragma once

#include <QDialog>
#include <QPointer>

#include "model/StationBook.h"
#include "commands/ListWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-record dialog "addForm". It is not modal: while it is open the main
// window is disabled instead, and every way of closing it enables the main
// window again and shows the total of the list on view. It is set up from
// CurrentList when it opens and deletes itself when it closes.
class AddDialog : public QDialog {
    Q_OBJECT
public:
    AddDialog(StationBook& book, ListWindow& window, QWidget* mainWindow);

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

public slots:
    // Checks the boxes and, when they pass, appends the record and closes.
    void SaveNewRecord();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void whenClosed();

    StationBook& m_book;
    ListWindow& m_window;
    QPointer<QWidget> m_mainWindow;
};

// The Add New Record command: shows the total, then opens the dialog for the
// DRM, AM or FM page when its list has room (the 256 message otherwise).
// Returns the open dialog, or nullptr.
AddDialog* OpenAddDialog(StationBook& book, ListWindow& window, QWidget* mainWindow);
