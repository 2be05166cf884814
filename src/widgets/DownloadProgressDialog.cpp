#include "widgets/DownloadProgressDialog.h"

#include <QTimer>
#include <algorithm>

#include "schedule/network/HttpScheduleFetcher.h"

DownloadProgressDialog::DownloadProgressDialog(HttpScheduleFetcher& fetcher, QWidget* parent)
    : QProgressDialog(parent), m_fetcher(fetcher), m_tick(new QTimer(this)) {
    setObjectName(QStringLiteral("downloadProgress"));
    // Not the program title, which the message boxes carry.
    setWindowTitle(tr("Sync From Internet"));
    setWindowModality(Qt::ApplicationModal);
    // The size is unknown until the end: a busy bar and a byte count.
    setRange(0, 0);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    // QProgressDialog shows itself after minimumDuration from construction;
    // here it is shown exactly while a transfer runs.
    reset();
    hide();

    // The time moves on while no byte arrives, which is when it matters;
    // refreshed well within each second so no second is skipped.
    m_tick->setInterval(250);
    connect(m_tick, &QTimer::timeout, this, &DownloadProgressDialog::showProgress);
    connect(&fetcher, &HttpScheduleFetcher::transferStarted, this, [this] {
        m_elapsed.start();
        m_tick->start();
        showReceived(0);
        show();
    });
    connect(&fetcher, &HttpScheduleFetcher::bytesReceived, this,
            &DownloadProgressDialog::showReceived);
    connect(&fetcher, &HttpScheduleFetcher::transferEnded, this, [this] {
        m_tick->stop();
        hide();
    });
    connect(this, &QProgressDialog::canceled, &fetcher, &HttpScheduleFetcher::cancel);
}

QString DownloadProgressDialog::minutesAndSeconds(qint64 milliseconds) {
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void DownloadProgressDialog::showReceived(qint64 bytes) {
    m_bytes = bytes;
    showProgress();
}

void DownloadProgressDialog::showProgress() {
    const qint64 elapsed = m_elapsed.isValid() ? m_elapsed.elapsed() : 0;
    setLabelText(
        tr("Downloading the DRM schedule...\n%1 bytes received\n%2 elapsed (at most %3)")
            .arg(m_bytes)
            .arg(minutesAndSeconds(elapsed), minutesAndSeconds(m_fetcher.overallTimeout())));
}
