/*
 * Shows the schedule sources as table rows and lets the user add, edit, remove and fetch them. The
 * list in memory, m_sources, is what every action changes; fill() then rebuilds the table from it,
 * so cells are never read back. Actions that change the list go through save() and fill() in that
 * order, and those that touch kept copies end by emitting keptCopiesChanged(). When config.ini
 * gives an address it takes row 0, which shifts the user's sources down by one, so each step
 * between a table row and a list index applies that offset. Add and Edit hand a callback to the
 * editor and return before the user has answered.
 */
#include "widgets/SourcesWindow.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/MessagePresenter.h"
#include "files/AnsiCodePage.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SourceFetch.h"
#include "session/CommandTexts.h"
#include "widgets/ScreenFit.h"
#include "widgets/SourceDialog.h"
#include "widgets/WindowPlaces.h"

namespace {

// The order here must match the header labels in the constructor and the list of texts for the
// config.ini row in fill(), which are both laid out by position. ColumnCount stays last, so that
// it equals the number of columns.
enum Column { Name, Kind, Address, On, Fetched, Size, Result, ColumnCount };

// Opens the dialog window-modal and returns at once; apply runs later, and only if the dialog is
// accepted. The lambda therefore holds its own copy of apply, as the caller's may be gone by then.
// With parent as the connection's context, nothing is called once that widget is destroyed.
void editInDialog(QWidget* parent, const ScheduleSource& source, const ScheduleSources& others,
                  bool adding, MessagePresenter& messages,
                  const std::function<void(const ScheduleSource&)>& apply) {
    auto* dialog = new SourceDialog(source, others, adding, messages, parent);
    // Deletion on close is deferred to the event loop, so the dialog is still alive when the
    // accepted handler reads its source.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, parent,
                     [dialog, apply] { apply(dialog->source()); });
    dialog->open();
}

