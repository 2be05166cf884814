/*
 * Keeps refused rows in two runs read through one index: first the rows with a message of their
 * own, then the places of the rows refused together. An index below m_rows.size() is answered from
 * the first run; a higher one has that size subtracted and its bytes cut from m_file. append has
 * to come before refuseRest, since the second run always follows the first.
 */
#include "rules/RefusedCsvRows.h"

#include <algorithm>

#include "rules/CsvImport.h"

QString RefusedCsvRow::text() const {
    if (!file) return {};
    return CsvRecordText(QByteArrayView(*file).sliced(begin, size));
}

qsizetype RefusedCsvRow::faultAt() const {
    // A faultByte equal to size is allowed: an empty last field begins just past the row's final
    // byte.
    if (!file || faultByte < 0 || faultByte > size) return -1;
    // The text of the bytes before it, cut as the row's own text is.
    return std::min(CsvRecordText(QByteArrayView(*file).sliced(begin, faultByte)).size(),
                    text().size());
}

RefusedCsvRow RefusedRowOf(int line, QString message, QByteArray row) {
    // Read before row is moved into the shared copy.
    const qsizetype size = row.size();
    return {line, std::move(message), std::make_shared<const QByteArray>(std::move(row)), 0, size,
            -1};
}

int RefusedCsvRows::line(qsizetype i) const {
    // With three rows in m_rows, index 4 is place 1 of m_full.
    return i < m_rows.size() ? m_rows.at(i).line : m_full.at(i - m_rows.size()).line;
}

const QString& RefusedCsvRows::message(qsizetype i) const {
    if (i < m_rows.size()) return m_rows.at(i).message;
    Q_ASSERT(i - m_rows.size() < m_full.size());
    return m_fullMessage;
}

QString RefusedCsvRows::text(qsizetype i) const {
    if (i < m_rows.size()) return m_rows.at(i).text();
    const CsvRecordPlace& row = m_full.at(i - m_rows.size());
    return CsvRecordText(QByteArrayView(*m_file).sliced(row.begin, row.size));
}

qsizetype RefusedCsvRows::faultAt(qsizetype i) const {
    return i < m_rows.size() ? m_rows.at(i).faultAt() : -1;
}

RefusedCsvRow RefusedCsvRows::at(qsizetype i) const {
    if (i < m_rows.size()) return m_rows.at(i);
    const CsvRecordPlace& row = m_full.at(i - m_rows.size());
    // Shares m_file, so the row made here stays readable after this object is gone.
    return {row.line, m_fullMessage, m_file, row.begin, row.size, -1};
}

void RefusedCsvRows::append(RefusedCsvRow row) {
    // Once full, no row is refused for a reason of its own.
    Q_ASSERT(m_full.isEmpty());
    m_rows.append(std::move(row));
}

void RefusedCsvRows::refuseRest(std::shared_ptr<const QByteArray> file, QString message,
                                QVector<CsvRecordPlace> places) {
    Q_ASSERT(m_full.isEmpty());
    m_file = std::move(file);
    m_fullMessage = std::move(message);
    m_full = std::move(places);
}
