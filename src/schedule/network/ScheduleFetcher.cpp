/*
 * Gives a fetcher that has only fetch() the fuller reply: the validators are ignored, so
 * NotModified never comes from here, and each failure gets a general reason.
 */
#include "schedule/network/ScheduleFetcher.h"

#include <QCoreApplication>

FetchReply ScheduleFetcher::fetchReply(const FetchRequest& request) {
    std::optional<QByteArray> body = fetch(request.url);
    if (!body)
        return {FetchReply::Result::Failed,
                {},
                {},
                {},
                QCoreApplication::translate("ScheduleFetcher", "download failed")};
    // Checked once the whole body is in memory; a cap of 0 skips it.
    if (request.maxBytes > 0 && body->size() > request.maxBytes)
        return {FetchReply::Result::Failed,
                {},
                {},
                {},
                QCoreApplication::translate("ScheduleFetcher", "too large")};
    return {FetchReply::Result::Body, std::move(*body), {}, {}, {}};
}
