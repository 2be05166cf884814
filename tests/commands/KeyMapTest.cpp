#include <gtest/gtest.h>

#include <optional>

#include "commands/KeyMap.h"

namespace {

constexpr Qt::KeyboardModifier None = Qt::NoModifier, Shift = Qt::ShiftModifier,
                               Ctrl = Qt::ControlModifier, Alt = Qt::AltModifier;
constexpr int Del = Qt::Key_Delete, Enter = Qt::Key_Return;
constexpr ListKind DRM = ListKind::DRM, AM = ListKind::AM, FM = ListKind::FM,
                   Fav = ListKind::Favourite;

struct KeyCase {
    ListKind list;
    int key;
    Qt::KeyboardModifiers mask;
    bool selection;
    std::optional<Command> expected;
};

// The commands' names as the keys' cases read best.
namespace C {
constexpr std::optional<Command> None,
    DeleteSelectedRows = Command::Delete, BeginEdit = Command::Edit, EditCell = Command::EditCell,
    AddNew = Command::AddNew, LoadFromReceiver = Command::LoadFromReceiver,
    SaveToReceiver = Command::SaveToReceiver, SyncInternet = Command::SyncInternet,
    AddToFavourites = Command::AddToFavourites, EndFind = Command::EndFind,
    CommandMenu = Command::CommandMenu;
}  // namespace C

const KeyCase keyCases[] = {
    // Delete and Enter act with any mask but Ctrl alone, selection or not.
    {DRM, Del, None, false, C::DeleteSelectedRows},
    {AM, Del, Shift, true, C::DeleteSelectedRows},
    {FM, Del, Alt, false, C::DeleteSelectedRows},
    {Fav, Del, Ctrl | Shift, true, C::DeleteSelectedRows},
    {DRM, Del, Ctrl | Alt | Shift, false, C::DeleteSelectedRows},
    {DRM, Del, Ctrl, true, C::None},
    {Fav, Enter, None, false, C::BeginEdit},
    {AM, Enter, Ctrl | Shift, true, C::BeginEdit},
    {FM, Enter, Alt, true, C::BeginEdit},
    {DRM, Enter, Ctrl, true, C::None},
    {AM, Qt::Key_Enter, Qt::KeypadModifier, false, C::BeginEdit},
    {DRM, 'L', Ctrl | Qt::MetaModifier, false, C::LoadFromReceiver},
    // F2 alone edits the current cell; the edit itself checks the selection.
    {DRM, Qt::Key_F2, None, true, C::EditCell},
    {Fav, Qt::Key_F2, None, false, C::EditCell},
    {AM, Qt::Key_F2, Shift, true, C::None},
    {FM, Qt::Key_F2, Ctrl, true, C::None},
    {DRM, Qt::Key_F2, Alt, true, C::None},
    // Letters without Ctrl alone do nothing.
    {DRM, 'E', None, true, C::None},
    {DRM, 'E', Ctrl | Shift, true, C::None},
    {AM, 'S', Ctrl | Alt, false, C::None},
    {DRM, 'N', Shift, false, C::None},
    {DRM, 'I', Alt, false, C::None},
    // Commands that need no selection.
    {DRM, 'N', Ctrl, false, C::AddNew},
    {AM, 'N', Ctrl, true, C::AddNew},
    {FM, 'N', Ctrl, false, C::AddNew},
    {Fav, 'N', Ctrl, true, C::None},
    {DRM, 'L', Ctrl, false, C::LoadFromReceiver},
    {Fav, 'L', Ctrl, false, C::LoadFromReceiver},
    {DRM, 'I', Ctrl, false, C::SyncInternet},
    {AM, 'I', Ctrl, true, C::None},
    {FM, 'I', Ctrl, true, C::None},
    {Fav, 'I', Ctrl, true, C::None},
    {DRM, 'S', Ctrl, false, C::SaveToReceiver},
    {FM, 'S', Ctrl, true, C::SaveToReceiver},
    {Fav, 'S', Ctrl, false, C::SaveToReceiver},
    // Commands that act on the selection.
    {DRM, 'E', Ctrl, true, C::BeginEdit},
    {Fav, 'E', Ctrl, true, C::BeginEdit},
    {AM, 'E', Ctrl, false, C::None},
    {FM, 'D', Ctrl, true, C::DeleteSelectedRows},
    {Fav, 'D', Ctrl, true, C::DeleteSelectedRows},
    {DRM, 'D', Ctrl, false, C::None},
    {AM, 'A', Ctrl, true, C::AddToFavourites},
    {DRM, 'A', Ctrl, true, C::AddToFavourites},
    {Fav, 'A', Ctrl, true, C::None},
    {FM, 'A', Ctrl, false, C::None},
    // Escape ends a find with any mask; the menu keys open the menu.
    {DRM, Qt::Key_Escape, None, false, C::EndFind},
    {AM, Qt::Key_Escape, Ctrl, true, C::EndFind},
    {FM, Qt::Key_F10, Shift, true, C::CommandMenu},
    {Fav, Qt::Key_F10, None, true, C::None},
    {DRM, Qt::Key_F10, Ctrl | Shift, false, C::None},
    {AM, Qt::Key_Menu, None, false, C::CommandMenu},
    {FM, Qt::Key_Menu, Alt, true, C::CommandMenu},
    // Window keys are not the key map's: their actions' shortcuts run them.
    {DRM, 'F', Ctrl, true, C::None},
    {DRM, 'Z', Ctrl, true, C::None},
    {AM, Qt::Key_F1, None, true, C::None},
    // Other Ctrl keys.
    {DRM, 'X', Ctrl, true, C::None},
    {Fav, 'Q', Ctrl, false, C::None},
    {AM, 0, Ctrl, true, C::None},
};

}  // namespace

