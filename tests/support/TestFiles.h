#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for tests that work on real files.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
QString TestDataPath(const QString& name);

// A List.ini of 6000 DRM and 6000 AM records, non-ASCII names among them: large
// enough that start-up writes its conversion while the lists are read.
QByteArray LargeListFile();