// The caller passes the new item to setItem(), which gives the table ownership and deletes the
// item it replaces. The tooltip carries the full text for when the column cuts it.
QTableWidgetItem* cell(const QString& text, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A negative size gives an empty cell, while 0 is still shown as a size. Units are decimal with
// one decimal place: 1500000 bytes reads as 1.5 MB in an English locale.
QString sizeText(qint64 bytes) {
    return bytes < 0 ? QString() : QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

}  // namespace

// Keeps a reference to the presenter, which must outlive the window. The clock, the code page and
// all widgets have to exist before reload() near the end, since it uses them through fill() and
// updateButtons(). No fetcher factory is set yet, so both fetch buttons start disabled.
SourcesWindow::SourcesWindow(Places places, MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_places(std::move(places)),
      m_messages(messages),
      m_clock([] { return QDateTime::currentDateTimeUtc(); }),
      m_codePage(SystemAnsiCodePage()) {
    setWindowTitle(tr("Schedule Sources"));
    m_editor = [this](QWidget* owner, const ScheduleSource& source, const ScheduleSources& others,
                      bool adding, std::function<void(const ScheduleSource&)> apply) {
        editInDialog(owner, source, others, adding, m_messages, apply);
    };

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("sources"));
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Kind"), tr("Address"), tr("On"),
                                        tr("Last fetched"), tr("Size"), tr("Last result")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // One line a source: a long address is cut in its middle, whole in its tooltip.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Schedule sources"));

    m_add = new QPushButton(tr("&Add\u2026"), this);
    m_edit = new QPushButton(tr("&Edit\u2026"), this);
    m_remove = new QPushButton(tr("&Remove"), this);
    m_fetch = new QPushButton(tr("&Fetch Now"), this);
    m_fetchAll = new QPushButton(tr("Fetch A&ll"), this);
    m_close = new QPushButton(tr("&Close"), this);
    m_add->setToolTip(tr("Add a source (Insert)"));
    m_edit->setToolTip(tr("Edit the selected source (F2)"));
    m_remove->setToolTip(tr("Remove the selected sources (Delete)"));
    m_fetch->setToolTip(tr("Fetch the selected sources now (F5)"));
    m_fetchAll->setToolTip(tr("Fetch every source that is on (Shift+F5)"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The keys work wherever the focus is in the window.
    const auto key = [this](const QKeySequence& sequence, void (SourcesWindow::*slot)()) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        // A shortcut works only once its action is added to a widget; being the window's child is
        // not enough.
        addAction(action);
    };
    key(QKeySequence(Qt::Key_Insert), &SourcesWindow::addSource);
    key(QKeySequence(Qt::Key_F2), &SourcesWindow::editSource);
    key(QKeySequence(Qt::Key_Delete), &SourcesWindow::removeSource);
    key(QKeySequence(Qt::Key_F5), &SourcesWindow::fetchSelected);
    key(QKeySequence(Qt::SHIFT | Qt::Key_F5), &SourcesWindow::fetchAll);
    // A plain QWidget window, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    connect(m_add, &QPushButton::clicked, this, &SourcesWindow::addSource);
    connect(m_edit, &QPushButton::clicked, this, &SourcesWindow::editSource);
    connect(m_remove, &QPushButton::clicked, this, &SourcesWindow::removeSource);
    connect(m_fetch, &QPushButton::clicked, this, &SourcesWindow::fetchSelected);
    connect(m_fetchAll, &QPushButton::clicked, this, &SourcesWindow::fetchAll);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &SourcesWindow::updateButtons);
    // The cell's row and column are dropped: editSource() works from the selection, which the
    // click has already set. On the config.ini row it finds no source and does nothing.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { editSource(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_add, m_edit, m_remove, m_fetch, m_fetchAll})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    FitToScreen(this, QSize(900, 360));
    reload();
    RememberWindowPlace(this, QStringLiteral("sources"));
}

SourcesWindow::~SourcesWindow() = default;

void SourcesWindow::setFetchers(FetcherFactory fetchers) {
    m_fetchers = std::move(fetchers);
    updateButtons();
}

// Refills at once, because the ages and season notes in the table are worked out against this
// clock.
void SourcesWindow::setClock(UtcClock clock) {
    m_clock = std::move(clock);
    fill();
}

void SourcesWindow::setEditor(SourceEditor editor) { m_editor = std::move(editor); }

QString SourcesWindow::kindText(ScheduleSource::Kind kind) {
    return kind == ScheduleSource::Kind::Drm ? tr("DRM schedule") : tr("Shortwave schedule");
}

QString SourcesWindow::statusText() const { return m_status->text(); }

// Refills when the program shows the window, bringing ages and the config.ini address up to date.
// Spontaneous events come from the window system, such as a restore after minimising, and leave
// the table alone.
void SourcesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) fill();
}

// Replaces the list in memory with what the file holds. The writable flag is kept for save(),
// which writes nothing while it is false.
void SourcesWindow::reload() {
    const SourcesFileRead read = ReadSourcesFile(m_places.sourcesFile, m_clock());
    m_sources = read.sources;
    m_writable = read.writable;
    if (!read.note.isEmpty()) m_messages.show(ProgramTitle, read.note);
    fill();
}

