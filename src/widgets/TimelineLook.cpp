#include "widgets/TimelineLook.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QVector>
#include <optional>

namespace {

// Lines of slope +1 or -1 every `spacing` pixels across the rect, cut to it
// by hand: the SVG generator does not clip.
QVector<QLineF> diagonals(const QRectF& rect, double spacing, bool rising) {
    QVector<QLineF> lines;
    const double w = rect.width();
    const double h = rect.height();
    // Each line x - y = c (falling) or x + y = c (rising), in the rect's own
    // coordinates; c runs over every value that meets the rect.
    const double from = rising ? 0 : -h;
    const double to = rising ? w + h : w;
    for (double c = from + spacing / 2; c < to; c += spacing) {
        // Where the line enters and leaves 0 <= x <= w, 0 <= y <= h.
        double x0, y0, x1, y1;
        if (rising) {  // y = c - x, drawn bottom-left to top-right on screen
            x0 = std::max(0.0, c - h);
            x1 = std::min(w, c);
            y0 = c - x0;
            y1 = c - x1;
        } else {  // y = x - c
            x0 = std::max(0.0, c);
            x1 = std::min(w, c + h);
            y0 = x0 - c;
            y1 = x1 - c;
        }
        if (x1 <= x0) continue;
        lines.append(QLineF(rect.left() + x0, rect.top() + y0, rect.left() + x1, rect.top() + y1));
    }
    return lines;
}

QChar letterOf(TimelineKind kind) {
    switch (kind) {
        case TimelineKind::LW:
            return u'L';
        case TimelineKind::MW:
            return u'M';
        case TimelineKind::SW:
            return u'S';
        case TimelineKind::DRM:
            return u'D';
        case TimelineKind::Other:
            break;
    }
    return u'?';
}

}  // namespace

TimelineKind TimelineKindOf(const Broadcast& broadcast) {
    if (broadcast.format == Broadcast::Format::DrmSchedule) return TimelineKind::DRM;
    switch (broadcast.band) {
        case ScheduleBand::LW:
            return TimelineKind::LW;
        case ScheduleBand::MW:
            return TimelineKind::MW;
        case ScheduleBand::SW:
            return TimelineKind::SW;
        case ScheduleBand::None:
            break;
    }
    return TimelineKind::Other;
}

QString TimelineKindName(TimelineKind kind) {
    switch (kind) {
        case TimelineKind::LW:
            return QStringLiteral("LW");
        case TimelineKind::MW:
            return QStringLiteral("MW");
        case TimelineKind::SW:
            return QStringLiteral("SW");
        case TimelineKind::DRM:
            return QStringLiteral("DRM");
        case TimelineKind::Other:
            break;
    }
    return {};
}

QColor TimelineKindColour(TimelineKind kind) {
    // Colours that stay apart for the common kinds of colour blindness.
    switch (kind) {
        case TimelineKind::LW:
            return QColor(0xE6, 0x9F, 0x00);
        case TimelineKind::MW:
            return QColor(0x00, 0x9E, 0x73);
        case TimelineKind::SW:
            return QColor(0x00, 0x72, 0xB2);
        case TimelineKind::DRM:
            return QColor(0xCC, 0x79, 0xA7);
        case TimelineKind::Other:
            break;
    }
    return QColor(0x99, 0x99, 0x99);
}

void PaintTimelineBar(QPainter& painter, const QRectF& rect, TimelineKind kind, bool selected,
                      const QColor& mark) {
    const QColor colour = TimelineKindColour(kind);
    painter.fillRect(rect, colour);
    // Stripes: SW plain, MW rising, LW crossed, DRM a band along the middle.
    QPen stripe(colour.darker(150), 1.0);
    painter.setPen(stripe);
    if (rect.width() > 2 && rect.height() > 2) {
        const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
        if (kind == TimelineKind::MW || kind == TimelineKind::LW)
            painter.drawLines(diagonals(inner, 6, true));
        if (kind == TimelineKind::LW) painter.drawLines(diagonals(inner, 6, false));
        if (kind == TimelineKind::DRM) {
            const double middle = inner.center().y();
            painter.fillRect(QRectF(inner.left(), middle - 1.5, inner.width(), 3),
                             colour.darker(150));
        }
        if (kind == TimelineKind::Other) {
            stripe.setStyle(Qt::DotLine);
            painter.setPen(stripe);
            painter.drawLine(
                QLineF(inner.left(), inner.center().y(), inner.right(), inner.center().y()));
        }
    }
    painter.setPen(QPen(selected ? mark : colour.darker(170), selected ? 2.0 : 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QString letter(letterOf(kind));
    const QFontMetricsF metrics(painter.font());
    if (rect.width() >= metrics.horizontalAdvance(letter) + 8 &&
        rect.height() >= metrics.height() - 4) {
        // Dark letters on the light colours, white on the dark ones.
        const bool light = colour.lightnessF() > 0.55 || kind == TimelineKind::LW;
        const QRectF box(rect.left() + 3, rect.top(), metrics.horizontalAdvance(letter) + 2,
                         rect.height());
        painter.fillRect(box.adjusted(-1, 1, 1, -1), colour);
        painter.setPen(light ? Qt::black : Qt::white);
        painter.drawText(box, Qt::AlignCenter, letter);
    }
}
