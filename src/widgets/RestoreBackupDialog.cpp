/*
 * Shows a list of backups with a preview of the selected one, and hands the chosen one back
 * through a signal. A change of the current row runs showSelected, which calls the loader, writes
 * the counts into the row and either fills the tabs from m_preview or explains the problem below
 * them. m_preview is the state the rest hangs on: the table views use its lists directly as their
 * models, so they must be detached before it is replaced or destroyed, and Restore works only
 * while it is set.
 */
#include "widgets/RestoreBackupDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/ListKindInfo.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowPlaces.h"

namespace {

// An empty result means that both files are there. The test for both missing comes first, or such
// a backup would be reported as lacking List.ini alone.
QString problemText(const ReceiverBackupContents& contents) {
    if (!contents.hasListFile && !contents.hasUserFile)
        return QCoreApplication::translate("RestoreBackupDialog",
                                           "This backup holds neither List.ini nor User.ini.");
    if (!contents.hasListFile)
        return QCoreApplication::translate("RestoreBackupDialog", "This backup holds no List.ini.");
    if (!contents.hasUserFile)
        return QCoreApplication::translate("RestoreBackupDialog", "This backup holds no User.ini.");
    return {};
}

QString failureText(const FileFailure& failure) {
    return failure.path + QStringLiteral(": ") + failure.reason;
}

}  // namespace

