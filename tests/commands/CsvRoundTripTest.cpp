/*
 * Sends lists through CSV and back and checks that neither the rows nor the composed list files
 * change. Producer functions fill a StationBook in the ways a user could: the add dialog, cell
 * edits, a schedule, receiver files and CSV import. The main test runs each producer on two books,
 * exports, empties and reimports the lists of one, and compares it with the untouched other. A
 * second test pins some of the values the producers make, so that the comparison is known to cover
 * them. The text constants are built from one another, so their order in the file matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/Favourites.h"
#include "files/ListCsv.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "rules/AddRecordRules.h"
#include "rules/CsvImport.h"
#include "rules/InPlaceRules.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/drm/ScheduleParser.h"
#include "support/MessageRecorder.h"

// Whatever made a list, its own Export List then Delete All Record then Import
// gives back the same rows, and the list files composed afterwards are the
// bytes composed without the round trip.

namespace {

// Texts the lists keep that a CSV must carry unharmed.
const QString Cjk = QString::fromUtf8("中国之声，第一套；「新闻」");
// Each emoji is four bytes in UTF-8 but two UTF-16 units in a QString, so its byte length and its
// size() differ.
const QString Emoji = QString::fromUtf8("Radio \xF0\x9F\x93\xBB \xF0\x9F\x8E\xB5 Ünïcödé");
// Has quotes, a comma and a semicolon, so it has to be quoted and its quotes doubled whichever of
// the two separates the fields.
const QString Quoted = QStringLiteral("Say \"hi\", then; go");
const QString Formula = QStringLiteral("=SUM(A1);+1");
// As long as the list files keep, made of characters of three and four bytes.
const QString Longest = [] {
    // An emoji adds two to size(), so the first loop stops while a whole one still fits and never
    // cuts a pair in half. The second loop fills what is left with single units: with a limit of
    // 5, two emoji make 4 and one more character makes 5.
    QString text;
    while (text.size() + 2 <= ProfileText::MaxValueLength)
        text += QString::fromUtf8("\xF0\x9F\x93\xBB");
    while (text.size() < ProfileText::MaxValueLength) text += QString::fromUtf8("中");
    return text;
}();

// A failed ASSERT leaves only this helper. The failure is recorded, but the calling producer
// carries on with its next row.
void add(StationBook& book, ListKind kind, NewRecordFields fields) {
    ASSERT_EQ(SaveNewRecord(book, kind, fields).outcome, SaveOutcome::Added)
        << fields.programme.toStdString();
}

// Values as they might be typed: leading zeros, a frequency ending in a bare point, one-digit
// hours and minutes, a leading space and a leading apostrophe.
void addDialogRows(StationBook& book) {
    add(book, ListKind::DRM, {Longest, "03995", "Europe, Asia", "0", "0", "23", "59"});
    add(book, ListKind::DRM, {" Leading", "150", Quoted, "23", "5", "23", "59"});
    add(book, ListKind::DRM, {Cjk, "30000", Formula, "9", "00", "10", "0"});
    add(book, ListKind::AM, {Emoji, "1710", {}, {}, {}, {}, {}});
    add(book, ListKind::AM, {"'quote", "0153", {}, {}, {}, {}, {}});
    add(book, ListKind::FM, {Quoted, "088.50", {}, {}, {}, {}, {}});
    add(book, ListKind::FM, {"Point", "108.", {}, {}, {}, {}, {}});
}

// Rows count from 1 here, while the list counts from 0.
void edit(StationBook& book, ListKind kind, int row, int column, const QString& text) {
    StationList& list = book.list(kind);
    const CellEditVerdict verdict = CheckCellEdit(kind, list.record(row - 1), column, text);
    ASSERT_FALSE(verdict.refusal.has_value()) << text.toStdString();
    // An edit that is neither refused nor yields a record fails too, so each call in the producer
    // is known to have stored something.
    ASSERT_TRUE(verdict.record.has_value()) << text.toStdString();
    list.setRecord(row - 1, *verdict.record);
}

void inPlaceRows(StationBook& book) {
    add(book, ListKind::DRM, {"a", "6000", "b", "1", "0", "2", "0"});
    add(book, ListKind::AM, {"a", "603", {}, {}, {}, {}, {}});
    add(book, ListKind::FM, {"a", "88", {}, {}, {}, {}, {}});
    edit(book, ListKind::DRM, 1, 1, Formula + u' ');
    edit(book, ListKind::DRM, 1, 2, "0000150");
    edit(book, ListKind::DRM, 1, 4, Longest);
    // 1710 kHz is MW edited in place, SW added in the dialog.
    edit(book, ListKind::AM, 1, 2, "1710");
    edit(book, ListKind::FM, 1, 1, Cjk);
    // The favourites are made after the edits above, so they start from the edited records. They
    // stand in the order DRM, AM, FM, which makes row 3 below the FM one and row 2 the AM one.
    StationList& favourites = book.list(ListKind::Favourite);
    for (ListKind source : {ListKind::DRM, ListKind::AM, ListKind::FM})
        favourites.append(MakeFavourite(source, book.list(source).record(0)));
    edit(book, ListKind::Favourite, 3, 2, "088.5");
    edit(book, ListKind::Favourite, 2, 1, " " + Emoji);
}

// One entry of a schedule as the public schedule writes it.
QString scheduleEntry(const QString& time, const QString& frequency, const QString& target,
                      const QString& programme) {
    // The blank line at the end separates this entry from the next when several are joined.
    return "StartStopTimeUTC=" + time + "\nDays=1111111\nFrequency=" + frequency +
           "\nTarget=" + target + "\nLanguage=English\nProgramme=" + programme +
           "\nSite=Somewhere\nCountry=Here\nPower=100\n\n";
}

// The first three entries stop later than they start, two of them at 2400 and one past it at 2430.
// The last two stop at or after midnight on the clock: 2200-0200 and 1800-0000. Sync keeps the
// first three only, while a split choice keeps all five.
const QString Schedule = "[DRMSchedule]\n" + scheduleEntry("0000-2400", "0100", "   ", Longest) +
                         scheduleEntry("2359-2400", "15", "Europe, Asia", "   ") +
                         scheduleEntry("0600-2430", "30000", Quoted, " " + Cjk) +
                         scheduleEntry("2200-0200", "5975", Formula, Emoji) +
                         scheduleEntry("1800-0000", "7325", "Africa", "Late; \"night\"");

void syncRows(StationBook& book) {
    ASSERT_TRUE(RebuildFromScheduleText(Schedule, book.list(ListKind::DRM)).isSchedule);
    StationList& favourites = book.list(ListKind::Favourite);
    // Appends to a different list from the one being walked, so the loop's iterators stay valid.
    for (const StationRecord& row : book.list(ListKind::DRM).records())
        favourites.append(MakeFavourite(ListKind::DRM, row));
}

// Expects an empty DRM list: the replace branch appends the chosen records without removing
// anything first.
void chosenRows(StationBook& book, bool split, bool replace) {
    const QVector<ScheduleEntry> entries = ParseScheduleEntries(Schedule).entries;
    StationList& drm = book.list(ListKind::DRM);
    if (replace) {
        drm.appendRecords(ChooseToReplace(entries, split).records);
        return;
    }
    // Gives ChooseToAdd a list that already has a row, so the chosen records land behind existing
    // content.
    add(book, ListKind::DRM, {"Own", "6000", "X", "1", "0", "2", "0"});
    drm.appendRecords(ChooseToAdd(entries, drm, split).records);
}

// Receiver-like files: values trimmed unless quoted, a stop at 24:00, systems
// as the receiver may spell them.
const QString ListIni =
    "[Total]\r\ndrmnumber=3\r\namnumber=2\r\nfmnumber=1\r\n"
    "[0DRMSchedule]\r\nProgramme=\" " +
    Cjk +
    "\"\r\nFrequency=00150\r\nStartStopTimeUTC=00:00-24:00\r\nTarget=Europe; Asia\r\nUserDef=0\r\n"
    "[1DRMSchedule]\r\nProgramme=" +
    Longest + "x\r\nFrequency=99\r\nStartStopTimeUTC=23:59-24:00\r\nTarget='" + Formula +
    "'\r\nUserDef=0\r\n"
    "[2DRMSchedule]\r\nProgramme=\t" +
    Quoted +
    " \r\nFrequency=7325\r\nStartStopTimeUTC=12:00-12:30\r\nTarget=\"   \"\r\nUserDef=0\r\n"
    "[0AMSchedule]\r\nProgramme=" +
    Emoji +
    "\r\nFrequency=0522\r\nUserDef=0\r\n"
    "[1AMSchedule]\r\nProgramme=Short\r\nFrequency=1710\r\nUserDef=0\r\n"
    "[0FMSchedule]\r\nProgramme=FM\r\nFrequency=98500\r\nUserDef=0\r\n";
// Frequencies are in kHz even for FM, so 98500 shows up in the list as "98.5  MHz". The quoted
// blanks and the lower-case type are values the loader has to cope with.
const QString UserIni =
    "[Total]\r\nfavnumber=4\r\n"
    "[0FAVSchedule]\r\nProgramme=A\r\nFrequency=98500\r\nTYPE=fm\r\n"
    "[1FAVSchedule]\r\nProgramme=B\r\nFrequency=0603\r\nTYPE=AM\r\n"
    "[2FAVSchedule]\r\nProgramme=\"   \"\r\nFrequency=100\r\nTYPE=DRM\r\n"
    "[3FAVSchedule]\r\nProgramme=" +
    Quoted + "\r\nFrequency=108000\r\nTYPE=FM\r\n";

void receiverRows(StationBook& book) {
    LoadListsFromText(book, ListIni);
    LoadFavouritesFromText(book, UserIni);
}

// Two dialects: semicolons after a byte order mark for DRM, and tabs with doubled quotes for
// favourites, where the programme reads as a, "b". The times also differ in form, 0900-1000
// against 9:00-24:00.
void importedRows(StationBook& book) {
    const QByteArray drm = QByteArray("\xEF\xBB\xBFProgramme;Frequency(kHz);Time(UTC);Target\r\n") +
                           "\"a;b\";3995;0900-1000;x,y\r\n" + Cjk.toUtf8() +
                           ";150;9:00-24:00;T\r\n";
    const QByteArray fav = "Programme\tFrequency\tSystem\r\n\"a, \"\"b\"\"\"\t98.5  MHz\tFM\r\n";
    // The first pair names its type so that the element type can be deduced; the bare braces of
    // the second could not supply it.
    for (const auto& [kind, bytes] : {std::pair{ListKind::DRM, drm}, {ListKind::Favourite, fav}}) {
        const CsvImport import = CheckCsvImport(book.list(kind), bytes);
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        // The message reads refused[0] only when the check fails, which is when there is an
        // element to read.
        ASSERT_TRUE(import.refused.isEmpty()) << import.refused[0].message.toStdString();
        book.list(kind).appendRecords(import.records);
    }
}

// Gives one line per refused row, such as "3: reason <row text>", for the failure message.
std::string refusals(const CsvImport& import) {
    std::string out;
    for (const RefusedCsvRow& r : import.refused)
        out += std::to_string(r.line) + ": " + r.message.toStdString() + " <" +
               r.text().toStdString() + ">\n";
    return out;
}

TEST(CsvRoundTrip, EveryProducersListComesBackWhole) {
    struct Case {
        const char* name;
        std::function<void(StationBook&)> produce;
    };
    const Case cases[] = {
        {"the add dialog", addDialogRows},
        {"the cell editor", inPlaceRows},
        {"Sync From Internet", syncRows},
        {"Browse Schedule, replace, unsplit", [](StationBook& b) { chosenRows(b, false, true); }},
        {"Browse Schedule, replace, split", [](StationBook& b) { chosenRows(b, true, true); }},
        {"Browse Schedule, add, split", [](StationBook& b) { chosenRows(b, true, false); }},
        {"receiver files", receiverRows},
        {"an import of other dialects", importedRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        // Both books are filled by the same producer. Only the second is exported and reimported;
        // the first stays as the reference.
        StationBook plain, tripped;
        c.produce(plain);
        c.produce(tripped);
        ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        int rows = 0;
        for (ListKind kind : AllListKinds) {
            StationList& list = tripped.list(kind);
            // Counted before the list is emptied. Lists that the producer left empty take the trip
            // too, so a CSV without data rows must still import as ok.
            rows += list.count();
            const QByteArray csv = ComposeListCsv(list);
            // Emptied after the export and before the check, because CheckCsvImport is given the
            // list and should see it as it stands after Delete All.
            list.removeAll();
            const CsvImport import = CheckCsvImport(list, csv);
            ASSERT_TRUE(import.ok) << import.reason.toStdString();
            EXPECT_TRUE(import.refused.isEmpty()) << refusals(import);
            list.appendRecords(import.records);
            EXPECT_EQ(list.records(), plain.list(kind).records()) << static_cast<int>(kind);
        }
        // Two empty books would compare equal, so a producer that made nothing has to fail by
        // itself.
        EXPECT_GT(rows, 0) << "the producer made no rows";
        // Composed only after all lists have made the trip, so the bytes cover the whole book.
        const ComposedListFiles before = ComposeListFiles(plain), after = ComposeListFiles(tripped);
        EXPECT_EQ(after.list, before.list);
        EXPECT_EQ(after.user, before.user);
        EXPECT_EQ(boxes.count(), 0);
    }
}

// The awkward values above reach the lists in the first place, or the round
// trip would prove nothing of them.
TEST(CsvRoundTrip, TheProducersMakeTheAwkwardValues) {
    MessageRecorder boxes;
    StationBook synced, split, received;
    syncRows(synced);
    chosenRows(split, true, true);
    receiverRows(received);
    const auto times = [](const StationBook& b) {
        QStringList out;
        for (const StationRecord& r : b.list(ListKind::DRM).records()) out << r.cell(Col::TIME);
        return out;
    };
    EXPECT_EQ(times(synced), QStringList({"00:00-24:00", "23:59-24:00", "06:00-24:30"}));
    // Five entries give six rows: 2200-0200 is cut at midnight into 22:00-24:00 and 00:00-02:00,
    // while 1800-0000 stays one row ending at 24:00. The stop at 24:30 is not cut.
    EXPECT_EQ(times(split), QStringList({"00:00-24:00", "23:59-24:00", "06:00-24:30", "22:00-24:00",
                                         "00:00-02:00", "18:00-24:00"}));
    EXPECT_EQ(times(received), QStringList({"00:00-24:00", "23:59-24:00", "12:00-12:30"}));
    EXPECT_EQ(synced.list(ListKind::DRM).text(0, Col::PROG), Longest);
    // The quotes around the value in the file kept its leading space.
    EXPECT_EQ(received.list(ListKind::DRM).text(0, Col::PROG), " " + Cjk);
    EXPECT_EQ(received.list(ListKind::DRM).text(1, Col::PROG), Longest);  // cut to what is kept
    EXPECT_EQ(received.list(ListKind::Favourite).text(0, Col::FREQ), "98.5  MHz");
    StationBook edited;
    inPlaceRows(edited);
    EXPECT_EQ(edited.list(ListKind::AM).text(0, Col::BAND), "MW");
    // The leading zero typed into the cell survives, and the unit is added behind it.
    EXPECT_EQ(edited.list(ListKind::Favourite).text(2, Col::FREQ), "088.5  MHz");
}

}  // namespace
