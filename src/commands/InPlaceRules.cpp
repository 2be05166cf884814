/*
 * Checks the text of a cell edit and writes it straight into the list. The public functions choose
 * the list, the frequency rule, the unit suffix and whether further columns are open, and the
 * shared commitEdit does the rest. It tests the row, then the text, then the column's own rule,
 * and writes last, so a refusal leaves the list untouched.
 */
#include "commands/InPlaceRules.h"

#include "model/StationColumn.h"
#include "commands/FieldRules.h"
#include "commands/MessageBox.h"

namespace {

// Favourites hold kHz and MHz rows side by side, so their frequency cells carry the unit, with the
// same two spaces that MakeFavourite puts there.
const QString KilohertzSuffix = QStringLiteral("  kHz");
const QString MegahertzSuffix = QStringLiteral("  MHz");

// The model row of the edit, or -1 when the row has gone meanwhile.
int editedRow(const StationList& list, const EditValues& edit) {
    // EditRow counts from 1: in a list of three rows, 3 gives model row 2 and 4 gives -1.
    const int row = edit.EditRow - 1;
    return row >= 0 && row < list.count() ? row : -1;
}

// Shows the editor's box for a fault; true when the value passed.
bool accepted(RuleFault fault) {
    if (fault == RuleFault::None) return true;
    ShowMessage(ProgramTitle, FaultMessage(fault, RuleFrontEnd::Editor));
    return false;
}

enum class FrequencyRule { DRM, AM, FM };

RuleFault frequencyFault(QStringView text, FrequencyRule rule) {
    switch (rule) {
        case FrequencyRule::DRM:
            return KilohertzFault(text, KilohertzRange::DRM);
        case FrequencyRule::AM:
            return KilohertzFault(text, KilohertzRange::AM);
        case FrequencyRule::FM:
            return MegahertzFault(text);
    }
    return RuleFault::None;
}

// The shape every rule set shares: common checks, then programme or frequency;
// otherColumns says whether the DRM list's further columns take any value.
void commitEdit(StationList& list, const EditValues& edit, const QString& text, FrequencyRule rule,
                const QString& suffix, bool otherColumns) {
    const int row = editedRow(list, edit);
    if (row < 0) return;
    // Runs before the column is looked at, so a faulty text shows its box even for a column that
    // would take no value.
    if (!accepted(CommonFault(text))) return;
    switch (edit.EditColumn) {
        case 1:
            list.setText(row, Col::PROG, text);
            return;
        case 2:
            // The rule judges the text without the unit, which is added only on writing: 999 typed
            // in an AM favourite is stored as "999  kHz".
            if (!accepted(frequencyFault(text, rule))) return;
            list.setText(row, Col::FREQ, text + suffix);
            // AM favourites use the same rule but get no band, hence the second test. The band is
            // worked out only after the frequency has passed its check.
            if (rule == FrequencyRule::AM && list.kind() == ListKind::AM)
                list.setText(row, Col::BAND,
                             AMBand(FrequencyValue(text), BandContext::EditedInPlace));
            return;
        default:
            // Column 3 is written to model column 2, and the upper bound keeps the write inside
            // the list. Where further columns are closed, the edit ends without a box.
            if (otherColumns && edit.EditColumn >= 3 && edit.EditColumn <= list.columnCount())
                list.setText(row, edit.EditColumn - 1, text);
            return;
    }
}

}  // namespace

void CommitDRMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::DRM), edit, text, FrequencyRule::DRM, {}, true);
}

void CommitAMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::AM), edit, text, FrequencyRule::AM, {}, false);
}

void CommitFMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::FM), edit, text, FrequencyRule::FM, {}, false);
}

void CommitFavouriteEdit(StationBook& book, const EditValues& edit, const QString& text) {
    const StationList& favourites = book.list(ListKind::Favourite);
    // The row is tested here as well as in commitEdit, because its System text is read first.
    const int row = editedRow(favourites, edit);
    if (row < 0) return;
    const QString& system = favourites.text(row, Col::SYST);
    // The order decides for a text that names several systems: "AM/DRM" takes the DRM rules.
    if (system.contains(u"DRM"))
        CommitFavouriteDRMEdit(book, edit, text);
    else if (system.contains(u"AM"))
        CommitFavouriteAMEdit(book, edit, text);
    else if (system.contains(u"FM"))
        CommitFavouriteFMEdit(book, edit, text);
}

void CommitFavouriteDRMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::DRM, KilohertzSuffix,
               false);
}

void CommitFavouriteAMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::AM, KilohertzSuffix,
               false);
}

void CommitFavouriteFMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::FM, MegahertzSuffix,
               false);
}
