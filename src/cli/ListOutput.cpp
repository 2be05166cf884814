/*
 * Turns station lists and other tables of text into the bytes a command prints, as an aligned
 * table, CSV or JSON. A list first becomes a TextTable through ListTable, and the same writers
 * then serve lists and plain tables alike, save that a list's CSV comes from ComposeListCsv. Names
 * typed by the user are matched exactly, and nullopt leaves the message to the caller.
 */
#include "cli/ListOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "cli/TerminalText.h"
#include "files/ListCsv.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"

namespace {

// The field names of each list's columns in JSON, by column.
QStringList jsonFields(ListKind kind) {
    QStringList names;
    for (const ColumnSpec& column : ListColumns(kind)) names.append(column.jsonName);
    return names;
}

// A JSON string: QJsonDocument's own escaping, without the array around it.
QByteArray jsonString(const QString& text) {
    // Wrapping the text in an array gives ["drm"] for drm; cutting the first and last byte leaves
    // "drm" with its quotes and escapes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Objects with their fields in the order the names give (QJsonObject would
// sort them), indented as QJsonDocument indents.
QByteArray jsonRows(const TextTable& table, const QStringList& names, int indent) {
    // The opening bracket has no indent because it follows a key or starts the output. With an
    // indent of 4, braces stand at 8 spaces, fields at 12 and the closing bracket at 4.
    if (table.rows.isEmpty()) return "[]";
    const QByteArray pad(indent, ' ');
    QByteArray out = "[\n";
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        out += pad + "    {\n";
        for (qsizetype c = 0; c < names.size(); ++c) {
            // Every value is written as a JSON string, numbers too. A row shorter than the names
            // gets empty strings, and cells beyond the names are left out.
            out += pad + "        " + jsonString(names[c]) + ": " +
                   jsonString(c < row.size() ? row[c] : QString());
            // JSON allows no comma after the last field; the rows below follow the same rule.
            out += c + 1 < names.size() ? ",\n" : "\n";
        }
        out += pad + (r + 1 < table.rows.size() ? "    },\n" : "    }\n");
    }
    return out + pad + "]";
}

}  // namespace

std::optional<OutputFormat> OutputFormatNamed(const QString& name) {
    if (name == u"table") return OutputFormat::Table;
    if (name == u"csv") return OutputFormat::Csv;
    if (name == u"json") return OutputFormat::Json;
    return std::nullopt;
}

QString AlignedTable(const TextTable& given) {
    // The table is for a person at a terminal: what a value holds is shown, never done.
    TextTable table = given;
    // Must come before measuring, since the shown form of a cell can be longer than the cell
    // itself.
    for (QStringList& row : table.rows)
        for (QString& cell : row) cell = TerminalText(cell);
    // The header sets the number of columns; cells beyond it are neither measured nor printed.
    QVector<qsizetype> widths(table.header.size(), 0);
    const auto measure = [&](const QStringList& row) {
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    };
    measure(table.header);
    for (const QStringList& row : table.rows) measure(row);
    QString out;
    const auto line = [&](const QStringList& row) {
        QString text;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            if (c > 0) text += QStringLiteral("  ");
            // Pads but never cuts. With widths 4 and 2, the cells "a" and "b" come out as "a",
            // five spaces and "b": three of padding and two between columns, the blank after "b"
            // being chopped.
            text += (c < row.size() ? row[c] : QString()).leftJustified(widths[c]);
        }
        while (text.endsWith(u' ')) text.chop(1);
        out += text + u'\n';
    };
    line(table.header);
    for (const QStringList& row : table.rows) line(row);
    return out;
}

// Cells go out with their own text, without the TerminalText step of AlignedTable.
QByteArray CsvTable(const TextTable& table) {
    QByteArray out;
    AppendCsvRow(out, table.header);
    for (const QStringList& row : table.rows) AppendCsvRow(out, row);
    return out;
}

std::optional<QVector<ListKind>> ListsNamed(const QString& name) {
    if (name == u"drm") return QVector<ListKind>{ListKind::DRM};
    if (name == u"am") return QVector<ListKind>{ListKind::AM};
    if (name == u"fm") return QVector<ListKind>{ListKind::FM};
    if (name == u"fav") return QVector<ListKind>{ListKind::Favourite};
    if (name == u"all")
        return QVector<ListKind>{ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite};
    return std::nullopt;
}

// Asks the list as a Qt view would, through headerData and data in their default display role, so
// the cells hold shown texts and not raw values.
TextTable ListTable(const StationList& list) {
    TextTable table;
    const int columns = list.columnCount();
    for (int c = 0; c < columns; ++c)
        table.header.append(list.headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) row.append(list.data(list.index(r, c)).toString());
        table.rows.append(row);
    }
    return table;
}

QString ListJsonName(ListKind kind) { return KindInfo(kind).jsonName; }

// The cells and the field names are matched by position, so ListTable and ListColumns must have
// the same column order.
QByteArray ListJson(const StationList& list, int indent) {
    return jsonRows(ListTable(list), jsonFields(list.kind()), indent);
}

QByteArray FormatLists(const StationBook& book, const QVector<ListKind>& kinds,
                       OutputFormat format) {
    QByteArray out;
    switch (format) {
        case OutputFormat::Table:
            for (ListKind kind : kinds) {
                // The test keeps the blank line between lists and off the top. Even an empty list
                // prints its heading, so the next one is still set apart.
                if (!out.isEmpty()) out += '\n';
                const StationList& list = book.list(kind);
                out +=
                    QStringLiteral("%1 (%2)\n").arg(ShownListName(kind)).arg(list.count()).toUtf8();
                out += AlignedTable(ListTable(list)).toUtf8();
            }
            return out;
        case OutputFormat::Csv:
            for (ListKind kind : kinds) {
                if (!out.isEmpty()) out += "\r\n";
                out += ComposeListCsv(book.list(kind));
            }
            return out;
        case OutputFormat::Json:
            out = "{\n";
            for (qsizetype k = 0; k < kinds.size(); ++k) {
                // The indent of 4 matches the key's own, so each array's closing bracket lines up
                // under its key.
                out += "    " + jsonString(ListJsonName(kinds[k])) + ": " +
                       ListJson(book.list(kinds[k]), 4);
                out += k + 1 < kinds.size() ? ",\n" : "\n";
            }
            return out + "}\n";
    }
    return out;
}

QByteArray FormatTable(const TextTable& table, const QStringList& jsonNames, OutputFormat format) {
    switch (format) {
        case OutputFormat::Table:
            return AlignedTable(table).toUtf8();
        case OutputFormat::Csv:
            return CsvTable(table);
        case OutputFormat::Json:
            // jsonRows ends without a line break, so one is added here. The JSON names play no
            // part in the other two formats.
            return jsonRows(table, jsonNames, 0) + '\n';
    }
    return {};
}
