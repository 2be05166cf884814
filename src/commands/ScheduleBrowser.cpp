#include "commands/ScheduleBrowser.h"

#include <QFileInfo>
#include <algorithm>

#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "commands/ScheduleFileOpen.h"
#include "model/ShownText.h"
#include "model/StationBook.h"
#include "model/StationList.h"
#include "schedule/AnsiCodePage.h"
#include "schedule/drm/RebuildLeftOut.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "session/ScheduleBrowserMessages.h"

namespace {

const char* const WeekdayNames[] = {
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Sun"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Mon"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Tue"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Wed"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Thu"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Fri"),
    QT_TRANSLATE_NOOP("ScheduleBrowser", "Sat")};

}  // namespace

ScheduleBrowser::ScheduleBrowser(MessagePresenter& messages, ListCommands* commands,
                                 QObject* parent)
    : QObject(parent),
      m_messages(messages),
      m_commands(commands),
      m_clock(SystemUtcClock()),
      m_codePage(SystemAnsiCodePage()) {
    m_proxy.setScheduleModel(&m_model);
    m_shortwaveProxy.setShortwaveModel(&m_shortwaveModel);
    refreshClock();
}

ScheduleBrowser::~ScheduleBrowser() = default;

void ScheduleBrowser::setClock(UtcClock clock) {
    m_clock = clock ? std::move(clock) : SystemUtcClock();
}

void ScheduleBrowser::setDownloadSource(DownloadSource source) {
    m_downloadSource = std::move(source);
}

bool ScheduleBrowser::openFile(const QString& path) {
    const std::optional<QString> text = OpenScheduleFile(path, m_codePage, m_messages);
    if (!text) return false;
    return showScheduleText(*text, QFileInfo(path).fileName());
}

bool ScheduleBrowser::showDownloaded(const QByteArray& bytes) {
    // A shortwave schedule is decoded as its publisher writes it, as when opened.
    const QString text =
        IsShortwaveBytes(bytes) ? DecodeShortwaveBytes(bytes) : DecodeAnsiText(bytes, m_codePage);
    return showScheduleText(text, tr("download"));
}

bool ScheduleBrowser::showScheduleText(const QString& text, const QString& origin) {
    if (IsShortwaveText(text)) {
        ShortwaveSchedule sked = ParseShortwaveText(text);
        m_lastShortwave = sked.entries;
        m_lastShortwaveOrigin = origin;
        showShortwave(std::move(sked.entries), origin);
        return true;
    }
    ScheduleEntries parsed = ParseScheduleEntries(text);
    if (!parsed.isSchedule) {
        m_messages.show(ProgramTitle, ShownText(NotAScheduleMessage));
        return false;
    }
    m_origin = origin;
    m_showsShortwave = false;
    m_shortwaveModel.setEntries({});
    m_model.setMoment(UtcMomentOf(m_clock()));
    m_model.setEntries(std::move(parsed.entries));
    emit scheduleShown(static_cast<int>(m_model.entries().size()));
    return true;
}

void ScheduleBrowser::showShortwave(ShortwaveEntries entries, const QString& origin) {
    m_origin = origin;
    m_showsShortwave = true;
    m_model.setEntries({});
    m_shortwaveModel.setMoment(m_clock());
    m_shortwaveModel.setEntries(std::move(entries));
    emit scheduleShown(static_cast<int>(m_shortwaveModel.entries().size()));
}

bool ScheduleBrowser::showLastShortwaveSchedule() {
    if (m_showsShortwave || m_lastShortwaveOrigin.isEmpty()) return false;
    showShortwave(m_lastShortwave, m_lastShortwaveOrigin);
    return true;
}

bool ScheduleBrowser::download() {
    if (!m_downloadSource) return false;
    const std::optional<QByteArray> body = m_downloadSource();
    if (!body) {
        m_messages.show(ProgramTitle, ShownText(ScheduleDownloadFailedMessage));
        return false;
    }
    return showDownloaded(*body);
}

