#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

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
        bool expDigit = false;
        for (;; ++j) {
            while (j < n && isSkipped(text[j])) ++j;
            if (j >= n || !isDigit(text[j])) break;
            exponent += static_cast<char>(text[j].unicode());
            expDigit = true;
            if (exponent.size() > 8) break;  // far beyond any double's range already
        }
        if (expDigit) number += exponent;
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
    int precision = 15;
    for (int p = 1; p <= 15; ++p) {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, p);
        double back = 0.0;
        std::from_chars(buffer, r.ptr, back);
        if (back == x) {
            precision = p;
            break;
        }
    }
    // The decimal exponent as the shortest form spells it; log10 misjudges it
    // near powers of ten (999999999999.999 would round up to 1e12).
    char scientific[64];
    const auto end = std::to_chars(scientific, scientific + sizeof scientific, x,
                                   std::chars_format::scientific, precision - 1)
                         .ptr;
    int magnitude = 0;
    const char* e = std::find(scientific, end, 'e');
    if (e != end) std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, magnitude);
    const int decimals = std::max(0, precision - 1 - magnitude);
    QString text = QString::number(x, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    return text;
}

double RoundHalfEven(double x) { return std::nearbyint(x); }
