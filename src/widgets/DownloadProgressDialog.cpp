#include "widgets/DownloadProgressDialog.h"

#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <limits>

#include "schedule/network/HttpScheduleFetcher.h"
#include "widgets/ScreenFit.h"

DownloadProgressDialog::DownloadProgressDialog(HttpScheduleFetcher& fetcher, QWidget* parent)
    : QProgressDialog(parent),
      m_fetcher(fetcher),
      m_tick(new QTimer(this)),
      m_bar(new QProgressBar(this)) {
    setBar(m_bar);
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
    connect(&fetcher, &HttpScheduleFetcher::transferStarted, this, [this](const QString& url) {
        m_host = QUrl(url).host();
        m_bar->setRange(0, 0);
        m_elapsed.start();
        m_tick->start();
        showReceived(0);
        show();
    });
    connect(&fetcher, &HttpScheduleFetcher::bytesReceived, this,
            &DownloadProgressDialog::showReceived);
    // A length from the server makes a real bar; without one it stays busy.
    connect(&fetcher, &HttpScheduleFetcher::sizeAnnounced, this, [this](qint64 bytes) {
        if (bytes > 0 && bytes <= std::numeric_limits<int>::max()) m_bar->setRange(0, int(bytes));
    });
    // Wide enough for its whole title beside the window manager's buttons.
    setMinimumWidth(
        std::min(fontMetrics().horizontalAdvance(windowTitle()) + 160, ScreenRoom(parent).width()));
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
    if (m_bar->maximum() > 0) m_bar->setValue(int(std::min<qint64>(bytes, m_bar->maximum())));
    showProgress();
}

void DownloadProgressDialog::showProgress() {
    const qint64 elapsed = m_elapsed.isValid() ? m_elapsed.elapsed() : 0;
    setLabelText(
        tr("Downloading the DRM schedule from %1...\n%2 bytes received\n%3 elapsed (at most %4)")
            .arg(m_host.isEmpty() ? tr("the schedule service") : m_host)
            .arg(m_bytes)
            .arg(minutesAndSeconds(elapsed), minutesAndSeconds(m_fetcher.overallTimeout())));
}