bool ScheduleBrowser::refreshClock() {
    const QDateTime now = m_clock().toUTC();
    const UtcMoment moment = UtcMomentOf(now);
    m_clockText = QStringLiteral("UTC ") + tr(WeekdayNames[moment.weekday]) + u' ' +
                  now.time().toString(QStringLiteral("HH:mm"));
    const bool shortwaveMoved = m_shortwaveModel.setMoment(now);
    if (moment == m_model.moment()) return shortwaveMoved;
    m_model.setMoment(moment);
    return true;
}

QString ScheduleBrowser::statusText() const {
    const int total = static_cast<int>(m_model.entries().size());
    if (total == 0 && m_origin.isEmpty())
        return tr("Open a schedule file or download the schedule");
    if (m_showsShortwave) {
        QString text = tr("%1: %2 entries, %3 shown, %4 on air")
                           .arg(m_origin)
                           .arg(m_shortwaveModel.entries().size())
                           .arg(m_shortwaveProxy.rowCount())
                           .arg(m_shortwaveModel.onAirCount());
        if (m_shortwaveModel.refusedCount() > 0)
            text += tr(", %1 refused").arg(m_shortwaveModel.refusedCount());
        return text;
    }
    QString text = tr("%1: %2 entries, %3 shown, %4 on air")
                       .arg(m_origin)
                       .arg(total)
                       .arg(m_proxy.rowCount())
                       .arg(m_model.onAirCount());
    const int leftOut = CountRebuildLeftOut(m_model.entries()).total();
    if (leftOut > 0) text += tr(", %1 left out by Sync From Internet").arg(leftOut);
    return text;
}

QVector<ScheduleEntry> ScheduleBrowser::entriesOfRows(QModelIndexList rows) const {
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
    if (m_drm) return ChooseToAdd(chosen, *m_drm, splitOverMidnight);
    const StationList noRows(ListKind::DRM);
    return ChooseToAdd(chosen, noRows, splitOverMidnight);
}

ScheduleChoice ScheduleBrowser::choiceToReplace(const QVector<ScheduleEntry>& chosen,
                                                bool splitOverMidnight) const {
    return ChooseToReplace(chosen, splitOverMidnight);
}

std::optional<QString> ScheduleBrowser::add(const ScheduleChoice& choice) {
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
    const bool adding = kind == ScheduleChoiceKind::Add;
    RowsTaken taken;
    if (m_showsShortwave) {
        const QVector<ShortwaveEntry> chosen = shortwaveEntriesOfRows(rows);
        const ScheduleChoice choice =
            adding ? shortwaveChoiceToAdd(chosen) : shortwaveChoiceToReplace(chosen);
        taken.done = adding ? add(choice) : replace(choice);
        return taken;
    }
    const QVector<ScheduleEntry> chosen = entriesOfRows(rows);
    taken.drmChoice = adding ? choiceToAdd(chosen, splitOverMidnight)
                             : choiceToReplace(chosen, splitOverMidnight);
    taken.done = adding ? add(*taken.drmChoice) : replace(*taken.drmChoice);
    return taken;
}

QAbstractItemModel* ScheduleBrowser::shownProxy() {
    return m_showsShortwave ? static_cast<QAbstractItemModel*>(&m_shortwaveProxy) : &m_proxy;
}

int ScheduleBrowser::daysColumn() const {
    return m_showsShortwave ? int(ShortwaveTableModel::Days) : int(ScheduleTableModel::Days);
}

QStringList ScheduleBrowser::distinctLanguages() const {
    return m_showsShortwave ? m_shortwaveModel.distinctTexts(ShortwaveTableModel::Language)
                            : m_model.distinctTexts(ScheduleTableModel::Language);
}

QStringList ScheduleBrowser::distinctTargets() const {
    return m_showsShortwave ? m_shortwaveModel.distinctTexts(ShortwaveTableModel::Target)
                            : m_model.distinctTexts(ScheduleTableModel::Target);
}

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
    if (m_am) return ChooseAmToAdd(chosen, *m_am);
    if (m_commands) return ChooseAmToAdd(chosen, m_commands->book().list(ListKind::AM));
    const StationList noRows(ListKind::AM);
    return ChooseAmToAdd(chosen, noRows);
}

ScheduleChoice ScheduleBrowser::shortwaveChoiceToReplace(
    const QVector<ShortwaveEntry>& chosen) const {
    return ChooseAmToReplace(chosen);
}
