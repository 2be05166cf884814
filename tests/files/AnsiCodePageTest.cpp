/*
 * Checks how a locale name leads to a Windows code page and how bytes are decoded with that page.
 * The first tests pass locale names and page numbers in directly; the last goes through the
 * environment variables, which belong to the whole process, and therefore puts them back when it
 * is done.
 */
#include <gtest/gtest.h>

#include "files/AnsiCodePage.h"

// The language decides, and the character set after the dot does not: ru_RU.KOI8-R still gives
// 1251. The rest counts only in places: @latin moves Serbian from 1251 to 1250, and TW or HK moves
// Chinese from 936 to 950. C, POSIX and an empty name give 1252.
TEST(AnsiCodePage, LocaleNames) {
    const struct {
        const char* locale;
        int page;
    } cases[] = {
        {"C", 1252},           {"POSIX", 1252},
        {"C.UTF-8", 1252},     {"", 1252},
        {"en_US.UTF-8", 1252}, {"de_DE.ISO-8859-1", 1252},
        {"de_DE@euro", 1252},  {"sv_SE.UTF-8", 1252},
        {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250},
        {"hu_HU.UTF-8", 1250}, {"ru_RU.KOI8-R", 1251},
        {"uk_UA.UTF-8", 1251}, {"sr_RS", 1251},
        {"sr_RS@latin", 1250}, {"el_GR.UTF-8", 1253},
        {"tr_TR.UTF-8", 1254}, {"he_IL.UTF-8", 1255},
        {"ar_EG.UTF-8", 1256}, {"fa_IR", 1256},
        {"lt_LT.UTF-8", 1257}, {"lv_LV", 1257},
        {"et_EE", 1257},       {"vi_VN", 1258},
        {"th_TH.UTF-8", 874},  {"ja_JP.UTF-8", 932},
        {"ja_JP.eucJP", 932},  {"zh_CN.UTF-8", 936},
        {"zh_SG.GBK", 936},    {"zh", 936},
        {"zh_TW.UTF-8", 950},  {"zh_HK.Big5-HKSCS", 950},
        {"ko_KR.UTF-8", 949},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(AnsiCodePageForLocale(QString::fromLatin1(c.locale)), c.page);
    }
}

TEST(AnsiCodePage, DecodesEveryPageOfTheTable) {
    const struct {
        int page;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {1252, "H\xF6rby \x80", u"Hörby €"_qs},
        {1250, "\x8A\xE8", u"Šč"_qs},
        {1251, "\xCC\xEE\xF1\xEA\xE2\xE0", u"Москва"_qs},
        {1253, "\xC1\xE8", u"Αθ"_qs},
        {1254, "\xD0\xFE", u"Ğş"_qs},
        {1255, "\xF9\xEC\xE5\xED", u"שלום"_qs},
        {1256, "\xC7\xE1", u"ال"_qs},
        {1257, "\xC0\xE8", u"Ąč"_qs},
        {1258, "\xC3\xF0", u"Ăđ"_qs},
        {874, "\xA1\xA2", u"กข"_qs},
        {932, "\x93\xFA\x96\x7B abc", u"日本 abc"_qs},
        {936, "\xC4\xE3\xBA\xC3", u"你好"_qs},
        {949, "\xC7\xD1\xB1\xB9", u"한국"_qs},
        {950, "\xA4\xA4\xA4\xE5", u"中文"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(DecodeAnsiText(c.bytes, c.page), c.text);
    }
}

TEST(AnsiCodePage, UnknownPageAndBrokenBytes) {
    // A page number that is not known still gives text, with the byte read as page 1252 would read
    // it.
    EXPECT_EQ(DecodeAnsiText("H\xF6rby", 12345), u"Hörby"_qs);
    EXPECT_EQ(DecodeAnsiText("", 932), QString());
    // A lead byte with no trail at the end of a Shift-JIS text.
    const QString cut = DecodeAnsiText("ab\x93", 932);
    EXPECT_TRUE(cut.startsWith("ab"));
    // The two letters plus one character for the cut lead byte: it is neither dropped nor does it
    // swallow what came before.
    EXPECT_EQ(cut.size(), 3);
    // UTF-8 bytes are not UTF-8 here: the point of a code page.
    EXPECT_EQ(DecodeAnsiText("H\xC3\xB6rby", 1252), u"HÃ¶rby"_qs);
}

TEST(AnsiCodePage, SystemPageFollowsTheCharacterTypeLocale) {
    const QByteArray savedAll = qgetenv("LC_ALL"), savedCtype = qgetenv("LC_CTYPE"),
                     savedLang = qgetenv("LANG");
    // Has to go first, since LC_ALL outranks the other two. After that LC_CTYPE beats LANG, and
    // LANG counts once both are gone.
    qunsetenv("LC_ALL");
    qputenv("LC_CTYPE", "ja_JP.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SystemAnsiCodePage(), 932);
    qputenv("LC_ALL", "el_GR");
    EXPECT_EQ(SystemAnsiCodePage(), 1253);
    qunsetenv("LC_ALL");
    qunsetenv("LC_CTYPE");
    EXPECT_EQ(SystemAnsiCodePage(), 1251);
    qunsetenv("LANG");
    EXPECT_EQ(SystemAnsiCodePage(), 1252);
    const auto restore = [](const char* name, const QByteArray& value) {
        // qgetenv gives a null array for a variable that was not set, so it is removed again and
        // not left behind as an empty one.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("LC_ALL", savedAll);
    restore("LC_CTYPE", savedCtype);
    restore("LANG", savedLang);
}
