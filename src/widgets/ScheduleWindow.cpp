#include "widgets/ScheduleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "commands/ListCommands.h"
#include "schedule/BroadcastOfIndex.h"
#include "schedule/BroadcastTableModel.h"
#include "schedule/network/LastDownload.h"
#include "widgets/DialogFolders.h"
#include "widgets/FlowLayout.h"
#include "widgets/ScreenFit.h"
#include "widgets/TimelinePane.h"
#include "widgets/TimelineView.h"
#include "widgets/WindowPlaces.h"

namespace {

QString localPathOf(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    const QList<QUrl> urls = mime->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

QString openScheduleDialog(QWidget* parent) {
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ScheduleWindow", "Open Schedule"),
        DialogFolders::folder(DialogFolders::Kind::Schedule),
        QCoreApplication::translate("ScheduleWindow",
                                    "Schedules (*.ini *.txt *.csv);;All files (*)"));
    DialogFolders::rememberFile(DialogFolders::Kind::Schedule, path);
    return path;
}

// "Last download, 16:25 UTC" today, with the date on another day.
QString lastDownloadCaption(const QDateTime& when, const QDateTime& now) {
    const QLocale locale;
    const QDateTime utc = when.toUTC();
    // Hours and minutes, as the lists write times.
    const QString time = utc.time().toString(QStringLiteral("HH:mm"));
    const QString at = utc.date() == now.toUTC().date()
                           ? QCoreApplication::translate("ScheduleWindow", "%1 UTC").arg(time)
                           : QCoreApplication::translate("ScheduleWindow", "%1 %2 UTC")
                                 .arg(locale.toString(utc.date(), QLocale::ShortFormat), time);
    return QCoreApplication::translate("ScheduleWindow", "&Last download, %1").arg(at);
}

}  // namespace

ScheduleWindow::ScheduleWindow(MessagePresenter& messages, QWidget* parent)
    : ScheduleWindow(messages, nullptr, parent) {}

ScheduleWindow::ScheduleWindow(ListCommands& commands, QWidget* parent)
    : ScheduleWindow(commands.messages(), &commands, parent) {}

ScheduleWindow::ScheduleWindow(MessagePresenter& messages, ListCommands* commands, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_browser(messages, commands),
      m_fileChooser(openScheduleDialog) {
    setWindowTitle(tr("Browse Schedule"));
    setAcceptDrops(true);

    QHBoxLayout* sourceRow = buildSourceRow();
    QHBoxLayout* filterRow = buildFilterRow();
    buildTable();
    QTabWidget* views = buildViews(messages);
    QLayout* choiceRow = buildChoiceRow();
    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setWordWrap(true);

    // The status line has a row of its own and wraps: it is the longest text.
    m_status->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("status"));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(sourceRow);
    layout->addLayout(filterRow);
    layout->addWidget(views, 1);
    layout->addLayout(choiceRow);
    layout->addWidget(m_status);
    layout->addWidget(m_outcome);
    ScrollingBody(this, body);

    fillChoices(m_language, tr("All languages"), m_browser.distinctLanguages());
    fillChoices(m_target, tr("All targets"), m_browser.distinctTargets());

    connectControls();
    startClock();

    refreshClock();
    updateButtons();
    updateStatus();
    FitToScreen(this, QSize(1000, 600));
    RememberWindowPlace(this, QStringLiteral("schedule"));
}

QHBoxLayout* ScheduleWindow::buildSourceRow() {
    m_openButton = new QPushButton(tr("&Open\u2026"), this);
    m_downloadButton = new QPushButton(tr("Do&wnload"), this);
    m_downloadButton->setEnabled(false);
    m_lastDownloadButton = new QPushButton(this);
    m_lastDownloadButton->setObjectName(QStringLiteral("lastDownload"));
    m_lastDownloadButton->hide();
    m_keptButton = new QPushButton(tr("&Kept Copies"), this);
    m_keptButton->setObjectName(QStringLiteral("keptCopies"));
    m_keptButton->hide();
    m_clockLabel = new QLabel(this);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search all columns"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    for (QToolButton* button : m_search->findChildren<QToolButton*>())
        button->setAccessibleName(tr("Clear the search"));
    // Its hint whole, beside the clear button.
    m_search->setMinimumWidth(
        m_search->fontMetrics().horizontalAdvance(m_search->placeholderText()) + 40);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_openButton);
    sourceRow->addWidget(m_lastDownloadButton);
    sourceRow->addWidget(m_keptButton);
    sourceRow->addWidget(m_downloadButton);
    // The search shares the top row: the filter row alone would be wider
    // than a small screen at twice the scale.
    sourceRow->addWidget(m_search, 1);
    sourceRow->addWidget(m_clockLabel);
    return sourceRow;
}

