/*
 * Words the receiver's place, its state and the result of a save for the status bar. The functions
 * keep no state: each builds its text from its arguments, and the roots they show pass through
 * shownRoot first.
 */
#include "commands/ReceiverTexts.h"

#include <QCoreApplication>
#include <algorithm>

#include "model/StationBook.h"

namespace {

// The root as a folder the listener knows: "/media/x", not "/media/x/".
QString shownRoot(const QString& root) {
    // Works on a copy. The size test keeps the root folder itself: "/media/x//" becomes
    // "/media/x", while "/" stays "/".
    QString shown = root;
    while (shown.size() > 1 && shown.endsWith(QLatin1Char('/'))) shown.chop(1);
    return shown;
}

// A list longer than MaxFileRecords is reported as MaxFileRecords, not by its own length.
int written(const StationBook& book, ListKind kind) {
    return std::min(book.list(kind).count(), MaxFileRecords);
}

}  // namespace

QString ReceiverPlaceText(const QString& root) {
    if (root.isEmpty()) return QCoreApplication::translate("ReceiverTexts", "No receiver");
    return QCoreApplication::translate("ReceiverTexts", "Receiver at %1").arg(shownRoot(root));
}

QString ReceiverPlaceText(const QString& root, int count) {
    // The root matters only below two receivers; a count of 0 with an empty root gives "No
    // receiver".
    if (count < 2) return ReceiverPlaceText(root);
    return QCoreApplication::translate("ReceiverTexts", "%1 receivers").arg(count);
}

QString ReceiverSilentText(const QString& root) {
    return QCoreApplication::translate("ReceiverTexts",
                                       "No answer from %1: left out of the search for the receiver")
        .arg(shownRoot(root));
}

QString ReceiverStateText(std::optional<bool> same, bool sinceLoad) {
    // Unknown is told apart from changed here; sinceLoad matters only when the lists differ.
    if (!same) return {};
    if (*same) return QCoreApplication::translate("ReceiverTexts", "Same as the receiver");
    return sinceLoad ? QCoreApplication::translate("ReceiverTexts",
                                                   "Changed since the last load from the receiver")
                     : QCoreApplication::translate("ReceiverTexts",
                                                   "Changed since the last save to the receiver");
}

QString SavedToReceiverText(const QString& root, const StationBook& book) {
    // The favourites are worded as a whole phrase, "1 favourite" or "8 favourites", which then
    // fills %5.
    const int favourites = written(book, ListKind::Favourite);
    const QString favouriteText =
        favourites == 1
            ? QCoreApplication::translate("ReceiverTexts", "1 favourite")
            : QCoreApplication::translate("ReceiverTexts", "%1 favourites").arg(favourites);
    // One arg() for all: a "%2" in the root's path stays as it is.
    return QCoreApplication::translate("ReceiverTexts", "Saved to %1: %2 DRM, %3 AM, %4 FM, %5")
        .arg(shownRoot(root), QString::number(written(book, ListKind::DRM)),
             QString::number(written(book, ListKind::AM)),
             QString::number(written(book, ListKind::FM)), favouriteText);
}
