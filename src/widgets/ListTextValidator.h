#pragma once

#include <QValidator>

// For the boxes whose text goes into a list: whatever is typed or pasted has
// its control characters (line breaks and tabs of a paste included) turned into
// spaces as it arrives, by PlainListText, so the box shows what the list will
// hold. QLineEdit itself keeps them in its text and only shows them as spaces.
class ListTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
