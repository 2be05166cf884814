#pragma once

#include <QCoreApplication>
#include <QString>

// Texts kept as constants hold their English source, marked with
// QT_TRANSLATE_NOOP("Tunebook", ...) so the translation tools find them;
// this is the form the user sees. Without a translator it is the source.
inline QString ShownText(const QString& source) {
    return QCoreApplication::translate("Tunebook", source.toUtf8().constData());
}
