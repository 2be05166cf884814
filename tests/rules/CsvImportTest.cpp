/*
 * Feeds the bytes of spreadsheet files to CheckCsvImport and compares what comes back: records
 * ready to append, refused rows with line, message and text, or a reason why the whole file is
 * turned down. The bytes are decoded, the header decides which column is which, and the rows are
 * then taken in file order. The check is also told how many records the list already holds,
 * because a list stops at 256.
 */
#include <gtest/gtest.h>

#include "files/ListCsv.h"
#include "rules/CsvImport.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestText.h"

namespace {

std::string ShownRecord(const StationRecord& r) {
    return ("[" + r.cell(0) + "|" + r.cell(1) + "|" + r.cell(2) + "|" + r.cell(3) + "]")
        .toStdString();
}

std::string ShownRefusals(const RefusedCsvRows& rows) {
    std::string out;
    for (const RefusedCsvRow& r : rows)
        out += std::to_string(r.line) + ": " + r.message.toStdString() + "\n";
    return out;
}

// The unit is part of the column name for DRM, AM and FM, so an AM list does not take a file with
// MHz. Favourites have none in the header, as their frequency cells carry the unit themselves.
const QByteArray DrmHeader = "Programme,Frequency(kHz),Time(UTC),Target\r\n";
const QByteArray AmHeader = "Programme,Frequency(kHz),Band\r\n";
const QByteArray FmHeader = "Programme,Frequency(MHz),Band\r\n";
const QByteArray FavHeader = "Programme,Frequency,System\r\n";

// The texts of the dialog's rules are spelled out here, while messages that belong to the import
// come from its own constants. The field goes in front, as in "Frequency: Please input zero to
// nine"; the message for a full list stands alone.
const QString Empty = "Input can't be empty";
const QString AllSpace = "Input can't be all space";
const QString Digits = "Please input zero to nine";
const QString DrmRange = "Out of range: (150--30000) kHz";
const QString AmRange = "Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!";
const QString FmRange = "Out of range: (87.0-108.0) MHz!";
const QString Full = "Max number of each list is 256!";

// Names no spreadsheet should change on the way out and back.
QStringList AwkwardNames() {
    // Length is counted in UTF-16 units, so an emoji of two units fits MaxImportedTextLength / 2
    // times. If the export guards a leading formula sign, the import must take off that guard and
    // nothing more: '=x and ''=x have to come back with their own apostrophes. The mark U+FEFF is
    // text here, because the header stands before it in the file.
    return {"Radio \"Quote\" One",
            "Comma, Inc.",
            q(u"中国之声"),
            q(u"ラジオ日本 📻🎶"),
            QString(MaxImportedTextLength, QChar(u'x')),
            QString::fromUcs4(U"\U0001F4FB").repeated(MaxImportedTextLength / 2),  // two units each
            "=" + QString(MaxImportedTextLength - 1, QChar(u'y')),  // the guard is no character
            "   leading spaces",
            "trailing  ",
            "A.B.C",
            "Programme",
            "=1+2",
            "+44 Radio",
            "-minus",
            "@home",
            "'quoted",
            "'=x",
            "''=x",
            "'",
            "=",
            QString(QChar(0xFEFF)) + "mark first",
            "\"",
            ",",
            q(u"Ünïcödé Ñame"),
            q(u"𝔘𝔫𝔦")};
}

// Builds one record per name, with the other cells already in the form the import produces. The
// round trip compares whole records, so a time without its leading zero would come back different.
QVector<StationRecord> AwkwardList(ListKind kind) {
    QVector<StationRecord> records;
    const QStringList names = AwkwardNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        switch (kind) {
            case ListKind::DRM:
                // Frequencies grow by 1000 from 150, so the 25 names end at 24150. There is room
                // for 30 names; a 31st would get 30150, above the limit of 30000, and its row
                // would be refused. The hour wraps, so i = 24 gives 00:05-00:59. Odd rows take
                // their target from the other end of the names, as row 1 takes names[23], which
                // sends awkward text through that column too.
                records.append({name, QString::number(150 + i * 1000),
                                QString("%1:05-%1:59").arg(i % 24, 2, 10, QChar('0')),
                                i % 2 ? names[names.size() - 1 - i] : QString("Local")});
                break;
            case ListKind::AM: {
                // Both arrays are read with the same index and must stay paired: the import works
                // the band out from the frequency, where 1709 is still MW and 1710 is already SW.
                static const char* const f[] = {"153", "288", "522", "1709", "1710", "30000"};
                static const char* const b[] = {"LW", "LW", "MW", "MW", "SW", "SW"};
                records.append({name, f[i % 6], b[i % 6]});
                break;
            }
            case ListKind::FM: {
                static const char* const f[] = {"87", "87.5", "108", "100", "99.95", "108."};
                records.append({name, f[i % 6], "VHF"});
                break;
            }
            case ListKind::Favourite: {
                // Number, two spaces and unit form one cell. The systems below are paired with it
                // by index, since FM in kHz or AM in MHz would be refused.
                static const char* const f[] = {"3995  kHz", "603  kHz", "88.5  MHz"};
                static const char* const s[] = {"DRM", "AM", "FM"};
                records.append({name, f[i % 3], s[i % 3]});
                break;
            }
        }
    }
    return records;
}

