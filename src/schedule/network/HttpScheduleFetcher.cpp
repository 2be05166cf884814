/*
 * Runs one HTTP GET at a time and turns its outcome into a body, a not-modified answer or a
 * failure with a readable reason. fetch is a thin call over fetchReply, whose signal handlers
 * gather the body in local variables while a nested event loop runs. The timers, the size checks
 * during the transfer and cancel() stop it the same way: they note a reason in m_ended and abort
 * the reply, which ends the loop. Then m_ended, the network error and the HTTP status are judged.
 * m_reply marks a running transfer.
 */
#include "schedule/network/HttpScheduleFetcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslError>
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
    // A redirect from https to http ends as InsecureRedirectError, which fetchReply puts into
    // words; http to https is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    return request;
}

// A size limit of 0 selects m_maxBytes, and the empty validators keep the request unconditional.
// The reason for a failure is lost here; callers that need it use fetchReply.
std::optional<QByteArray> HttpScheduleFetcher::fetch(const QString& url) {
    FetchReply reply = fetchReply({url, {}, {}, 0});
    if (reply.result != FetchReply::Result::Body) return std::nullopt;
    return std::move(reply.body);
}

namespace {

QString httpStatusText(int status, const QByteArray& phrase) {
    // The standard phrases, whatever a server sends with them.
    static const QHash<int, const char*> standard = {{400, "Bad Request"},
                                                     {401, "Unauthorized"},
                                                     {403, "Forbidden"},
                                                     {404, "Not Found"},
                                                     {410, "Gone"},
                                                     {429, "Too Many Requests"},
                                                     {500, "Internal Server Error"},
                                                     {502, "Bad Gateway"},
                                                     {503, "Service Unavailable"},
                                                     {504, "Gateway Timeout"}};
    const QString words = standard.contains(status) ? QString::fromLatin1(standard.value(status))
                                                    : QString::fromLatin1(phrase).trimmed();
    // The words go in last, so a "%1" inside a server's phrase is not taken for a placeholder.
    // Trimming drops the space left behind by an empty phrase.
    return QStringLiteral("HTTP %1 %2").arg(status).arg(words).trimmed();
}

}  // namespace

