#pragma once

#include <QString>
#include <QStringList>

// Why a file that holds none of its kind's sections (ListFileSections or
// UserFileSections) is no list file: the one wording of every reader that
// refuses it.
QString NotAListFileReason(const QStringList& sections);
