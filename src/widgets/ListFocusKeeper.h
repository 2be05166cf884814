#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Gives the list on view the keyboard focus back when the window is
// activated again after a dialog or a box. Without it, a window whose focus
// was cleared (it is disabled while the Add dialog is up) hands the focus to
// the first control in its chain, the page tabs, and the list's keys do
// nothing until Tab. A tab bar the listener chose (Tab, a click) keeps it.
class ListFocusKeeper : public QObject {
    Q_OBJECT
public:
    // window: the top-level widget; tabs: the control that must not take the
    // focus on activation alone; focusList: gives the list on view the focus
    // (and does nothing when the page holds no list).
    ListFocusKeeper(QWidget& window, QWidget& tabs, std::function<void()> focusList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreLater();

    QWidget& m_window;
    QWidget& m_tabs;
    std::function<void()> m_focusList;
    // The listener put the focus on the tabs themselves.
    bool m_tabsChosen = false;
};
