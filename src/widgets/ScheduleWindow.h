#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

#include "commands/ScheduleBrowser.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/LastDownload.h"

class ListCommands;
class MessagePresenter;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class StationList;
class TimelinePane;
enum class ReminderSource;

// Browse Schedule: the view over a ScheduleBrowser, which reads the schedule,
// marks the entries on air and makes the choices into steps. The window shows
// every entry in one table, with the UTC clock, the filters and the choice of
// entries for the DRM list, or for the AM list from a shortwave schedule. Add and Replace also tell
// whoever listens what they chose; without commands that is all they do.
class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    // The body of the schedule address, or no value when the download failed
    // or was cancelled.
    using DownloadSource = ScheduleBrowser::DownloadSource;
    // The path of the file to open, or the empty text for none.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // Its boxes (a file that cannot be read, a download that failed) go to messages.
    explicit ScheduleWindow(MessagePresenter& messages, QWidget* parent = nullptr);
    // Add and Replace become the commands' steps; the boxes go to theirs.
    explicit ScheduleWindow(ListCommands& commands, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    ScheduleBrowser& browser() { return m_browser; }

    // Where the time for the on-air marks comes from (the system clock unless set).
    void setClock(UtcClock clock);
    // Enables Download; without a source the button is disabled.
    void setDownloadSource(DownloadSource source);
    // The list Add to DRM List adds to: its rows are not added twice and count
    // towards the limit. Without one the list counts as empty.
    void setDrmList(const StationList* drm);
    // The list Add to AM List adds to; the commands' AM list unless set.
    void setAmList(const StationList* am);
    // How Open… asks for a file (a file dialog unless set).
    void setFileChooser(FileChooser chooser);
    // Where Sync From Internet keeps what it downloaded: the window offers
    // that schedule beside Open… while there is one (none without a folder).
    void setLastDownloadFolder(const QString& folder);
    // Looks again for the kept schedule (after a sync, on showing).
    void refreshLastDownload();
    // Opens the kept schedule as any chosen file is opened.
    bool openLastDownload();
    // The code page unmarked files and downloads are read from (the system's
    // ANSI code page unless set).
    void setCodePage(int codePage);

    // The sources' kept copies (ScheduleWindowKept.cpp): offered by name and
    // age under Kept Copies while there are any, asked for each time.
    using KeptCopies = std::function<QVector<KeptSchedule>()>;
    void setKeptCopies(KeptCopies copies);
    void refreshKeptCopies();
    // Opens a kept copy as a chosen file is opened; the status line names it
    // with its age, and says so when its season has ended.
    bool openKeptCopy(const KeptSchedule& kept);
    QPushButton* keptCopiesButton() const { return m_keptButton; }

    // Reads and shows a schedule file; false, after a message, when it cannot
    // be read or is not a schedule.
    bool openFile(const QString& path);
    // Shows a downloaded schedule, decoded as Sync From Internet decodes it.
    bool showDownloaded(const QByteArray& bytes);
    // Shows a schedule text; false, after a message, when it is not a schedule.
    bool showScheduleText(const QString& text, const QString& origin);

    // The selected entries, in the order the table shows them.
    QVector<ScheduleEntry> selectedEntries() const;
    bool splitOverMidnight() const;
    ScheduleChoice choiceToAdd() const;
    ScheduleChoice choiceToReplace() const;

    ScheduleTableModel& model() { return m_browser.model(); }
    ScheduleFilterProxy& proxy() { return m_browser.proxy(); }
    QTableView* table() const { return m_table; }
    // The table and the timeline of the same rows, one on view at a time.
    QTabWidget* viewTabs() const { return m_tabs; }
    TimelinePane* timeline() const { return m_timeline; }
    QLineEdit* searchBox() const { return m_search; }
    QComboBox* languageBox() const { return m_language; }
    QComboBox* targetBox() const { return m_target; }
    QComboBox* bandBox() const { return m_band; }
    QCheckBox* onAirBox() const { return m_onAir; }
    // What starts or ends soon: any time, starting within 15, 30 or 60
    // minutes, ending within 10.
    QComboBox* soonBox() const { return m_soon; }
    QCheckBox* splitBox() const { return m_split; }
    QPushButton* openButton() const { return m_openButton; }
    QPushButton* downloadButton() const { return m_downloadButton; }
    // "Last download, 16:25 UTC"; hidden while there is none.
    QPushButton* lastDownloadButton() const { return m_lastDownloadButton; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    // The table's popup (ScheduleWindowMenu.cpp): Remind Me for the entry
    // chosen, Export to Calendar for the chosen entries or the shown ones.
    QMenu* tableMenu() const { return m_tableMenu; }
    QAction* remindAction() const { return m_remindAction; }
    QAction* calendarAction() const { return m_calendarAction; }
    // The broadcasts of the selected rows, in the order shown.
    QVector<Broadcast> chosenBroadcasts() const;
    QString clockText() const;
    QString statusText() const;
    // What the last Add or Replace did, as the commands tell it.
    void showOutcome(const QString& text);
    QString outcomeText() const;

public slots:
    // Reads the clock; the marks and the on-air filter follow a new minute.
    void refreshClock();
    void download();
    void chooseFile();

signals:
    void addRequested(const ScheduleChoice& choice);
    void replaceRequested(const ScheduleChoice& choice);
    // Remind Me on one entry of the schedule on view.
    void remindRequested(ReminderSource source, const Broadcast& broadcast);
    // Export to Calendar of the chosen entries, or of all those shown.
    void calendarRequested(const QVector<Broadcast>& broadcasts);
    // A schedule is on view (its entry count).
    void scheduleShown(int entries);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showLastDownload(const std::optional<LastDownload>& last);
    ScheduleWindow(MessagePresenter& messages, ListCommands* commands, QWidget* parent);
    // The constructor's parts, top to bottom as the window shows them.
    QHBoxLayout* buildSourceRow();
    QHBoxLayout* buildFilterRow();
    QTableView* buildTable();
    // The table and the timeline over it, as tabs.
    QTabWidget* buildViews(MessagePresenter& messages);
    // The timeline charts the rows the table shows, with its selection.
    void followTableInTimeline();
    void buildTableMenu();
    void showTableMenu(const QPoint& at);
    void requestReminder();
    void requestCalendar();
    QLayout* buildChoiceRow();
    void connectControls();
    // Polls the clock that marks the entries on air.
    void startClock();

    void applyFilter();
    void fillChoices(QComboBox* box, const QString& allText, const QStringList& texts);
    // The table, the captions and the choices for the schedule on view.
    void showTableOf();
    // The Days column as wide as its widest text in any row.
    void fitDaysColumn();
    // The on-air column as wide as the soon box's minutes (soonBox's value) need.
    void fitOnAirColumn(int soon);
    void widenToColumns();
    void updateButtons();
    void updateStatus();
    // The buttons follow the selection of the table's model on view.
    void followSelection();
    // A new schedule on view: its choices, its filter and its columns.
    void followSchedule(int entries);

    ScheduleBrowser m_browser;
    FileChooser m_fileChooser;

    QTableView* m_table = nullptr;
    QTabWidget* m_tabs = nullptr;
    TimelinePane* m_timeline = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_target = nullptr;
    QComboBox* m_band = nullptr;
    QCheckBox* m_onAir = nullptr;
    QComboBox* m_soon = nullptr;
    // The soon box's value the table was last fitted to.
    int m_soonShown = 0;
    QCheckBox* m_split = nullptr;
    QLabel* m_clockLabel = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_outcome = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_downloadButton = nullptr;
    QPushButton* m_lastDownloadButton = nullptr;
    QString m_lastDownloadFolder;
    QPushButton* m_keptButton = nullptr;
    KeptCopies m_keptCopies;
    QString m_seasonNote;  // of the kept copy on view
    QPushButton* m_addButton = nullptr;
    QPushButton* m_replaceButton = nullptr;
    QTimer* m_timer = nullptr;
    QMenu* m_tableMenu = nullptr;
    QAction* m_remindAction = nullptr;
    QAction* m_calendarAction = nullptr;
};
