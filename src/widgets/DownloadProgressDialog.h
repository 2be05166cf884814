#pragma once

#include <QProgressDialog>

class HttpScheduleFetcher;

// Shown for as long as the fetcher's transfer runs: modal, so the window takes
// no input meanwhile, with the bytes received so far, so it never looks frozen.
// Cancel ends the transfer as a failed download.
class DownloadProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    DownloadProgressDialog(HttpScheduleFetcher& fetcher, QWidget* parent);

private:
    void showReceived(qint64 bytes);
};
