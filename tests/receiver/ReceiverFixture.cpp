/*
 * Gives the receiver tests two folders, one for the program and one standing for the receiver,
 * with helpers to fill them and to read them back as plain values. SetUp must have run before the
 * helpers, since it names and makes both folders. Tests then take maps of whole folders before a
 * command and compare them after it.
 */
#include "ReceiverFixture.h"

#include <QFile>

#include "files/ListFileWriter.h"
#include "files/WorkingCopy.h"
#include "support/TestFiles.h"

void ReceiverFixture::SetUp() {
    ASSERT_TRUE(m_temp.isValid());
    m_program = m_temp.filePath(QStringLiteral("program"));
    m_receiver = m_temp.filePath(QStringLiteral("rx"));
    ASSERT_TRUE(QDir().mkpath(m_program));
    ASSERT_TRUE(QDir().mkpath(m_receiver));
    book.setProgramFolder(m_program);
    volumes.add(QStringLiteral("/"), 250'000'000'000);
    volumes.add(m_receiver, ReceiverDiskSize);
}

void ReceiverFixture::putFixtureOnReceiver(const QString& fixture, const QString& name) {
    const QByteArray bytes = ReadBytes(TestDataPath(QStringLiteral("receiver/") + fixture));
    ASSERT_FALSE(bytes.isEmpty()) << fixture.toStdString();
    WriteBytes(onReceiver(name), bytes);
}

void ReceiverFixture::startWith(const Records& drm, const Records& am, const Records& fm,
                                const Records& fav) {
    // Indexed by the ListKind value, so the order here must follow that enum: DRM, AM, FM,
    // favourites.
    const Records* lists[] = {&drm, &am, &fm, &fav};
    for (ListKind kind : AllListKinds) {
        book.list(kind).removeAll();
        book.list(kind).appendRecords(*lists[static_cast<int>(kind)]);
    }
    ASSERT_TRUE(WriteListFiles(book).isEmpty());
    // Converting works on the files that WriteListFiles has just written, so it has to come
    // second.
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().listFilePath), std::nullopt);
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().userFilePath), std::nullopt);
}

QVector<Records> ReceiverFixture::allRecords() const {
    QVector<Records> result;
    for (ListKind kind : AllListKinds) result.append(book.list(kind).records());
    return result;
}

QMap<QString, QByteArray> ReceiverFixture::filesIn(const QString& folder) const {
    QMap<QString, QByteArray> result;
    // Hidden files are listed so that stray temporary files show up; subfolders are not entered,
    // so backups in the program folder do not count.
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) result.insert(name, ReadBytes(QDir(folder).filePath(name)));
    return result;
}

QMap<QString, QByteArray> ReceiverFixture::workingCopies() const { return filesIn(m_program); }

Records ReceiverDrm() {
    return {{"Radio A", "3995", "06:00-07:00", "Europe"},
            {"Radio B", "5990", "12:00-13:00", "Asia"},
            {QString::fromUtf8("中国之声"), "15440", "18:00-20:00", "China"}};
}

Records ReceiverFm() { return {{"FM One", "88.5", "VHF"}, {"FM Two", "100", "VHF"}}; }

Records ReceiverFavourites() { return {{"FM One", "88.5  MHz", "FM"}}; }
