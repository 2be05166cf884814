#pragma once

#include <QLabel>
#include <QStringList>

// A label for a message's plain text that wraps at spaces and, where one word
// is wider than the label, inside the word: a long path wraps instead of being
// cut. text() stays the exact message; only the drawing wraps.
//
// Its minimum width is the text's own width up to a little more than the wrap
// width, so a layout that gives it its minimum shows a short text on one line
// and a long one wrapped at the wrap width; given any other width it wraps
// there.
class MessageTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit MessageTextLabel(const QString& text, QWidget* parent = nullptr);

    void setWrapWidth(int width);
    int wrapWidth() const { return m_wrapWidth; }

    // The lines the text is drawn in at a contents width, '\n' included as a
    // line end: the exact text is their concatenation.
    QStringList wrappedLines(int width) const;
    // The width of the text's longest line unwrapped.
    int naturalWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize contentsSizeFor(int width) const;
    int horizontalMargins() const;

    int m_wrapWidth = 400;
};