// Rebuilds every row from m_sources and a fresh read of config.ini. m_configAddress and the row
// count must change together here, because the other methods derive their row offset from that
// address.
void SourcesWindow::fill() {
    const ScheduleUrlRead config = ReadScheduleUrlChecked(m_places.configFile, m_codePage);
    m_configAddress = config.fromConfig ? config.url : QString();
    const int offset = m_configAddress.isEmpty() ? 0 : 1;
    const QDateTime now = m_clock();
    // Holds back the table's own signals until the end of the function, so updateButtons() does
    // not run on a half-built table; that is why it is called explicitly at the end.
    const QSignalBlocker block(m_table);
    // Read before the row count changes, so that the same row number can be selected again
    // afterwards.
    const int current = m_table->currentRow();
    m_table->setRowCount(static_cast<int>(m_sources.size()) + offset);
    if (offset == 1) {
        const QStringList texts = {QStringLiteral("config.ini"),
                                   kindText(ScheduleSource::Kind::Drm),
                                   m_configAddress,
                                   tr("on"),
                                   QString(),
                                   QString(),
                                   tr("From config.ini; read-only. Sync From Internet uses it.")};
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem* item = cell(texts[column]);
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            m_table->setItem(0, column, item);
        }
    }
    for (int i = 0; i < m_sources.size(); ++i) {
        const ScheduleSource& s = m_sources[i];
        const int row = i + offset;
        m_table->setItem(row, Name, cell(s.name));
        m_table->setItem(row, Kind, cell(kindText(s.kind)));
        m_table->setItem(row, Address, cell(s.address));
        m_table->setItem(row, On, cell(s.enabled ? tr("on") : tr("off")));
        m_table->setItem(row, Fetched, cell(TimeAndAgeText(s.lastFetched, now)));
        m_table->setItem(row, Size, cell(sizeText(s.size)));
        QString result = s.lastResult;
        // A 304 or a failure asked the server after the copy came: when, too.
        if (s.lastChecked.isValid() && s.lastChecked != s.lastFetched && !result.isEmpty())
            result = tr("%1 (checked %2)").arg(result, TimeAndAgeText(s.lastChecked, now));
        // The season note is added to whatever result is there, or stands alone when there is
        // none, so no stray separator appears.
        if (const QString season = SeasonEndedText(s, now); !season.isEmpty())
            result = result.isEmpty() ? season : result + QStringLiteral("; ") + season;
        m_table->setItem(row, Result, cell(result));
    }
    m_table->resizeColumnsToContents();
    // Long addresses and reasons are cut (their tooltips hold them whole), so
    // that every column fits a window the screen has room for.
    const int letter = m_table->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    // Caps these two columns at 48 times the width of an x: with a 7 pixel letter, that is 336
    // pixels. Narrower columns keep their fitted width.
    for (const int column : {int(Address), int(Result)})
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), letter * 48));
    // If the old row still exists it is selected again. Otherwise, with a config.ini row and two
    // sources, min(1, 2) picks row 1; with the config.ini row alone, min(1, 0) falls back to row
    // 0.
    if (current >= 0 && current < m_table->rowCount())
        m_table->selectRow(current);
    else if (m_table->rowCount() > 0)
        // The first source of the listener's own, which the buttons act on.
        m_table->selectRow(std::min(offset, m_table->rowCount() - 1));
    widenToColumns();
    // A width set by hand ends the last column's stretch: it fills the rest of
    // the table again, with rows or without.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    updateButtons();
}

void SourcesWindow::widenToColumns() { WidenToColumns(this, m_table); }

// Turns the first selected row, or the current row when none is selected, into an index in
// m_sources. With a config.ini row present, row 3 gives 2 and row 0 gives -1.
int SourcesWindow::currentSource() const {
    const int offset = m_configAddress.isEmpty() ? 0 : 1;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? m_table->currentRow() : rows.first().row();
    const int index = row - offset;
    return index >= 0 && index < m_sources.size() ? index : -1;
}

// Edit, Remove and Fetch Now need a row that is a user's source; the fetch buttons also need a
// factory. Fetch All asks only for a non-empty list, so with every source off it is enabled but
// fetch() receives no indexes and returns.
void SourcesWindow::updateButtons() {
    const bool one = currentSource() >= 0;
    m_edit->setEnabled(one);
    m_remove->setEnabled(one);
    m_fetch->setEnabled(one && m_fetchers != nullptr);
    m_fetchAll->setEnabled(m_fetchers != nullptr && !m_sources.isEmpty());
}

bool SourcesWindow::save() {
    if (!m_writable) return false;
    if (const std::optional<FileFailure> failure =
            WriteSourcesFile(m_places.sourcesFile, m_sources)) {
        m_messages.show(ProgramTitle, CantWriteFileText(*failure));
        return false;
    }
    return true;
}

// The whole list is passed as the others, since the new source is not in it yet.
void SourcesWindow::addSource() {
    ScheduleSource fresh;
    fresh.kind = ScheduleSource::Kind::Shortwave;
    m_editor(this, fresh, m_sources, true, [this](const ScheduleSource& added) {
        m_sources.append(added);
        save();
        fill();
        // Sources are appended and the config.ini row comes first, so the new one is in the last
        // row.
        m_table->selectRow(m_table->rowCount() - 1);
    });
}

