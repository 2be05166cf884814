#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "files/FileFailure.h"
#include "schedule/network/ScheduleSource.h"

class ScheduleFetcher;

// How fetching one source ended; the source itself carries the new state.
struct SourceFetchOutcome {
    enum class Result { Fetched, Unchanged, Failed };
    Result result = Result::Failed;
    QString address;  // as asked for, the season filled in
    QString reason;   // why it failed, in words
};

// The address a source is fetched from at this moment: "{season}" filled in
// with the season of the UTC date.
QString SourceAddressNow(const ScheduleSource& source, const QDateTime& nowUtc);

// Fetches a source's schedule and keeps it as the source's copy in the cache.
// The copy's validators go with the request while it is of the same season;
// a 304 keeps the copy and updates when it was checked. A body that is no
// schedule of the source's kind (a DRM schedule with its header, a shortwave
// one with its header line), or larger than a local schedule may be, fails
// and the old copy stays. The source's last result says what happened.
SourceFetchOutcome FetchSource(ScheduleSource& source, ScheduleFetcher& fetcher,
                               const QString& cacheFolder, const QDateTime& nowUtc, int codePage);

// "https://host/sked-a26.csv: not a schedule", for the status bar and stderr.
QString SourceFetchFailureText(const SourceFetchOutcome& outcome);
// What a fetch of the named source came to, in one line: "Name: fetched from
// <address>", "Name: unchanged at <address>", or "Name: " and the failure.
QString SourceFetchOutcomeText(const QString& name, const SourceFetchOutcome& outcome);
