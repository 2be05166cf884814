#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>
#include <memory>

#include "commands/ListFinder.h"

// A list as the view shows it while a find is on: only the rows holding the
// find text in any cell, in list order. It never sorts; sorting reorders the
// list itself, and the rows shown follow. Its source is a StationList.
class FindProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FindProxyModel(QLocale locale = QLocale(), QObject* parent = nullptr);
    ~FindProxyModel() override;

    // The finder must see every change of the list before the proxy filters it
    // anew, so it is made here, ahead of the proxy's own connections.
    void setSourceModel(QAbstractItemModel* source) override;

    const QString& findText() const { return m_text; }
    void setFindText(const QString& text);
    bool isFiltering() const { return !m_needle.isEmpty(); }

    // Rows of the list shown, ascending; and the rows of the list, shown or not.
    QVector<int> shownSourceRows() const;
    int sourceRowCount() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QLocale m_locale;
    std::unique_ptr<ListFinder> m_finder;
    QString m_text;
    QString m_needle;
};
