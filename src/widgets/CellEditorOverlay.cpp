#include "widgets/CellEditorOverlay.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "model/ListKind.h"
#include "model/ListKindInfo.h"
#include "widgets/ColumnGeometry.h"
#include "widgets/ListTextValidator.h"

// The editor's character limit binds typing only: a longer text put into the
// box by showAt is shown and committed whole, never silently cut. What is
// typed or pasted loses its control characters as in every list text box.
class TypingLimit : public ListTextValidator {
public:
    explicit TypingLimit(QLineEdit* edit) : ListTextValidator(edit) {
        // validate() sees the box's new text only, so the old length is kept here.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_previousLength = text.size(); });
    }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

    State validate(QString& input, int& pos) const override {
        ListTextValidator::validate(input, pos);
        const qsizetype growth = input.size() - m_previousLength;
        if (growth <= 0 || input.size() <= m_limit) return Acceptable;
        // What was typed or pasted ends at the cursor: keep the part that fits,
        // as the dialog's boxes do.
        const qsizetype room = std::max<qsizetype>(0, m_limit - m_previousLength);
        const qsizetype cut = growth - room;
        if (cut > pos) return Invalid;
        input.remove(pos - cut, cut);
        pos -= static_cast<int>(cut);
        return Acceptable;
    }

private:
    int m_limit = 32767;
    qsizetype m_previousLength = 0;
};

CellEditorOverlay::CellEditorOverlay(QWidget* window, Commit commit, Move move)
    : QObject(window), m_commit(std::move(commit)), m_move(std::move(move)) {
    m_box = new QLineEdit(window);
    m_box->setObjectName(QStringLiteral("txtEdit"));
    m_typingLimit = new TypingLimit(m_box);
    m_box->setValidator(m_typingLimit);
    m_box->installEventFilter(this);
    hide();
}

int CellEditorOverlay::limit() const { return m_typingLimit->limit(); }

void CellEditorOverlay::showAt(double top, double left, double height, double width,
                               const QString& text, int page) {
    switch (m_editColumn) {
        case 1:
        case 4:
            m_typingLimit->setLimit(10);
            break;
        case 2:
            m_typingLimit->setLimit(
                IsListKind(page) ? KindInfo(static_cast<ListKind>(page)).frequencyEditLimit : 5);
            break;
        default:
            break;  // the limit stays as it was
    }
    m_box->setVisible(true);
    m_box->raise();
    m_box->setGeometry(QRect(ToInt16(left), ToInt16(top), ToInt16(width), ToInt16(height)));
    // Without the limit while the text is put in, so a long one stays whole.
    m_box->setValidator(nullptr);
    m_box->setText(text);
    m_box->setValidator(m_typingLimit);
    m_editing = true;
    m_box->setFocus();
}

void CellEditorOverlay::hide() {
    m_editing = false;
    m_box->setVisible(false);
    m_box->resize(0, 0);
    m_box->move(0, 0);
}

bool CellEditorOverlay::shown() const { return !m_box->isHidden(); }

void CellEditorOverlay::finish() {
    // At most one commit per edit: the commit itself moves the focus (to the
    // list, or to a message box), which must not commit again.
    if (!m_editing || !shown()) return;
    m_editing = false;
    m_commit(m_box->text());
    hide();
}

void CellEditorOverlay::moveOn(bool forward) {
    if (!m_editing || !shown()) return;
    // As finish: the commit's focus changes must not commit again.
    m_editing = false;
    if (m_move)
        m_move(m_box->text(), forward);
    else
        m_commit(m_box->text());
    if (!m_editing) hide();
}

bool CellEditorOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box) {
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finish();
                return true;
            }
            const bool other = press->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!other && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
                moveOn(key == Qt::Key_Tab && !(press->modifiers() & Qt::ShiftModifier));
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Switching to another program, or the box's own context menu, takes
            // the focus only for a while; the edit goes on when it comes back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) finish();
        }
    }
    return QObject::eventFilter(watched, event);
}
