#pragma once

#include <QString>
#include <optional>

// Why a rule turned a value down, worded as its box shows it: the box's title
// and its text (the field's label, when the box names one, and the message).
// The rules only return it; the command that ran them shows it, and the CSV
// import keeps it as the row's message.
struct RuleRefusal {
    QString title;
    QString text;
    friend bool operator==(const RuleRefusal&, const RuleRefusal&) = default;
};

// None when the value passed.
using Refusal = std::optional<RuleRefusal>;