TEST(CsvImport, ExportedListsComeBackRowForRow) {
    MessageRecorder boxes;
    for (ListKind kind : AllListKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QVector<StationRecord> original = AwkwardList(kind);
        StationList source(kind);
        source.appendRecords(original);

        StationList target(kind);
        // The list stands in for the kind and count that the other tests pass separately. It is
        // empty, so all the rows have room.
        const CsvImport import = CheckCsvImport(target, ComposeListCsv(source));
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        EXPECT_TRUE(import.refused.isEmpty()) << ShownRefusals(import.refused);
        ASSERT_EQ(import.addedCount(), original.size());
        target.appendRecords(import.records);
        for (int i = 0; i < original.size(); ++i)
            EXPECT_EQ(target.record(i), original[i])
                << ShownRecord(target.record(i)) << " vs " << ShownRecord(original[i]);
    }
    EXPECT_EQ(boxes.count(), 0);
}

// One file for one kind of list: added holds the expected records in file order, refused the line
// where each refused row begins and its message.
struct RowCase {
    const char* name;
    ListKind kind;
    QByteArray rows;  // after the header, which is line 1
    QVector<StationRecord> added;
    QVector<std::pair<int, QString>> refused;
};

TEST(CsvImport, RowsAreCheckedByTheDialogsRules) {
    const QVector<RowCase> cases = {
        {"programme: empty, then all spaces; a tab is a control character",
         ListKind::AM,
         ",603,\r\n   ,603,\r\n\t,603,\r\n",
         {},
         {{2, "Programme: " + Empty},
          {3, "Programme: " + AllSpace},
          {4, "Programme: " + CsvControlCharacterMessage}}},
        {"AM frequency: digits, ranges, and the band from the dialog's rule",
         ListKind::AM,
         "a,15a,\r\nb,300,\r\nc,149,\r\nd,1710,XX\r\ne,30000,\r\nf,0150,\r\ng,,LW\r\nh,522.0,\r\n",
         {{"d", "1710", "SW"}, {"e", "30000", "SW"}, {"f", "0150", "LW"}},
         {{2, "Frequency: " + Digits},
          {3, "Frequency: " + AmRange},
          {4, "Frequency: " + AmRange},
          {8, "Frequency: " + Empty},
          {9, "Frequency: " + Digits}}},
        {"FM frequency: points, commas, range",
         ListKind::FM,
         "a,87.5.1,\r\nb,\"87,5\",\r\nc,86.9,\r\nd,108.01,\r\ne,.,\r\nf,108.,\r\ng,87,\r\n",
         {{"f", "108.", "VHF"}, {"g", "87", "VHF"}},
         {{2, "Frequency: " + Digits},
          {3, "Frequency: " + Digits},
          {4, "Frequency: " + FmRange},
          {5, "Frequency: " + FmRange},
          {6, "Frequency: " + FmRange}}},
        {"DRM: frequency, then target, then times, each as wide as the sync's",
         ListKind::DRM,
         "a,30001,06:00-07:00,X\r\n"
         "b,150.5,06:00-07:00,X\r\n"
         "c,3995,06:00-07:00,\r\n"
         "d,,06:00-07:00,X\r\n"
         "e,3995,,X\r\n"
         "f,3995,06:00,X\r\n"
         "g,3995,06-07:00,X\r\n"
         "h,3995,06:00-07,X\r\n"
         "i,3995,23:00-23:00,X\r\n"
         "j,3995,07:00-06:00,X\r\n"
         "k,30000,00:00-23:59,Local\r\n"
         "l,150,6:5-7:0,T\r\n"
         "m,149,22:00-24:00,   \r\n"
         "   ,0000000000000000000000000000000000007,00:00-24:59,T\r\n",
         {{"k", "30000", "00:00-23:59", "Local"},
          {"l", "150", "06:05-07:00", "T"},
          {"m", "149", "22:00-24:00", "   "},
          {"   ", "0000000000000000000000000000000000007", "00:00-24:59", "T"}},
         {{2, "Frequency: " + DrmRange},
          {3, "Frequency: " + Digits},
          {4, "Target: " + Empty},
          {5, "Frequency: " + Empty},
          {6, "Start Time(UTC): " + Empty},
          {7, "Stop Time(UTC): " + Empty},
          {8, "Start Time(UTC): " + Empty},
          {9, "Stop Time(UTC): " + Empty},
          {10, "Start Time Must Smaller Than Stop Time"},
          {11, "Start Time(UTC): " + CsvOverMidnightMessage.arg("07:00-06:00", "07:00", "06:00")}}},
        {"DRM times the dialog's boxes cannot give",
         ListKind::DRM,
         "a,3995,24:00-25:00,X\r\n"
         "b,3995,06:60-07:00,X\r\n"
         "c,3995,06:00-07:00:00,X\r\n"
         "d,3995, 06:00-07:00,X\r\n"
         "e,3995,06:00-7:000,X\r\n"
         "f,30001,24:00-25:00,X\r\n"
         "g,3995,24:00-25:00,\r\n"
         "h,3995,24:00,X\r\n"
         "i,3995,06:00-ab:00,X\r\n",
         {},
         {{2, "Start Time(UTC): " + CsvTimeFormMessage},
          {3, "Start Time(UTC): " + CsvTimeFormMessage},
          {4, "Stop Time(UTC): " + CsvStopTimeFormMessage},
          {5, "Start Time(UTC): " + CsvTimeFormMessage},
          {6, "Stop Time(UTC): " + CsvStopTimeFormMessage},
          {7, "Frequency: " + DrmRange},
          {8, "Target: " + Empty},
          {9, "Start Time(UTC): " + CsvTimeFormMessage},
          {10, "Stop Time(UTC): " + CsvStopTimeFormMessage}}},
        {"only the first failing check is told",
         ListKind::DRM,
         ",x,,\r\n",
         {},
         {{2, "Programme: " + Empty}}},
        {"favourites: system, unit, then the number by the system's rules",
         ListKind::Favourite,
         "a,98.5  MHz,XM\r\n"
         "b,98.5  MHz,\r\n"
         "c,98.5,FM\r\n"
         "d,98.5 MHz,FM\r\n"
         "e,98.5  kHz,FM\r\n"
         "f,603  MHz,AM\r\n"
         "g,30001  kHz,DRM\r\n"
         "h,400  kHz,AM\r\n"
         "i,86  MHz,FM\r\n"
         "j,  kHz,DRM\r\n"
         ",603  kHz,AM\r\n"
         "k,0603  kHz,AM\r\n"
         "l,99.5  MHz,FM\r\n"
         "m,3995  kHz,DRM\r\n"
         "n,98.5  MHz,fm\r\n"
         "   ,100  kHz,DRM\r\n"
         "   ,603  kHz,AM\r\n",
         {{"k", "0603  kHz", "AM"},
          {"l", "99.5  MHz", "FM"},
          {"m", "3995  kHz", "DRM"},
          {"n", "98.5  MHz", "fm"},
          {"   ", "100  kHz", "DRM"}},
         {{2, CsvSystemMessage},
          {3, CsvSystemMessage},
          {4, "Frequency: Please input the number followed by \"  MHz\""},
          {5, "Frequency: Please input the number followed by \"  MHz\""},
          {6, "Frequency: Please input the number followed by \"  MHz\""},
          {7, "Frequency: Please input the number followed by \"  kHz\""},
          {8, "Frequency: " + DrmRange},
          {9, "Frequency: " + AmRange},
          {10, "Frequency: " + FmRange},
          {11, "Frequency: " + Empty},
          {12, "Programme: " + Empty},
          {18, "Programme: " + AllSpace}}},
        {"line numbers follow line breaks inside names; empty lines are no rows",
         ListKind::FM,
         "\"two\r\nlines\",86,\r\n\r\n\"three\nline\nname\",88,\r\nbad,1,\r\nok,88,\r\n",
         {{"ok", "88", "VHF"}},
         {{2, "Programme: " + CsvControlCharacterMessage},
          {5, "Programme: " + CsvControlCharacterMessage},
          {8, "Frequency: " + FmRange}}},
        {"rows the file itself spoils",
         ListKind::FM,
         "ok,88,\r\ntoo,88,,more\r\ntrailing,89,,,\r\nshort\r\nopen,\"88\r\n",
         {{"ok", "88", "VHF"}, {"trailing", "89", "VHF"}},
         {{3, CsvExtraFieldsMessage}, {5, "Frequency: " + Empty}, {6, CsvUnclosedQuoteMessage}}},
    };
    // Indexed by the value of ListKind, so the order must stay DRM, AM, FM, Favourite.
    const QByteArray headers[] = {DrmHeader, AmHeader, FmHeader, FavHeader};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        const CsvImport import =
            CheckCsvImport(c.kind, 0, headers[static_cast<int>(c.kind)] + c.rows);
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        ASSERT_EQ(import.records.size(), c.added.size());
        for (int i = 0; i < c.added.size(); ++i)
            EXPECT_EQ(import.records[i], c.added[i]) << ShownRecord(import.records[i]);
        QVector<std::pair<int, QString>> refused;
        for (const RefusedCsvRow& r : import.refused) refused.append({r.line, r.message});
        EXPECT_EQ(refused, c.refused) << ShownRefusals(import.refused);
        EXPECT_EQ(boxes.count(), 0) << "no box while checking rows";
    }
}

