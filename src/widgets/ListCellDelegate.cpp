#include "widgets/ListCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "find/FindMatches.h"

namespace {

// The style the cell's view paints with.
QStyle* styleOf(const QStyleOptionViewItem& opt) {
    return opt.widget ? opt.widget->style() : QApplication::style();
}

}  // namespace

ListCellDelegate::ListCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ListCellDelegate::setFindText(const QString& text) { m_findText = text; }

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QVector<TextSpan> matches =
        m_findText.isEmpty() ? QVector<TextSpan>() : FindMatches(opt.text, m_findText, m_locale);
    if (!matches.isEmpty()) {
        paintMarked(painter, opt, matches);
    } else if (!paintPlain(painter, opt)) {
        styleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    // The style frames the current cell only after Tab moved the focus; the
    // arrows choose the cell F2 edits, so it is always shown.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->hasFocus() && view->currentIndex() == index) {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(QPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
}

bool ListCellDelegate::paintPlain(QPainter* painter, const QStyleOptionViewItem& opt) const {
    // The style lays a cell's text out five times to place, elide and paint
    // it; a list's first frame has hundreds. A cell of one line of text alone
    // is laid out once here, where it stands in the style's own; anything
    // else is left to the style.
    constexpr QStyleOptionViewItem::ViewItemFeatures extras =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
        QStyleOptionViewItem::WrapText;
    if (opt.features & extras || opt.state & (QStyle::State_HasFocus | QStyle::State_Editing) ||
        opt.text.contains(u'\n') || opt.text.contains(QChar::LineSeparator))
        return false;
    const QWidget* widget = opt.widget;
    QStyle* style = styleOf(opt);
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (!opt.text.isEmpty()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        const auto layOut = [&](QTextLayout& layout) {
            layout.setTextOption(textOption);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(textRect.width());
            layout.endLayout();
            return line;
        };
        QTextLayout layout(opt.text, opt.font);
        QTextLine line = layOut(layout);
        QTextLayout elided;
        QTextLayout* shown = &layout;
        if (line.naturalTextWidth() > textRect.width()) {
            elided.setText(
                QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width()));
            elided.setFont(opt.font);
            line = layOut(elided);
            shown = &elided;
        }
        const QRect lineRect =
            QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                QSize(textRect.width(), qRound(line.height())), textRect);
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        shown->draw(painter, QPointF(textRect.x(), lineRect.top()));
    }
    painter->restore();
    return true;
}

void ListCellDelegate::paintMarked(QPainter* painter, QStyleOptionViewItem opt,
                                   const QVector<TextSpan>& matches) const {
    const QWidget* widget = opt.widget;
    QStyle* style = styleOf(opt);
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The style's own inner margin of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    textRect.adjust(margin, 0, -margin, 0);
    const QString text = opt.text;
    // The background, selection and focus as Qt paints them; the text here.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Laid out as the style lays out a cell's text, so a marked cell's text
    // stands exactly where an unmarked one's does.
    QTextLayout layout(text, opt.font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    layout.setTextOption(textOption);
    QList<QTextLayout::FormatRange> marks;
    for (const TextSpan& span : matches) {
        QTextLayout::FormatRange mark;
        mark.start = static_cast<int>(span.start);
        mark.length = static_cast<int>(span.length);
        mark.format.setBackground(markColour());
        mark.format.setForeground(QColor(Qt::black));
        marks.append(mark);
    }
    layout.setFormats(marks);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    layout.endLayout();
    const QRect lineRect = QStyle::alignedRect(
        opt.direction, opt.displayAlignment, QSize(textRect.width(), int(line.height())), textRect);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setClipRect(textRect);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, lineRect.topLeft());
    painter->restore();
}
