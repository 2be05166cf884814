#pragma once

#include <QString>

// A text as a terminal may show it: every character that would act on the
// terminal instead of being shown (C0 and C1 controls, DEL: escapes, bells,
// backspaces, carriage returns) written out as \r, \x1b and the like; the
// controls that reorder text (U+202A to U+202E, U+2066 to U+2069) and the
// line and paragraph separators as \u202e and the like; a lone surrogate as
// U+FFFD. A backslash stays as it is. With keepLineBreaks a line feed stays one,
// for messages of several lines.
QString TerminalText(const QString& text, bool keepLineBreaks = false);
