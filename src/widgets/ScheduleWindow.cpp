#include "widgets/ScheduleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/MessagePresenter.h"
#include "commands/ScheduleBrowserMessages.h"
#include "commands/ScheduleFileOpen.h"
#include "model/ShownText.h"
#include "model/StationList.h"
#include "schedule/AnsiCodePage.h"
#include "schedule/RebuildLeftOut.h"
#include "schedule/ScheduleEntries.h"

namespace {

const char* const WeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

QString localPathOf(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    const QList<QUrl> urls = mime->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

QString openScheduleDialog(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ScheduleWindow", "Open Schedule"), QString(),
        QCoreApplication::translate("ScheduleWindow", "Schedules (*.ini *.txt);;All files (*)"));
}

}  // namespace

ScheduleWindow::ScheduleWindow(MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_messages(messages),
      m_clock(SystemUtcClock()),
      m_fileChooser(openScheduleDialog),
      m_codePage(SystemAnsiCodePage()) {
    setWindowTitle(tr("Browse Schedule"));
    setAcceptDrops(true);
    m_proxy.setScheduleModel(&m_model);

    QHBoxLayout* sourceRow = buildSourceRow();
    QHBoxLayout* filterRow = buildFilterRow();
    QTableView* table = buildTable();
    QHBoxLayout* choiceRow = buildChoiceRow();
    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addLayout(filterRow);
    layout->addWidget(table, 1);
    layout->addLayout(choiceRow);
    layout->addWidget(m_outcome);

    fillChoices(m_language, tr("All languages"), ScheduleTableModel::Language);
    fillChoices(m_target, tr("All targets"), ScheduleTableModel::Target);

    connectControls();
    startClock();

    refreshClock();
    updateButtons();
    updateStatus();
    resize(1000, 600);
}

QHBoxLayout* ScheduleWindow::buildSourceRow() {
    m_openButton = new QPushButton(tr("&Open\u2026"), this);
    m_downloadButton = new QPushButton(tr("Do&wnload"), this);
    m_downloadButton->setEnabled(false);
    m_clockLabel = new QLabel(this);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_openButton);
    sourceRow->addWidget(m_downloadButton);
    sourceRow->addStretch(1);
    sourceRow->addWidget(m_clockLabel);
    return sourceRow;
}

QHBoxLayout* ScheduleWindow::buildFilterRow() {
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search all columns"));
    m_search->setClearButtonEnabled(true);
    m_language = new QComboBox(this);
    m_target = new QComboBox(this);
    m_band = new QComboBox(this);
    m_band->addItem(tr("All bands"), int(ScheduleBand::None));
    m_band->addItem(QStringLiteral("LW"), int(ScheduleBand::LW));
    m_band->addItem(QStringLiteral("MW"), int(ScheduleBand::MW));
    m_band->addItem(QStringLiteral("SW"), int(ScheduleBand::SW));
    m_onAir = new QCheckBox(tr("On air &now"), this);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_search, 2);
    filterRow->addWidget(m_language, 1);
    filterRow->addWidget(m_target, 1);
    filterRow->addWidget(m_band);
    filterRow->addWidget(m_onAir);
    return filterRow;
}

QTableView* ScheduleWindow::buildTable() {
    m_table = new QTableView(this);
    m_table->setModel(&m_proxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Fixed rows: the view never measures the rows of a large schedule.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setResizeContentsPrecision(1000);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Unsorted (file order) until a header is clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    return m_table;
}

QHBoxLayout* ScheduleWindow::buildChoiceRow() {
    m_split = new QCheckBox(tr("&Split broadcasts over midnight"), this);
    m_status = new QLabel(this);
    m_addButton = new QPushButton(tr("&Add to DRM List"), this);
    m_replaceButton = new QPushButton(tr("&Replace DRM List"), this);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_split);
    choiceRow->addWidget(m_status, 1);
    choiceRow->addWidget(m_addButton);
    choiceRow->addWidget(m_replaceButton);
    return choiceRow;
}

void ScheduleWindow::connectControls() {
    connect(m_openButton, &QPushButton::clicked, this, &ScheduleWindow::chooseFile);
    connect(m_downloadButton, &QPushButton::clicked, this, &ScheduleWindow::download);
    connect(m_search, &QLineEdit::textChanged, this, &ScheduleWindow::applyFilter);
    for (QComboBox* box : {m_language, m_target, m_band})
        connect(box, &QComboBox::currentIndexChanged, this, &ScheduleWindow::applyFilter);
    connect(m_onAir, &QCheckBox::toggled, this, &ScheduleWindow::applyFilter);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScheduleWindow::updateButtons);
    connect(&m_proxy, &QAbstractItemModel::modelReset, this, &ScheduleWindow::updateButtons);
    connect(&m_proxy, &QAbstractItemModel::rowsRemoved, this, &ScheduleWindow::updateStatus);
    connect(&m_proxy, &QAbstractItemModel::rowsInserted, this, &ScheduleWindow::updateStatus);
    connect(m_addButton, &QPushButton::clicked, this, [this] { emit addRequested(choiceToAdd()); });
    connect(m_replaceButton, &QPushButton::clicked, this,
            [this] { emit replaceRequested(choiceToReplace()); });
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
    m_clock = clock ? std::move(clock) : SystemUtcClock();
    refreshClock();
}

