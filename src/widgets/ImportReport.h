#pragma once

#include <QDialog>

#include "rules/CsvImport.h"

class QLabel;
class QPushButton;
class QTableView;

// The window that closes an import: how many rows were added and, for every
// refused row, its line in the file, the row itself and the rule's message.
// Not modal; it deletes itself when closed.
class ImportReport : public QDialog {
    Q_OBJECT
public:
    ImportReport(const QString& fileName, int added, RefusedCsvRows refused,
                 QWidget* parent = nullptr);

    // The refused rows' role for where in the Row cell's text the refused
    // field begins (qsizetype, -1 for none).
    static constexpr int FaultRole = Qt::UserRole + 1;

    QLabel* summaryLabel;
    QTableView* refusedView;
    QPushButton* copyCmd;
    QPushButton* okCmd;

    // "3 rows added, 2 refused" and the like.
    static QString summaryText(int added, int refused);
    // The whole report as plain text, as Copy puts it on the clipboard: the
    // file, the summary, then one tab-separated line per refused row (line,
    // row, reason).
    static QString reportText(const QString& fileName, int added, const RefusedCsvRows& refused,
                              const QStringList& notes = {});

    // Lines under the summary (blank rows skipped, the file's encoding).
    void setNotes(const QStringList& notes);

    // Puts reportText on the clipboard (Copy and Ctrl+C).
    void copyReport();

private:
    // The report's text is made only when copied: tens of thousands of rows
    // are not written out for a window that is only looked at.
    QString m_fileName;
    int m_added = 0;
    RefusedCsvRows m_refused;
    QStringList m_notes;
};
