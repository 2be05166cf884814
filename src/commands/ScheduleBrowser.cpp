/*
 * Holds a schedule of one of two formats, DRM or shortwave, and turns its chosen rows into list
 * changes. Opened and downloaded texts meet in showScheduleText, which picks the format, fills
 * that format's model, empties the other and points m_shown at the matching Format object. Status,
 * columns and taking rows then go through m_shown, so callers need not ask which format is on
 * screen. Rows come in as indexes of the shown proxy and are mapped to the model before entries
 * are read. Choices reach the lists through ListCommands, when there is one.
 */
#include "commands/ScheduleBrowser.h"

#include <QAbstractProxyModel>
#include <QFileInfo>
#include <algorithm>

#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "commands/ScheduleFileOpen.h"
#include "files/AnsiCodePage.h"
#include "model/ShownText.h"
#include "model/StationBook.h"
#include "model/StationList.h"
#include "schedule/drm/RebuildLeftOut.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "session/ScheduleBrowserMessages.h"

namespace {

// Indexed by UtcMoment's weekday, so Sunday must stay first, at 0.
const char* const WeekdayNames[] = {
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Sun"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Mon"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Tue"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Wed"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Thu"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Fri"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Sat")};

}  // namespace

// What differs between the two schedule formats, behind one interface. The objects hold no
// schedule themselves; they reach into the browser's models and proxies, so they must not outlive
// it.
class ScheduleBrowser::Format {
public:
    explicit Format(ScheduleBrowser& browser) : m_browser(browser) {}
    virtual ~Format() = default;
    Format(const Format&) = delete;
    Format& operator=(const Format&) = delete;

