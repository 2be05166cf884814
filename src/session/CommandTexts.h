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
