#pragma once

#include <QCoreApplication>
#include <QString>

// The titles of the boxes a refusal is shown in: the cell editor's stand under
// the program's title, the add dialog's under its own. The commands' boxes
// take the program's title from here too, so it is written once.
inline const QString ProgramTitle = QStringLiteral("Tunebook_Veltro-60");
inline const QString AddListTitle = QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Add List"));
// Edit Record fills the add dialog with a row; its refusals stand under the
// dialog's own title, not under that of a dialog that adds.
inline const QString EditRecordTitle = QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Edit Record"));
