#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "cli/ListOutput.h"
#include "schedule/Broadcast.h"

// "frequency_khz", "start", "stop", "days", "name", "language", "target": the
// fields every schedule format gives, first, under the same names (JSON, and
// the CSV header); each format adds its own after them.
QStringList OnAirFieldNames();

// A schedule format on-air reads: whether a text is one (by its header), and
// its entries on air at a moment, in file order, as a table whose header is
// the field names (the JSON names too); those that start within a horizon of
// minutes, soonest first, with the minutes as the first field
// ("starts_in_minutes"); and every entry as a broadcast, in file order.
struct OnAirFormat {
    const char* name;
    bool (*recognises)(const QString& text);
    TextTable (*onAir)(const QString& text, const QDateTime& at);
    TextTable (*startingWithin)(const QString& text, const QDateTime& at, int horizon);
    QVector<Broadcast> (*broadcasts)(const QString& text);
};

// The formats in the order they are tried; the first that recognises a text
// reads it.
const QVector<OnAirFormat>& OnAirFormats();
const OnAirFormat* OnAirFormatOf(const QString& text);
