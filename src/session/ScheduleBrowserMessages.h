#pragma once

#include <QString>
#include <QStringList>

#include "model/ShownText.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/drm/RebuildLeftOut.h"
#include "session/CommandTexts.h"

// What a rebuild left out, for the message after Sync From Internet:
// "3 run over midnight and were left out — Browse Schedule shows them", or
// "5 were left out (3 run over midnight, 2 have a bad frequency) — ..." for
// several reasons; the empty text when nothing was left out.
QString LeftOutText(const RebuildLeftOut& leftOut);

// The box after Sync From Internet rebuilt the DRM list: how many stations it
// appended ("No new station" for none).
QString NewStationsText(int appended);

// "141 stations; " followed by LeftOutText, or "141 stations" alone.
QString RebuildSummaryText(const RebuildLeftOut& leftOut);

// What the schedule window says when a schedule cannot be shown. A download
// that fails and a text without "[DRMSchedule]" say what Sync From Internet
// says for them.
inline const QString ScheduleDownloadFailedMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Download failed,Please check the network"));
inline const QString NotAScheduleMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Illegal file,sync failed"));
// "Cannot open the schedule file <path>!The file is a FIFO".
QString CannotOpenScheduleMessage(const QString& path, const QString& reason);

// The outcome of Add to or Replace the DRM or AM list, for the window's
// status or a message: "2 stations added; 1 was already in the list; 1 runs
// over midnight and was refused". The limit is not in it: ListFullMessage
// says that.
QString ScheduleChoiceText(const ScheduleChoiceTaken& taken);
// The same for a choice before the commands take it.
QString ScheduleChoiceText(const ScheduleChoice& choice, ScheduleChoiceKind kind);
// Its parts after the first: what was not taken, and why.
QStringList ScheduleChoiceReasons(const ScheduleChoiceCounts& choice);
