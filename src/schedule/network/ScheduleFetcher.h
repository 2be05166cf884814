#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// One request for a schedule: the address, and the validators of the copy at
// hand (empty for none), so that a server can answer that nothing changed.
struct FetchRequest {
    QString url;
    QByteArray etag;          // sent as If-None-Match
    QByteArray lastModified;  // sent as If-Modified-Since
    qint64 maxBytes = 0;      // the body's cap; 0 for the fetcher's own
};

// How a request ended. A failure's reason is in words for the listener: "host
// not found", "connection refused", "timed out", "certificate not trusted: …",
// "HTTP 404 Not Found", "too large", "cancelled".
struct FetchReply {
    enum class Result { Body, NotModified, Failed };
    Result result = Result::Failed;
    QByteArray body;
    QByteArray etag;
    QByteArray lastModified;
    QString reason;
};

// Fetches the body of a schedule address. The call returns only when the
// transfer has ended; no value means the download failed (unreachable address,
// error status, time-out, too large, cancelled).
class ScheduleFetcher {
public:
    virtual ~ScheduleFetcher() = default;
    virtual std::optional<QByteArray> fetch(const QString& url) = 0;
    // The same with validators and the reason of a failure. A fetcher that
    // knows neither answers from fetch().
    virtual FetchReply fetchReply(const FetchRequest& request);
};
