#include "widgets/ImportReport.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Line and message of each refused row; tens of thousands of rows stay cheap.
class RefusedRowsModel : public QAbstractTableModel {
public:
    RefusedRowsModel(QVector<RefusedCsvRow> rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        const RefusedCsvRow& row = m_rows.at(index.row());
        return index.column() == 0 ? QVariant(row.line) : QVariant(row.message);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section == 0 ? QStringLiteral("Line") : QStringLiteral("Why it was not added");
    }

private:
    QVector<RefusedCsvRow> m_rows;
};

QString rows(int n) { return n == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(n); }

}  // namespace

QString ImportReport::summaryText(int added, int refused) {
    return QStringLiteral("%1 added, %2 refused").arg(rows(added)).arg(refused);
}

ImportReport::ImportReport(const QString& fileName, int added, QVector<RefusedCsvRow> refused,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Import - ") + fileName);
    const int refusedCount = int(refused.size());
    summaryLabel = new QLabel(summaryText(added, refusedCount), this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    refusedView = new QTableView(this);
    refusedView->setObjectName(QStringLiteral("refusedView"));
    refusedView->setModel(new RefusedRowsModel(std::move(refused), refusedView));
    refusedView->setSelectionBehavior(QAbstractItemView::SelectRows);
    refusedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    refusedView->verticalHeader()->hide();
    refusedView->horizontalHeader()->setStretchLastSection(true);
    refusedView->setVisible(refusedCount > 0);
    okCmd = new QPushButton(QStringLiteral("OK"), this);
    okCmd->setObjectName(QStringLiteral("okCmd"));
    okCmd->setDefault(true);
    connect(okCmd, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    layout->addWidget(refusedView, 1);
    layout->addWidget(okCmd, 0, Qt::AlignRight);
    resize(560, refusedCount > 0 ? 360 : 120);
}
