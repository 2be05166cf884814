#pragma once

#include <QString>
#include <QStringView>

// A list's cells are single lines of printable text: what is typed, pasted or
// taken from a schedule into a list has every C0 control character (U+0000 to
// U+001F: NUL, TAB, CR, LF, ...) and DEL (U+007F) replaced by a space, one for
// one, so positions and lengths stay as they were. A text without them is
// returned as it is, without a copy.
QString PlainListText(QString text);

// The text holds at least one character PlainListText replaces.
bool HoldsListControl(QStringView text);
