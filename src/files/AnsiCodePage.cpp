/*
 * Picks a Windows code page from a POSIX locale name and decodes bytes with ICU. The environment
 * gives a locale name, its language and sometimes its territory or modifier select a page number,
 * and the decoder turns that number into an ICU converter name. Both the choice and the decoding
 * fall back to 1252.
 */
#include "files/AnsiCodePage.h"

#include <unicode/ucnv.h>

#include <QHash>
#include <memory>

namespace {

// Built once, on the first call; languages absent here get 1252 from the lookup's default.
const QHash<QString, int>& pagesByLanguage() {
    static const QHash<QString, int> pages = [] {
        QHash<QString, int> h;
        for (const char* l : {"cs", "pl", "hu", "sk", "sl", "hr", "ro", "sq", "bs"}) h[l] = 1250;
        for (const char* l : {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "tt", "mn"})
            h[l] = 1251;
        h["el"] = 1253;
        h["tr"] = 1254;
        h["az"] = 1254;
        h["he"] = 1255;
        h["iw"] = 1255;
        h["yi"] = 1255;
        for (const char* l : {"ar", "fa", "ur"}) h[l] = 1256;
        for (const char* l : {"lt", "lv", "et"}) h[l] = 1257;
        h["vi"] = 1258;
        h["th"] = 874;
        h["ja"] = 932;
        h["ko"] = 949;
        return h;
    }();
    return pages;
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

}  // namespace

int AnsiCodePageForLocale(const QString& localeName) {
    // language[_territory][.codeset][@modifier]
    QString name = localeName;
    // The modifier is cut off before the codeset, as it comes last: "sr_RS.UTF-8@latin" leaves
    // "sr_RS" and "latin", which gives 1250.
    const qsizetype at = name.indexOf(u'@');
    const QString modifier = at >= 0 ? name.mid(at + 1).toLower() : QString();
    if (at >= 0) name.truncate(at);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
    // Without a territory sep is -1, and left(-1) keeps the whole name as the language.
    const qsizetype sep = name.indexOf(u'_');
    const QString language = name.left(sep).toLower();
    const QString territory = sep >= 0 ? name.mid(sep + 1).toUpper() : QString();

    if (language == u"zh")
        return territory == u"TW" || territory == u"HK" || territory == u"MO" ? 950 : 936;
    // Must come before the table, which gives Serbian the Cyrillic page 1251.
    if (language == u"sr" && modifier == u"latin") return 1250;
    return pagesByLanguage().value(language, 1252);
}

int SystemAnsiCodePage() {
    // The first variable that is not empty decides, so LC_ALL overrides the other two.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return AnsiCodePageForLocale(value);
    }
    return 1252;
}

QString DecodeAnsiText(const QByteArray& bytes, int codePage) {
    if (bytes.isEmpty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = "windows-" + QByteArray::number(codePage);
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name.constData(), &status));
    if (U_FAILURE(status)) {
        // ICU calls do nothing when handed a failed status, so it is cleared before the second
        // try.
        status = U_ZERO_ERROR;
        converter.reset(ucnv_open("windows-1252", &status));
        if (U_FAILURE(status)) return QString::fromLatin1(bytes);
    }
    // Every byte gives at most two UTF-16 units in these code pages.
    QString text(bytes.size() * 2, Qt::Uninitialized);
    // A text that fills the buffer exactly only raises a warning about the missing terminator,
    // which U_FAILURE does not count.
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()),
                                         static_cast<int32_t>(text.size()), bytes.constData(),
                                         static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return {};
    text.truncate(length);
    return text;
}