FetchReply HttpScheduleFetcher::fetchReply(const FetchRequest& request) {
    const auto failure = [](const QString& reason) {
        return FetchReply{FetchReply::Result::Failed, {}, {}, {}, reason};
    };
    // The nested event loop lets slots run during a transfer, so a second call can arrive here
    // before the first returns. It is refused before any signal is emitted.
    if (m_reply)
        return failure(QCoreApplication::translate("HttpScheduleFetcher", "another download runs"));
    const QUrl address(request.url);
    // Text without a scheme can parse as a valid relative URL, so the host is checked as well.
    if (!address.isValid() || address.host().isEmpty())
        return failure(QCoreApplication::translate("HttpScheduleFetcher", "not a web address"));
    const qint64 maxBytes = request.maxBytes > 0 ? request.maxBytes : m_maxBytes;

    m_ended = Ended::No;
    QByteArray body;
    QStringList sslErrors;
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

    QNetworkRequest networkRequest = scheduleRequest(address);
    if (m_hasTls) networkRequest.setSslConfiguration(m_tls);
    if (!request.etag.isEmpty()) networkRequest.setRawHeader("If-None-Match", request.etag);
    if (!request.lastModified.isEmpty())
        networkRequest.setRawHeader("If-Modified-Since", request.lastModified);
    QNetworkReply* reply = m_manager.get(networkRequest);
    // Unbounded, the network thread may pile up far more than the size limit
    // from a fast sender before this thread reads it and gives up.
    reply->setReadBufferSize(ReadBufferBytes);
    m_reply = reply;
    // Runs on every return below. m_reply is cleared before transferEnded, so a slot on that
    // signal may already start the next transfer.
    const auto cleanup = qScopeGuard([&] {
        m_reply = nullptr;
        reply->deleteLater();
        emit transferEnded();
    });
    // The first reason wins, and it must be set before abort(), which can deliver finished at once
    // and leaves only a general cancellation error in the reply.
    const auto end = [&](Ended why) {
        if (m_ended == Ended::No) m_ended = why;
        reply->abort();
    };

    connect(&idle, &QTimer::timeout, &context, [&] { end(Ended::TimedOut); });
    connect(&overall, &QTimer::timeout, &context, [&] { end(Ended::TimedOut); });
    connect(&pace, &QTimer::timeout, &context, [&] {
        const qint64 past = running.elapsed() - m_paceGraceMs;
        // Bytes times 1000 against rate times milliseconds avoids a rounding division. With the
        // defaults, 40 s after the start past is 10000, so fewer than 5120 bytes in total ends the
        // transfer.
        if (past > 0 && body.size() * 1000 < m_leastBytesPerSecond * past) end(Ended::TimedOut);
    });
    // Only gathered for the reason: nothing here ever ignores them.
    connect(reply, &QNetworkReply::sslErrors, &context, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors) sslErrors << error.errorString();
    });
    connect(reply, &QNetworkReply::metaDataChanged, &context, [&] {
        idle.start();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) return;
        // An announced length over the limit ends the transfer before the body is gathered.
        // Without a length, the check on the received bytes has to catch it.
        if (length.toLongLong() > maxBytes)
            end(Ended::TooLarge);
        else
            emit sizeAnnounced(length.toLongLong());
    });
    // Reading here also empties the bounded read buffer; left full, it would stall the transfer.
    connect(reply, &QNetworkReply::readyRead, &context, [&] {
        idle.start();
        body += reply->readAll();
        if (body.size() > maxBytes) {
            end(Ended::TooLarge);
            return;
        }
        emit bytesReceived(body.size());
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    emit transferStarted(request.url);
    idle.start();
    overall.start();
    running.start();
    pace.start();
    // A slot on transferStarted may have cancelled already. The finished signal would then be
    // past, and the loop would wait for it without end.
    if (!reply->isFinished()) loop.exec();
    idle.stop();
    overall.stop();
    pace.stop();

    // Checked before the reply's own error, which after an abort tells nothing of the cause.
    switch (m_ended) {
        case Ended::No:
            break;
        case Ended::TimedOut:
            return failure(QCoreApplication::translate("HttpScheduleFetcher", "timed out"));
        case Ended::TooLarge:
            return failure(QCoreApplication::translate("HttpScheduleFetcher", "too large"));
        case Ended::Cancelled:
            return failure(QCoreApplication::translate("HttpScheduleFetcher", "cancelled"));
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError) {
        // Qt reports HTTP statuses from 400 up as network errors too; the status says more than
        // the error code, so it goes first.
        if (status >= 400)
            return failure(httpStatusText(
                status,
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
        switch (error) {
            case QNetworkReply::HostNotFoundError:
                return failure(
                    QCoreApplication::translate("HttpScheduleFetcher", "host not found"));
            case QNetworkReply::ConnectionRefusedError:
                return failure(
                    QCoreApplication::translate("HttpScheduleFetcher", "connection refused"));
            case QNetworkReply::TimeoutError:
                return failure(QCoreApplication::translate("HttpScheduleFetcher", "timed out"));
            case QNetworkReply::SslHandshakeFailedError:
                return failure(QCoreApplication::translate("HttpScheduleFetcher",
                                                           "certificate not trusted: %1")
                                   .arg(sslErrors.isEmpty()
                                            ? reply->errorString()
                                            : sslErrors.join(QStringLiteral("; "))));
            case QNetworkReply::InsecureRedirectError:
                return failure(QCoreApplication::translate(
                    "HttpScheduleFetcher", "redirected from https to http, which is refused"));
            case QNetworkReply::TooManyRedirectsError:
                return failure(
                    QCoreApplication::translate("HttpScheduleFetcher", "too many redirects"));
            default:
                return failure(reply->errorString());
        }
    }
    // Takes what is still buffered after the last readyRead, so the limit has to be checked once
    // more.
    body += reply->readAll();
    if (body.size() > maxBytes)
        return failure(QCoreApplication::translate("HttpScheduleFetcher", "too large"));
    // Must come before the 2xx check, which would refuse 304. The caller gets its own validators
    // back and can store them unchanged.
    if (status == 304)
        return {FetchReply::Result::NotModified, {}, request.etag, request.lastModified, {}};
    if (status < 200 || status > 299)
        return failure(httpStatusText(
            status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    // A header the server did not send comes back empty, and passing it into a later request
    // simply omits the matching condition.
    return {FetchReply::Result::Body,
            std::move(body),
            reply->rawHeader("ETag"),
            reply->rawHeader("Last-Modified"),
            {}};
}

// Returns without waiting for fetchReply, which reports the cancellation to its own caller once
// its loop ends. A time-out or size reason noted earlier is kept.
void HttpScheduleFetcher::cancel() {
    if (!m_reply) return;
    if (m_ended == Ended::No) m_ended = Ended::Cancelled;
    m_reply->abort();
}
