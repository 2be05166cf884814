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
    // The width it keeps however little room there is: that of this text
    // (a few characters unless set; none for an empty one).
    void setLeastText(const QString& text);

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

    QString m_leastText = QStringLiteral("Mmm\u2026");
};