// Columns are matched by name, not by place. A needed column that is missing, a name used twice or
// a file of nothing but empty lines turns the whole file down.
TEST(CsvImport, ColumnsAreFoundByTheirHeaderNames) {
    struct Case {
        const char* name;
        ListKind kind;
        QByteArray bytes;
        bool ok;
        QVector<StationRecord> added;
        // A piece of text the reason must contain. It is looked at only when ok is false, so
        // accepted files leave it out.
        const char* reasonHolds = "";
    };
    // In the second case the file claims LW for 603 and the record still gets MW, because the band
    // is worked out from the frequency. The FM header fails for an AM list, and the reason has to
    // name the Frequency(kHz) that was not found.
    const QVector<Case> cases = {
        {"any order and letter case, a mark first",
         ListKind::DRM,
         "\xEF\xBB\xBFtarget,TIME(UTC),programme,Frequency(KHZ)\r\nEurope,06:00-07:00,R,3995\n",
         true,
         {{"R", "3995", "06:00-07:00", "Europe"}}},
        {"unknown columns are left out; the band is not read",
         ListKind::AM,
         "Notes,Band,Frequency(kHz),Programme\r\nhello,LW,603,R\r\n",
         true,
         {{"R", "603", "MW"}}},
        {"the band column may be missing",
         ListKind::FM,
         "Frequency(MHz),Programme\r\n88,R\r\n",
         true,
         {{"R", "88", "VHF"}}},
        {"favourites in another order",
         ListKind::Favourite,
         "System,Programme,Frequency\r\nAM,R,603  kHz\r\n",
         true,
         {{"R", "603  kHz", "AM"}}},
        {"a header alone adds nothing", ListKind::DRM, DrmHeader, true, {}},
        {"empty lines before the header",
         ListKind::FM,
         "\r\n\r\n" + FmHeader + "R,90,\r\n",
         true,
         {{"R", "90", "VHF"}}},
        {"no header: the first row is data",
         ListKind::DRM,
         "R,3995,06:00-07:00,Europe\r\n",
         false,
         {},
         "does not name the columns"},
        {"the header of another list",
         ListKind::AM,
         FmHeader + "R,88,VHF\r\n",
         false,
         {},
         "Frequency(kHz)"},
        {"a column named twice",
         ListKind::FM,
         "Programme,Programme,Frequency(MHz)\r\n",
         false,
         {},
         "named twice"},
        {"an empty file", ListKind::FM, "", false, {}, "empty"},
        {"only empty lines", ListKind::FM, "\r\n\n\r\n", false, {}, "empty"},
        // Read as Windows-1252, the header names no "Programme" column.
        {"a header that is not UTF-8",
         ListKind::FM,
         "Programme\xFF,Frequency(MHz)\r\n",
         false,
         {},
         "Programme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvImport import = CheckCsvImport(c.kind, 0, c.bytes);
        EXPECT_EQ(import.ok, c.ok) << import.reason.toStdString();
        EXPECT_EQ(import.records, c.added);
        if (!c.ok) {
            EXPECT_TRUE(import.reason.contains(QLatin1String(c.reasonHolds)))
                << import.reason.toStdString();
            // With no usable header no row is judged, so the reason for the whole file is the only
            // message.
            EXPECT_TRUE(import.refused.isEmpty());
        }
    }
}

// The bytes of a literal, NULs and all.
template <size_t N>
QByteArray Raw(const char (&text)[N]) {
    // N includes the NUL that ends the literal, hence N - 1. The length has to be given, because a
    // QByteArray built from the pointer alone would stop at the first NUL and lose the rest of the
    // rows.
    return QByteArray(text, qsizetype(N - 1));
}

// Texts the list files cannot hold, from the file's own bytes: each row is
// refused with the column and the reason, before any rule of the dialog.
TEST(CsvImport, TextsTheListFilesCannotHoldAreRefused) {
    // Besides line breaks, NUL and other controls this covers U+2028, U+2029 and the reordering
    // marks, tried at both ends of U+202A to U+202E and U+2066 to U+2069. U+202F and U+206A come
    // right after those and must pass, so the check must not reach further.
    const QString Control = CsvControlCharacterMessage;
    const QString TooLong = CsvTooLongMessage;
    const QByteArray longest(MaxImportedTextLength, 'x');
    const QByteArray huge(8 * 1024 * 1024, 'h');
    const QVector<RowCase> cases = {
        {"a section and keys hidden in a programme",
         ListKind::DRM,
         "\"Evil\r\n[Total]\r\ndrmnumber=0\r\namnumber=0\",6040,01:00-02:00,Europe\r\n"
         "Good,6040,01:00-02:00,Europe\r\n",
         {{"Good", "6040", "01:00-02:00", "Europe"}},
         {{2, "Programme: " + Control}}},
        {"each kind of line break, NUL, DEL and the last C0 control",
         ListKind::AM,
         Raw("\"a\rb\",603,\r\n\"a\nb\",603,\r\n\"a\r\nb\",603,\r\n"
             "a\0b,603,\r\na\x7F"
             "b,603,\r\na\x1F"
             "b,603,\r\n"),
         {},
         {{2, "Programme: " + Control},
          {4, "Programme: " + Control},
          {6, "Programme: " + Control},
          {8, "Programme: " + Control},
          {9, "Programme: " + Control},
          {10, "Programme: " + Control}}},
        {"controls in the other columns",
         ListKind::DRM,
         Raw("a,39\x00"
             "95,06:00-07:00,X\r\nb,3995,06:00-07:00,\"X\nY\"\r\n"
             "c,3995,06:00\t-07:00,X\r\n"),
         {},
         {{2, "Frequency(kHz): " + Control},
          {3, "Target: " + Control},
          {5, "Time(UTC): " + Control}}},
        {"the line and paragraph separators and the controls that reorder text",
         ListKind::AM,
         "a\u2028b,603,\r\na\u2029b,603,\r\nx\u202Ay,603,\r\nx\u202Ey,603,\r\n"
         "x\u2066y,603,\r\nx\u2069y,603,\r\nnarrow\u202Fspace,603,\r\n"
         "mark\u200Eleft,603,\r\nlast\u206Aone,603,\r\n",
         {{"narrow\u202Fspace", "603", "MW"},
          {"mark\u200Eleft", "603", "MW"},
          {"last\u206Aone", "603", "MW"}},
         {{2, "Programme: " + Control},
          {3, "Programme: " + Control},
          {4, "Programme: " + Control},
          {5, "Programme: " + Control},
          {6, "Programme: " + Control},
          {7, "Programme: " + Control}}},
        {"favourites: frequency and system",
         ListKind::Favourite,
         "a,\"603\n  kHz\",AM\r\nb,603  kHz,\"A\rM\"\r\n",
         {},
         {{2, "Frequency: " + Control}, {4, "System: " + Control}}},
        {"the band is not read, so a control there is no matter",
         ListKind::AM,
         "a,603,\"M\nW\"\r\n",
         {{"a", "603", "MW"}},
         {}},
        {"the longest text passes, one more character does not",
         ListKind::FM,
         longest + ",88,\r\n" + longest + "y,88,\r\n\"" + longest + "\"\"\",88,\r\n",
         {{QString(longest), "88", "VHF"}},
         {{3, "Programme: " + TooLong}, {4, "Programme: " + TooLong}}},
        {"a field of megabytes, quoted or not, is refused, and the rows after it read",
         ListKind::DRM,
         "\"" + huge + "\",3995,06:00-07:00,X\r\na," + huge + ",06:00-07:00,X\r\n" +
             "b,3995,06:00-07:00,\"" + huge + "\"\"\r\nx\"\r\nc,3995,06:00-07:00,X\r\n",
         {{"c", "3995", "06:00-07:00", "X"}},
         {{2, "Programme: " + TooLong},
          {3, "Frequency(kHz): " + TooLong},
          {4, "Target: " + TooLong}}},
    };
    const QByteArray headers[] = {DrmHeader, AmHeader, FmHeader, FavHeader};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvImport import =
            CheckCsvImport(c.kind, 0, headers[static_cast<int>(c.kind)] + c.rows);
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        EXPECT_EQ(import.records, c.added);
        QVector<std::pair<int, QString>> refused;
        for (const RefusedCsvRow& r : import.refused) refused.append({r.line, r.message});
        EXPECT_EQ(refused, c.refused) << ShownRefusals(import.refused);
    }
}