// The date moves along with the hour: 22:30:00 UTC shows as 00:30:00 of the next day where local
// time is two hours ahead.
QString RestoreBackupDialog::localTimeText(const QDateTime& utc) {
    return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString RestoreBackupDialog::utcTimeText(const QDateTime& utc) {
    return tr("%1 UTC").arg(utc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

RestoreBackupDialog::RestoreBackupDialog(QVector<ReceiverBackupInfo> backups, Loader loader,
                                         QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups)), m_loader(std::move(loader)) {
    setObjectName(QStringLiteral("restoreBackup"));
    setWindowTitle(tr("Restore a backup"));

    backupList = new QTreeWidget(this);
    backupList->setObjectName(QStringLiteral("backupList"));
    backupList->setAccessibleName(tr("Backups"));
    backupList->setRootIsDecorated(false);
    // Columns 0 and 1 hold the times and the counts start at column 2. The headers follow
    // AllListKinds while showSelected writes a count to 2 + int(kind), so the order of
    // AllListKinds must match the enum's values.
    QStringList headers = {tr("Saved (local time)"), tr("Saved (UTC)")};
    for (ListKind kind : AllListKinds) headers.append(ShownListShortName(kind));
    backupList->setHeaderLabels(headers);
    // The counts are filled in as each backup is read, when it is selected.
    QList<QTreeWidgetItem*> items;
    items.reserve(m_backups.size());
    for (const ReceiverBackupInfo& backup : m_backups) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, localTimeText(backup.savedUtc));
        item->setText(1, utcTimeText(backup.savedUtc));
        if (!backup.refusal.isEmpty())
            for (int column = 0; column < 2 + ListKindCount; ++column)
                item->setToolTip(column, backup.refusal);
        // The counts line up to the right, as numbers do in every list.
        for (int column = 2; column < 2 + ListKindCount; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    // Row n of the tree stands for m_backups[n], which showSelected and restore rely on. Sorting
    // or filtering the tree would need another way back to the entry.
    backupList->addTopLevelItems(items);
    for (int column = 2; column < 2 + ListKindCount; ++column)
        backupList->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    backupList->setAlternatingRowColors(true);
    // The times are of one fixed width: a few rows measure a column as well
    // as thousands do.
    backupList->header()->setResizeContentsPrecision(100);
    // The columns follow their contents, so a count column can widen when a backup's numbers are
    // filled in later.
    backupList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    previewTabs = new QTabWidget(this);
    previewTabs->setObjectName(QStringLiteral("previewTabs"));
    for (ListKind kind : AllListKinds) {
        auto* view = new QTableView(previewTabs);
        view->setAccessibleName(tr("Preview: %1").arg(ShownListShortName(kind)));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->verticalHeader()->hide();
        view->setAlternatingRowColors(true);
        view->horizontalHeader()->setStretchLastSection(true);
        // Indexed by the kind's value, as showSelected looks the view up again to give it that
        // kind's list.
        m_views[size_t(kind)] = view;
        previewTabs->addTab(view, ShownListShortName(kind));
    }
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->hide();

    restoreCmd = new QPushButton(tr("Restore"), this);
    restoreCmd->setObjectName(QStringLiteral("restoreCmd"));
    restoreCmd->setEnabled(false);
    cancelCmd = new QPushButton(tr("Cancel"), this);
    cancelCmd->setObjectName(QStringLiteral("cancelCmd"));
    connect(restoreCmd, &QPushButton::clicked, this, &RestoreBackupDialog::restore);
    connect(cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    connect(backupList, &QTreeWidget::currentItemChanged, this, &RestoreBackupDialog::showSelected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(restoreCmd);
    buttons->addWidget(cancelCmd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(backupList, 1);
    layout->addWidget(previewTabs, 2);
    layout->addWidget(problemLabel);
    layout->addLayout(buttons);
    FitToScreen(this, QSize(640, 520));
    RememberWindowPlace(this, QStringLiteral("restore"));

    // Making the first row current emits currentItemChanged, so the first backup is read before
    // the constructor returns. This has to stay after the connect and after the views, the label
    // and the buttons are made, since showSelected uses them.
    if (!m_backups.isEmpty()) {
        backupList->setCurrentItem(backupList->topLevelItem(0));
    } else {
        // An empty window would leave the listener wondering what to pick.
        problemLabel->setText(
            tr("There are no backups yet. Each Save To Receiver keeps the "
               "receiver's files as they were in a backup first."));
        problemLabel->show();
    }
}

// Members are destroyed before the QWidget base deletes its child widgets, so without this the
// views would outlive the lists in m_preview.
RestoreBackupDialog::~RestoreBackupDialog() {
    // The views let go of the lists before the lists go.
    for (QTableView* view : m_views) view->setModel(nullptr);
}

void RestoreBackupDialog::showSelected() {
    // The views are detached first, because the reset destroys the lists they show. From here on
    // an early problem leaves the tabs empty rather than showing the previous backup.
    for (QTableView* view : m_views) view->setModel(nullptr);
    m_preview.reset();
    QTreeWidgetItem* item = backupList->currentItem();
    const int row = backupList->indexOfTopLevelItem(item);
    QString problem;
    // With no current item the row is -1; past this test, item is not null.
    if (row >= 0 && row < m_backups.size()) {
        const ReceiverBackupInfo& backup = m_backups[row];
        if (!backup.refusal.isEmpty()) {
            problem = failureText({backup.folder, backup.refusal});
        } else if (m_loader) {
            ReceiverBackupContents contents = m_loader(backup);
            // Counts are written even for a backup that turns out not to be restorable, and they
            // stay in the row when another is selected.
            if (contents.read())
                for (ListKind kind : AllListKinds)
                    item->setText(2 + int(kind), QString::number(contents.counts[size_t(kind)]));
            problem = problemText(contents);
            if (problem.isEmpty()) {
                // The book is moved out because contents ends with this block, while the views
                // need the lists until the next selection.
                if (contents.restorable())
                    m_preview = std::move(contents.load.book);
                else if (contents.load.failure)
                    problem = failureText(*contents.load.failure);
            } else if (!contents.read() && contents.load.failure) {
                problem = failureText(*contents.load.failure);
            }
        }
    }
    if (m_preview)
        for (ListKind kind : AllListKinds) m_views[size_t(kind)]->setModel(&m_preview->list(kind));
    problemLabel->setText(problem);
    problemLabel->setVisible(!problem.isEmpty());
    restoreCmd->setEnabled(m_preview != nullptr);
}

void RestoreBackupDialog::restore() {
    const int row = backupList->indexOfTopLevelItem(backupList->currentItem());
    // Repeats the condition that enables the button, so a call without a preview or a valid row
    // does nothing.
    if (!m_preview || row < 0 || row >= m_backups.size()) return;
    // Emitted before accept(), so directly connected slots run while the dialog is still open. The
    // argument refers to an entry of m_backups, which lives as long as the dialog.
    emit restoreRequested(m_backups[row]);
    accept();
}
