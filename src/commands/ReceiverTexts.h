#pragma once

#include <QString>
#include <optional>

class StationBook;

// The status bar's texts about the receiver.

// "Receiver at /media/…" for a root, "No receiver" for none (empty).
QString ReceiverPlaceText(const QString& root);
// The same, or "2 receivers" when more than one volume has the receiver's size.
QString ReceiverPlaceText(const QString& root, int count);
// "Same as the receiver" / "Changed since the last save to the receiver" (or
// "load from", when the last of them was a load); empty when nothing is known yet.
QString ReceiverStateText(std::optional<bool> same, bool sinceLoad = false);
// A volume left out of the receiver search because it did not answer.
QString ReceiverSilentText(const QString& root);
// After a save: "Saved to /media/…: 143 DRM, 12 AM, 5 FM, 8 favourites", the
// counts of the records written.
QString SavedToReceiverText(const QString& root, const StationBook& book);