QHBoxLayout* ScheduleWindow::buildFilterRow() {
    m_language = new QComboBox(this);
    m_target = new QComboBox(this);
    m_band = new QComboBox(this);
    m_band->addItem(tr("All bands"), int(ScheduleBand::None));
    m_band->addItem(QStringLiteral("LW"), int(ScheduleBand::LW));
    m_band->addItem(QStringLiteral("MW"), int(ScheduleBand::MW));
    m_band->addItem(QStringLiteral("SW"), int(ScheduleBand::SW));
    // Minutes ahead: starting within so many, or (below 0) ending within.
    m_soon = new QComboBox(this);
    m_soon->addItem(tr("Any time"), 0);
    for (int minutes : {15, 30, 60})
        m_soon->addItem(tr("Starting within %1 minutes").arg(minutes), minutes);
    m_soon->addItem(tr("Ending within %1 minutes").arg(10), -10);
    m_soon->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Its choice whole wherever the row wraps.
    m_soon->setMinimumWidth(m_soon->sizeHint().width());
    auto* soonLabel = new QLabel(tr("Starts or &ends:"), this);
    soonLabel->setBuddy(m_soon);
    m_soon->setAccessibleName(soonLabel->text().remove(u'&'));
    m_onAir = new QCheckBox(tr("On air &now"), this);
    // A long target or language shows whole in the box's list; the box
    // itself takes what the row leaves.
    for (QComboBox* box : {m_language, m_target}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
    }
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_language, 1);
    filterRow->addWidget(m_target, 1);
    // The band and the times flow into more rows where the window is narrow
    // (twice the scale on a small screen). They ask for no more than their
    // widest; the rest of the row they share with the boxes.
    auto* times = new QWidget(this);
    times->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* flow = new FlowLayout(times);
    flow->setContentsMargins(0, 0, 0, 0);
    // As high as the boxes, so the flow's rows line up with the boxes' text.
    for (QWidget* item : {static_cast<QWidget*>(m_onAir), static_cast<QWidget*>(soonLabel)})
        item->setMinimumHeight(m_soon->sizeHint().height());
    flow->addWidget(m_band);
    flow->addWidget(m_onAir);
    flow->addWidget(soonLabel);
    flow->addWidget(m_soon);
    // The widget's policy drops the layout's minimum; it is the widest item.
    times->setMinimumWidth(flow->minimumSize().width());
    filterRow->addWidget(times, 2);
    // On air now hands the focus on to the table, as before there were times.
    QWidget::setTabOrder(m_band, m_soon);
    QWidget::setTabOrder(m_soon, m_onAir);
    return filterRow;
}

QTableView* ScheduleWindow::buildTable() {
    m_table = new QTableView(this);
    m_table->setAccessibleName(tr("Schedule"));
    m_table->setModel(&m_browser.proxy());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Fixed rows: the view never measures the rows of a large schedule. As
    // high as the main lists' rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setResizeContentsPrecision(1000);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Unsorted (file order) until a header is clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    buildTableMenu();
    m_table->setSortingEnabled(true);
    return m_table;
}

QTabWidget* ScheduleWindow::buildViews(MessagePresenter& messages) {
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("views"));
    m_tabs->setDocumentMode(true);
    m_timeline = new TimelinePane(messages, this);
    m_tabs->addTab(m_table, tr("&Table"));
    m_tabs->addTab(m_timeline, tr("T&imeline"));
    followTableInTimeline();
    return m_tabs;
}

void ScheduleWindow::followTableInTimeline() {
    m_timeline->view()->setRows(m_table->model(), m_table->selectionModel(), BroadcastOfIndex);
}

