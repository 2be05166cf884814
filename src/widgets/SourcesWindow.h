#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "schedule/OnAir.h"
#include "schedule/network/ScheduleSource.h"

class MessagePresenter;
class QLabel;
class QPushButton;
class QTableWidget;
class ScheduleFetcher;

// Schedule > Sources…: the listener's schedule sources in a table (name,
// kind, address, on or off, when last fetched and how long ago, the size of
// the kept copy, the last result in words), with Add, Edit, Remove, Fetch Now
// and Fetch All. The address config.ini gives stands first, read-only, as the
// DRM source Sync From Internet uses. The window reads and writes the sources
// file itself only through the core's reader and writer; every box goes
// through the presenter it is given.
class SourcesWindow : public QWidget {
    Q_OBJECT
public:
    using FetcherFactory = std::function<std::unique_ptr<ScheduleFetcher>()>;
    // Asks for a source to add (adding) or for the changed one, and hands it to
    // apply once given (never for Cancel). The window waits for no answer: its
    // dialog is window-modal, not a nested event loop.
    using SourceEditor = std::function<void(QWidget* parent, const ScheduleSource& source,
                                            const ScheduleSources& others, bool adding,
                                            std::function<void(const ScheduleSource&)> apply)>;

    struct Places {
        QString sourcesFile;
        QString configFile;   // config.ini, for the address it gives
        QString cacheFolder;  // where the kept copies live
    };

    SourcesWindow(Places places, MessagePresenter& messages, QWidget* parent = nullptr);
    ~SourcesWindow() override;

    // Each fetch gets a fresh fetcher from here (with its progress window).
    void setFetchers(FetcherFactory fetchers);
    void setClock(UtcClock clock);
    // How Add and Edit ask (SourceDialog unless set).
    void setEditor(SourceEditor editor);
    // The code page a DRM schedule is read from to check it (the system's unless set).
    void setCodePage(int codePage) { m_codePage = codePage; }

    // Reads the sources file again; an unreadable one is set aside with one box.
    void reload();

    const ScheduleSources& sources() const { return m_sources; }
    QTableWidget* table() const { return m_table; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* fetchButton() const { return m_fetch; }
    QPushButton* fetchAllButton() const { return m_fetchAll; }
    QString statusText() const;

    // "DRM schedule", "Shortwave schedule".
    static QString kindText(ScheduleSource::Kind kind);

public slots:
    void addSource();
    void editSource();
    void removeSource();
    void fetchSelected();
    void fetchAll();

signals:
    // A source was fetched (or its copy went): the kept copies changed.
    void keptCopiesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    // Grown to show every column where the screen has room, never shrunk.
    void widenToColumns();
    void updateButtons();
    // The user source of the current row; -1 for none (or the config.ini row).
    int currentSource() const;
    bool save();
    void fetch(const QVector<int>& indexes);

    Places m_places;
    MessagePresenter& m_messages;
    FetcherFactory m_fetchers;
    UtcClock m_clock;
    SourceEditor m_editor;
    int m_codePage;
    ScheduleSources m_sources;
    bool m_writable = true;
    QString m_configAddress;  // empty when config.ini gives none

    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_fetchAll = nullptr;
    QPushButton* m_close = nullptr;
};
