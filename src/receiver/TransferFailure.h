#pragma once

#include <QString>

// Why a transfer stopped: the file it could not read or write, and the reason.
struct TransferFailure {
    QString path;
    QString reason;

    // The text of the box that reports it, in the style of the program's other
    // file messages.
    QString messageText() const {
        return QStringLiteral("Can't copy file: ") + path + QLatin1Char('!') + reason;
    }
};
