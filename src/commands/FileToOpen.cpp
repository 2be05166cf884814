/*
 * Chooses between Browse Schedule and a CSV import from a file's name and first bytes. The path
 * overload only reads those bytes; the other one rules out a shortwave schedule, then weighs
 * header and name.
 */
#include "commands/FileToOpen.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "files/ListCsv.h"
#include "model/ListKindInfo.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

std::optional<ListKind> listNamedBy(const QString& fileName) {
    for (int k = 0; k < ListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        if (fileName.compare(KindInfo(kind).csvFileName, Qt::CaseInsensitive) == 0) return kind;
    }
    return std::nullopt;
}

// The frequency's caption carries the unit, so AM's and FM's headers differ;
// a header naming columns of several lists goes to the one it names most of.
std::optional<ListKind> listOfHeader(QByteArrayView head) {
    std::optional<ListKind> best;
    int bestNamed = 0;
    for (int k = 0; k < ListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        const CsvHeaderLine line = FindCsvHeader(kind, head);
        // Strictly greater, so the earlier list keeps a tie: counts of 2, 4 and 4 choose the
        // second.
        if (line.header.ok && line.header.namedCount > bestNamed) {
            best = kind;
            bestNamed = line.header.namedCount;
        }
    }
    return best;
}

}  // namespace

FileToOpen ChooseFileToOpen(const QString& fileName, QByteArrayView head, ListKind onView) {
    // Tested before the name, so a shortwave schedule named *.csv is still browsed; an empty
    // FileToOpen means BrowseSchedule.
    if (IsShortwaveBytes(head.toByteArray())) return {};
    const QString name = QFileInfo(fileName).fileName();
    const std::optional<ListKind> byHeader = listOfHeader(head);
    if (!byHeader && !name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return {};
    // The file name outranks the header, and the list on view is the last resort.
    return {FileToOpen::Way::ImportCsv, listNamedBy(name).value_or(byHeader.value_or(onView))};
}

FileToOpen ChooseFileToOpen(const QString& path, ListKind onView) {
    QByteArray head;
    // Opening a pipe could block, so anything but a regular file leaves the head empty.
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) head = file.read(FileToOpenHeadBytes);
    }
    return ChooseFileToOpen(path, head, onView);
}
