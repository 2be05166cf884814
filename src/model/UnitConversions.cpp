#include "model/UnitConversions.h"

#include <charconv>
#include <cmath>

#include "model/NumberText.h"

namespace {

// Up to this many digits a value, and its thousandth, are far from the limits of
// a double, and the shortest text is the digits themselves: the texts the files
// nearly always hold take this direct path, with the same results as the
// general conversion.
constexpr qsizetype MaxDirectDigits = 9;

// The digits without leading zeros ("0" for none), or the empty view when the
// text is not plain digits of the direct length.
QStringView plainDigits(QStringView stored) {
    if (stored.isEmpty() || stored.size() > MaxDirectDigits) return {};
    for (QChar c : stored)
        if (c < u'0' || c > u'9') return {};
    QStringView digits = stored;
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.sliced(1);
    return digits;
}

// NumberText(digits / 1000) spelled from the digits.
QString thousandth(QStringView digits) {
    const qsizetype whole = digits.size() - 3;
    QString text = whole > 0 ? digits.first(whole).toString() : QStringLiteral("0");
    QStringView fraction = whole > 0 ? digits.sliced(whole) : digits;
    const qsizetype pad = 3 - fraction.size();
    while (!fraction.isEmpty() && fraction.back() == u'0') fraction.chop(1);
    if (!fraction.isEmpty()) {
        text += u'.';
        if (pad > 0) text += QString(pad, u'0');
        text += fraction;
    }
    return text;
}

QString fmFileToRecordGeneral(QStringView stored) {
    return NumberText(NumericValue(stored) / 1000.0);
}

QString fmRecordToFileGeneral(const QString& shown) {
    return NumberText(std::trunc(NumericValue(shown) * 1000.0));
}

}  // namespace

QString FmFileToRecord(QStringView stored) {
    const QStringView digits = plainDigits(stored);
    return digits.isEmpty() ? fmFileToRecordGeneral(stored) : thousandth(digits);
}

QString FmRecordToFile(const QString& shown) {
    // Digits, optionally a point and more digits, small enough that the product
    // stays an exact whole number whose shortest text is its digits.
    char ascii[24];
    qsizetype length = 0, point = -1;
    for (QChar c : shown) {
        if (length == qsizetype(sizeof ascii)) return fmRecordToFileGeneral(shown);
        if (c == u'.' && point < 0 && length > 0)
            point = length;
        else if (c < u'0' || c > u'9')
            return fmRecordToFileGeneral(shown);
        ascii[length++] = char(c.unicode());
    }
    const qsizetype wholeDigits = point < 0 ? length : point;
    if (length == 0 || wholeDigits > MaxDirectDigits || point == length - 1)
        return fmRecordToFileGeneral(shown);
    double value = 0;
    std::from_chars(ascii, ascii + length, value);
    // The product in double precision, truncated, as the general conversion does.
    return QString::number(qint64(std::trunc(value * 1000.0)));
}

bool IsFmSystem(QStringView system) {
    // No character outside ASCII folds to "f" or "m", so comparing ASCII letters
    // finds what a case-insensitive search finds.
    for (qsizetype i = 0; i + 1 < system.size(); ++i) {
        const char16_t a = system[i].unicode(), b = system[i + 1].unicode();
        if ((a == u'f' || a == u'F') && (b == u'm' || b == u'M')) return true;
    }
    return false;
}

QString FavouriteFileToRecord(QStringView stored, QStringView system) {
    const bool fm = IsFmSystem(system);
    const QStringView digits = plainDigits(stored);
    if (!digits.isEmpty())
        return fm ? thousandth(digits) + MhzSuffix : digits.toString() + KhzSuffix;
    if (fm) return fmFileToRecordGeneral(stored) + MhzSuffix;
    return NumberText(NumericValue(stored)) + KhzSuffix;
}

QString FavouriteRecordToFile(const QString& shown, const QString& system) {
    // A text shorter than the suffix has no number left in it.
    const QString number = shown.left(std::max<qsizetype>(0, shown.size() - UnitSuffixLength));
    return IsFmSystem(system) ? FmRecordToFile(number) : number;
}
