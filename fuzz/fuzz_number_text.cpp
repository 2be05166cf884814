// Any text as a stored number (counts and frequencies of the list files go
// through NumericValue), then the shown text of that number.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/NumberText.h"

namespace {

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "fuzz_number_text: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = NumericValue(text);
    RoundHalfEven(value);
    if (!std::isfinite(value)) return 0;

    // The shown text must read back as (nearly) the same number, and showing
    // that number again must give the same text: a frequency survives any
    // number of load and save cycles once it has been shown.
    const QString shown = NumberText(value);
    const double back = NumericValue(shown);
    if (std::fabs(back - value) > std::fabs(value) * 1e-14)
        fail("shown text reads back as another number", text + QStringLiteral(" -> ") + shown);
    if (NumberText(back) != shown)
        fail("showing is not stable", shown + QStringLiteral(" -> ") + NumberText(back));
    return 0;
}
