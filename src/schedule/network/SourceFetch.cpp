/*
 * Brings one schedule source up to date: it works out the address for the current season, asks the
 * fetcher for the body, checks it and puts it in the cache as the source's copy. The source record
 * moves with the copy: its validators, season and size change only once a new body is kept, while
 * a failure touches just the time and the words of the last check. The two text functions turn the
 * outcome into lines to show.
 */
#include "schedule/network/SourceFetch.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "schedule/ScheduleFile.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/ScheduleSeason.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

// Shortwave files are recognised from their raw bytes; only the other kind is decoded first, so
// codePage matters for that kind alone.
bool isScheduleOfKind(const QByteArray& body, ScheduleSource::Kind kind, int codePage) {
    if (kind == ScheduleSource::Kind::Shortwave) return IsShortwaveBytes(body);
    return IsScheduleText(DecodeScheduleFile(body, codePage));
}

// Each failure leaves through here, so etag, lastModified, season and size go on describing the
// older copy and can still be sent for it next time.
SourceFetchOutcome failed(ScheduleSource& source, const QString& address, const QString& reason,
                          const QDateTime& nowUtc) {
    source.lastChecked = nowUtc;
    source.lastResult = reason;
    return {SourceFetchOutcome::Result::Failed, address, reason};
}

}  // namespace

QString SourceAddressNow(const ScheduleSource& source, const QDateTime& nowUtc) {
    return AddressForSeason(source.address, SeasonOf(nowUtc.toUTC().date()));
}

SourceFetchOutcome FetchSource(ScheduleSource& source, ScheduleFetcher& fetcher,
                               const QString& cacheFolder, const QDateTime& nowUtc, int codePage) {
    const QString address = SourceAddressNow(source, nowUtc);
    // Empty for an address without the placeholder, so such a source's season stays equal from one
    // fetch to the next and its validators are not dropped at a season change.
    const QString season = source.address.contains(SeasonPlaceholder)
                               ? SeasonOf(nowUtc.toUTC().date()).name()
                               : QString();
    // QFileInfo::isFile follows links, hence the separate symlink test: a link in the copy's place
    // does not count as a copy.
    const QString path = KeptSchedulePath(cacheFolder, source);
    // The validators are the copy's: a new season, or a copy gone, asks anew.
    const bool copyAtHand = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
    FetchRequest request{address, {}, {}, MaxScheduleFileBytes};
    if (copyAtHand && source.season == season) {
        request.etag = source.etag;
        request.lastModified = source.lastModified;
    }
    const FetchReply reply = fetcher.fetchReply(request);
    switch (reply.result) {
        case FetchReply::Result::Failed:
            return failed(source, address, reply.reason, nowUtc);
        case FetchReply::Result::NotModified:
            // Unchanged promises a usable copy, so a 304 without one has to end as a failure.
            if (!copyAtHand)
                return failed(
                    source, address,
                    QCoreApplication::translate("SourceFetch", "not modified, but no copy at hand"),
                    nowUtc);
            source.lastChecked = nowUtc;
            source.lastResult = QCoreApplication::translate("SourceFetch", "unchanged");
            return {SourceFetchOutcome::Result::Unchanged, address, {}};
        case FetchReply::Result::Body:
            break;
    }
    // The same limit went out with the request; testing it again keeps an oversized body from
    // being decoded. A body of exactly the limit passes.
    if (reply.body.size() > MaxScheduleFileBytes)
        return failed(source, address, QCoreApplication::translate("SourceFetch", "too large"),
                      nowUtc);
    if (!isScheduleOfKind(reply.body, source.kind, codePage))
        return failed(source, address, QCoreApplication::translate("SourceFetch", "not a schedule"),
                      nowUtc);
    // Kept before the record is updated: were the order reversed, a failed write would leave the
    // new etag beside the old copy, and later 304 replies would hold on to stale data.
    if (const std::optional<FileFailure> failure = KeepSchedule(path, reply.body))
        return failed(source, address,
                      QCoreApplication::translate("SourceFetch", "not kept: %1 (%2)")
                          .arg(failure->path, failure->reason),
                      nowUtc);
    source.lastFetched = nowUtc;
    source.lastChecked = nowUtc;
    source.etag = reply.etag;
    source.lastModified = reply.lastModified;
    source.size = reply.body.size();
    source.season = season;
    source.lastResult = QCoreApplication::translate("SourceFetch", "fetched");
    return {SourceFetchOutcome::Result::Fetched, address, {}};
}

QString SourceFetchFailureText(const SourceFetchOutcome& outcome) {
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls a "%20" in the address could be taken for a place to fill.
    return QCoreApplication::translate("SourceFetch", "%1: %2")
        .arg(outcome.address, outcome.reason);
}

QString SourceFetchOutcomeText(const QString& name, const SourceFetchOutcome& outcome) {
    switch (outcome.result) {
        case SourceFetchOutcome::Result::Fetched:
            return QCoreApplication::translate("SourceFetch", "%1: fetched from %2")
                .arg(name, outcome.address);
        case SourceFetchOutcome::Result::Unchanged:
            return QCoreApplication::translate("SourceFetch", "%1: unchanged at %2")
                .arg(name, outcome.address);
        // A failure goes on to the last return, giving "Name: address: reason".
        case SourceFetchOutcome::Result::Failed:
            break;
    }
    return QCoreApplication::translate("SourceFetch", "%1: %2")
        .arg(name, SourceFetchFailureText(outcome));
}
