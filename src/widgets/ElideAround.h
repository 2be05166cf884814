#pragma once

#include <QFontMetrics>
#include <QString>

// The text as it fits in width, cut so that what begins at the character
// fault stays in view: cut at the end when that part shows so, at the start
// when the fault is near the end (or at it: an empty last field), at both
// ends around it otherwise. With no fault (-1) the middle goes.
QString ElideAround(const QString& text, qsizetype fault, const QFontMetrics& metrics, int width);
