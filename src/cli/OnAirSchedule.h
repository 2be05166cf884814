#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include <QDateTime>

#include "cli/ListOutput.h"

// The fields of one schedule entry on air, by the schedule's field names.
struct OnAirRow {
    QString programme, frequency, start, stop, days, target, language, site, country, power;
};

// "programme", "frequency", ... in the order of OnAirRow: the JSON names and
// the CSV header.
QStringList OnAirFieldNames();
TextTable OnAirTable(const QVector<OnAirRow>& rows);

// A schedule format on-air reads: whether a text is one (by its header), and
// its entries on air at a moment, in file order, as a table whose header is
// the format's own field names in lower case (the JSON names too).
struct OnAirFormat {
    const char* name;
    bool (*recognises)(const QString& text);
    TextTable (*onAir)(const QString& text, const QDateTime& at);
};

// The formats in the order they are tried; the first that recognises a text
// reads it.
const QVector<OnAirFormat>& OnAirFormats();
const OnAirFormat* OnAirFormatOf(const QString& text);
