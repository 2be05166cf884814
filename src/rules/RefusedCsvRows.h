#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <memory>

#include "files/ListCsv.h"
#include "model/IndexIterator.h"

struct RefusedCsvRow {
    int line = 0;     // where the row starts in the file, from 1
    QString message;  // the rule's message, as the add dialog words it
    // The row's bytes: one copy of the file shared by every refused row of an
    // import, so that tens of thousands of refusals cost no text each until
    // the report shows them.
    std::shared_ptr<const QByteArray> file{};
    qsizetype begin = 0;
    qsizetype size = 0;
    // Where the field the refusal is about begins in the row's bytes; -1 when
    // the refusal names no field.
    qsizetype faultByte = -1;

    // The row as it stands in the file, as one line (CsvRecordText).
    QString text() const;
    // Where that field begins in text(), or -1.
    qsizetype faultAt() const;
};

// A refused row whose bytes are the whole of row.
RefusedCsvRow RefusedRowOf(int line, QString message, QByteArray row);

// The refused rows of an import, in file order. Once the list is full every
// row left is refused for that one reason: those rows are kept as where they
// stand in one shared file and made into RefusedCsvRow only when asked for,
// so that a file of tens of thousands of rows costs a few bytes a row.
class RefusedCsvRows {
public:
    RefusedCsvRows() = default;
    // Rows refused each for its own reason (implicit: a vector of rows is one).
    RefusedCsvRows(QVector<RefusedCsvRow> rows) : m_rows(std::move(rows)) {}

    qsizetype size() const { return m_rows.size() + m_full.size(); }
    bool isEmpty() const { return size() == 0; }

    // Row i, without making a RefusedCsvRow.
    int line(qsizetype i) const;
    const QString& message(qsizetype i) const;
    QString text(qsizetype i) const;
    // Where in text(i) the refused field begins, or -1.
    qsizetype faultAt(qsizetype i) const;

    RefusedCsvRow at(qsizetype i) const;
    RefusedCsvRow operator[](qsizetype i) const { return at(i); }
    RefusedCsvRow front() const { return at(0); }

    // A row refused for its own reason; it comes before any refused as full.
    void append(RefusedCsvRow row);
    // The rows left once the list is full, all refused by message, where
    // they stand in file.
    void refuseRest(std::shared_ptr<const QByteArray> file, QString message,
                    QVector<CsvRecordPlace> places);

    using const_iterator = IndexIterator<RefusedCsvRows, RefusedCsvRow>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QVector<RefusedCsvRow> m_rows;
    std::shared_ptr<const QByteArray> m_file;
    QString m_fullMessage;
    QVector<CsvRecordPlace> m_full;
};
