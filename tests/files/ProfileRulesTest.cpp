#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/ProfileFile.h"
#include "files/ProfileText.h"
#include "support/TestFiles.h"
#include "support/TestText.h"

namespace {}  // namespace

TEST(ProfileRules, ReadsKeysByTheRules) {
    const QString long300(300, u'x');
    const QString quoted300 = u'"' + long300 + u'"';
    const struct {
        QString text;
        QString section;
        QString key;
        QString expected;
    } cases[] = {
        {"[A]\r\nk=v\r\n", "A", "k", "v"},
        {"[Sec]\r\nKey=v", "sEC", "kEY", "v"},                   // case, no final line end
        {"[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},                // first key counts
        {"[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "k", "1"},  // first section counts
        {"[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "j", ""},   // and is not merged
        {"[A]\r\n \tk \t= \t v v \t\r\n", "A", "k", "v v"},
        {"  [ A ]  \r\nk=v\r\n", "A", "k", "v"},
        {"[A]\r\nk=\"v\"\r\n", "A", "k", "v"},
        {"[A]\r\nk='v'\r\n", "A", "k", "v"},
        {"[A]\r\nk=  \"  v  \"  \r\n", "A", "k", "  v  "},
        {"[A]\r\nk=\"v'\r\n", "A", "k", "\"v'"},
        {"[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"[A]\r\nk=\"\"\r\n", "A", "k", ""},
        {"[A]\r\nk=\"\"v\"\"\r\n", "A", "k", "\"v\""},
        {"[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"[A]\r\nk=[B]\r\n", "A", "k", "[B]"},
        {"[A]\nk=v\nj=w", "A", "j", "w"},       // lone LF
        {"[A]\r\nk=v\r\r\n", "A", "k", "v\r"},  // a lone CR is content
        {"[A]\r\nnoise\r\n; k=c\r\nk=v\r\n", "A", "k", "v"},
        {"[A]\r\nk=" + long300 + "\r\n", "A", "k", long300.left(254)},
        {"[A]\r\nk=" + quoted300 + "\r\n", "A", "k", long300.left(254)},
        {"[A]\r\nk=v\r\n", "B", "k", ""},
        {"[A]\r\nk=v\r\n", "A", "j", ""},
        {"", "A", "k", ""},
        // Keys before the first header belong to no section.
        {"k=v\r\n[A]\r\nj=w\r\n", "A", "k", ""},
        {"k=v\r\n[A]\r\nj=w\r\n", "", "k", ""},
        // A header without "]" runs to the end of its line and opens a section.
        {"[A\r\nk=v\r\n", "A", "k", "v"},
        {"[A]\r\nk=1\r\n[B x\r\nk=2\r\n", "A", "k", "1"},
        {"[A]\r\nk=1\r\n[B x\r\nk=2\r\n", "B x", "k", "2"},
        {"[]\r\nk=v\r\n", "", "k", "v"},
        // The end marker is an empty section.
        {" \r\n[A]\r\nk=v\r\n\r\n[qlt update end]\r\n", "A", "k", "v"},
        {q(u"[\u4E2D\u6587]\r\n\u540D=\u503C\r\n"), q(u"\u4E2D\u6587"), q(u"\u540D"), q(u"\u503C")},
        {q(u"[\u00C9T\u00C9]\r\nK=v\r\n"), q(u"\u00E9t\u00E9"), "k", "v"},
        {q(u"[\u212Aey]\r\nv=1\r\n"), "KEY", "V", "1"},  // the Kelvin sign folds to k
        // The same in names of four characters and more, which hash four at a time.
        {q(u"[\u212Aeys]\r\nv=1\r\n"), "KEYS", "V", "1"},
        {q(u"[Long\u212Aeys]\r\nv=1\r\n"), "LONGKEYS", "V", "1"},
        {"[LongKeys]\r\nv=1\r\n", q(u"long\u212Aeys"), "V", "1"},
        // Only a "[" first on its line opens a section; one inside a line does
        // not end the section above.
        {"[A]\r\nk=[B]\r\nj=w\r\n", "A", "j", "w"},
        {"[A]\r\nk=[B]\r\nj=w\r\n", "B]", "j", ""},
        {"[A]\r\nx[B]\r\nj=w\r\n", "A", "j", "w"},
        {"[A]\r\n\r[B]\r\nj=w\r\n", "A", "j", "w"},
        {"[A]\r\n\r[B]\r\nj=w\r\n", "B", "j", ""},
        {"[A][B]\r\nj=w\r\n", "A", "j", "w"},
        {"[A][B]\r\nj=w\r\n", "B", "j", ""},
        {"[A [B]\r\nj=w\r\n", "A [B", "j", "w"},
        // The CR of a CR LF is no part of a header without "]".
        {"[A\r\nk=v\r\n", "A\r", "k", ""},
        {"[A]\r\nk=1\r\n[B\r", "A", "k", "1"},
        {"[A]\r\nk=1\r\n  [B", "A", "k", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileText(c.text).value(c.section, c.key), c.expected)
            << c.text.toStdString() << " / " << c.section.toStdString() << " / "
            << c.key.toStdString();
}

// Section names lose surrounding spaces only; a tab is part of the name, on
// the header line and in the name looked up alike. Keys lose spaces and tabs.
TEST(ProfileRules, SectionNamesAreTrimmedOfSpacesOnly) {
    const struct {
        QString text;
        QString section;
        QString key;
        QString expected;
    } cases[] = {
        {"[Total\t]\r\ndrmnumber=5\r\n", "Total", "drmnumber", ""},
        {"[Total\t]\r\ndrmnumber=5\r\n", "Total\t", "drmnumber", "5"},
        {"[\tTotal]\r\ndrmnumber=5\r\n", "Total", "drmnumber", ""},
        {"[ \t Total \t ]\r\nk=5\r\n", "\t Total \t", "k", "5"},
        {"[  Total  ]\r\ndrmnumber=5\r\n", "Total", "drmnumber", "5"},
        {"[Total]\r\ndrmnumber=5\r\n", " Total ", "drmnumber", "5"},
        {"[Total]\r\ndrmnumber=5\r\n", "Total\t", "drmnumber", ""},
        // Blanks before the bracket still make a header line.
        {"\t [Total]\r\ndrmnumber=5\r\n", "Total", "drmnumber", "5"},
        // A tabbed first header does not hide a later plain one.
        {"[Total\t]\r\nk=1\r\n[Total]\r\nk=2\r\n", "Total", "k", "2"},
        {"[Total]\r\n\tdrmnumber\t=5\r\n", "Total", "drmnumber", "5"},
        {"[Total]\r\ndrmnumber=5\r\n", "Total", "\tdrmnumber\t", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileText(c.text).value(c.section, c.key), c.expected)
            << c.text.toStdString() << " / " << c.section.toStdString() << " / "
            << c.key.toStdString();
}

TEST(ProfileRules, WritesKeysByTheThreeCases) {
    const struct {
        QString before;
        QString section;
        QString key;
        QString value;
        QString after;
    } cases[] = {
        // 1: the key exists and its value is replaced; its spelling stays.
        {"[A]\r\nk=old\r\nj=1\r\n", "A", "k", "new", "[A]\r\nk=new\r\nj=1\r\n"},
        {"[A]\nK = old\nj=1\n", "a", "k", "new", "[A]\nK =new\r\nj=1\n"},
        {"[A]\r\nk=1", "A", "k", "2", "[A]\r\nk=2\r\n"},
        {"[Total]\r\nDRMNUMBER=1\r\n", "total", "drmnumber", "2", "[Total]\r\nDRMNUMBER=2\r\n"},
        {"[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\n[a]\r\nk=2\r\n"},
        // 2: the section exists without the key: after the section's last line.
        {"[A]\r\nk=1\r\n[B]\r\nx=1\r\n", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n[B]\r\nx=1\r\n"},
        {"[A]\r\nk=1\r\n\r\n[B]\r\n", "A", "j", "2", "[A]\r\nk=1\r\n\r\nj=2\r\n[B]\r\n"},
        {"[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
        {"[A]", "A", "j", "2", "[A]\r\nj=2\r\n"},
        {"[A\r\n", "A", "j", "2", "[A\r\nj=2\r\n"},
        // 3: a new section at the end, on a line of its own.
        {"[A]\r\nk=1\r\n", "B", "x", "1", "[A]\r\nk=1\r\n[B]\r\nx=1\r\n"},
        {" ", "B", "x", "1", " \r\n[B]\r\nx=1\r\n"},
        {"", "B", "x", "1", "[B]\r\nx=1\r\n"},
        {"k=1\r\n", "", "k", "2", "k=1\r\n[]\r\nk=2\r\n"},
        {q(u"[A]\r\n"), q(u"\u4E2D"), q(u"\u540D"), q(u"\u503C \U0001F4FB"),
         q(u"[A]\r\n[\u4E2D]\r\n\u540D=\u503C \U0001F4FB\r\n")},
        {"[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
    };
    for (const auto& c : cases) {
        ProfileText profile(c.before);
        profile.setValue(c.section, c.key, c.value);
        EXPECT_EQ(profile.text(), c.after)
            << c.before.toStdString() << " / " << c.key.toStdString();
    }
}

TEST(ProfileRules, AWrittenValueReadsBackAndTheIndexFollows) {
    ProfileText profile(" ");
    profile.setValue(u"Total", u"drmnumber", u"1");
    profile.setValue(u"0DRMSchedule", u"Programme", u"  \"Radio\"  ");
    profile.setValue(u"Total", u"amnumber", u"2");
    profile.setValue(u"total", u"DRMNUMBER", u"3");
    EXPECT_EQ(profile.value(u"Total", u"drmnumber"), "3");
    EXPECT_EQ(profile.value(u"Total", u"amnumber"), "2");
    EXPECT_EQ(profile.value(u"0drmschedule", u"programme"), "Radio");
    EXPECT_EQ(profile.text(),
              " \r\n[Total]\r\ndrmnumber=3\r\namnumber=2\r\n[0DRMSchedule]\r\nProgramme=  "
              "\"Radio\"  \r\n");
}

TEST(ProfileFile, KeysOfAUtf16FileWithItsMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    WriteBytes(path, Hex("FF FE 20 00"));
    EXPECT_TRUE(WriteProfileKey(path, "Total", "drmnumber", "1"));
    EXPECT_TRUE(WriteProfileKey(path, q(u"\u4E2D"), "name", q(u"\u6587")));
    EXPECT_EQ(Shown(ReadBytes(path)),
              Shown(Utf16File(q(u" \r\n[Total]\r\ndrmnumber=1\r\n[\u4E2D]\r\nname=\u6587\r\n"))));
    EXPECT_EQ(ReadProfileKey(path, "TOTAL", "DrmNumber"), "1");
    EXPECT_EQ(ReadProfileKey(path, q(u"\u4E2D"), "NAME"), q(u"\u6587"));
    EXPECT_EQ(ReadProfileKey(path, "Total", "amnumber"), "");
}

TEST(ProfileFile, MissingFilesAndOtherEncodings) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadProfileKey(dir.filePath("none.ini"), "A", "k"), "");

    // A missing file is created in the working copies' form.
    const QString created = dir.filePath("new.ini");
    EXPECT_TRUE(WriteProfileKey(created, "A", "k", "v"));
    EXPECT_EQ(Shown(ReadBytes(created)), Shown(Utf16File("[A]\r\nk=v\r\n")));

    // A UTF-8 file, with or without its mark, keeps its form.
    const QString plain = dir.filePath("plain.ini");
    WriteBytes(plain, "[A]\r\nk=\xC3\xA9\r\n");
    EXPECT_EQ(ReadProfileKey(plain, "A", "k"), q(u"\u00E9"));
    EXPECT_TRUE(WriteProfileKey(plain, "A", "j", "2"));
    EXPECT_EQ(ReadBytes(plain), QByteArray("[A]\r\nk=\xC3\xA9\r\nj=2\r\n"));
    const QString marked = dir.filePath("marked.ini");
    WriteBytes(marked, "\xEF\xBB\xBF[A]\r\n");
    EXPECT_TRUE(WriteProfileKey(marked, "A", "j", "2"));
    EXPECT_EQ(ReadBytes(marked), QByteArray("\xEF\xBB\xBF[A]\r\nj=2\r\n"));

    // FF FE 00 00 here is a text beginning with a null character, not UTF-32.
    const QString nul = dir.filePath("nul.ini");
    WriteBytes(nul, Utf16File(QString(QChar(0)) + "\r\n[A]\r\nk=v\r\n"));
    EXPECT_EQ(ReadProfileKey(nul, "A", "k"), "v");

    EXPECT_FALSE(WriteProfileKey(dir.filePath("no/such/x.ini"), "A", "k", "v"));
}

// A text of megabytes is indexed in parts at once; every block below may lie
// across a cut, and each rule must hold there as in a small text.
TEST(ProfileText, AnIndexOfMegabytesKeepsEveryRule) {
    QString text = QStringLiteral("k=before any header\r\n");
    int blocks = 0;
    for (; text.size() < 5 * 1024 * 1024; ++blocks) {
        const QString n = QString::number(blocks);
        text += QStringLiteral(
                    "[S%1]\r\nk=v%1\r\n  [ T%1 ]  \nx=[not a header]\ny=1 [also]\r\n"
                    "[dup]\r\nd=first%1\r\n[U%1\r\nu=unclosed%1\r\n")
                    .arg(n);
    }
    const ProfileText profile(text);
    ASSERT_EQ(profile.sectionCount(), 4 * blocks);
    int wrong = 0;
    for (int i = 0; i < blocks; ++i) {
        const QString n = QString::number(i);
        const bool right =
            profile.value(QStringLiteral("S") + n, QStringLiteral("k")) ==
                QStringLiteral("v") + n &&
            profile.value(QStringLiteral("s") + n, QStringLiteral("K")) ==
                QStringLiteral("v") + n &&
            profile.sectionName(4 * i + 1) == QStringLiteral("T") + n &&
            profile.value(QStringLiteral("T") + n, QStringLiteral("x")) == u"[not a header]" &&
            profile.value(QStringLiteral("T") + n, QStringLiteral("y")) == u"1 [also]" &&
            profile.value(QStringLiteral("U") + n, QStringLiteral("u")) ==
                QStringLiteral("unclosed") + n &&
            // A section's keys end where the next header begins.
            profile.value(QStringLiteral("S") + n, QStringLiteral("x")).isEmpty() &&
            profile.value(QStringLiteral("U") + n, QStringLiteral("k")).isEmpty();
        if (!right && ++wrong <= 3) ADD_FAILURE() << "block " << i;
    }
    EXPECT_EQ(wrong, 0);
    // The first of a name counts, wherever the others lie.
    EXPECT_EQ(profile.value(QStringLiteral("dup"), QStringLiteral("d")), u"first0");
    EXPECT_EQ(profile.findSection(QStringLiteral("dup")), 2);
    EXPECT_EQ(profile.value(QStringLiteral("U") + QString::number(blocks - 1), QStringLiteral("u")),
              QStringLiteral("unclosed") + QString::number(blocks - 1));
}