TEST(KeyMap, EveryListKeyMaskAndSelection) {
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(testing::Message()
                     << "list " << static_cast<int>(c.list) << " key " << c.key << " mask "
                     << c.mask.toInt() << " selection " << c.selection);
        EXPECT_EQ(KeyCommand(c.list, c.key, c.mask, c.selection), c.expected);
    }
}

TEST(KeyMap, LetterCommandsIgnoreSelectionExceptEditDeleteAdd) {
    // Ctrl+N/L/I/S give the same answer with and without a selection on every
    // list; Ctrl+E/D/A never act without one.
    for (ListKind list : AllListKinds) {
        for (int key : {'N', 'L', 'I', 'S'})
            EXPECT_EQ(KeyCommand(list, key, Ctrl, false), KeyCommand(list, key, Ctrl, true));
        for (int key : {'E', 'D', 'A'}) EXPECT_EQ(KeyCommand(list, key, Ctrl, false), C::None);
    }
}

TEST(KeyMap, CtrlLettersActOnlyWhereTheirMenuItemIsOn) {
    struct Letter {
        int key;
        bool MenuState::*item;  // null: on whatever the page
        std::optional<Command> command;
    };
    const Letter letters[] = {
        {'E', &MenuState::edit, C::BeginEdit},
        {'D', &MenuState::del, C::DeleteSelectedRows},
        {'A', &MenuState::addTo, C::AddToFavourites},
        {'N', &MenuState::addNew, C::AddNew},
        {'I', &MenuState::syncInternet, C::SyncInternet},
        {'L', nullptr, C::LoadFromReceiver},
        {'S', nullptr, C::SaveToReceiver},
    };
    const MenuState allOn{true, true, true, true, true, true};
    for (const Letter& letter : letters) {
        SCOPED_TRACE(testing::Message() << "key " << char(letter.key));
        EXPECT_EQ(KeyCommand(allOn, letter.key, Ctrl), letter.command);
        MenuState off = allOn;
        if (letter.item) off.*letter.item = false;
        EXPECT_EQ(KeyCommand(off, letter.key, Ctrl), letter.item ? C::None : letter.command);
        // Nothing else switches a letter off.
        MenuState othersOff{};
        if (letter.item) othersOff.*letter.item = true;
        EXPECT_EQ(KeyCommand(othersOff, letter.key, Ctrl), letter.command);
    }
    // Delete and Enter need no item: the commands behind them check the selection.
    EXPECT_EQ(KeyCommand(MenuState{}, Del, None), C::DeleteSelectedRows);
    EXPECT_EQ(KeyCommand(MenuState{}, Enter, Shift), C::BeginEdit);
}
