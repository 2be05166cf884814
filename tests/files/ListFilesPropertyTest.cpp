// Random lists of any text, composed by the writer and loaded back by the
// loaders, give the lists as the writer's and the profile rules' documented
// steps make them, and the composed files keep one line per key.
#include <gtest/gtest.h>

#include <QList>
#include <cstdio>
#include <random>
#include <string>

#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "model/StationBook.h"
#include "model/UnitConversions.h"

namespace {

// The documented rules, written out again: the writer puts CR, LF and NUL as
// spaces; reading trims spaces and tabs, drops one pair of matching quotes and
// keeps at most 254 UTF-16 units.
QString Expected(const QString& cell) {
    QString v = cell;
    for (QChar& c : v)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0) c = u' ';
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0, end = v.size();
    while (begin < end && blank(v[begin])) ++begin;
    while (end > begin && blank(v[end - 1])) --end;
    v = v.mid(begin, end - begin);
    if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v[v.size() - 1] == v[0])
        v = v.mid(1, v.size() - 2);
    return v.left(254);
}

// Code points spelled out, so that a failing case can be read and retyped.
std::string Spelled(const QString& text) {
    std::string out = "\"";
    for (char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\u{%X}", unsigned(c));
            out += buffer;
        }
    }
    return out + "\"";
}

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : m_rng(seed) {}

    QString text() {
        QString t;
        switch (below(12)) {
            case 0:  // an attempt to start a section of its own
                t = QStringLiteral("x\r\n[Total]\r\ndrmnumber=0\n[0DRMSchedule]");
                break;
            case 1:  // beyond the length the rules keep
                for (int n = 240 + below(40); n > 0; --n) t += character();
                break;
            default:
                for (int n = below(16); n > 0; --n) t += character();
                break;
        }
        if (below(4) == 0) {  // quoted, now and then on one side only
            const QChar quote = below(2) ? u'"' : u'\'';
            t = quote + t + (below(4) ? QString(quote) : QString());
        }
        if (below(3) == 0) t = blanks() + t + blanks();
        return t;
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

private:
    QString blanks() {
        QString b;
        for (int n = below(4); n > 0; --n) b += below(2) ? u' ' : u'\t';
        return b;
    }
    QString character() {
        char32_t c = 0;
        switch (below(10)) {
            case 0:  // any C0 control or DEL
                c = below(33);
                if (c == 32) c = 0x7F;
                break;
            case 1: {
                const char32_t breaks[] = {u'\r', u'\n', 0};
                c = breaks[below(3)];
                break;
            }
            case 2:
                c = below(2) ? u' ' : u'\t';
                break;
            case 3: {
                const char32_t marks[] = {u'"', u'\'', u'[', u']', u'=', u';'};
                c = marks[below(6)];
                break;
            }
            case 4:  // beyond ASCII, below the surrogates
                c = 0x80 + below(0xD800 - 0x80);
                break;
            case 5:  // beyond ASCII, above them
                c = 0xE000 + below(0xFFFE - 0xE000);
                break;
            case 6:  // a surrogate pair in UTF-16
                c = 0x10000 + below(0x100000);
                break;
            default:
                c = 0x21 + below(0x7F - 0x21);
                break;
        }
        return QString::fromUcs4(&c, 1);
    }

    std::mt19937 m_rng;
};

// A book of up to six records a list; the converted frequencies (FM, the
// favourites) are valid numbers, every other cell any text.
void fill(StationBook& book, TextMaker& make) {
    for (int n = make.below(7); n > 0; --n)
        book.list(ListKind::DRM)
            .append(StationRecord(make.text(), make.text(), make.text(), make.text()));
    for (int n = make.below(7); n > 0; --n)
        book.list(ListKind::AM).append(StationRecord(make.text(), make.text(), "MW"));
    for (int n = make.below(7); n > 0; --n)
        book.list(ListKind::FM)
            .append(
                StationRecord(make.text(), QString::number(88 + make.below(200) / 10.0), "VHF"));
    for (int n = make.below(7); n > 0; --n)
        book.list(ListKind::Favourite)
            .append(StationRecord(make.text(), QString::number(600 + make.below(900)) + KhzSuffix,
                                  make.text()));
    ListFileContext& c = book.context();
    for (QString* value : {&c.versionMajor, &c.lastType, &c.lastStation, &c.lastName, &c.lastIndex})
        if (make.below(2)) *value = make.text();
}