QLayout* ScheduleWindow::buildChoiceRow() {
    m_split = new QCheckBox(tr("&Split broadcasts over midnight"), this);
    m_status = new QLabel(this);
    m_addButton = new QPushButton(tr("&Add to DRM List"), this);
    m_replaceButton = new QPushButton(tr("&Replace DRM List"), this);
    // The choices flow into a second row where the window is narrow.
    auto* choiceRow = new FlowLayout;
    choiceRow->addWidget(m_addButton);
    choiceRow->addWidget(m_replaceButton);
    choiceRow->addWidget(m_split);
    return choiceRow;
}

void ScheduleWindow::connectControls() {
    connect(m_openButton, &QPushButton::clicked, this, &ScheduleWindow::chooseFile);
    connect(m_downloadButton, &QPushButton::clicked, this, &ScheduleWindow::download);
    connect(m_lastDownloadButton, &QPushButton::clicked, this, &ScheduleWindow::openLastDownload);
    connect(m_search, &QLineEdit::textChanged, this, &ScheduleWindow::applyFilter);
    for (QComboBox* box : {m_language, m_target, m_band, m_soon})
        connect(box, &QComboBox::currentIndexChanged, this, &ScheduleWindow::applyFilter);
    connect(m_onAir, &QCheckBox::toggled, this, &ScheduleWindow::applyFilter);
    followSelection();
    for (const QAbstractItemModel* proxy :
         {static_cast<const QAbstractItemModel*>(&m_browser.proxy()),
          static_cast<const QAbstractItemModel*>(&m_browser.shortwaveProxy())}) {
        connect(proxy, &QAbstractItemModel::modelReset, this, &ScheduleWindow::updateButtons);
        connect(proxy, &QAbstractItemModel::rowsRemoved, this, &ScheduleWindow::updateStatus);
        connect(proxy, &QAbstractItemModel::rowsInserted, this, &ScheduleWindow::updateStatus);
        // The shortwave table's filter hides and shows rows as a layout change.
        connect(proxy, &QAbstractItemModel::layoutChanged, this, &ScheduleWindow::updateStatus);
    }
    connect(&m_browser, &ScheduleBrowser::scheduleShown, this, &ScheduleWindow::followSchedule);
    // The browser knows which list the schedule on view fills.
    const auto take = [this](ScheduleChoiceKind kind) {
        const ScheduleBrowser::RowsTaken taken = m_browser.takeRows(
            m_table->selectionModel()->selectedRows(), kind, splitOverMidnight());
        if (taken.drmChoice) {
            if (kind == ScheduleChoiceKind::Add)
                emit addRequested(*taken.drmChoice);
            else
                emit replaceRequested(*taken.drmChoice);
        }
        if (taken.done) showOutcome(*taken.done);
    };
    connect(m_addButton, &QPushButton::clicked, this, [take] { take(ScheduleChoiceKind::Add); });
    // A double-click adds the entry under the pointer, as Add does.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        m_table->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_addButton->click();
    });
    connect(m_replaceButton, &QPushButton::clicked, this,
            [take] { take(ScheduleChoiceKind::Replace); });
}

void ScheduleWindow::startClock() {
    // Polled each second so the marks move within a second of a new minute,
    // whatever the clock does (a test's fixed clock, a system clock set anew).
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ScheduleWindow::refreshClock);
    m_timer->start();
}

ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::setClock(UtcClock clock) {
    m_timeline->view()->setClock(clock);
    m_browser.setClock(std::move(clock));
    refreshClock();
}

void ScheduleWindow::setDownloadSource(DownloadSource source) {
    m_browser.setDownloadSource(std::move(source));
    m_downloadButton->setEnabled(m_browser.canDownload());
}

void ScheduleWindow::setDrmList(const StationList* drm) { m_browser.setDrmList(drm); }

void ScheduleWindow::setAmList(const StationList* am) { m_browser.setAmList(am); }

void ScheduleWindow::setFileChooser(FileChooser chooser) {
    m_fileChooser = chooser ? std::move(chooser) : FileChooser(openScheduleDialog);
}

void ScheduleWindow::setCodePage(int codePage) { m_browser.setCodePage(codePage); }

