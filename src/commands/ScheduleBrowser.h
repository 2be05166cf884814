#pragma once

#include <QByteArray>
#include <QModelIndexList>
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "schedule/OnAir.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/drm/ScheduleEntry.h"
#include "schedule/shortwave/ShortwaveTableModel.h"

class ListCommands;
class MessagePresenter;
class StationList;

// What Browse Schedule does, without its widgets: reads a schedule from a file
// or a download, holds its table and filter, marks the entries on air by its
// clock, works out the choices of entries and hands them to the commands as
// one undo step each. Its boxes go to the presenter it is handed.
// A shortwave schedule (kHz;Time(UTC);Days;...) is shown in a table of its
// own and its choices go to the AM list.
class ScheduleBrowser : public QObject {
    Q_OBJECT
public:
    // The body of the schedule address, or no value when the download failed
    // or was cancelled.
    using DownloadSource = std::function<std::optional<QByteArray>()>;

    // Without commands, Add and Replace are worked out but change no list.
    explicit ScheduleBrowser(MessagePresenter& messages, ListCommands* commands = nullptr,
                             QObject* parent = nullptr);
    ~ScheduleBrowser() override;

    // Where the time for the on-air marks comes from (the system clock unless set).
    void setClock(UtcClock clock);
    // The clock's time now.
    QDateTime now() const { return m_clock(); }
    // Without a source there is nothing to download.
    void setDownloadSource(DownloadSource source);
    bool canDownload() const { return bool(m_downloadSource); }
    // The list Add to DRM List adds to: its rows are not added twice and count
    // towards the limit. Without one the list counts as empty.
    void setDrmList(const StationList* drm) { m_drm = drm; }
    // The list Add to AM List adds to; the commands' AM list unless set.
    void setAmList(const StationList* am) { m_am = am; }
    // The code page unmarked files and downloads are read from (the system's
    // ANSI code page unless set).
    void setCodePage(int codePage) { m_codePage = codePage; }

    // Reads and shows a schedule file; false, after a message, when it cannot
    // be read or is not a schedule.
    bool openFile(const QString& path);
    // The same, named by origin in the status line rather than by its file name.
    bool openFileAs(const QString& path, const QString& origin);
    // Shows a downloaded schedule, decoded as Sync From Internet decodes it.
    bool showDownloaded(const QByteArray& bytes);
    // Shows a schedule text, the DRM schedule or a shortwave one by what it
    // begins with; false, after a message, when it is neither.
    bool showScheduleText(const QString& text, const QString& origin);
    // A shortwave schedule is on view (else the DRM schedule, or none).
    bool showsShortwave() const;
    // Brings back the last shortwave schedule shown, when another schedule
    // has taken its place; false when none was shown or it is on view.
    bool showLastShortwaveSchedule();
    // The table of the schedule on view.
    QAbstractItemModel* shownProxy();
    // Its Days column, and its on-air column.
    int daysColumn() const;
    int onAirColumn() const;
    // The distinct texts of the Language or Target column of the schedule on view.
    QStringList distinctLanguages() const;
    QStringList distinctTargets() const;
    // Takes the body of the download source and shows it; false, after a
    // message, when the download failed; false without a source.
    bool download();

    // Reads the clock: true when the minute moved, and the marks with it.
    bool refreshClock();
    // "UTC Sat 13:30", at the last read of the clock.
    QString clockText() const { return m_clockText; }
    // "browse.ini: 12 entries, 4 shown, 4 on air", or what to do first.
    QString statusText() const;

    void setFilter(const ScheduleFilter& filter) {
        m_proxy.setFilter(filter);
        m_shortwaveProxy.setFilter(filter);
    }

    // The broadcasts of rows of the table on view, either schedule's, in the
    // order the table shows them; and those of every row it shows.
    QVector<Broadcast> broadcastsOfRows(QModelIndexList rows) const;
    QVector<Broadcast> shownBroadcasts() const;
    // The entries of rows of the proxy, in the order the table shows them;
    // none while a shortwave schedule is on view.
    QVector<ScheduleEntry> entriesOfRows(QModelIndexList rows) const;
    ScheduleChoice choiceToAdd(const QVector<ScheduleEntry>& chosen, bool splitOverMidnight) const;
    ScheduleChoice choiceToReplace(const QVector<ScheduleEntry>& chosen,
                                   bool splitOverMidnight) const;
    // Makes the choice of either schedule one undo step and returns what it
    // did (ScheduleChoiceText); no value without commands.
    std::optional<QString> add(const ScheduleChoice& choice);
    std::optional<QString> replace(const ScheduleChoice& choice);

    // Add to or Replace the list the schedule on view fills with the entries
    // of rows of its table, as one undo step: the DRM schedule's choice (none
    // for a shortwave schedule) and what the commands did (none without them).
    struct RowsTaken {
        std::optional<ScheduleChoice> drmChoice;
        std::optional<QString> done;
    };
    RowsTaken takeRows(const QModelIndexList& rows, ScheduleChoiceKind kind,
                       bool splitOverMidnight);

    // The same for a shortwave schedule and the AM list.
    QVector<ShortwaveEntry> shortwaveEntriesOfRows(QModelIndexList rows) const;
    ScheduleChoice shortwaveChoiceToAdd(const QVector<ShortwaveEntry>& chosen) const;
    ScheduleChoice shortwaveChoiceToReplace(const QVector<ShortwaveEntry>& chosen) const;

    ScheduleTableModel& model() { return m_model; }
    const ScheduleTableModel& model() const { return m_model; }
    ScheduleFilterProxy& proxy() { return m_proxy; }
    const ScheduleFilterProxy& proxy() const { return m_proxy; }
    ShortwaveTableModel& shortwaveModel() { return m_shortwaveModel; }
    const ShortwaveTableModel& shortwaveModel() const { return m_shortwaveModel; }
    ScheduleFilterProxy& shortwaveProxy() { return m_shortwaveProxy; }
    const ScheduleFilterProxy& shortwaveProxy() const { return m_shortwaveProxy; }

signals:
    // A new schedule is on view (its entry count); the filter's choices may
    // no longer exist in it.
    void scheduleShown(int entries);

private:
    // What differs between the formats on view, decided when one is shown.
    class Format;
    class DrmFormat;
    class ShortwaveFormat;

    void showShortwave(ShortwaveEntries entries, const QString& origin);

    ScheduleTableModel m_model;
    ScheduleFilterProxy m_proxy;
    ShortwaveTableModel m_shortwaveModel;
    ScheduleFilterProxy m_shortwaveProxy;
    std::unique_ptr<Format> m_drmFormat;
    std::unique_ptr<Format> m_shortwaveFormat;
    // The format on view; the DRM schedule's while none is.
    Format* m_shown = nullptr;
    // The last shortwave schedule shown, and where it came from.
    ShortwaveEntries m_lastShortwave;
    QString m_lastShortwaveOrigin;
    MessagePresenter& m_messages;
    ListCommands* m_commands;
    UtcClock m_clock;
    DownloadSource m_downloadSource;
    const StationList* m_drm = nullptr;
    const StationList* m_am = nullptr;
    int m_codePage;
    QString m_origin;
    QString m_clockText;
};
