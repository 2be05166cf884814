#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "commands/MessagePresenter.h"

class CommandContext;
struct ReceiverComparison;
struct MountedVolume;

// What the receiver commands ask before they touch the receiver.

// With more than one volume of the receiver's size mounted and none chosen,
// asks which is the receiver; the answer holds for the run while that volume
// stays mounted. False when the listener cancelled; true at once otherwise.
bool ChooseReceiverIfNeeded(CommandContext& context);

// Before Save To Receiver: when the program remembers this receiver and its
// files are not what it last read or wrote there, shows the comparison titled
// "The receiver was changed elsewhere since …" with Save Anyway and Cancel
// (Cancel the default). True to go on: also with no memory kept, a receiver
// never seen, no change, or no receiver at all (the save then says so).
bool SaveMayOverwrite(CommandContext& context);

// The request that shows a comparison, with the given buttons and captions.
MessageRequest ComparisonRequest(std::shared_ptr<const ReceiverComparison> comparison,
                                 MessageButtons buttons, const QString& yesCaption,
                                 const QString& noCaption = {});

// One receiver in the question: its mount path, label, free space and when
// this program last saved to it.
QString ReceiverChoiceText(const QString& root, const QString& label, qint64 bytesFree,
                           const QDateTime& lastSavedUtc);
