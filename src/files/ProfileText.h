#pragma once

#include <QString>
#include <QStringView>
#include <QVector>
#include <cstdint>

// The profile (INI-style) rules over one text, indexed once: sections are found
// without rescanning, and a section's keys are read from its own lines only, so
// reading every key of a file is linear.
//
// Lines end with CR LF or a lone LF. A line whose first character other than a
// space or tab is "[" is a section header; its name runs to the next "]" or,
// when the line has none, to the end of the line, without surrounding spaces
// (a tab stays part of the name), so the lines below it never fall into the
// section above. Inside a section, a line holding "=" is a key line; the key's
// name is trimmed of spaces and tabs. Lines before the first header, keys
// included, belong to no section and are never found; any other line is
// ignored. Names match without regard to case; the first occurrence counts.
// Texts of 2^31 characters or more are indexed up to that point only.
class ProfileText {
public:
    // A text made with QString::fromRawData is read where it lies: nothing
    // copies it unless setValue changes it.
    explicit ProfileText(QString text = {});

    const QString& text() const { return m_text; }

    // The index of the first section of that name, or -1. With a hint (a likely
    // index, such as the one after the last found) the hash is skipped when the
    // hint is right.
    int findSection(QStringView name) const;
    int findSection(QStringView name, int hint) const;
    // The key's value: trimmed of spaces and tabs, a pair of matching quotes (" or ')
    // removed, at most MaxValueLength characters. Empty when anything is missing.
    QString value(int section, QStringView key) const;
    QString value(QStringView section, QStringView key) const;
    // values[i] := value(section, keys[i]) for i < count (at most MaxKeysAtOnce),
    // from one pass over the section's lines; the views point into text().
    void values(int section, const QStringView* keys, QStringView* values, int count) const;

    // Replaces the value of an existing key, inserts the key after the section's
    // last line, or appends the section with the key at the end of the text (a
    // CR LF first when the last line has none). Every line written ends with CR LF.
    void setValue(QStringView section, QStringView key, QStringView value);

    // The section headers in text order, repeated names included.
    int sectionCount() const { return static_cast<int>(m_sections.size()); }
    QStringView sectionName(int section) const {
        const Section& s = m_sections[section];
        return slice(s.nameBegin, s.nameEnd);
    }

    static constexpr int MaxValueLength = 254;
    static constexpr int MaxKeysAtOnce = 8;

private:
    // Offsets into m_text; 32 bits keep the index small beside the text.
    struct Section {
        int32_t nameBegin, nameEnd;
        int32_t bodyBegin;  // after the header line
        int32_t end;        // after the section's last line
        uint32_t hash;      // of the name, for the section table
        bool firstOfName;   // no earlier section has the same name
    };
    // One key line of a section: where its value lies, and the whole line.
    struct KeyLine {
        int32_t valueBegin = -1, valueEnd = -1;  // raw, without the line end
        int32_t lineEnd = -1;                    // after the line end, if any
    };

    void index();
    // The headers of the lines in [from, to), from a line start; the end of the
    // last one found is left at the text's end. firstHeaderLine: where the first
    // one's line begins, -1 when none.
    void scanSections(qsizetype from, qsizetype to, QVector<Section>& out,
                      qsizetype& firstHeaderLine) const;
    void buildSectionTable();
    QStringView slice(int32_t begin, int32_t end) const {
        return QStringView(m_text).sliced(begin, end - begin);
    }
    // Finds the first line of each key in one pass; found[i] stays -1 for a
    // key the section lacks.
    void findKeys(int section, const QStringView* keys, KeyLine* found, int count) const;
    QStringView valueView(const KeyLine& line) const;

    QString m_text;
    QVector<Section> m_sections;
    // Open addressing over the first section of each name (-1 empty).
    QVector<int32_t> m_table;
};
