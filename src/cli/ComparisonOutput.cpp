/*
 * Formats the comparison of the receiver's lists with the window's, as JSON for scripts or as a
 * text table for people. Both forms walk the lists in the same order, leave out unchanged rows and
 * number rows from 1. Both also rely on a row index below 0 meaning that the row is missing on
 * that side. The table takes its wording from ComparisonTexts and the translations, while the JSON
 * keys are fixed.
 */
#include "cli/ComparisonOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/ListColumns.h"
#include "model/ListKindInfo.h"
#include "receiver/ReceiverComparison.h"
#include "session/ComparisonTexts.h"

namespace {

QJsonValue recordJson(ListKind kind, const QVector<StationRecord>& rows, int row) {
    // A row found in one list only has no record on the other side; null tells that apart from a
    // record whose cells are empty.
    if (row < 0) return QJsonValue::Null;
    QJsonObject object;
    const auto columns = ListColumns(kind);
    // The position in ListColumns is also the cell number in a record, so the two orders must
    // agree.
    for (size_t c = 0; c < columns.size(); ++c)
        object.insert(QString(columns[c].jsonName), rows[row].cell(static_cast<int>(c)));
    return object;
}

// These words are part of the JSON that scripts read, so they stay untranslated, unlike the
// table's marks. The switch has no default, which lets a compiler warn here when a kind is added
// to the enum.
const char* kindName(ListDiffRow::Kind kind) {
    switch (kind) {
        case ListDiffRow::Kind::Same:
            return "same";
        case ListDiffRow::Kind::Added:
            return "added";
        case ListDiffRow::Kind::Removed:
            return "removed";
        case ListDiffRow::Kind::Changed:
            return "changed";
        case ListDiffRow::Kind::Moved:
            return "moved";
    }
    return "";
}

QByteArray json(const ReceiverComparison& comparison) {
    QJsonObject lists;
    for (ListKind kind : AllListKinds) {
        const ListComparison& list = comparison.lists.list(kind);
        const auto columns = ListColumns(kind);
        QJsonArray rows;
        for (const ListDiffRow& row : list.diff.rows) {
            if (row.kind == ListDiffRow::Kind::Same) continue;
            QJsonObject entry;
            entry.insert(QStringLiteral("kind"), QLatin1String(kindName(row.kind)));
            // Indexes count from 0 and the output from 1, so a beforeRow of 4 is written as 5. An
            // index below 0 becomes null, which is what a default QJsonValue holds.
            entry.insert(QStringLiteral("receiverRow"),
                         row.beforeRow >= 0 ? QJsonValue(row.beforeRow + 1) : QJsonValue());
            entry.insert(QStringLiteral("windowRow"),
                         row.afterRow >= 0 ? QJsonValue(row.afterRow + 1) : QJsonValue());
            QJsonArray fields;
            // Uses the same names as the keys in recordJson, so a script can look up a changed
            // field in both records. changedCells needs an entry for every column.
            for (size_t c = 0; c < columns.size(); ++c)
                if (row.changedCells[c]) fields.append(QString(columns[c].jsonName));
            entry.insert(QStringLiteral("changedFields"), fields);
            entry.insert(QStringLiteral("receiver"),
                         recordJson(kind, list.receiver, row.beforeRow));
            entry.insert(QStringLiteral("window"), recordJson(kind, list.window, row.afterRow));
            rows.append(entry);
        }
        QJsonObject object;
        // The totals are the diff's own and are not counted from the rows gathered above.
        object.insert(QStringLiteral("added"), list.diff.added);
        object.insert(QStringLiteral("removed"), list.diff.removed);
        object.insert(QStringLiteral("changed"), list.diff.changed);
        object.insert(QStringLiteral("moved"), list.diff.moved);
        object.insert(QStringLiteral("rowByRow"), list.diff.rowByRow);
        object.insert(QStringLiteral("rows"), rows);
        lists.insert(ListJsonName(kind), object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("receiver"), QDir::cleanPath(comparison.root));
    root.insert(QStringLiteral("same"), comparison.lists.same());
    root.insert(QStringLiteral("changedElsewhere"), comparison.changedElsewhere);
    // The key is left out when no time is known, so a reader has to allow for its absence; the row
    // numbers above are null instead.
    if (comparison.changedSinceUtc.isValid())
        root.insert(QStringLiteral("rememberedUtc"),
                    comparison.changedSinceUtc.toString(Qt::ISODate));
    root.insert(QStringLiteral("lists"), lists);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray table(const ReceiverComparison& comparison) {
    QString text;
    if (comparison.changedElsewhere)
        text += ComparisonTexts::changedElsewhereTitle(comparison.changedSinceUtc) + u'\n';
    text += ComparisonTexts::headline(comparison) + u'\n';
    for (ListKind kind : AllListKinds) {
        const ListComparison& list = comparison.lists.list(kind);
        text += u'\n' + ComparisonTexts::listSummary(kind, list.diff) + u'\n';
        if (list.diff.rowByRow) text += ComparisonTexts::rowByRow() + u'\n';
        // A list without differences ends with its summary and gets no table.
        if (list.diff.same()) continue;
        TextTable rows;
        // The first three headings, one of them blank, stand over the mark and the two row numbers
        // that begin each row's cells below. A column added in one place has to be added in the
        // other.
        rows.header << QString() << QCoreApplication::translate("CompareTableModel", "Receiver")
                    << QCoreApplication::translate("CompareTableModel", "Window");
        const auto columns = ListColumns(kind);
        for (const ColumnSpec& column : columns)
            rows.header << QCoreApplication::translate("ListColumns", column.caption.data());
        for (const ListDiffRow& row : list.diff.rows) {
            if (row.kind == ListDiffRow::Kind::Same) continue;
            QStringList cells{ComparisonTexts::mark(row.kind),
                              row.beforeRow >= 0 ? QString::number(row.beforeRow + 1) : QString(),
                              row.afterRow >= 0 ? QString::number(row.afterRow + 1) : QString()};
            for (size_t c = 0; c < columns.size(); ++c) {
                const int cell = static_cast<int>(c);
                // The index is tested before it is used, since a negative one would read outside
                // the list.
                const QString before =
                    row.beforeRow >= 0 ? list.receiver[row.beforeRow].cell(cell) : QString();
                const QString after =
                    row.afterRow >= 0 ? list.window[row.afterRow].cell(cell) : QString();
                // A changed cell shows both values. An unchanged one shows the window's, or the
                // receiver's when the window lacks the row: with beforeRow 2 and afterRow -1 the
                // text comes from the receiver's third row.
                cells << (row.changedCells[c] ? ComparisonTexts::changedCell(before, after)
                                              : (row.afterRow >= 0 ? after : before));
            }
            rows.rows.append(cells);
        }
        text += AlignedTable(rows);
    }
    return text.toUtf8();
}

}  // namespace

QByteArray FormatComparison(const ReceiverComparison& comparison, OutputFormat format) {
    // Any format other than Json gives the table.
    return format == OutputFormat::Json ? json(comparison) : table(comparison);
}
