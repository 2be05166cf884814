/*
 * Feeds time ranges as text to ReadCsvTime and checks the CsvTime that comes back. An accepted
 * field gives its zero-padded text and an empty refusal; a refused one gives an empty text and the
 * reason. Both tests check both members for each row, so a result that fills the two at once
 * fails.
 */
#include <gtest/gtest.h>

#include "rules/AddRecordRules.h"
#include "rules/CsvTime.h"
#include "rules/RuleMessages.h"

namespace {

// Labels that open a refusal and tell which half is at fault. "07:00-0700" gets neither, since
// each half is fine alone and only their comparison fails.
const QString Start = QStringLiteral("Start Time(UTC): ");
const QString Stop = QStringLiteral("Stop Time(UTC): ");

TEST(CsvTime, FormsAreReadAsTheListHoldsThem) {
    struct Case {
        const char* field;
        const char* text;
    };
    // Hours and minutes are padded separately, so "6:5" becomes 06:05. Without a colon a half
    // needs all four digits, which is why "600" is refused in the next test.
    const Case cases[] = {
        {"06:00-07:00", "06:00-07:00"},
        {"6:00-7:00", "06:00-07:00"},
        {"9:00-10:00", "09:00-10:00"},
        {"0900-1000", "09:00-10:00"},
        {"0900-10:30", "09:00-10:30"},
        {"6:5-7:0", "06:05-07:00"},  // what the dialog's boxes give
        {"00:00-24:00", "00:00-24:00"},
        {"23:59-24:00", "23:59-24:00"},
        {"2359-2400", "23:59-24:00"},
        {"06:00-24:59", "06:00-24:59"},  // the sync takes any minute of hour 24
        {"00:00-00:01", "00:00-00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const CsvTime time = ReadCsvTime(QString::fromLatin1(c.field));
        EXPECT_EQ(time.text, QString::fromLatin1(c.text));
        EXPECT_TRUE(time.refusal.isEmpty()) << time.refusal.toStdString();
    }
}

TEST(CsvTime, RefusedFormsSayWhy) {
    struct Case {
        const char* field;
        QString refusal;
    };
    // The start is judged first: "" lacks both halves but is reported as a missing start. A half
    // without minutes, such as "06" or "06:", counts as empty too. Over midnight the message
    // quotes the padded times, and 23:30-0:00 gets one row instead of two, because a second row
    // 00:00-00:00 would have no length.
    const Case cases[] = {
        {"", Start + EmptyInputMessage},
        {"-07:00", Start + EmptyInputMessage},
        {"06-07:00", Start + EmptyInputMessage},
        {"06:-07:00", Start + EmptyInputMessage},
        {"06:00", Stop + EmptyInputMessage},
        {"06:00-", Stop + EmptyInputMessage},
        {"06:00-07", Stop + EmptyInputMessage},
        {"24:00-24:30", Start + CsvTimeFormMessage},
        {"06:60-07:00", Start + CsvTimeFormMessage},
        {"600-0700", Start + CsvTimeFormMessage},
        {"06000-0700", Start + CsvTimeFormMessage},
        {" 06:00-07:00", Start + CsvTimeFormMessage},
        {"06.00-07.00", Start + CsvTimeFormMessage},
        {"06:00-25:00", Stop + CsvStopTimeFormMessage},
        {"06:00-24:60", Stop + CsvStopTimeFormMessage},
        {"06:00-07:00:00", Stop + CsvStopTimeFormMessage},
        {"06:00-07:000", Stop + CsvStopTimeFormMessage},
        {"06:00-ab:00", Stop + CsvStopTimeFormMessage},
        {"0600-07OO", Stop + CsvStopTimeFormMessage},
        {"07:00-0700", "Start Time Must Smaller Than Stop Time"},
        {"22:00-02:00", Start +
                            "22:00-02:00 runs over midnight; enter it as two rows (22:00-24:00 and "
                            "00:00-02:00), as Browse Schedule's split does"},
        {"2200-0200", Start + CsvOverMidnightMessage.arg("22:00-02:00", "22:00", "02:00")},
        {"23:30-0:00", Start + "23:30-00:00 runs over midnight; enter it as 23:30-24:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const CsvTime time = ReadCsvTime(QString::fromLatin1(c.field));
        EXPECT_EQ(time.refusal, c.refusal);
        EXPECT_TRUE(time.text.isEmpty()) << time.text.toStdString();
    }
}

}  // namespace
