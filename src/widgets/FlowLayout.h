#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right at their size hints, starting a new row
// where the width runs out, so a row of buttons needs no more width than its
// widest item and grows in height instead.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures when place is false); the
    // height used.
    int arrange(const QRect& rect, bool place) const;
    int gap(Qt::Orientation orientation) const;

    QList<QLayoutItem*> m_items;
};