bool ScheduleWindow::openFile(const QString& path) { return m_browser.openFile(path); }

void ScheduleWindow::setLastDownloadFolder(const QString& folder) {
    m_lastDownloadFolder = folder;
    refreshLastDownload();
}

void ScheduleWindow::refreshLastDownload() {
    showLastDownload(FindLastDownload(m_lastDownloadFolder));
}

void ScheduleWindow::showLastDownload(const std::optional<LastDownload>& last) {
    m_lastDownloadButton->setVisible(last.has_value());
    if (!last) return;
    m_lastDownloadButton->setText(lastDownloadCaption(last->when, m_browser.now()));
    m_lastDownloadButton->setToolTip(last->path);
}

bool ScheduleWindow::openLastDownload() {
    const std::optional<LastDownload> last = FindLastDownload(m_lastDownloadFolder);
    showLastDownload(last);
    // Through the same door as a chosen file: what is in the cache is outside.
    return last && openFile(last->path);
}

void ScheduleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshLastDownload();
    refreshKeptCopies();
}

bool ScheduleWindow::showDownloaded(const QByteArray& bytes) {
    return m_browser.showDownloaded(bytes);
}

bool ScheduleWindow::showScheduleText(const QString& text, const QString& origin) {
    return m_browser.showScheduleText(text, origin);
}

void ScheduleWindow::followSchedule(int entries) {
    m_outcome->clear();
    m_seasonNote.clear();
    showTableOf();
    // The choices of the old schedule may not exist in this one.
    const QSignalBlocker blockLanguage(m_language);
    const QSignalBlocker blockTarget(m_target);
    fillChoices(m_language, tr("All languages"), m_browser.distinctLanguages());
    fillChoices(m_target, tr("All targets"), m_browser.distinctTargets());
    applyFilter();
    // Measured on the first thousand rows at most (the header's precision).
    m_table->resizeColumnsToContents();
    fitDaysColumn();
    widenToColumns();
    updateStatus();
    emit scheduleShown(entries);
}

void ScheduleWindow::showTableOf() {
    // The one place the window tells the formats apart.
    const bool sked = m_browser.showsShortwave();
    QAbstractItemModel* shown = m_browser.shownProxy();
    if (m_table->model() != shown) {
        QItemSelectionModel* old = m_table->selectionModel();
        m_table->setModel(shown);
        followTableInTimeline();
        delete old;
        followSelection();
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    // The same keys as for the DRM list: the listener's fingers need not
    // know which schedule is open.
    m_addButton->setText(sked ? tr("&Add to AM List") : tr("&Add to DRM List"));
    m_replaceButton->setText(sked ? tr("&Replace AM List") : tr("&Replace DRM List"));
    // The AM list holds no times: nothing to split.
    m_split->setEnabled(!sked);
}

void ScheduleWindow::fitDaysColumn() {
    // Every row's Days whole, not only the first thousand's: a season holds
    // a few dozen Days texts, measured once each.
    const QAbstractItemModel* model = m_table->model();
    const int column = m_browser.daysColumn();
    QSet<QString> seen;
    const QFontMetrics metrics = m_table->fontMetrics();
    int widest = -1;
    int widestRow = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, column).data().toString();
        if (seen.contains(text)) continue;
        seen.insert(text);
        const int width = metrics.horizontalAdvance(text);
        if (width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    if (widestRow < 0) return;
    // As the view measures a cell of its own, grid line included.
    const int wanted = m_table->sizeHintForIndex(model->index(widestRow, column)).width() +
                       (m_table->showGrid() ? 1 : 0);
    QHeaderView* header = m_table->horizontalHeader();
    if (header->sectionSize(column) < wanted) header->resizeSection(column, wanted);
}

void ScheduleWindow::fitOnAirColumn(int soon) {
    const int column = m_browser.onAirColumn();
    m_table->resizeColumnToContents(column);
    if (soon == 0) return;
    // Rows the filter takes in at a later minute show as many digits as the
    // horizon: room for them now, as the view measures a cell's text.
    const QString widest = BroadcastTableModel::soonCaption(std::abs(soon), soon < 0);
    const int margin =
        m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table);
    const int wanted = m_table->fontMetrics().horizontalAdvance(widest) + 2 * (margin + 1) +
                       (m_table->showGrid() ? 1 : 0);
    QHeaderView* header = m_table->horizontalHeader();
    if (header->sectionSize(column) < wanted) header->resizeSection(column, wanted);
}

