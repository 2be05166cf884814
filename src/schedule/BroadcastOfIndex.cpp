/*
 * Follows an index down through any stack of proxies to the schedule's table and asks that for the
 * row's broadcast.
 */
#include "schedule/BroadcastOfIndex.h"

#include <QAbstractProxyModel>

#include "schedule/BroadcastTableModel.h"

Broadcast BroadcastOfIndex(const QModelIndex& index) {
    QModelIndex at = index;
    // An invalid index has a null model, which ends the loop and leads to the refused result.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(at.model()))
        at = proxy->mapToSource(at);
    if (const auto* table = qobject_cast<const BroadcastTableModel*>(at.model()))
        return table->broadcast(at.row());
    Broadcast none;
    none.refused = true;
    return none;
}
