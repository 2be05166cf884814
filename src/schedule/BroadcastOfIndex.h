#pragma once

#include <QModelIndex>

#include "schedule/Broadcast.h"

// The broadcast of a row of any view over a schedule's table: the index is
// mapped through every proxy down to the BroadcastTableModel. An index of any
// other model gives a broadcast without a time on air (refused).
Broadcast BroadcastOfIndex(const QModelIndex& index);
