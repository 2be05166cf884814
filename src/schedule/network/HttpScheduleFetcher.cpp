#include "schedule/network/HttpScheduleFetcher.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTimer>

namespace {
constexpr qint64 ReadBufferBytes = 256 * 1024;
constexpr int PaceCheckMs = 250;
}  // namespace

HttpScheduleFetcher::HttpScheduleFetcher(QObject* parent) : QObject(parent) {}

QNetworkRequest HttpScheduleFetcher::scheduleRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Proxies and servers must not answer from a stored copy either: every sync
    // fetches the schedule anew.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    return request;
}

std::optional<QByteArray> HttpScheduleFetcher::fetch(const QString& url) {
    if (m_reply) return std::nullopt;  // one transfer at a time
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) return std::nullopt;

    m_failed = false;
    QByteArray body;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(m_idleTimeoutMs);
    QTimer overall;
    overall.setSingleShot(true);
    overall.setInterval(m_overallTimeoutMs);
    QTimer pace;
    pace.setInterval(PaceCheckMs);
    QElapsedTimer running;

    // Receiver of every connection below, so none outlives this call.
    QObject context;

    QNetworkReply* reply = m_manager.get(scheduleRequest(address));
    // Unbounded, the network thread may pile up far more than the size limit
    // from a fast sender before this thread reads it and gives up.
    reply->setReadBufferSize(ReadBufferBytes);
    m_reply = reply;
    const auto cleanup = qScopeGuard([&] {
        m_reply = nullptr;
        reply->deleteLater();
        emit transferEnded();
    });
    const auto fail = [&] {
        m_failed = true;
        reply->abort();
    };

    connect(&idle, &QTimer::timeout, &context, fail);
    connect(&overall, &QTimer::timeout, &context, fail);
    connect(&pace, &QTimer::timeout, &context, [&] {
        const qint64 past = running.elapsed() - m_paceGraceMs;
        if (past > 0 && body.size() * 1000 < m_leastBytesPerSecond * past) fail();
    });
    connect(reply, &QNetworkReply::metaDataChanged, &context, [&] {
        idle.start();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) return;
        if (length.toLongLong() > m_maxBytes)
            fail();
        else
            emit sizeAnnounced(length.toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, &context, [&] {
        idle.start();
        body += reply->readAll();
        if (body.size() > m_maxBytes) {
            fail();
            return;
        }
        emit bytesReceived(body.size());
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    emit transferStarted(url);
    idle.start();
    overall.start();
    running.start();
    pace.start();
    if (!reply->isFinished()) loop.exec();
    idle.stop();
    overall.stop();
    pace.stop();

    if (m_failed || reply->error() != QNetworkReply::NoError) return std::nullopt;
    body += reply->readAll();
    if (body.size() > m_maxBytes) return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) return std::nullopt;
    return body;
}

void HttpScheduleFetcher::cancel() {
    if (!m_reply) return;
    m_failed = true;
    m_reply->abort();
}
