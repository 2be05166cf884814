#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "commands/MessagePresenter.h"
#include "model/ListKind.h"

class CompareTableModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

// The receiver's lists against the window's, one tab a list with its counts
// ("DRM List: 3 added, 1 changed"), each row marked +, −, ~ or » beside it
// and a changed cell showing "old → new". "Only differences" is on at first.
// The buttons are the request's: OkCancel for the question before a save
// (Save Anyway, Cancel), YesNoCancel for Compare With Receiver (Save To
// Receiver, Load From Receiver, Close); the way back is the default. Shown
// only through the program's message door (QtMessageResponder).
class CompareWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompareWindow(const MessageRequest& request, QWidget* parent = nullptr);
    ~CompareWindow() override;

    MessageAnswer answer() const { return m_answer; }

    QLabel* headline;
    QTabWidget* tabs;
    QCheckBox* onlyDifferences;
    QPushButton* yesCmd;     // Save Anyway / Save To Receiver
    QPushButton* noCmd;      // Load From Receiver; null for the question
    QPushButton* cancelCmd;  // Cancel / Close
    QTableView* view(ListKind kind) const { return m_views[static_cast<size_t>(kind)]; }
    CompareTableModel* model(ListKind kind) const { return m_models[static_cast<size_t>(kind)]; }

private:
    std::shared_ptr<const ReceiverComparison> m_comparison;
    std::array<QTableView*, ListKindCount> m_views{};
    std::array<CompareTableModel*, ListKindCount> m_models{};
    MessageAnswer m_answer = MessageAnswer::Cancel;
};