    virtual const BroadcastTableModel& model() const = 0;
    virtual QAbstractItemModel& proxy() = 0;
    virtual int daysColumn() const = 0;
    virtual int languageColumn() const = 0;
    virtual int targetColumn() const = 0;
    // What the status adds after the counts: ", 3 refused".
    virtual QString statusNote() const = 0;
    virtual RowsTaken take(const QModelIndexList& rows, ScheduleChoiceKind kind,
                           bool splitOverMidnight) = 0;

protected:
    ScheduleBrowser& m_browser;
};

class ScheduleBrowser::DrmFormat final : public Format {
public:
    using Format::Format;
    const BroadcastTableModel& model() const override { return m_browser.m_model; }
    QAbstractItemModel& proxy() override { return m_browser.m_proxy; }
    int daysColumn() const override { return ScheduleTableModel::Days; }
    int languageColumn() const override { return ScheduleTableModel::Language; }
    int targetColumn() const override { return ScheduleTableModel::Target; }
    QString statusNote() const override {
        // Counts over the whole schedule, not only the rows the filter shows.
        const int leftOut = CountRebuildLeftOut(m_browser.m_model.entries()).total();
        return leftOut > 0 ? ScheduleBrowser::tr(", %1 left out by Sync From Internet").arg(leftOut)
                           : QString();
    }
    RowsTaken take(const QModelIndexList& rows, ScheduleChoiceKind kind,
                   bool splitOverMidnight) override {
        const bool adding = kind == ScheduleChoiceKind::Add;
        const QVector<ScheduleEntry> chosen = m_browser.entriesOfRows(rows);
        RowsTaken taken;
        // The choice goes back to the caller with the result; the shortwave format leaves
        // drmChoice unset.
        taken.drmChoice = adding ? m_browser.choiceToAdd(chosen, splitOverMidnight)
                                 : m_browser.choiceToReplace(chosen, splitOverMidnight);
        taken.done = adding ? m_browser.add(*taken.drmChoice) : m_browser.replace(*taken.drmChoice);
        return taken;
    }
};

class ScheduleBrowser::ShortwaveFormat final : public Format {
public:
    using Format::Format;
    const BroadcastTableModel& model() const override { return m_browser.m_shortwaveModel; }
    QAbstractItemModel& proxy() override { return m_browser.m_shortwaveProxy; }
    int daysColumn() const override { return ShortwaveTableModel::Days; }
    int languageColumn() const override { return ShortwaveTableModel::Language; }
    int targetColumn() const override { return ShortwaveTableModel::Target; }
    QString statusNote() const override {
        const int refused = m_browser.m_shortwaveModel.refusedCount();
        return refused > 0 ? ScheduleBrowser::tr(", %1 refused").arg(refused) : QString();
    }
    // The midnight flag is accepted for the interface's sake and has no effect here.
    RowsTaken take(const QModelIndexList& rows, ScheduleChoiceKind kind, bool) override {
        const bool adding = kind == ScheduleChoiceKind::Add;
        const QVector<ShortwaveEntry> chosen = m_browser.shortwaveEntriesOfRows(rows);
        const ScheduleChoice choice = adding ? m_browser.shortwaveChoiceToAdd(chosen)
                                             : m_browser.shortwaveChoiceToReplace(chosen);
        RowsTaken taken;
        taken.done = adding ? m_browser.add(choice) : m_browser.replace(choice);
        return taken;
    }
};

ScheduleBrowser::ScheduleBrowser(MessagePresenter& messages, ListCommands* commands,
                                 QObject* parent)
    : QObject(parent),
      m_messages(messages),
      m_commands(commands),
      m_clock(SystemUtcClock()),
      m_codePage(SystemAnsiCodePage()) {
    // Both formats live as long as the browser and m_shown only points at one of them. It is set
    // at once, to DRM, because the status and column methods use it without a null test.
    m_drmFormat = std::make_unique<DrmFormat>(*this);
    m_shortwaveFormat = std::make_unique<ShortwaveFormat>(*this);
    m_shown = m_drmFormat.get();
    m_proxy.setScheduleModel(&m_model);
    m_shortwaveProxy.setScheduleModel(&m_shortwaveModel);
    refreshClock();
}

// Defined here, where Format is a complete type, as deleting it through a smart pointer needs.
ScheduleBrowser::~ScheduleBrowser() = default;

void ScheduleBrowser::setClock(UtcClock clock) {
    // An empty clock means the system's. The clock text keeps the earlier time until
    // refreshClock() is called.
    m_clock = clock ? std::move(clock) : SystemUtcClock();
}

void ScheduleBrowser::setDownloadSource(DownloadSource source) {
    m_downloadSource = std::move(source);
}

bool ScheduleBrowser::openFile(const QString& path) {
    return openFileAs(path, QFileInfo(path).fileName());
}

bool ScheduleBrowser::openFileAs(const QString& path, const QString& origin) {
    const std::optional<QString> text = OpenScheduleFile(path, m_codePage, m_messages);
    // A file that could not be opened leaves the schedule on screen as it was.
    if (!text) return false;
    return showScheduleText(*text, origin);
}

// The raw bytes are tested because the decoder depends on the format; showScheduleText then tests
// the decoded text again for itself.
bool ScheduleBrowser::showDownloaded(const QByteArray& bytes) {
    // A shortwave schedule is decoded as its publisher writes it, as when opened.
    const QString text =
        IsShortwaveBytes(bytes) ? DecodeShortwaveBytes(bytes) : DecodeAnsiText(bytes, m_codePage);
    return showScheduleText(text, tr("download"));
}

bool ScheduleBrowser::showScheduleText(const QString& text, const QString& origin) {
    // Shortwave is tried first, and only what is not shortwave goes to the DRM parser.
    if (IsShortwaveText(text)) {
        ShortwaveSchedule sked = ParseShortwaveText(text);
        // Remembered before the entries are moved on, so that showLastShortwaveSchedule() can
        // bring them back after a DRM schedule has taken their place.
        m_lastShortwave = sked.entries;
        m_lastShortwaveOrigin = origin;
        showShortwave(std::move(sked.entries), origin);
        return true;
    }
    ScheduleEntries parsed = ParseScheduleEntries(text);
    // Refused before any member is changed, so the previous schedule, its origin and its format
    // stay.
    if (!parsed.isSchedule) {
        m_messages.show(ProgramTitle, ShownText(NotAScheduleMessage));
        return false;
    }
    m_origin = origin;
    m_shown = m_drmFormat.get();
    m_shortwaveModel.setEntries({});
    // The moment is set before the entries, so they arrive in a model that already has the current
    // time.
    m_model.setMoment(UtcMomentOf(m_clock()));
    m_model.setEntries(std::move(parsed.entries));
    // Emitted last: a slot that asks for the status or the proxy finds the new format and entries
    // in place.
    emit scheduleShown(static_cast<int>(m_model.entries().size()));
    return true;
}

void ScheduleBrowser::showShortwave(ShortwaveEntries entries, const QString& origin) {
    m_origin = origin;
    m_shown = m_shortwaveFormat.get();
    m_model.setEntries({});
    m_shortwaveModel.setMoment(m_clock());
    m_shortwaveModel.setEntries(std::move(entries));
    emit scheduleShown(static_cast<int>(m_shortwaveModel.entries().size()));
}

bool ScheduleBrowser::showLastShortwaveSchedule() {
    // False too when shortwave is already on screen, even if nothing would differ. An empty origin
    // stands for no shortwave schedule seen yet.
    if (showsShortwave() || m_lastShortwaveOrigin.isEmpty()) return false;
    showShortwave(m_lastShortwave, m_lastShortwaveOrigin);
    return true;
}

bool ScheduleBrowser::download() {
    // Without a source it fails silently; a source that returns nothing is reported in a box.
    if (!m_downloadSource) return false;
    const std::optional<QByteArray> body = m_downloadSource();
    if (!body) {
        m_messages.show(ProgramTitle, ShownText(ScheduleDownloadFailedMessage));
        return false;
    }
    return showDownloaded(*body);
}

// True when either model's time moved, so a caller can skip its update otherwise. The clock text
// is renewed in both cases.
bool ScheduleBrowser::refreshClock() {
    const QDateTime now = m_clock().toUTC();
    const UtcMoment moment = UtcMomentOf(now);
    // Gives, for instance, "UTC Mon 06:05".
    m_clockText = QStringLiteral("UTC ") + tr(WeekdayNames[moment.weekday]) + u' ' +
                  now.time().toString(QStringLiteral("HH:mm"));
    // Done ahead of the comparison below, whose early return would otherwise skip the shortwave
    // model. Both models are kept current, whichever is shown.
    const bool shortwaveMoved = m_shortwaveModel.setMoment(now);
    if (moment == m_model.moment()) return shortwaveMoved;
    m_model.setMoment(moment);
    return true;
}

bool ScheduleBrowser::showsShortwave() const { return m_shown == m_shortwaveFormat.get(); }

QString ScheduleBrowser::statusText() const {
    const BroadcastTableModel& model = m_shown->model();
    // An opened schedule without entries has an origin, so it gets the counts and not this
    // invitation.
    if (model.rowCount() == 0 && m_origin.isEmpty())
        return tr("Open a schedule file or download the schedule");
    // For example "sked.txt: 120 entries, 15 shown, 4 on air, 3 refused". The entries and those on
    // air are counted in the model, the shown ones in the proxy after filtering.
    return tr("%1: %2 entries, %3 shown, %4 on air")
               .arg(m_origin)
               .arg(model.rowCount())
               .arg(m_shown->proxy().rowCount())
               .arg(model.onAirCount()) +
           m_shown->statusNote();
}

QVector<Broadcast> ScheduleBrowser::broadcastsOfRows(QModelIndexList rows) const {
    // Puts the rows in the order on screen, whatever order they were selected in. The list was
    // passed by value, so the caller's stays unsorted.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // The indexes must belong to the shown proxy. If the shown model is no proxy, its row numbers
    // are used directly.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(&m_shown->proxy());
    QVector<Broadcast> broadcasts;
    broadcasts.reserve(rows.size());
    for (const QModelIndex& index : rows)
        broadcasts.append(
            m_shown->model().broadcast(proxy ? proxy->mapToSource(index).row() : index.row()));
    return broadcasts;
}

QVector<Broadcast> ScheduleBrowser::shownBroadcasts() const {
    QAbstractItemModel& shown = m_shown->proxy();
    QModelIndexList rows;
    rows.reserve(shown.rowCount());
    // One index for each row, in column 0, since broadcastsOfRows returns one broadcast for each
    // index it is given.
    for (int row = 0; row < shown.rowCount(); ++row) rows.append(shown.index(row, 0));
    return broadcastsOfRows(rows);
}

QVector<ScheduleEntry> ScheduleBrowser::entriesOfRows(QModelIndexList rows) const {
    // While shortwave is shown the indexes belong to the other proxy, and m_proxy cannot map
    // those.
    if (showsShortwave()) return {};
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QVector<ScheduleEntry> entries;
    entries.reserve(rows.size());
    for (const QModelIndex& index : rows)
        entries.append(m_model.entry(m_proxy.mapToSource(index).row()));
    return entries;
}

ScheduleChoice ScheduleBrowser::choiceToAdd(const QVector<ScheduleEntry>& chosen,
                                            bool splitOverMidnight) const {
    // The choice is made against the DRM list when one is set, otherwise against an empty list.
    if (m_drm) return ChooseToAdd(chosen, *m_drm, splitOverMidnight);
    const StationList noRows(ListKind::DRM);
    return ChooseToAdd(chosen, noRows, splitOverMidnight);
}

ScheduleChoice ScheduleBrowser::choiceToReplace(const QVector<ScheduleEntry>& chosen,
                                                bool splitOverMidnight) const {
    // The rows already in the list play no part in a replacement, so no list is passed.
    return ChooseToReplace(chosen, splitOverMidnight);
}

std::optional<QString> ScheduleBrowser::add(const ScheduleChoice& choice) {
    // Without list commands nothing can be taken; none tells the caller so, where a text would
    // report what was done.
    if (!m_commands) return std::nullopt;
    return ScheduleChoiceText(m_commands->takeScheduleChoice(choice, ScheduleChoiceKind::Add));
}

std::optional<QString> ScheduleBrowser::replace(const ScheduleChoice& choice) {
    if (!m_commands) return std::nullopt;
    return ScheduleChoiceText(m_commands->takeScheduleChoice(choice, ScheduleChoiceKind::Replace));
}

ScheduleBrowser::RowsTaken ScheduleBrowser::takeRows(const QModelIndexList& rows,
                                                     ScheduleChoiceKind kind,
                                                     bool splitOverMidnight) {
    // The rows must come from shownProxy(), because each format maps them through its own proxy.
    return m_shown->take(rows, kind, splitOverMidnight);
}

QAbstractItemModel* ScheduleBrowser::shownProxy() { return &m_shown->proxy(); }

int ScheduleBrowser::daysColumn() const { return m_shown->daysColumn(); }

int ScheduleBrowser::onAirColumn() const { return m_shown->model().onAirColumn(); }

QStringList ScheduleBrowser::distinctLanguages() const {
    return m_shown->model().distinctTexts(m_shown->languageColumn());
}

QStringList ScheduleBrowser::distinctTargets() const {
    return m_shown->model().distinctTexts(m_shown->targetColumn());
}

// Has no format test of its own: the indexes must be those of m_shortwaveProxy, as they are when
// the shortwave format's take() calls it.
QVector<ShortwaveEntry> ScheduleBrowser::shortwaveEntriesOfRows(QModelIndexList rows) const {
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QVector<ShortwaveEntry> entries;
    entries.reserve(rows.size());
    for (const QModelIndex& index : rows)
        entries.append(m_shortwaveModel.entry(m_shortwaveProxy.mapToSource(index).row()));
    return entries;
}

ScheduleChoice ScheduleBrowser::shortwaveChoiceToAdd(const QVector<ShortwaveEntry>& chosen) const {
    // The list to compare with is the one set here, else the AM list of the commands' book, else
    // an empty one.
    if (m_am) return ChooseAmToAdd(chosen, *m_am);
    if (m_commands) return ChooseAmToAdd(chosen, m_commands->book().list(ListKind::AM));
    const StationList noRows(ListKind::AM);
    return ChooseAmToAdd(chosen, noRows);
}

ScheduleChoice ScheduleBrowser::shortwaveChoiceToReplace(
    const QVector<ShortwaveEntry>& chosen) const {
    return ChooseAmToReplace(chosen);
}
