#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Fetches the body of a schedule address. The call returns only when the
// transfer has ended; no value means the download failed (unreachable address,
// error status, time-out, too large, cancelled).
class ScheduleFetcher {
public:
    virtual ~ScheduleFetcher() = default;
    virtual std::optional<QByteArray> fetch(const QString& url) = 0;
};
