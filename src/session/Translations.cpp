#include "session/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's .qm files are built into the executable, so a copy of it
// placed anywhere speaks the same languages.
const char* const OwnTranslations = ":/i18n";

bool installIfFound(QCoreApplication& app, const QLocale& locale, const QString& name,
                    const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

void InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // Qt's own only where the program itself is translated, so an English
    // window never shows a Qt button in another language.
    if (installIfFound(app, locale, QStringLiteral("tunebook"),
                       QString::fromLatin1(OwnTranslations)))
        installIfFound(app, locale, QStringLiteral("qtbase"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
