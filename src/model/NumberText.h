#pragma once

#include <QString>
#include <QStringView>

// The number spelled by the text's leading characters: optional sign, digits, at
// most one point, an optional exponent (E or D). Spaces, tabs and line feeds
// before or inside the number are skipped; reading stops at the first character
// that cannot continue it. A text that begins with no number gives 0.
double NumericValue(QStringView text);

// The shortest decimal text (at most 15 significant digits) that gives back x,
// with a point as separator whatever the locale, no trailing zeros and no
// exponent: 88.5 -> "88.5", 100 -> "100".
QString NumberText(double x);

// NumericValue rounded to the nearest whole number, halves to the even
// neighbour, as the loaders take a record count.
double RoundHalfEven(double x);
