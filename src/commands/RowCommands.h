#pragma once

#include "model/ListKind.h"

class CommandContext;

// The commands that take rows away or copy them to the favourites.
class RowCommands {
public:
    explicit RowCommands(CommandContext& context) : m_context(context) {}

    // Removes the selected rows of one list, then focuses it and shows the
    // total. An empty list only shows "No List".
    void deleteSelectedRows(ListKind kind);
    // The Del command: deleteSelectedRows for the list on view.
    void deleteOnView();
    // Empties the list on view once the user confirms; Cancel changes nothing.
    void deleteAll();
    // Appends the selected rows of the DRM, AM or FM list on view to the
    // favourites, in row order, never beyond MaxListRecords. The source list
    // keeps its rows and selection and gets the focus back.
    void addSelectionToFavourites();

private:
    CommandContext& m_context;
};
