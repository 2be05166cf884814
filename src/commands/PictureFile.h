#pragma once

#include <QByteArray>
#include <QString>

class MessagePresenter;

// Writes an exported picture whole, or leaves what was there: false, after a
// box naming the file and the reason, when it could not be written.
bool WritePictureFile(MessagePresenter& messages, const QString& path, const QByteArray& bytes);
