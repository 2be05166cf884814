#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The find bar above the lists: a text box whose text hides the rows of the
// list on view that do not hold it, and how many rows are shown. Escape empties
// it and hides the bar; emptying the box by hand leaves the bar open. Either
// way cleared tells that every row is shown again.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    QString text() const;
    // Shows the bar with the focus in its box, the text selected for retyping.
    void open();
    // "12 of 230 shown" while a text is typed; nothing once the box is empty.
    void setShownCount(int shown, int total);
    QString shownText() const;
    // Ends the find, as Escape in its box does: the box empties, the bar hides.
    void end();

    QLineEdit* findEdit;
    QLabel* shownLabel;

signals:
    // Every change of the text, the empty text included.
    void findTextChanged(const QString& text);
    void cleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
