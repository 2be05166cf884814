#pragma once

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

#include "find/ListFinder.h"

// A list as the view shows it while a find is on: only the rows holding the
// find text in any cell, in list order. It never sorts; sorting reorders the
// list itself, and the rows shown follow. Its source is a StationList.
class FindProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FindProxyModel(QLocale locale = QLocale(), QObject* parent = nullptr);
    ~FindProxyModel() override;

    // The finder and the rows' verdicts must follow every change of the list
    // before the proxy filters it anew, so they connect here, ahead of the
    // proxy's own connections.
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
    enum Verdict : char { Hidden = 0, Shown = 1, Unknown = 2 };
    void forgetVerdicts(int rows);

    QLocale m_locale;
    std::unique_ptr<ListFinder> m_finder;
    QVector<QMetaObject::Connection> m_connections;
    QString m_text;
    QByteArray m_needle;
    // Per source row, found in one search when the text changes; rows that
    // change since are asked again.
    mutable std::vector<char> m_verdicts;
};
