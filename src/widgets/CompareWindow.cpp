/*
 * Shows a comparison of the lists in a modal dialog, one tab with a table for each list kind, and
 * records which button ended it. The constructor does the whole job: it builds a model and a view
 * per kind, brings the first differing list to the front, then sets up the filter box and the
 * buttons. The request's button set decides between a two-button question and a three-button
 * choice. The request must carry a comparison, since it is read without a check. The button
 * handlers store the answer before they close the dialog, so it is ready for whoever waited on it.
 */
#include "widgets/CompareWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "commands/CompareTableModel.h"
#include "receiver/ReceiverComparison.h"
#include "session/ComparisonTexts.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowPlaces.h"

namespace {

// A changed cell in bold, besides its "old → new": the mark is in the text,
// the weight only helps the eye.
class ChangedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the option first, font included; bold set before that call could be
    // overwritten.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(CompareTableModel::ChangedRole).toBool()) option->font.setBold(true);
    }
};

}  // namespace

CompareWindow::CompareWindow(const MessageRequest& request, QWidget* parent)
    : QDialog(parent), m_comparison(request.comparison) {
    setObjectName(QStringLiteral("compareWindow"));
    setWindowTitle(request.title);
    setModal(true);

    headline = new QLabel(request.text, this);
    headline->setObjectName(QStringLiteral("headline"));
    headline->setWordWrap(true);
    headline->setTextFormat(Qt::PlainText);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("compareTabs"));
    // One delegate serves all the tables. A view does not take ownership of its delegate, so the
    // dialog is the parent.
    auto* delegate = new ChangedCellDelegate(this);
    for (ListKind kind : AllListKinds) {
        const ListComparison& list = m_comparison->lists.list(kind);
        auto* page = new QWidget(tabs);
        auto* pageLayout = new QVBoxLayout(page);
        auto* model = new CompareTableModel(kind, list, this);
        auto* view = new QTableView(page);
        view->setObjectName(QStringLiteral("compareView%1").arg(static_cast<int>(kind)));
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        view->setAlternatingRowColors(true);
        // A changed cell's "old → new" stays on one line, its column as wide as it needs.
        view->setWordWrap(false);
        view->horizontalHeader()->setStretchLastSection(true);
        view->horizontalHeader()->setSectionResizeMode(CompareTableModel::MarkColumn,
                                                       QHeaderView::ResizeToContents);
        view->setAccessibleName(ComparisonTexts::listSummary(kind, list.diff));
        // Only a list whose diff was made row by row gets this note above its table.
        if (list.diff.rowByRow) {
            auto* note = new QLabel(ComparisonTexts::rowByRow(), page);
            note->setObjectName(QStringLiteral("rowByRowNote"));
            note->setWordWrap(true);
            pageLayout->addWidget(note);
        }
        view->resizeColumnsToContents();
        // The widths are fitted once above and again after each reset of the model, when other
        // rows may need other widths.
        connect(model, &QAbstractItemModel::modelReset, view, &QTableView::resizeColumnsToContents);
        pageLayout->addWidget(view, 1);
        m_views[static_cast<size_t>(kind)] = view;
        m_models[static_cast<size_t>(kind)] = model;
        tabs->addTab(page, ComparisonTexts::listSummary(kind, list.diff));
    }
    // The first list that differs is on view.
    for (ListKind kind : AllListKinds)
        if (!m_comparison->lists.list(kind).diff.same()) {
            // The kind's number doubles as the tab index, so AllListKinds has to run in the order
            // of those numbers, starting at 0. When all lists are the same, the first tab stays in
            // front.
            tabs->setCurrentIndex(static_cast<int>(kind));
            break;
        }

    onlyDifferences = new QCheckBox(tr("Only &differences"), this);
    onlyDifferences->setObjectName(QStringLiteral("onlyDifferences"));
    onlyDifferences->setChecked(true);
    // The box is ticked before this connection, so the handler runs only on later changes. It
    // filters all the tabs together, not just the one on view.
    connect(onlyDifferences, &QCheckBox::toggled, this, [this](bool only) {
        for (CompareTableModel* model : m_models) model->setOnlyDifferences(only);
    });

    const auto button = [this](const QString& caption, const char* name) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QLatin1String(name));
        // A dialog's push buttons are auto-default unless told otherwise, and would then take
        // Enter when focused. With this off, Enter goes to the dialog's default button even while
        // yesCmd has the focus.
        made->setAutoDefault(false);
        return made;
    };
    // A question has two buttons, and yesCmd then answers Ok. Otherwise there are three, yesCmd
    // answers Yes, and noCmd exists; it is null for a question, hence the checks below.
    const bool question = request.buttons == MessageButtons::OkCancel;
    yesCmd = button(request.yesCaption, "yesCmd");
    noCmd = question ? nullptr : button(request.noCaption, "noCmd");
    cancelCmd = button(question ? tr("Cancel") : tr("&Close"), "cancelCmd");
    // The way back is the default: Enter never overwrites the receiver.
    cancelCmd->setDefault(true);
    cancelCmd->setAutoDefault(true);
    connect(yesCmd, &QPushButton::clicked, this, [this, question] {
        m_answer = question ? MessageAnswer::Ok : MessageAnswer::Yes;
        accept();
    });
    if (noCmd)
        connect(noCmd, &QPushButton::clicked, this, [this] {
            m_answer = MessageAnswer::No;
            accept();
        });
    connect(cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    // Listening to rejected rather than to the button also covers Escape and the title bar's close
    // button, which end in reject() too.
    connect(this, &QDialog::rejected, this, [this] { m_answer = MessageAnswer::Cancel; });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(onlyDifferences);
    buttons->addStretch(1);
    buttons->addWidget(yesCmd);
    if (noCmd) buttons->addWidget(noCmd);
    buttons->addWidget(cancelCmd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    // Every tab's counts in view, as far as the screen has room.
    const QMargins margins = layout->contentsMargins();
    // The width is 760 or what the tab bar needs, whichever is more: a bar of 900 with margins of
    // 9 and a frame of 1 on each side asks for 920, while one of 600 needs 620 and gets 760.
    FitToScreen(
        this,
        QSize(std::max(760, tabs->tabBar()->sizeHint().width() + margins.left() + margins.right() +
                                2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)),
              480));
    RememberWindowPlace(this, QStringLiteral("compare"));
    // Space presses the focused button whichever is the default, so the focus starts on the way
    // back as well.
    cancelCmd->setFocus();
}

CompareWindow::~CompareWindow() = default;
