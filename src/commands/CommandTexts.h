#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "files/FileFailure.h"
#include "rules/RuleMessages.h"

// "<what><path>!<reason>": the one form of every file the program could not
// read, write or copy.
inline QString FileFailureText(const QString& what, const FileFailure& failure) {
    return what + failure.path + QLatin1Char('!') + failure.reason;
}

inline QString CantWriteFileText(const FileFailure& failure) {
    return FileFailureText(QStringLiteral("Can't write file: "), failure);
}
inline QString CantReadFileText(const FileFailure& failure) {
    return FileFailureText(QStringLiteral("Can't read file: "), failure);
}
inline QString CantCopyFileText(const FileFailure& failure) {
    return FileFailureText(QStringLiteral("Can't copy file: "), failure);
}

// One "Can't write file" line per file, in order.
inline QString CantWriteFilesText(const QVector<FileFailure>& failures) {
    QStringList lines;
    for (const FileFailure& failure : failures) lines.append(CantWriteFileText(failure));
    return lines.join(QLatin1Char('\n'));
}
