#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for tests that work on real files.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
QString TestDataPath(const QString& name);
