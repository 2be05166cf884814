#include "rules/InPlaceRules.h"

#include "model/StationColumn.h"
#include "model/UnitConversions.h"
#include "rules/FieldRules.h"
#include "rules/RefusalTitles.h"

namespace {

// The model row of the edit, or -1 when the row has gone meanwhile.
int editedRow(const StationList& list, const EditValues& edit) {
    const int row = edit.editRow - 1;
    return row >= 0 && row < list.count() ? row : -1;
}

// The editor's box for a fault; none when the value passed.
Refusal refusal(RuleFault fault) {
    if (fault == RuleFault::None) return std::nullopt;
    return RuleRefusal{ProgramTitle, FaultMessage(fault, RuleFrontEnd::Editor)};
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
Refusal commitEdit(StationList& list, const EditValues& edit, const QString& text,
                   FrequencyRule rule, const QString& suffix, bool otherColumns) {
    const int row = editedRow(list, edit);
    if (row < 0) return std::nullopt;
    if (Refusal r = refusal(CommonFault(text))) return r;
    switch (edit.editColumn) {
        case 1:
            list.setText(row, Col::PROG, text);
            break;
        case 2:
            if (Refusal r = refusal(frequencyFault(text, rule))) return r;
            list.setText(row, Col::FREQ, text + suffix);
            if (rule == FrequencyRule::AM && list.kind() == ListKind::AM)
                list.setText(row, Col::BAND,
                             AMBand(FrequencyValue(text), BandContext::EditedInPlace));
            break;
        default:
            if (otherColumns && edit.editColumn >= 3 && edit.editColumn <= list.columnCount())
                list.setText(row, edit.editColumn - 1, text);
            break;
    }
    return std::nullopt;
}

}  // namespace

Refusal CommitEdit(ListKind kind, StationBook& book, const EditValues& edit, const QString& text) {
    switch (kind) {
        case ListKind::DRM:
            return CommitDRMEdit(book, edit, text);
        case ListKind::AM:
            return CommitAMEdit(book, edit, text);
        case ListKind::FM:
            return CommitFMEdit(book, edit, text);
        case ListKind::Favourite:
            return CommitFavouriteEdit(book, edit, text);
    }
    return std::nullopt;
}

Refusal CommitDRMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::DRM), edit, text, FrequencyRule::DRM, {}, true);
}

Refusal CommitAMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::AM), edit, text, FrequencyRule::AM, {}, false);
}

Refusal CommitFMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::FM), edit, text, FrequencyRule::FM, {}, false);
}

Refusal CommitFavouriteEdit(StationBook& book, const EditValues& edit, const QString& text) {
    const StationList& favourites = book.list(ListKind::Favourite);
    const int row = editedRow(favourites, edit);
    if (row < 0) return std::nullopt;
    const QString& system = favourites.text(row, Col::SYST);
    if (system.contains(u"DRM")) return CommitFavouriteDRMEdit(book, edit, text);
    if (system.contains(u"AM")) return CommitFavouriteAMEdit(book, edit, text);
    if (system.contains(u"FM")) return CommitFavouriteFMEdit(book, edit, text);
    return std::nullopt;
}

Refusal CommitFavouriteDRMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::DRM, KhzSuffix,
               false);
}

Refusal CommitFavouriteAMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::AM, KhzSuffix,
               false);
}

Refusal CommitFavouriteFMEdit(StationBook& book, const EditValues& edit, const QString& text) {
    return commitEdit(book.list(ListKind::Favourite), edit, text, FrequencyRule::FM, MhzSuffix,
               false);
}
