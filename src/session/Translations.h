#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the program's own translation and Qt's for the locale's languages,
// where there are any. English and the C locale install none, so every text
// stays the source text. Call once, before any text is made.
void InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
