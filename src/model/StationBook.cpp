/*
 * Creates the four lists, each stored at its kind's number, and forms both working-copy paths from
 * the program folder. Given an empty folder, the constructor leaves the paths empty until
 * setProgramFolder is called.
 */
#include "model/StationBook.h"

#include <QDir>

StationBook::StationBook(QString programFolder) {
    for (ListKind kind : AllListKinds)
        m_lists[static_cast<size_t>(kind)] = std::make_unique<StationList>(kind);
    if (!programFolder.isEmpty()) setProgramFolder(programFolder);
}

void StationBook::setProgramFolder(const QString& folder) {
    m_programFolder = folder;
    m_context.listFilePath = pathInProgramFolder(QStringLiteral("List.ini"));
    m_context.userFilePath = pathInProgramFolder(QStringLiteral("User.ini"));
}

QString StationBook::pathInProgramFolder(const QString& fileName) const {
    return QDir(m_programFolder).filePath(fileName);
}
