#include "widgets/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Wants its text's width, takes less when the bar has no more.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
    QLabel::setText(text);
    followText();
}

void ElidedLabel::setLeastText(const QString& text) {
    m_leastText = text;
    updateGeometry();
}

QString ElidedLabel::shownText() const {
    const int width = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(width, 0));
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for the least text, however long the text; never more than the text needs.
    const QSize full = QLabel::minimumSizeHint();
    if (m_leastText.isEmpty()) return {0, full.height()};
    // One character more, so that rounding never cuts the least text itself.
    const int least = fontMetrics().horizontalAdvance(m_leastText) +
                      fontMetrics().averageCharWidth() + 2 * margin() +
                      (width() - contentsRect().width());
    return {std::min(full.width(), least), full.height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    followText();
}

bool ElidedLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    // Another font may cut differently.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Polish) followText();
    return handled;
}

void ElidedLabel::followText() {
    // The whole text where it is cut; none where it shows whole.
    setToolTip(elided() ? text() : QString());
}
