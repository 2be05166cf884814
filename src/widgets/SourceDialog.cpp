/*
 * Edits one schedule source in a form and hands back the result as a new value. The constructor
 * fills the fields from the given source, source() reads them back over a copy of it, and accept()
 * checks that result against the other sources before the dialog may close. The caller's source is
 * not changed, so cancelling needs no undo.
 */
#include "widgets/SourceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "commands/MessagePresenter.h"
#include "widgets/SourcesWindow.h"

// The message presenter is held by reference and must outlive the dialog.
SourceDialog::SourceDialog(const ScheduleSource& source, ScheduleSources others, bool adding,
                           MessagePresenter& messages, QWidget* parent)
    : QDialog(parent), m_source(source), m_others(std::move(others)), m_messages(messages) {
    setWindowTitle(adding ? tr("Add Source") : tr("Edit Source"));
    m_name = new QLineEdit(source.name, this);
    // Applies to the text already there too: a longer name is cut when the dialog opens.
    m_name->setMaxLength(MaxSourceNameLength);
    m_kind = new QComboBox(this);
    m_kind->addItem(SourcesWindow::kindText(ScheduleSource::Kind::Drm),
                    int(ScheduleSource::Kind::Drm));
    m_kind->addItem(SourcesWindow::kindText(ScheduleSource::Kind::Shortwave),
                    int(ScheduleSource::Kind::Shortwave));
    // Found by the stored kind value, so the order of the items is free to change.
    m_kind->setCurrentIndex(m_kind->findData(int(source.kind)));
    m_address = new QLineEdit(source.address, this);
    m_address->setPlaceholderText(QStringLiteral("https://"));
    // Room for an address as publishers write them.
    m_address->setMinimumWidth(m_address->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    m_enabled = new QCheckBox(tr("&Fetch from this source"), this);
    m_enabled->setChecked(source.enabled);
    auto* hint = new QLabel(
        tr("The address begins with http:// or https://. A shortwave schedule's address may "
           "hold {season}, which becomes the season of the day: a26 from the last Sunday of "
           "March, b26 from the last Sunday of October."),
        this);
    hint->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Kind:"), m_kind);
    form->addRow(tr("&Address:"), m_address);
    form->addRow(QString(), m_enabled);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SourceDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SourceDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addStretch(1);
    layout->addWidget(m_buttons);
}

ScheduleSource SourceDialog::source() const {
    // Starting from the original carries over whatever the form has no field for.
    ScheduleSource out = m_source;
    out.name = m_name->text();
    out.kind = static_cast<ScheduleSource::Kind>(m_kind->currentData().toInt());
    out.address = m_address->text().trimmed();
    out.enabled = m_enabled->isChecked();
    // Another address is another file: nothing fetched before holds for it.
    if (out.address != m_source.address || out.kind != m_source.kind) {
        // Changing just the name or the check box keeps both values, as does a space typed after
        // the address, since it is trimmed before the comparison.
        out.etag.clear();
        out.lastModified.clear();
    }
    return out;
}

void SourceDialog::accept() {
    // An empty refusal means the source may be taken; otherwise its text is shown and the dialog
    // stays open with the input intact.
    const QString refusal = SourceRefusal(source(), m_others);
    if (!refusal.isEmpty()) {
        m_messages.show(ProgramTitle, refusal);
        return;
    }
    QDialog::accept();
}
