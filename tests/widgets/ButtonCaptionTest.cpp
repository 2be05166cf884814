#include <gtest/gtest.h>

#include "widgets/ButtonCaption.h"

TEST(ButtonCaption, TranslationTable) {
    struct Case {
        const char16_t* caption;
        const char16_t* expected;
    };
    const Case cases[] = {
        // Exact rows.
        {u"确定", u"Ok"},
        {u"取消", u"Cancel"},
        {u"确定(&O)", u"确定(&O)"},  // only an exact caption matches
        {u"取消 ", u"取消 "},
        // Containment rows take the old caption's last four characters.
        {u"中止(&A)", u"Abort(&A)"},
        {u"终止(&A)", u"Abort(&A)"},
        {u"重试(&R)", u"Retry(&R)"},
        {u"忽略(&I)", u"Ignore(&I)"},
        {u"xx中止yy", u"Abort中止yy"},
        // Four characters or fewer: all of it follows the word.
        {u"中止", u"Abort中止"},
        {u"重试", u"Retry重试"},
        {u"(忽略)", u"Ignore(忽略)"},
        // The first matching row wins.
        {u"中止重试忽略", u"Abort重试忽略"},
        // No row matches.
        {u"OK", u"OK"},
        {u"Cancel", u"Cancel"},
        {u"", u""},
        {u"&Retry", u"&Retry"},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(TranslateButtonCaption(caption), QString::fromUtf16(c.expected));
    }
}
