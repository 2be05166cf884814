/*
 * Turns text typed into one cell into a verdict: a changed copy of the record, a box to show, or
 * neither. CheckCellEdit first settles whose frequency rules apply, then runs the common checks,
 * then looks at the column, and only for a Frequency column checks the range.
 */
#include "rules/InPlaceRules.h"

#include "model/ListKindInfo.h"
#include "model/UnitConversions.h"
#include "rules/FieldRules.h"
#include "rules/RefusalTitles.h"

namespace {

// The editor's box for a fault; none when the value passed.
Refusal refusal(RuleFault fault) {
    if (fault == RuleFault::None) return std::nullopt;
    return RuleRefusal{ProgramTitle, FaultMessage(fault, RuleFrontEnd::Editor)};
}

// The list whose frequency rules a favourite follows, by its System text.
std::optional<ListKind> favouriteSource(const QString& system) {
    // The order decides when several names occur: a text with both "AM" and "FM" follows the AM
    // rules.
    if (system.contains(u"DRM")) return ListKind::DRM;
    if (system.contains(u"AM")) return ListKind::AM;
    if (system.contains(u"FM")) return ListKind::FM;
    return std::nullopt;
}

}  // namespace

CellEditVerdict CheckCellEdit(ListKind kind, const StationRecord& record, int editColumn,
                              const QString& text) {
    // The list whose frequency rule applies; a favourite also gets its unit back.
    ListKind rules = kind;
    QString suffix;
    if (KindInfo(kind).frequencyRange == FrequencyRange::None) {
        const std::optional<ListKind> source = favouriteSource(record.cell(Col::SYST));
        // Comes before the common checks, so here even an empty text brings up no box, whichever
        // column is edited.
        if (!source) return {};
        rules = *source;
        suffix = FavouriteUnitSuffix(rules);
    }
    // Runs before the column is looked at, so an empty text is refused even where the column is
    // not editable in place.
    if (Refusal r = refusal(CommonFault(text))) return {std::move(r), std::nullopt};
    const int column = editColumn - 1;
    if (column < 0 || column >= ListColumnCount(kind) || !ListColumns(kind)[column].editableInPlace)
        return {};
    StationRecord edited = record;
    if (ListColumns(kind)[column].id != ColumnId::Frequency) {
        edited.setCell(column, text);
        return {std::nullopt, std::move(edited)};
    }
    if (Refusal r = refusal(FrequencyFault(text, KindInfo(rules).frequencyRange)))
        return {std::move(r), std::nullopt};
    // The unit is added only after the check, which would turn its letters down as NotDigit.
    edited.setCell(column, text + suffix);
    const std::optional<int> band = ColumnOf(kind, ColumnId::Band);
    if (band && KindInfo(kind).band == BandRule::AmRanges)
        edited.setCell(*band, AMBand(FrequencyValue(text), BandContext::EditedInPlace));
    return {std::nullopt, std::move(edited)};
}
