#pragma once

#include <QDialog>
#include <QVector>

#include "commands/CsvImport.h"

class QLabel;
class QPushButton;
class QTableView;

// The window that closes an import: how many rows were added and, for every
// refused row, its line in the file and the rule's message. Not modal; it
// deletes itself when closed.
class ImportReport : public QDialog {
    Q_OBJECT
public:
    ImportReport(const QString& fileName, int added, QVector<RefusedCsvRow> refused,
                 QWidget* parent = nullptr);

    QLabel* summaryLabel;
    QTableView* refusedView;
    QPushButton* okCmd;

    // "3 rows added, 2 refused" and the like.
    static QString summaryText(int added, int refused);
};
