/*
 * Checks that control characters in a text are each replaced by one space, keeping its length, and
 * that a text without them comes back sharing the same data. The predicate must agree with the
 * replacement: it is true exactly when the text would change.
 */
#include <gtest/gtest.h>

#include "model/PlainListText.h"

TEST(PlainListText, ControlsBecomeSpacesOneForOne) {
    const QString nul(QChar(0));
    const struct {
        const char* name;
        QString text;
        QString plain;
    } cases[] = {
        {"empty", "", ""},
        {"plain", "Radio One", "Radio One"},
        {"line feed", "a\nb", "a b"},
        {"CR LF", "a\r\nb", "a  b"},
        {"tab", "\ta\t", " a "},
        {"NUL", "a" + nul + nul, "a  "},
        {"escape and unit separator", "\x1B[0m\x1F", " [0m "},
        {"DEL", "a\x7F", "a "},
        {"beyond ASCII kept", QString::fromUtf8("\xC3\xA9\xE2\x80\xA8\xC2\x85"),
         QString::fromUtf8("\xC3\xA9\xE2\x80\xA8\xC2\x85")},
        {"space and tilde kept", " ~", " ~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlainListText(c.text), c.plain);
        EXPECT_EQ(HoldsListControl(c.text), c.text != c.plain);
    }
    // Every C0 control and DEL, and nothing else below 0x80.
    for (char16_t u = 0; u < 0x80; ++u) {
        // The space itself, 0x20, is the first character kept.
        const bool control = u < 0x20 || u == 0x7F;
        EXPECT_EQ(PlainListText(QString(QChar(u))), control ? QString(" ") : QString(QChar(u)))
            << int(u);
    }
}

TEST(PlainListText, APlainTextIsNotCopied) {
    const QString text = QString("Radio") + " One";
    const QString same = PlainListText(text);
    // Equal data pointers mean the result shares the buffer through QString's implicit sharing.
    EXPECT_EQ(same.constData(), text.constData());
}