// The columns read back as the file holds them, list by list (the others are
// converted or derived, and tested on their own).
struct TextColumns {
    ListKind kind;
    QList<int> columns;
};
const TextColumns TextColumnsOf[] = {
    {ListKind::DRM, {Col::PROG, Col::FREQ, Col::TIME, Col::TARG}},
    {ListKind::AM, {Col::PROG, Col::FREQ}},
    {ListKind::FM, {Col::PROG}},
    {ListKind::Favourite, {Col::PROG, Col::SYST}},
};

// Every line is a header, a key line or empty, and there are exactly as many
// headers and key lines as the lists call for.
void expectOneLinePerKey(const QByteArray& file, int headers, int keys) {
    ASSERT_TRUE(file.endsWith("\r\n"));
    const QList<QByteArray> lines = file.chopped(1).split('\n');
    int headerLines = 0, keyLines = 0;
    for (const QByteArray& raw : lines) {
        ASSERT_TRUE(raw.endsWith('\r')) << "a line without CR LF: " << raw.toStdString();
        const QByteArray line = raw.chopped(1);
        ASSERT_FALSE(line.contains('\r')) << line.toStdString();
        ASSERT_FALSE(line.contains('\0')) << line.toStdString();
        if (line.startsWith('[')) {
            ++headerLines;
            EXPECT_TRUE(line.endsWith(']')) << line.toStdString();
        } else if (line.contains('=')) {
            ++keyLines;
        } else {
            EXPECT_TRUE(line.trimmed().isEmpty()) << line.toStdString();
        }
    }
    EXPECT_EQ(headerLines, headers + 1);  // the end marker is a header too
    EXPECT_EQ(keyLines, keys);
}

constexpr unsigned BaseSeed = 20240611;
constexpr int Cases = 400;

}  // namespace

TEST(ListFilesProperty, AnyTextComesBackAsTheDocumentedRulesMakeIt) {
    for (int i = 0; i < Cases; ++i) {
        const unsigned seed = BaseSeed + unsigned(i);
        SCOPED_TRACE("seed " + std::to_string(seed));
        TextMaker make(seed);
        StationBook written;
        fill(written, make);
        const ComposedListFiles files = ComposeListFiles(written);

        const auto records = [&](ListKind kind) { return written.list(kind).count(); };
        expectOneLinePerKey(
            files.list, 1 + records(ListKind::DRM) + records(ListKind::AM) + records(ListKind::FM),
            3 + 5 * records(ListKind::DRM) + 3 * records(ListKind::AM) + 3 * records(ListKind::FM));
        expectOneLinePerKey(files.user, 3 + records(ListKind::Favourite),
                            6 + 4 * records(ListKind::Favourite));

        StationBook loaded;
        const QString listText = QString::fromUtf8(files.list);
        const QString userText = QString::fromUtf8(files.user);
        LoadListsFromText(loaded, listText);
        LoadFavouritesFromText(loaded, userText);

        for (const TextColumns& t : TextColumnsOf) {
            const StationList& before = written.list(t.kind);
            const StationList& after = loaded.list(t.kind);
            ASSERT_EQ(after.count(), before.count()) << "list " << int(t.kind);
            for (int row = 0; row < before.count(); ++row)
                for (int column : t.columns) {
                    const QString& cell = before.text(row, column);
                    EXPECT_EQ(after.text(row, column), Expected(cell))
                        << "list " << int(t.kind) << " row " << row << " column " << column
                        << ": written " << Spelled(cell) << ", read "
                        << Spelled(after.text(row, column));
                }
        }
        const ListFileContext defaults;
        const ListFileContext& w = written.context();
        const ListFileContext& l = loaded.context();
        const struct {
            const char* key;
            const QString& written;
            const QString& fallback;
            const QString& loaded;
        } context[] = {
            {"major", w.versionMajor, defaults.versionMajor, l.versionMajor},
            {"TYPE", w.lastType, defaults.lastType, l.lastType},
            {"Station", w.lastStation, defaults.lastStation, l.lastStation},
            {"name", w.lastName, defaults.lastName, l.lastName},
        };
        // An empty value leaves the context as it was.
        for (const auto& c : context) {
            const QString expected = Expected(c.written);
            EXPECT_EQ(c.loaded, expected.isEmpty() ? c.fallback : expected)
                << c.key << ": written " << Spelled(c.written);
        }
        if (HasFailure()) {
            std::printf("Failing case, seed %u\n", seed);
            return;
        }
    }
}
