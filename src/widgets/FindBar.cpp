/*
 * Reports what is typed in a find box and shows the row count it is given; the filtering is left
 * to whoever listens. The box's textChanged drives everything: listeners get findTextChanged
 * first, and cleared after it when the text is empty. Escape and end() take that same path, then
 * hide the bar.
 */
#include "widgets/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "find/ListFinder.h"

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* caption = new QLabel(tr("Find:"), this);
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setAccessibleName(tr("Find"));
    findEdit->setClearButtonEnabled(true);
    // The clear button is the line edit's own tool button, made just now.
    for (QToolButton* button : findEdit->findChildren<QToolButton*>())
        button->setAccessibleName(tr("Clear the find"));
    caption->setBuddy(findEdit);
    shownLabel = new QLabel(this);
    shownLabel->setObjectName(QStringLiteral("shownLabel"));
    layout->addWidget(caption);
    layout->addWidget(findEdit, 1);
    layout->addWidget(shownLabel);
    // Lets eventFilter see Escape before the box does.
    findEdit->installEventFilter(this);
    connect(findEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit findTextChanged(text);
        if (text.isEmpty()) {
            shownLabel->clear();
            emit cleared();
        }
    });
}

QString FindBar::text() const { return findEdit->text(); }

void FindBar::open() {
    show();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
}

// Checks the box rather than the numbers, so a count arriving after the box was emptied shows
// nothing.
void FindBar::setShownCount(int shown, int total) {
    if (findEdit->text().isEmpty())
        shownLabel->clear();
    else
        shownLabel->setText(ShownRowsText(shown, total));
}

QString FindBar::shownText() const { return shownLabel->text(); }

// With "abc" in the box, clear() emits findTextChanged(""), then cleared; on an empty box clear()
// would change nothing and emit neither.
void FindBar::end() {
    // Emptying the box tells cleared; an empty box tells it here.
    if (findEdit->text().isEmpty())
        emit cleared();
    else
        findEdit->clear();
    hide();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        end();
        // Consumes the key, so no parent widget acts on the same Escape.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
