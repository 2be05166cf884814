#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include "files/FileFailure.h"
#include "model/ShownText.h"
#include "rules/RuleMessages.h"

// "<what><path>!<reason>": the one form of every file the program could not
// read, write or copy.
inline QString CantWriteFileText(const FileFailure& failure) {
    return QCoreApplication::translate("CommandTexts", "Can't write file: %1!%2")
        .arg(failure.path, failure.reason);
}
inline QString CantReadFileText(const FileFailure& failure) {
    return QCoreApplication::translate("CommandTexts", "Can't read file: %1!%2")
        .arg(failure.path, failure.reason);
}
inline QString CantCopyFileText(const FileFailure& failure) {
    return QCoreApplication::translate("CommandTexts", "Can't copy file: %1!%2")
        .arg(failure.path, failure.reason);
}

// One "Can't write file" line per file, in order.
inline QString CantWriteFilesText(const QVector<FileFailure>& failures) {
    QStringList lines;
    for (const FileFailure& failure : failures) lines.append(CantWriteFileText(failure));
    return lines.join(QLatin1Char('\n'));
}

// The step of Edit Record: the row as the user counts it, and the list's name.
inline QString EditRecordStepText(int row, const QString& listName) {
    return QCoreApplication::translate("CommandTexts", "Edit Record: row %1 of %2")
        .arg(row)
        .arg(listName);
}

inline QString ReplaceCaption() { return QCoreApplication::translate("CommandTexts", "Replace"); }

// Export All Lists into a folder that holds some of its files already.
inline QString ReplaceExportedFilesQuestion(const QString& folder, const QStringList& names) {
    return QCoreApplication::translate("CommandTexts", "%1 already holds:\n\n%2\n\nReplace them?")
        .arg(folder, names.join(QLatin1Char('\n')));
}

// Export List while a find hides some rows: which rows to write, and the
// buttons that say so.
inline QString ExportShownRowsQuestion(int shown, int total, const QString& listName) {
    return QCoreApplication::translate("CommandTexts",
                                       "The find shows %1 of the %2 rows of %3.\n\n"
                                       "Which rows should be exported?")
        .arg(shown)
        .arg(total)
        .arg(listName);
}
inline QString ExportShownRowsCaption(int shown) {
    return shown == 1
               ? QCoreApplication::translate("CommandTexts", "Export 1 Shown Row")
               : QCoreApplication::translate("CommandTexts", "Export %1 Shown Rows").arg(shown);
}
inline QString ExportAllRowsCaption(int total) {
    return total == 1
               ? QCoreApplication::translate("CommandTexts", "Export the 1 Row")
               : QCoreApplication::translate("CommandTexts", "Export All %1 Rows").arg(total);
}
