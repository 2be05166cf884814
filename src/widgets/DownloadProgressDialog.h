#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

class HttpScheduleFetcher;
class QProgressBar;
class QTimer;

// Shown for as long as the fetcher's transfer runs: modal, so the window takes
// no input meanwhile, with the bytes received so far and the time elapsed
// against the transfer's overall limit, so it never looks frozen. Cancel ends
// the transfer as a failed download.
class DownloadProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    DownloadProgressDialog(HttpScheduleFetcher& fetcher, QWidget* parent);

    // "m:ss", as the label shows times.
    static QString minutesAndSeconds(qint64 milliseconds);

private:
    void showReceived(qint64 bytes);
    void showProgress();

    HttpScheduleFetcher& m_fetcher;
    QElapsedTimer m_elapsed;
    QTimer* m_tick = nullptr;
    // Driven directly: QProgressDialog::setValue would process events in the
    // middle of the transfer's own handlers.
    QProgressBar* m_bar = nullptr;
    QString m_host;
    qint64 m_bytes = 0;
};
