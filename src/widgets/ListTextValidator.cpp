#include "widgets/ListTextValidator.h"

#include "model/PlainListText.h"

// The replacement keeps the length, so the cursor stays where it was.
QValidator::State ListTextValidator::validate(QString& input, int&) const {
    fixup(input);
    return Acceptable;
}

void ListTextValidator::fixup(QString& input) const {
    if (HoldsListControl(input)) input = PlainListText(std::move(input));
}