void SourcesWindow::editSource() {
    const int index = currentSource();
    if (index < 0) return;
    ScheduleSources others = m_sources;
    // The edited source is left out of the others, so that the dialog does not compare it with
    // itself.
    others.removeAt(index);
    const ScheduleSource before = m_sources[index];
    // Index and old value are captured by copy because this runs after editSource() has returned.
    // The old value also serves to recognise the entry again.
    m_editor(this, before, others, false, [this, index, before](const ScheduleSource& changed) {
        // The window was modal meanwhile; still, only the source asked about.
        if (index >= m_sources.size() || m_sources[index] != before) return;
        // The kept copy goes with the source under its new name.
        const QString oldCopy = KeptSchedulePath(m_places.cacheFolder, before);
        const QString newCopy = KeptSchedulePath(m_places.cacheFolder, changed);
        // Moves the copy only when its path changes, the old one is a regular file and not a link,
        // and nothing is at the new path. QFile::rename() does not overwrite.
        if (oldCopy != newCopy && QFileInfo(oldCopy).isFile() && !QFileInfo(oldCopy).isSymLink() &&
            !QFileInfo::exists(newCopy))
            QFile::rename(oldCopy, newCopy);
        m_sources[index] = changed;
        save();
        fill();
        emit keptCopiesChanged();
    });
}

void SourcesWindow::removeSource() {
    const int offset = m_configAddress.isEmpty() ? 0 : 1;
    QVector<int> indexes;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        if (row.row() - offset >= 0) indexes.append(row.row() - offset);
    // Falls back to the current row when no row is selected. With only the config.ini row selected
    // this still finds nothing, and the method returns.
    if (indexes.isEmpty() && currentSource() >= 0) indexes.append(currentSource());
    if (indexes.isEmpty()) return;
    // Sorted so that the question names the sources in table order and the loop below can go from
    // the highest index down.
    std::sort(indexes.begin(), indexes.end());
    QStringList names;
    for (int index : indexes) names << m_sources[index].name;
    if (m_messages.show(
            ProgramTitle,
            tr("Remove %1? Its kept copy is deleted too.").arg(names.join(QStringLiteral(", "))),
            MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // Goes backwards so that the remaining indexes stay right: for 1 and 3, removing 1 first would
    // move the other source to 2. The copy's path is taken from the entry, so it must be worked
    // out before removeAt().
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const QString copy = KeptSchedulePath(m_places.cacheFolder, m_sources[*it]);
        // Only our own file; a link there is removed as the link.
        if (QFileInfo(copy).isFile() || QFileInfo(copy).isSymLink()) QFile::remove(copy);
        m_sources.removeAt(*it);
    }
    save();
    fill();
    emit keptCopiesChanged();
}

// Fetches the selected sources in table order, including those that are off; the enabled flag
// counts only in fetchAll().
void SourcesWindow::fetchSelected() {
    const int offset = m_configAddress.isEmpty() ? 0 : 1;
    QVector<int> indexes;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        if (row.row() - offset >= 0) indexes.append(row.row() - offset);
    if (indexes.isEmpty() && currentSource() >= 0) indexes.append(currentSource());
    std::sort(indexes.begin(), indexes.end());
    fetch(indexes);
}

void SourcesWindow::fetchAll() {
    QVector<int> indexes;
    for (int i = 0; i < m_sources.size(); ++i)
        if (m_sources[i].enabled) indexes.append(i);
    fetch(indexes);
}

// Fetches one source after another, then saves, refills and reports once for the whole batch.
// Indexes refer to m_sources, not to table rows.
void SourcesWindow::fetch(const QVector<int>& indexes) {
    if (!m_fetchers || indexes.isEmpty()) return;
    QStringList said;
    bool changed = false;
    for (int index : indexes) {
        const std::unique_ptr<ScheduleFetcher> fetcher = m_fetchers();
        if (!fetcher) return;
        // A reference to the list's own entry, so that whatever the fetch records in it is what
        // save() writes and fill() shows.
        ScheduleSource& source = m_sources[index];
        const SourceFetchOutcome outcome =
            FetchSource(source, *fetcher, m_places.cacheFolder, m_clock(), m_codePage);
        // One fetched source is enough to announce changed copies; a batch with no such result
        // updates the table and status only.
        changed = changed || outcome.result == SourceFetchOutcome::Result::Fetched;
        said << SourceFetchOutcomeText(source.name, outcome);
    }
    save();
    fill();
    m_status->setText(said.join(QLatin1Char('\n')));
    if (changed) emit keptCopiesChanged();
}
