#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// The name of a language code of the shortwave schedule ("E" English,
// "HI" Hindi), letter case as the schedule writes it; empty for a code the
// table does not know.
QLatin1StringView ShortwaveLanguageName(QStringView code);

// "E (English)" for a known code; any other code as it stands.
QString ShortwaveLanguageText(QStringView code);
