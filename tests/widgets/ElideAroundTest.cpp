/*
 * Checks how a long row of text is shortened to a pixel width while the faulty field stays
 * readable. The rows are built so that the fault is the only upper-case text, and the widths come
 * from the application font, so no expected string depends on a particular font.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "widgets/ElideAround.h"

namespace {

constexpr QChar Ellipsis(0x2026);

// A row of 26 fields; the refused one is "BAD" at the place given.
QString rowWithFault(int field) {
    // A field outside 0 to 25, such as -1, matches no position and gives a row without a fault.
    // With a fault the row has 25 * 6 + 3 letters and 25 commas, 178 characters.
    QStringList fields;
    for (int f = 0; f < 26; ++f)
        fields << (f == field ? QStringLiteral("BAD") : QString(QChar(u'a' + f)).repeated(6));
    return fields.join(u',');
}

TEST(ElideAround, KeepsTheFaultInView) {
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(QStringLiteral("x").repeated(40));
    const struct {
        int field;      // -1: no fault named
        bool cutStart;  // an ellipsis in front
        bool cutEnd;    // an ellipsis at the end
    } cases[] = {
        {0, false, true},  {1, false, true}, {25, true, false},
        {24, true, false}, {13, true, true}, {-1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString text = rowWithFault(c.field);
        // The fault is passed as a character offset, not a field number: field 13 starts at 13 * 7
        // = 91.
        const qsizetype fault = c.field < 0 ? -1 : text.indexOf(QStringLiteral("BAD"));
        const QString shown = ElideAround(text, fault, metrics, width);
        if (c.field == 25) {
            // An empty last field: what ends the row stays.
            const QString ended = ElideAround(text + u',', text.size() + 1, metrics, width);
            // The offset may equal the length of the text: the 178 characters and the added comma
            // make 179, and the empty field starts at 179.
            EXPECT_TRUE(ended.startsWith(Ellipsis) && ended.endsWith(QStringLiteral("BAD,")))
                << ended.toStdString();
        }
        EXPECT_LE(metrics.horizontalAdvance(shown), width);
        EXPECT_LT(shown.size(), text.size());
        if (c.field < 0) {
            // The middle goes, both ends stay.
            EXPECT_TRUE(shown.startsWith(QStringLiteral("aaaaaa"))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(QStringLiteral("zzzzzz"))) << shown.toStdString();
            // The cut flags in the table do not apply without a fault, as the ellipsis then stands
            // in the middle.
            continue;
        }
        EXPECT_TRUE(shown.contains(QStringLiteral("BAD"))) << shown.toStdString();
        EXPECT_EQ(shown.startsWith(Ellipsis), c.cutStart) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(Ellipsis), c.cutEnd) << shown.toStdString();
    }
}

TEST(ElideAround, LeavesATextThatFitsWhole) {
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("Radio,BAD,Europe");
    // The width is exactly that of the text, so the limit is inclusive. Offset 6 is the B of BAD.
    for (const qsizetype fault : {qsizetype(-1), qsizetype(0), qsizetype(6)})
        EXPECT_EQ(ElideAround(text, fault, metrics, metrics.horizontalAdvance(text)), text);
}

}  // namespace
