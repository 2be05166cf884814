#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CommandActions;
class QTableWidget;

// What a key or a mouse action does on a list, as Help > Keys and Mouse lists it.
struct KeyHelpRow {
    QString keys;
    QString action;
};

// The rows of Help > Keys and Mouse, in their order: the commands' keys as
// their actions have them, and the keys and clicks that are no command.
QList<KeyHelpRow> KeysAndMouseRows(const CommandActions& actions);

// Help > Keys and Mouse: the rows above as a table of key and what it does,
// sized to show them all where the screen has room (else the table scrolls).
// Not modal, so it can stay open beside the lists.
class KeysAndMouseWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysAndMouseWindow(const QList<KeyHelpRow>& rows, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

    void setVisible(bool visible) override;

private:
    void fitToScreen();

    QTableWidget* m_table = nullptr;
};
