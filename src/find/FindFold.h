#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// The form in which texts are compared when finding a station: letter case and
// accents do not count. The locale's lower case comes first (so a Turkish
// dotless i stays apart from i), then compatibility decomposition (full-width
// and other compatibility forms become their plain letters), accents and
// similar diacritics dropped, case folding (ß also as ss), and recomposition,
// so that a kana or Hangul syllable stays one character and a part of one never
// matches. Marks that are letters of their script (Indic vowel signs, Thai) are
// kept. A text of plain ASCII is only put into lower case: the same result,
// without the Unicode tables.
QString FoldForFind(QStringView text, const QLocale& locale = QLocale());

// Whether FoldForFind of an ASCII text in this locale is its ASCII lower case
// (not so where I and i are different letters).
bool AsciiFoldsPlainly(const QLocale& locale);
