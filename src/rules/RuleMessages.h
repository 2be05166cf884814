#pragma once

#include <QCoreApplication>
#include <QString>

// Messages that both the rules and the commands give: a box of its own in the
// dialog and the commands, a refused row's message in the CSV import.
inline const QString ListFullMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Max number of each list is 256!"));
inline const QString EmptyInputMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Input can't be empty"));