QByteArray ValidFmRows(int count) {
    QByteArray rows = FmHeader;
    for (int i = 0; i < count; ++i) rows += "R" + QByteArray::number(i) + ",88,VHF\r\n";
    return rows;
}

TEST(CsvImport, TheListStopsAt256AsInTheDialog) {
    struct Case {
        const char* name;
        ListKind kind;
        int existing;
        QByteArray bytes;
        int added;
        QVector<std::pair<int, QString>> refused;
    };
    const QVector<Case> cases = {
        {"room for six of ten",
         ListKind::FM,
         250,
         ValidFmRows(10),
         6,
         {{8, Full}, {9, Full}, {10, Full}, {11, Full}}},
        {"a refused row takes no room",
         ListKind::FM,
         254,
         FmHeader + "bad,1,\r\nR1,88,\r\nR2,88,\r\nR3,88,\r\n\r\n\"R4\r\n\",88,\r\n",
         2,
         {{2, "Frequency: " + FmRange}, {5, Full}, {7, Full}}},
        {"a full list takes none, whatever the rows hold",
         ListKind::DRM,
         256,
         DrmHeader + "R,3995,06:00-07:00,X\r\n,,,\r\n\"a\r\nb\",x\r\n",
         0,
         {{2, Full}, {3, Full}, {4, Full}}},
        {"a list loaded beyond the limit takes none",
         ListKind::AM,
         300,
         AmHeader + "R,603,\r\n",
         0,
         {{2, Full}}},
        {"favourites too",
         ListKind::Favourite,
         255,
         FavHeader + "A,603  kHz,AM\r\nB,603  kHz,AM\r\n",
         1,
         {{3, Full}}},
        {"an empty list takes 256",
         ListKind::FM,
         0,
         ValidFmRows(258),
         256,
         {{258, Full}, {259, Full}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvImport import = CheckCsvImport(c.kind, c.existing, c.bytes);
        ASSERT_TRUE(import.ok);
        EXPECT_EQ(import.addedCount(), c.added);
        QVector<std::pair<int, QString>> refused;
        for (const RefusedCsvRow& r : import.refused) refused.append({r.line, r.message});
        EXPECT_EQ(refused, c.refused) << ShownRefusals(import.refused);
        // What the report reads row by row is what the rows hold, the ones
        // refused for their own reason and the ones the full list refused.
        for (qsizetype i = 0; i < import.refused.size(); ++i) {
            // Refusals can be read as whole rows or part by part, and both ways must agree for the
            // same index.
            const RefusedCsvRow row = import.refused.at(i);
            EXPECT_EQ(import.refused.line(i), row.line) << "row " << i;
            EXPECT_EQ(import.refused.message(i), row.message) << "row " << i;
            EXPECT_EQ(import.refused.text(i), row.text()) << "row " << i;
        }
    }
}

// The separator may be a comma, a semicolon or a tab, and lines may end in LF alone. Times written
// 0900-1000 or 9:00-10:00 are stored as 09:00-10:00.
TEST(CsvImport, SpreadsheetDialectsAndScheduleTimesAreRead) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // All three files must give these same two records. The name a,b;c needs quotes where a comma
    // or semicolon separates the columns and none in the file with tabs. A quote inside an
    // unquoted field is plain text, so x"y in the file with semicolons equals the quoted form in
    // the others.
    const StationRecord expected[] = {{"a,b;c", "3995", "09:00-10:00", "Europe; Asia"},
                                      {"d", "150", "09:00-24:00", "x\"y"}};
    const QVector<Case> cases = {
        {"comma",
         "Programme,Frequency(kHz),Time(UTC),Target\r\n"
         "\"a,b;c\",3995,0900-1000,Europe; Asia\r\nd,150,9:00-24:00,\"x\"\"y\"\r\n"},
        {"semicolon with a mark",
         "\xEF\xBB\xBFProgramme;Frequency(kHz);Time(UTC);Target\r\n"
         "\"a,b;c\";3995;09:00-10:00;\"Europe; Asia\"\r\n"
         "d;150;0900-2400;x\"y\r\n"},
        {"tab, line feeds only",
         "Target\tTime(UTC)\tProgramme\tFrequency(kHz)\n"
         "Europe; Asia\t9:00-10:00\ta,b;c\t3995\n"
         "\"x\"\"y\"\t09:00-24:00\td\t150\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvImport import = CheckCsvImport(ListKind::DRM, 0, c.bytes);
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        EXPECT_TRUE(import.refused.isEmpty()) << ShownRefusals(import.refused);
        ASSERT_EQ(import.records.size(), 2);
        EXPECT_EQ(import.records[0], expected[0]) << ShownRecord(import.records[0]);
        EXPECT_EQ(import.records[1], expected[1]) << ShownRecord(import.records[1]);
    }
}

// Each refused row carries its text as it stands in the file, one line.
TEST(CsvImport, RefusedRowsCarryTheirOwnText) {
    const QString ellipsis = QString(QChar(0x2026));
    // 307 characters, of which the first 199 and an ellipsis remain, 200 in all.
    const QByteArray longRow = "R" + QByteArray(300, 'x') + ";1;VHF";
    // The quote and 197 letters make 198 units, so the emoji takes units 199 and 200. A cut after
    // 199 would leave half of its surrogate pair, so the text ends after 198 and the ellipsis
    // follows.
    const QByteArray emojiRow = "\"" + QByteArray(197, 'e') + "\xF0\x9F\x93\xBB\";1;VHF";
    // Each row after the header has 86 or 1 as its frequency, below the FM range, so all five come
    // back refused. CR, LF and tab each become one blank in the text, which is why the first has
    // two between its words. Quotes and separators stay as written.
    const QByteArray bytes =
        "Programme;Frequency(MHz);Band\r\n"
        "\"two\r\nlines\";86;VHF\r\n"
        "bad;1;\r\n" +
        longRow + "\r\n" + emojiRow + "\r\n\"a\tb\";1;\r\n";
    const CsvImport import = CheckCsvImport(ListKind::FM, 0, bytes);
    ASSERT_TRUE(import.ok) << import.reason.toStdString();
    QStringList texts;
    for (const RefusedCsvRow& r : import.refused) texts << r.text();
    EXPECT_EQ(texts, QStringList({"\"two  lines\";86;VHF", "bad;1;",
                                  QString::fromLatin1(longRow.left(199)) + ellipsis,
                                  // A pair of surrogates is not cut in two.
                                  "\"" + QString(197, u'e') + ellipsis, "\"a b\";1;"}));
    for (const QString& text : texts) EXPECT_LE(text.size(), MaxRowTextLength);

    // Rows refused unread once the list is full carry theirs too.
    const CsvImport full =
        CheckCsvImport(ListKind::FM, 256, FmHeader + "R1,88,VHF\r\n\"x\ny\",89,\r\n");
    // The list is full from the start, so even R1, a valid row, is refused.
    ASSERT_EQ(full.refused.size(), 2);
    EXPECT_EQ(full.refused[0].text(), "R1,88,VHF");
    EXPECT_EQ(full.refused[1].text(), "\"x y\",89,");

    // After rows refused for their own reason, past empty lines, from a view
    // of bytes the import must copy; a file not UTF-8, read as Windows-1252.
    const QByteArray mixedBytes =
        FmHeader + "bad\xFF,1,\r\nR1,88,\r\n\r\n\n\"a\r\nb\",\"\"\"q\",\r\nlast";
    const CsvImport mixed = CheckCsvImport(ListKind::FM, 255, QByteArrayView(mixedBytes));
    QStringList mixedTexts;
    for (qsizetype i = 0; i < mixed.refused.size(); ++i) mixedTexts << mixed.refused.text(i);
    EXPECT_EQ(mixedTexts, QStringList({q(u"bad\u00FF,1,"), "\"a  b\",\"\"\"q\",", "last"}));
    EXPECT_EQ(mixed.refused.line(1), 6);
    EXPECT_EQ(mixed.refused.line(2), 8);
}

TEST(CsvImport, KeepsTheRefusalWithoutABox) {
    MessageRecorder boxes;
    // The row fails twice, by its empty programme and by frequency 1, and only the programme is
    // reported.
    const CsvImport import = CheckCsvImport(ListKind::FM, 0, FmHeader + ",1,\r\n");
    ASSERT_EQ(import.refused.size(), 1);
    EXPECT_EQ(import.refused[0].message, QStringLiteral("Programme: Input can't be empty"));
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace

TEST(CsvImport, SpreadsheetBlankRowsAreSkippedAndCounted) {
    // The number of separators does not matter: ;;; has one more than the header and a line of
    // three spaces has none, yet both are blank. A tab is blank here too, although as the
    // programme of a row with a frequency it is refused as a control character.
    const struct {
        const char* name;
        QByteArray rows;
        int added;
        int blank;
        QStringList notes;
    } cases[] = {
        {"semicolons",
         "Programme;Frequency(MHz);Band\r\nR;88;\r\n;;\r\n;;;\r\nS;90;\r\n",
         2,
         2,
         {"2 blank rows skipped"}},
        {"commas and blanks",
         "Programme,Frequency(MHz),Band\r\n,,\r\n  , ,\t\r\nR,88,\r\n",
         1,
         2,
         {"2 blank rows skipped"}},
        {"one blank row",
         "Programme,Frequency(MHz),Band\r\nR,88,\r\n   \r\n",
         1,
         1,
         {"1 blank row skipped"}},
        {"empty lines are no rows at all",
         "Programme,Frequency(MHz),Band\r\n\r\nR,88,\r\n\r\n",
         1,
         0,
         {}},
        // One field filled is a row to check.
        {"a row not all blank", "Programme,Frequency(MHz),Band\r\n,88,\r\n", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvImport import = CheckCsvImport(ListKind::FM, 0, c.rows);
        ASSERT_TRUE(import.ok) << import.reason.toStdString();
        EXPECT_EQ(import.addedCount(), c.added);
        EXPECT_EQ(import.blankRows, c.blank);
        // Only the last case has both counts at zero, and its row with 88 and no programme is the
        // one refusal. A new case with both at zero would also be held to exactly one.
        EXPECT_EQ(import.refused.size(), c.added == 0 && c.blank == 0 ? 1 : 0)
            << ShownRefusals(import.refused);
        EXPECT_EQ(CsvImportNotes(import), c.notes);
    }
}

// Bytes that are not valid UTF-8 switch the whole file to Windows-1252 instead of refusing it, and
// the import says so in a note.
TEST(CsvImport, AFileThatIsNotUtf8IsReadAsWindows1252) {
    // A spreadsheet's export in the ANSI code page: ü, é, the euro sign.
    const QByteArray ansi =
        "Programme;Frequency(kHz);Band\r\nM\xFCnchen;603;\r\nT\xE9l\xE9 \x80;999;\r\n";
    // FC followed by n is no UTF-8 sequence, so the first name is enough to decide. Byte 80 is the
    // euro sign in Windows-1252 but a control in Latin-1, so decoding as Latin-1 would not give
    // the second name.
    const CsvImport import = CheckCsvImport(ListKind::AM, 0, ansi);
    ASSERT_TRUE(import.ok) << import.reason.toStdString();
    EXPECT_TRUE(import.refused.isEmpty()) << ShownRefusals(import.refused);
    ASSERT_EQ(import.records.size(), 2);
    EXPECT_EQ(import.records[0].cell(0), q(u"M\u00FCnchen"));
    EXPECT_EQ(import.records[1].cell(0), q(u"T\u00E9l\u00E9 \u20AC"));
    EXPECT_TRUE(import.readAsWindows1252);
    EXPECT_EQ(CsvImportNotes(import),
              QStringList{"The file is not UTF-8 text: it was read as Windows-1252"});

    // UTF-8 stays UTF-8, and says nothing of it.
    const CsvImport utf8 = CheckCsvImport(
        ListKind::AM, 0, QByteArray("Programme;Frequency(kHz);Band\r\nM\xC3\xBCnchen;603;\r\n"));
    ASSERT_EQ(utf8.records.size(), 1);
    EXPECT_EQ(utf8.records[0].cell(0), q(u"M\u00FCnchen"));
    // The flag and the note go together, and neither may appear for UTF-8 text.
    EXPECT_FALSE(utf8.readAsWindows1252);
    EXPECT_TRUE(CsvImportNotes(utf8).isEmpty());
}
