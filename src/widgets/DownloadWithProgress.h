#pragma once

#include "commands/ListCommands.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "widgets/DownloadProgressDialog.h"

// One schedule download over HTTP with its progress window above the parent.
class DownloadWithProgress : public ScheduleFetcher {
public:
    explicit DownloadWithProgress(QWidget* parent) : m_progress(m_fetcher, parent) {}

    std::optional<QByteArray> fetch(const QString& url) override { return m_fetcher.fetch(url); }
    FetchReply fetchReply(const FetchRequest& request) override {
        return m_fetcher.fetchReply(request);
    }

private:
    HttpScheduleFetcher m_fetcher;
    DownloadProgressDialog m_progress;
};

// The factory the commands are given: each download gets a fresh fetcher and window.
inline ScheduleFetcherFactory DownloadWithProgressFactory(QWidget* parent) {
    return [parent]() -> std::unique_ptr<ScheduleFetcher> {
        return std::make_unique<DownloadWithProgress>(parent);
    };
}
