#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// An exponent of this many significant digits already puts any mantissa out of
// a double's range, however many digits or zeros the mantissa has before it.
constexpr int MaxExponentDigits = 12;

}  // namespace

double NumericValue(QStringView text) {
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isSkipped(text[i])) ++i;
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (;; ++i) {
        skip();
        if (i >= n) break;
        const QChar c = text[i];
        if (isDigit(c)) {
            number += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    skip();
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        while (j < n && isSkipped(text[j])) ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        // Exponents of any length: leading zeros are dropped (1E0000000002 is
        // 100), and one too long for any double saturates.
        bool expDigit = false;
        int significant = 0;
        for (;; ++j) {
            while (j < n && isSkipped(text[j])) ++j;
            if (j >= n || !isDigit(text[j])) break;
            expDigit = true;
            if (text[j] == u'0' && significant == 0) continue;
            if (++significant <= MaxExponentDigits)
                exponent += static_cast<char>(text[j].unicode());
        }
        if (significant > MaxExponentDigits)
            std::fill(exponent.end() - MaxExponentDigits, exponent.end(), '9');
        if (expDigit) number += significant == 0 ? std::string("e0") : exponent;
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: saturate rather than give 0.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        return tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

QString NumberText(double x) {
    if (x == 0.0 || !std::isfinite(x)) return x == 0.0 ? QStringLiteral("0") : QString::number(x);
    // The fewest significant digits, up to 15, that give x back; a value that
    // needs more is rounded to 15.
    char scientific[64];
    char* end = scientific;
    for (int p = 1; p <= 15; ++p) {
        end = std::to_chars(scientific, scientific + sizeof scientific, x,
                            std::chars_format::scientific, p - 1)
                  .ptr;
        double back = 0.0;
        std::from_chars(scientific, end, back);
        if (back == x) break;
    }
    // Spelled out from those digits and the decimal exponent, as the rounding
    // left them (999999999999.9999 rounds up to 1e12): digits beyond the 15th
    // are zeros, never the binary value's further digits.
    const char* e = std::find(scientific, end, 'e');
    int magnitude = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, magnitude);
    std::string digits;
    for (const char* c = scientific; c != e; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    QString text;
    if (x < 0) text += u'-';
    const int count = int(digits.size());
    if (magnitude < 0) {
        text += QStringLiteral("0.");
        text += QString(-magnitude - 1, u'0');
        text += QLatin1StringView(digits.data(), count);
    } else if (magnitude + 1 >= count) {
        text += QLatin1StringView(digits.data(), count);
        text += QString(magnitude + 1 - count, u'0');
    } else {
        text += QLatin1StringView(digits.data(), magnitude + 1);
        text += u'.';
        text += QLatin1StringView(digits.data() + magnitude + 1, count - magnitude - 1);
    }
    return text;
}

double RoundHalfEven(double x) { return std::nearbyint(x); }