void ScheduleWindow::setDownloadSource(DownloadSource source) {
    m_downloadSource = std::move(source);
    m_downloadButton->setEnabled(bool(m_downloadSource));
}

void ScheduleWindow::setDrmList(const StationList* drm) { m_drm = drm; }

void ScheduleWindow::setFileChooser(FileChooser chooser) {
    m_fileChooser = chooser ? std::move(chooser) : FileChooser(openScheduleDialog);
}

void ScheduleWindow::setCodePage(int codePage) { m_codePage = codePage; }

bool ScheduleWindow::openFile(const QString& path) {
    const std::optional<QString> text = OpenScheduleFile(path, m_codePage, m_messages);
    if (!text) return false;
    return showScheduleText(*text, QFileInfo(path).fileName());
}

bool ScheduleWindow::showDownloaded(const QByteArray& bytes) {
    return showScheduleText(DecodeAnsiText(bytes, m_codePage), tr("download"));
}

bool ScheduleWindow::showScheduleText(const QString& text, const QString& origin) {
    ScheduleEntries parsed = ParseScheduleEntries(text);
    if (!parsed.isSchedule) {
        m_messages.show(ProgramTitle, ShownText(NotAScheduleMessage));
        return false;
    }
    m_origin = origin;
    m_outcome->clear();
    m_model.setMoment(UtcMomentOf(m_clock()));
    m_model.setEntries(std::move(parsed.entries));
    // The choices of the old schedule may not exist in this one.
    const QSignalBlocker blockLanguage(m_language);
    const QSignalBlocker blockTarget(m_target);
    fillChoices(m_language, tr("All languages"), ScheduleTableModel::Language);
    fillChoices(m_target, tr("All targets"), ScheduleTableModel::Target);
    applyFilter();
    // Measured on the first thousand rows at most (the header's precision).
    m_table->resizeColumnsToContents();
    updateStatus();
    emit scheduleShown(static_cast<int>(m_model.entries().size()));
    return true;
}

void ScheduleWindow::fillChoices(QComboBox* box, const QString& allText, int column) {
    const QString current = box->currentData().toString();
    box->clear();
    box->addItem(allText, QString());
    for (const QString& text : m_model.distinctTexts(column)) box->addItem(text, text);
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
    m_proxy.setFilter(filter);
    updateStatus();
    updateButtons();
}

void ScheduleWindow::refreshClock() {
    const QDateTime now = m_clock().toUTC();
    const UtcMoment moment = UtcMomentOf(now);
    m_clockLabel->setText(QStringLiteral("UTC ") + QLatin1String(WeekdayNames[moment.weekday]) +
                          u' ' + now.time().toString(QStringLiteral("HH:mm")));
    if (moment == m_model.moment()) return;
    m_model.setMoment(moment);
    updateStatus();
}

void ScheduleWindow::download() {
    if (!m_downloadSource) return;
    const std::optional<QByteArray> body = m_downloadSource();
    if (!body) {
        m_messages.show(ProgramTitle, ShownText(ScheduleDownloadFailedMessage));
        return;
    }
    showDownloaded(*body);
}

void ScheduleWindow::chooseFile() {
    const QString path = m_fileChooser(this);
    if (!path.isEmpty()) openFile(path);
}

QVector<ScheduleEntry> ScheduleWindow::selectedEntries() const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QVector<ScheduleEntry> entries;
    entries.reserve(rows.size());
    for (const QModelIndex& index : rows)
        entries.append(m_model.entry(m_proxy.mapToSource(index).row()));
    return entries;
}

bool ScheduleWindow::splitOverMidnight() const { return m_split->isChecked(); }

ScheduleChoice ScheduleWindow::choiceToAdd() const {
    if (m_drm) return ChooseToAdd(selectedEntries(), *m_drm, splitOverMidnight());
    const StationList noRows(ListKind::DRM);
    return ChooseToAdd(selectedEntries(), noRows, splitOverMidnight());
}

ScheduleChoice ScheduleWindow::choiceToReplace() const {
    return ChooseToReplace(selectedEntries(), splitOverMidnight());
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

void ScheduleWindow::updateStatus() {
    const int total = static_cast<int>(m_model.entries().size());
    if (total == 0 && m_origin.isEmpty()) {
        m_status->setText(tr("Open a schedule file or download the schedule"));
        return;
    }
    QString text = tr("%1: %2 entries, %3 shown, %4 on air")
                       .arg(m_origin)
                       .arg(total)
                       .arg(m_proxy.rowCount())
                       .arg(m_model.onAirCount());
    const int leftOut = CountRebuildLeftOut(m_model.entries()).total();
    if (leftOut > 0) text += tr(", %1 left out by Sync From Internet").arg(leftOut);
    m_status->setText(text);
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
