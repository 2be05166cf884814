/*
 * Checks searching a station list, from the folding of text up to the filtered view. FoldForFind
 * reduces texts to a common form, ListFinder returns the rows where some cell holds the folded
 * search text, and FindProxyModel shows just those rows of its source model. The finder and the
 * proxy are set up once and the list is changed afterwards, so the tests also show that results
 * follow edits, removals and reordering. Expected values are row numbers in the list's current
 * order.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "find/FindFold.h"
#include "find/FindProxyModel.h"
#include "find/ListFinder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestText.h"

namespace {

// Fixed so that the results do not depend on the locale of the machine running the tests.
const QLocale English(QLocale::English, QLocale::UnitedKingdom);

// Folding may change the length of a text, as ß becomes ss, so positions in the folded text are
// not positions in the original.
TEST(FindFold, FoldsCaseAndAccents) {
    struct Case {
        QString text;
        QString folded;
        QLocale locale = English;
    };
    const QVector<Case> cases = {
        {"Radio ONE 3995", "radio one 3995"},
        {q(u"CAFÉ Crème"), "cafe creme"},
        {q(u"Ångström"), "angstrom"},
        {q(u"Straße ẞ"), "strasse ss"},
        {q(u"Øresund Łódź Đakovo"), "oresund lodz dakovo"},
        {q(u"ΣΟΦΊΑ"), q(u"σοφια")},
        {q(u"ＲＡＤＩＯ　１"), "radio 1"},
        {q(u"ｶﾞ"), q(u"ガ")},                // half-width forms become the full kana
        {q(u"ガ"), q(u"ガ")},                // the voiced mark is part of the kana
        {q(u"한국 방송"), q(u"한국 방송")},  // Hangul syllables stay whole
        {q(u"中国之声"), q(u"中国之声")},
        {q(u"हिंदी"), q(u"हिंदी")},  // Indic vowel signs are letters
        {q(u"שָׁלוֹם"), q(u"שלום")},  // Hebrew points are dropped
        {q(u"📻 Émoji"), q(u"📻 emoji")},
        {"I", q(u"ı"), QLocale(QLocale::Turkish)},
        {q(u"İstanbul"), "istanbul", QLocale(QLocale::Turkish)},
        {q(u"İstanbul"), "istanbul"},
        {"ISTANBUL", "istanbul"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FoldForFind(c.text, c.locale), c.folded);
    }
}

// The tests below expect these rows by number, so adding or moving one changes their results. Rows
// 0 and 5 share "radio" and 3995, and row 5 has two blank cells.
StationList& FillFinderList(StationList& list) {
    list.appendRecords({
        {"RADIO Alpha", "3995", "06:00-07:00", "Europe"},
        {q(u"Café Crème"), "5990", "12:00-13:00", "Asia"},
        {q(u"中国之声"), "15440", "18:00-20:00", "China"},
        {q(u"ガイド放送"), "9750", "20:00-21:00", "Japan"},
        {q(u"Straße 📻"), "6000", "00:00-01:00", q(u"Österreich")},
        {"Radio A", "3995", "", ""},
    });
    return list;
}

TEST(ListFinder, FindsTextInAnyCell) {
    StationList list(ListKind::DRM);
    FillFinderList(list);
    const ListFinder finder(list, English);
    struct Case {
        QString text;
        QVector<int> rows;
    };
    // Search text and cells are both folded, so "ÇAFE" finds "Café Crème". Row 5 holds "Radio A"
    // next to "3995": if cells were simply joined, with or without a space, "a3995" or "a 3995"
    // would wrongly find it. "0-" misses row 5 alone, whose time cell is blank.
    const QVector<Case> cases = {
        {"", {0, 1, 2, 3, 4, 5}}, {"radio", {0, 5}},
        {"ALPHA", {0}},           {"cafe", {1}},
        {q(u"CRÈME"), {1}},       {q(u"ÇAFE"), {1}},
        {"3995", {0, 5}},         {"06:00", {0}},
        {"europe", {0}},          {"oster", {4}},
        {"strasse", {4}},         {q(u"之声"), {2}},
        {q(u"カイド"), {}},  // カ is not ガ
        {q(u"ガイド"), {3}},      {q(u"ｶﾞｲﾄﾞ"), {3}},
        {q(u"📻"), {4}},           {"a3995", {}},  // no match across two cells
        {"a 3995", {}},           {"0-", {0, 1, 2, 3, 4}},
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(finder.shownRows(c.text), c.rows);
    }
}

// The finder folds most characters one by one from a table; a text must be
// found by its own fold as a whole, whatever the character and the locale.
TEST(ListFinder, CharacterByCharacterFoldsAsTheWholeText) {
    for (const QLocale& locale : {English, QLocale(QLocale::Turkish), QLocale(QLocale::Greek)}) {
        SCOPED_TRACE(locale.name().toStdString());
        StationList list(ListKind::FM);
        QStringList texts;
        for (char16_t u = 0x80; u < 0x0500; ++u)
            texts << QStringLiteral("I") + QChar(u) + QStringLiteral("e") + QChar(u) + "y";
        // Whole words follow, among them one ending in a capital sigma, whose small form can
        // depend on its place in the word.
        texts << q(u"ΟΔΟΣ") << q(u"ПРИВЕТ мир") << q(u"中国之声 ラジオ 한국어 ひらがな")
              << q(u"Grüße aus Köln") << q(u"İIıi") << q(u"ΣΟΦΊΑ ς");
        QVector<StationRecord> records;
        for (const QString& text : texts) records.append({text, "88", "VHF"});
        list.appendRecords(records);
        const ListFinder finder(list, locale);
        for (int row = 0; row < texts.size(); ++row) {
            const QVector<int> found = finder.shownRows(FoldForFind(texts[row], locale));
            // Asks only that the row is among those found, as several characters fold alike: the
            // rows for à and á both become "iaeay".
            EXPECT_TRUE(found.contains(row)) << "U+" << std::hex << int(texts[row][1].unicode());
        }
    }
}

TEST(ListFinder, FollowsEveryChangeOfTheList) {
    StationList list(ListKind::AM);
    list.appendRecords({{"One", "603", "MW"}, {"Two", "153", "LW"}, {"Three", "1710", "SW"}});
    const ListFinder finder(list, English);
    EXPECT_EQ(finder.shownRows("t"), (QVector<int>{1, 2}));

    list.setText(0, Col::PROG, "Tone");
    EXPECT_EQ(finder.shownRows("t"), (QVector<int>{0, 1, 2}));
    list.append({"Four", "999", "MW"});
    EXPECT_EQ(finder.shownRows("four"), (QVector<int>{3}));
    // Removing "Two" moves "Four" from row 3 to row 2, so row numbers kept from before would be
    // wrong.
    list.removeRowAt(1);
    EXPECT_EQ(finder.shownRows("t"), (QVector<int>{0, 1}));
    EXPECT_EQ(finder.shownRows("four"), (QVector<int>{2}));
    // Each entry names the old row that goes to that place: old row 2, "Four", comes first.
    list.reorderTexts({2, 0, 1});
    EXPECT_EQ(finder.shownRows("four"), (QVector<int>{0}));
    list.overwriteTexts({{"x", "1", ""}, {"y", "2", ""}, {"Four", "3", ""}});
    EXPECT_EQ(finder.shownRows("four"), (QVector<int>{2}));
    // An empty search text matches every row, so no result here means that no removed row is
    // remembered.
    list.removeAll();
    EXPECT_TRUE(finder.shownRows("").isEmpty());
    list.appendRecords({{"Again", "603", "MW"}});
    EXPECT_EQ(finder.shownRows("again"), (QVector<int>{0}));
}

TEST(FindProxyModel, ShowsOnlyTheRowsHoldingTheText) {
    StationList list(ListKind::DRM);
    FillFinderList(list);
    FindProxyModel proxy(English);
    // Attached before the source is set, so it also watches that step. A breach of the model
    // rules, such as a row signal that does not fit the row count, ends the test at once.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&list);
    EXPECT_FALSE(proxy.isFiltering());
    EXPECT_EQ(proxy.rowCount(), 6);
    EXPECT_EQ(proxy.columnCount(), 4);
    EXPECT_EQ(proxy.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Frequency(kHz)"));

    proxy.setFindText("RADIO");
    EXPECT_TRUE(proxy.isFiltering());
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{0, 5}));
    EXPECT_EQ(proxy.sourceRowCount(), 6);
    // Proxy row 1 stands for source row 5.
    EXPECT_EQ(proxy.data(proxy.index(1, 0)).toString(), QStringLiteral("Radio A"));

    // Changes of the list reach the rows shown at once.
    list.setText(0, Col::PROG, "Alpha");
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{5}));
    // Row 2 comes in through its target cell, as a match in any column counts.
    list.setText(2, Col::TARG, "Radio China");
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{2, 5}));
    list.append({"Last radio", "7000", "", ""});
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{2, 5, 6}));
    // Row 0 was already hidden, but its removal still shifts the shown rows from 2, 5, 6 to 1, 4,
    // 5.
    list.removeRowAt(0);
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{1, 4, 5}));

    // Sorting reorders the list itself; the rows shown follow in its new order.
    std::vector<int> reversed;
    // Six rows are left, so old row r lands at 5 - r: the shown rows 1, 4 and 5 become 4, 1 and 0.
    for (int row = list.count() - 1; row >= 0; --row) reversed.push_back(row);
    list.reorderTexts(reversed);
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{0, 1, 4}));
    EXPECT_EQ(proxy.data(proxy.index(0, 0)).toString(), QStringLiteral("Last radio"));

    // Listens for inserted rows: clearing the text has to announce the three hidden rows as
    // insertions for a view to pick them up.
    QSignalSpy reset(&proxy, &QAbstractItemModel::rowsInserted);
    proxy.setFindText("");
    EXPECT_FALSE(proxy.isFiltering());
    EXPECT_EQ(proxy.rowCount(), list.count());
    EXPECT_FALSE(reset.isEmpty());
}

TEST(FindProxyModel, AnotherSourceIsSearchedAfresh) {
    StationList first(ListKind::FM);
    first.appendRecords({{"Jazz", "88", "VHF"}});
    StationList second(ListKind::FM);
    second.appendRecords({{"Rock", "90", "VHF"}, {"Jazz too", "91", "VHF"}});
    FindProxyModel proxy(English);
    // Set before there is a source, and kept when the source changes. Row 0 of the second list is
    // "Rock", so a result carried over from the first would show.
    proxy.setFindText("jazz");
    proxy.setSourceModel(&first);
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{0}));
    proxy.setSourceModel(&second);
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{1}));
}

// The rows shown come first, then the total; an empty list gets the same wording.
TEST(ListFinder, ShownRowsText) {
    EXPECT_EQ(ShownRowsText(12, 230), QStringLiteral("12 of 230 shown"));
    EXPECT_EQ(ShownRowsText(0, 0), QStringLiteral("0 of 0 shown"));
}

}  // namespace
