#include "widgets/MessageTextLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Unbounded = 1e7;

// Lays the text out in lines of at most width (unbounded for a negative one),
// '\n' starting a new line. Returns the height used; widest gets the widest
// line's width.
qreal layOut(QTextLayout& layout, qreal width, qreal* widest = nullptr) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal y = 0;
    qreal maxWidth = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width < 0 ? Unbounded : width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        maxWidth = std::max(maxWidth, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widest) *widest = maxWidth;
    return y;
}

// QTextLayout ends a line at a line separator, not at '\n'.
QString layoutText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

}  // namespace

MessageTextLabel::MessageTextLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MessageTextLabel::setWrapWidth(int width) {
    m_wrapWidth = std::max(1, width);
    updateGeometry();
}

QStringList MessageTextLabel::wrappedLines(int width) const {
    const QString shown = layoutText(text());
    QTextLayout layout(shown, font(), this);
    layOut(layout, std::max(1, width));
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

int MessageTextLabel::naturalWidth() const {
    QTextLayout layout(layoutText(text()), font(), this);
    qreal widest = 0;
    layOut(layout, -1, &widest);
    return int(std::ceil(widest));
}

QSize MessageTextLabel::contentsSizeFor(int width) const {
    QTextLayout layout(layoutText(text()), font(), this);
    return {width, int(std::ceil(layOut(layout, std::max(1, width))))};
}

int MessageTextLabel::horizontalMargins() const {
    const QMargins m = contentsMargins();
    return m.left() + m.right();
}

QSize MessageTextLabel::minimumSizeHint() const {
    // A text a little wider than the wrap width stays on one line rather
    // than leave its last word alone on a second.
    const int natural = naturalWidth();
    const int width = natural <= m_wrapWidth * 6 / 5 ? natural : m_wrapWidth;
    const QMargins m = contentsMargins();
    return contentsSizeFor(width) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize MessageTextLabel::sizeHint() const { return minimumSizeHint(); }

int MessageTextLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    return contentsSizeFor(width - horizontalMargins()).height() + m.top() + m.bottom();
}

void MessageTextLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextLayout layout(layoutText(text()), font(), this);
    layOut(layout, area.width());
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, area.topLeft());
}
