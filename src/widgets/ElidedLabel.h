#pragma once

#include <QLabel>

// A one-line status label that gives way to its neighbours: given less room
// than its text needs, it draws the text cut with "…" and shows the whole
// text as its tooltip. text() is always the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // QLabel's, and the tooltip follows.
    void setText(const QString& text);

    // The text as drawn at the label's present width.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followText();
};
