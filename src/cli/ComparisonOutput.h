#pragma once

#include <QByteArray>

#include "cli/ListOutput.h"

struct ReceiverComparison;

// A comparison of the receiver's lists with the working copies', as diff
// prints it: a table per list that differs under the counts of all four, or
// one JSON object with the rows that differ. Only Table and Json are meant.
QByteArray FormatComparison(const ReceiverComparison& comparison, OutputFormat format);
