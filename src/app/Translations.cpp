#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's .qm files are built into the executable, so a copy of it
// placed anywhere speaks the same languages.
const char* const OwnTranslations = ":/i18n";

void installIfFound(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return;
    delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& app) {
    // Only where the program itself is translated, so an English window never
    // shows a Qt button in another language.
    auto* own = new QTranslator(&app);
    if (!own->load(QLocale::system(), QStringLiteral("tunebook"), QStringLiteral("_"),
                   QString::fromLatin1(OwnTranslations))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    installIfFound(app, QStringLiteral("qtbase"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