void ScheduleWindow::widenToColumns() {
    // A dozen columns and a reason in the last: wider than the window's first
    // size. Grown to show them all where the screen has room, never shrunk.
    WidenToColumns(this, m_table);
}

void ScheduleWindow::fillChoices(QComboBox* box, const QString& allText, const QStringList& texts) {
    const QString current = box->currentData().toString();
    box->clear();
    box->addItem(allText, QString());
    for (const QString& text : texts) box->addItem(text, text);
    const int keep = box->findData(current);
    box->setCurrentIndex(keep >= 0 ? keep : 0);
}

void ScheduleWindow::applyFilter() {
    ScheduleFilter filter;
    filter.text = m_search->text();
    filter.language = m_language->currentData().toString();
    filter.target = m_target->currentData().toString();
    filter.band = static_cast<ScheduleBand>(m_band->currentData().toInt());
    filter.onAirOnly = m_onAir->isChecked();
    const int soon = m_soon->currentData().toInt();
    filter.startingWithin = std::max(soon, 0);
    filter.endingWithin = std::max(-soon, 0);
    const bool soonChanged = soon != m_soonShown;
    m_soonShown = soon;
    m_browser.setFilter(filter);
    // The on-air column shows the minutes, or only the mark again.
    if (soonChanged) fitOnAirColumn(soon);
    updateStatus();
    updateButtons();
}

void ScheduleWindow::refreshClock() {
    const bool moved = m_browser.refreshClock();
    m_clockLabel->setText(m_browser.clockText());
    if (moved) updateStatus();
}

void ScheduleWindow::download() {
    if (m_browser.download() || !m_keptCopies) return;
    // Offline, the last good copy of a DRM schedule source is what opens, its
    // age in the status line, after the box that says the download failed.
    for (const KeptSchedule& copy : m_keptCopies()) {
        if (copy.source.kind != ScheduleSource::Kind::Drm) continue;
        openKeptCopy(copy);
        return;
    }
}

void ScheduleWindow::chooseFile() {
    const QString path = m_fileChooser(this);
    if (!path.isEmpty()) openFile(path);
}

QVector<ScheduleEntry> ScheduleWindow::selectedEntries() const {
    return m_browser.entriesOfRows(m_table->selectionModel()->selectedRows());
}

bool ScheduleWindow::splitOverMidnight() const { return m_split->isChecked(); }

ScheduleChoice ScheduleWindow::choiceToAdd() const {
    return m_browser.choiceToAdd(selectedEntries(), splitOverMidnight());
}

ScheduleChoice ScheduleWindow::choiceToReplace() const {
    return m_browser.choiceToReplace(selectedEntries(), splitOverMidnight());
}

QString ScheduleWindow::clockText() const { return m_clockLabel->text(); }

QString ScheduleWindow::statusText() const { return m_status->text(); }

void ScheduleWindow::showOutcome(const QString& text) { m_outcome->setText(text); }

QString ScheduleWindow::outcomeText() const { return m_outcome->text(); }

void ScheduleWindow::updateButtons() {
    const bool any = m_table->selectionModel()->hasSelection();
    m_addButton->setEnabled(any);
    m_replaceButton->setEnabled(any);
}

void ScheduleWindow::followSelection() {
    QItemSelectionModel* selection = m_table->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            &ScheduleWindow::updateButtons);
    // Rows a layout change hides leave the selection without a word. Connected
    // after the selection model's own handler, so it sees the selection kept.
    connect(m_table->model(), &QAbstractItemModel::layoutChanged, selection,
            [this] { updateButtons(); });
}

void ScheduleWindow::updateStatus() {
    m_status->setText(m_seasonNote.isEmpty()
                          ? m_browser.statusText()
                          : m_browser.statusText() + QStringLiteral(". ") + m_seasonNote);
}

void ScheduleWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localPathOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ScheduleWindow::dropEvent(QDropEvent* event) {
    const QString path = localPathOf(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    openFile(path);
}
