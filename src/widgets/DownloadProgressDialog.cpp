#include "widgets/DownloadProgressDialog.h"

#include "schedule/network/HttpScheduleFetcher.h"

DownloadProgressDialog::DownloadProgressDialog(HttpScheduleFetcher& fetcher, QWidget* parent)
    : QProgressDialog(parent) {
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

    connect(&fetcher, &HttpScheduleFetcher::transferStarted, this, [this] {
        showReceived(0);
        show();
    });
    connect(&fetcher, &HttpScheduleFetcher::bytesReceived, this,
            &DownloadProgressDialog::showReceived);
    connect(&fetcher, &HttpScheduleFetcher::transferEnded, this, &QWidget::hide);
    connect(this, &QProgressDialog::canceled, &fetcher, &HttpScheduleFetcher::cancel);
}

void DownloadProgressDialog::showReceived(qint64 bytes) {
    setLabelText(tr("Downloading the DRM schedule...\n%1 bytes received").arg(bytes));
}
