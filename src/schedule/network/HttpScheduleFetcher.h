#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>

#include "schedule/network/ScheduleFetcher.h"

class QNetworkReply;

// Downloads a schedule over HTTP, blocking the caller in a local event loop
// while the transfer runs so a progress dialog can still paint. Every request
// bypasses caches; redirects are followed only to the same or a safer scheme.
// A transfer fails when nothing arrives for the idle time-out, when past its
// first half minute it has come slower than the least pace on average (a
// server that trickles a byte now and then), when the whole transfer takes
// longer than the overall limit, when the body grows past the size limit, on
// any network error or non-2xx status, and when cancel() is called.
// HTTPS goes through Qt's TLS backend: a certificate error refuses the
// transfer, with the errors in words; none is ever ignored.
class HttpScheduleFetcher : public QObject, public ScheduleFetcher {
    Q_OBJECT
public:
    static constexpr int DefaultIdleTimeoutMs = 30'000;
    static constexpr int DefaultOverallTimeoutMs = 5 * 60'000;
    static constexpr qint64 DefaultMaxBytes = 4 * 1024 * 1024;
    // A schedule of a few hundred kilobytes comes in well under a minute even
    // over a poor line; a trickle would take hours.
    static constexpr int DefaultPaceGraceMs = 30'000;
    static constexpr qint64 DefaultLeastBytesPerSecond = 512;

    explicit HttpScheduleFetcher(QObject* parent = nullptr);

    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    void setOverallTimeout(int milliseconds) { m_overallTimeoutMs = milliseconds; }
    int overallTimeout() const { return m_overallTimeoutMs; }
    // From graceMs after the start on, the body so far must have come at
    // bytesPerSecond on average over the time past the grace.
    void setLeastPace(qint64 bytesPerSecond, int graceMs) {
        m_leastBytesPerSecond = bytesPerSecond;
        m_paceGraceMs = graceMs;
    }

    // The TLS settings of every request (the system's trusted certificates
    // unless set): a test trusts its own authority this way.
    void setTlsConfiguration(const QSslConfiguration& configuration) {
        m_tls = configuration;
        m_hasTls = true;
    }

    std::optional<QByteArray> fetch(const QString& url) override;
    FetchReply fetchReply(const FetchRequest& request) override;

    // The request sent for an address.
    static QNetworkRequest scheduleRequest(const QUrl& url);

public slots:
    // Ends a running transfer as a failure; does nothing otherwise.
    void cancel();

signals:
    void transferStarted(const QString& url);
    void bytesReceived(qint64 total);
    // The server told the body's length before sending it.
    void sizeAnnounced(qint64 bytes);
    void transferEnded();

private:
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    int m_overallTimeoutMs = DefaultOverallTimeoutMs;
    qint64 m_maxBytes = DefaultMaxBytes;
    qint64 m_leastBytesPerSecond = DefaultLeastBytesPerSecond;
    int m_paceGraceMs = DefaultPaceGraceMs;
    // Why the fetcher itself ended a transfer.
    enum class Ended { No, TimedOut, TooLarge, Cancelled };
    Ended m_ended = Ended::No;
    QSslConfiguration m_tls;
    bool m_hasTls = false;
};
