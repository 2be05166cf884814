/*
 * Checks which parts of a cell's text are marked for a search text. Matching ignores case, accents
 * and character width, but the spans returned refer to the original text, so the helper cuts them
 * out of it and the tables list the cell's own characters. One test looks at the raw positions
 * instead, and the last shows that the locale decides what matches.
 */
#include <gtest/gtest.h>

#include "find/FindMatches.h"

namespace {

// The matched parts of the text, in order.
QStringList marked(const QString& text, const QString& find, const QLocale& locale = QLocale::c()) {
    QStringList parts;
    for (const TextSpan& span : FindMatches(text, find, locale))
        parts << text.mid(span.start, span.length);
    return parts;
}

}  // namespace

// Where one character folds to several, a match may end inside it. "Straße" folds to "strasse",
// and "ras" ends at the first s of ß, so the span grows to the whole ß: start 2, length 3.
TEST(FindMatches, MarksWhatTheRowsMatchOnTheCellsOwnCharacters) {
    const struct {
        const char* name;
        QString text;
        QString find;
        QStringList expected;
    } cases[] = {
        {"letter case aside", "BBC World", "world", {"World"}},
        {"every place", "Radio Radio", "radio", {"Radio", "Radio"}},
        {"not overlapping", "aaaa", "aa", {"aa", "aa"}},
        {"digits", "07215", "721", {"721"}},
        {"accent on the cell",
         QString::fromUtf8("Radio Fran\u00e7e"),
         "france",
         {QString::fromUtf8("Fran\u00e7e")}},
        {"accent typed", "Cafe", QString::fromUtf8("caf\u00e9"), {"Cafe"}},
        // A decomposed accent goes with its letter.
        {"combining mark kept with its letter",
         QString::fromUtf8("Cafe\u0301 X"),
         "cafe",
         {QString::fromUtf8("Cafe\u0301")}},
        {"sharp s as ss",
         QString::fromUtf8("Stra\u00dfe"),
         "strasse",
         {QString::fromUtf8("Stra\u00dfe")}},
        {"half of sharp s marks it whole",
         QString::fromUtf8("Stra\u00dfe"),
         "ras",
         {QString::fromUtf8("ra\u00df")}},
        {"full-width letters",
         QString::fromUtf8("\uff32\uff41\uff44\uff49\uff4f"),
         "radio",
         {QString::fromUtf8("\uff32\uff41\uff44\uff49\uff4f")}},
        {"outside the BMP", QString::fromUtf8("x\U0001F4FBradio"), "radio", {"radio"}},
        {"no match", "BBC", "rnz", {}},
        {"empty find", "BBC", "", {}},
        {"empty cell", "", "b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(marked(c.text, c.find), c.expected);
    }
}

TEST(FindMatches, SpansCoverWholeCharactersInOrder) {
    // Positions count UTF-16 units. Each emoji takes two, so the accented letters stand at 2 and
    // 5, with length 1.
    const QString text = QString::fromUtf8("\U0001F4FB\u00e9\U0001F4FB\u00e9");
    const QVector<TextSpan> spans = FindMatches(text, QString::fromUtf8("\u00e9"), QLocale::c());
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0], (TextSpan{2, 1}));
    EXPECT_EQ(spans[1], (TextSpan{5, 1}));
}

TEST(FindMatches, TheLocalesLowerCaseCounts) {
    // In Turkish, I is the capital of dotless ı, not of i.
    const QLocale turkish(QLocale::Turkish);
    // Turkish lower case turns RADIO into "radıo", which does not contain "radio"; the default C
    // locale in the next line matches the whole word.
    EXPECT_EQ(marked(QStringLiteral("RADIO"), QStringLiteral("radio"), turkish), QStringList());
    EXPECT_EQ(marked(QStringLiteral("RADIO"), QStringLiteral("radio")), QStringList{"RADIO"});
}
