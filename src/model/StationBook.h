#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "model/ListFileContext.h"
#include "model/StationList.h"

// Everything the main window holds for the life of the program: the four lists,
// the list-file context and the program folder. There is no other copy of any
// row.
class StationBook {
public:
    explicit StationBook(QString programFolder = {});

    StationList& list(ListKind kind) { return *m_lists[static_cast<size_t>(kind)]; }
    const StationList& list(ListKind kind) const { return *m_lists[static_cast<size_t>(kind)]; }
    StationList& list(int page) { return list(static_cast<ListKind>(page)); }

    ListFileContext& context() { return m_context; }
    const ListFileContext& context() const { return m_context; }

    // The folder of the working copies, config.ini and DRMSchedule.ini. Setting
    // it also forms listFilePath and userFilePath.
    const QString& programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder);
    QString pathInProgramFolder(const QString& fileName) const;

private:
    QString m_programFolder;
    ListFileContext m_context;
    std::array<std::unique_ptr<StationList>, ListKindCount> m_lists;
};
