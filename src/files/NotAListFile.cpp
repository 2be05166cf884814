/*
 * Builds one translatable sentence that names the missing sections.
 */
#include "files/NotAListFile.h"

#include <QCoreApplication>

QString NotAListFileReason(const QStringList& sections) {
    // The text's own brackets complete the join: A and B give "[A], [B]".
    return QCoreApplication::translate(
               "ListFileCheck", "The file is not a station list file: it holds no [%1] section")
        .arg(sections.join(QStringLiteral("], [")));
}
