/*
 * Builds repeatable list files for the benchmarks and keeps one set for each size asked for.
 * CorpusOf fills a StationBook over a temporary folder through FillCorpusBook, composes the text
 * of both files from it and stores the bytes with their paths. putUtf8Copies writes those bytes
 * out, and can do so again after a benchmark has changed the files. FillCorpusBook also serves on
 * its own, giving the same records for the same size.
 */
#include "ListFileCorpus.h"

#include <QFile>
#include <QRandomGenerator>
#include <map>
#include <memory>

#include "files/ListFileWriter.h"
#include "model/NumberText.h"
#include "model/UnitConversions.h"

namespace {

const char* const Stems[] = {
    "Radio",
    "Rádio Nacional",
    "Deutsche Welle",
    "Voix de l'Île",
    "Radio Exterior",
    "Ràdio València",
    "Sveriges Radio",
    "Radio Polskie",
    "Česká Rozhlas",
    "Türkiye'nin Sesi",
    "Радио Россия",
    "Голос Києва",
    "中国国际广播电台",
    "中央人民广播电台",
    "NHKワールド",
    "KBS 월드 라디오",
    "All India Radio",
    "Radio Free Asia",
    "Trans World",
    "Voice of Hope",
};
const char* const Targets[] = {
    "Europe",         "Western Europe", "Central Europe",  "Nordic countries", "Middle East",
    "North Africa",   "West Africa",    "Southern Africa", "South Asia",       "East Asia",
    "Southeast Asia", "Australia",      "North America",   "South America",    "中国",
    "日本",           "Россия",         "Amérique latine", "Océanie",          "Afrique du Sud",
};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString CorpusName(int index, int records) {
    // About one distinct name in six, as in the lists receivers hold.
    const int distinct = std::max(1, records / 6);
    // The lower bound of 1 on distinct keeps this remainder defined below six records. With 4096
    // records there are 682 names; index 727 gives n = 45, so stem 5 and number 2: "Ràdio València
    // 2".
    const int n = index % distinct;
    return utf8(Stems[n % std::size(Stems)]) + u' ' + QString::number(n / int(std::size(Stems)));
}

void FillCorpusBook(StationBook& book, int records) {
    // The seed depends only on the size, so a book filled later matches the cached files. All
    // draws share this generator and braces evaluate left to right, so adding or moving one draw
    // changes what follows it.
    QRandomGenerator random(20250117u + unsigned(records));
    QVector<StationRecord> drm, am, fm, fav;
    for (int i = 0; i < records; ++i) {
        const int pick = random.bounded(records);
        const int start = random.bounded(24 * 60);
        // A broadcast lasts 30 to 209 minutes and may pass midnight: start 1430 plus 30 is 1460,
        // wrapped to 20, which reads 23:50-00:20.
        const int stop = (start + 30 + random.bounded(180)) % (24 * 60);
        const QString time = QStringLiteral("%1:%2-%3:%4")
                                 .arg(start / 60, 2, 10, QChar(u'0'))
                                 .arg(start % 60, 2, 10, QChar(u'0'))
                                 .arg(stop / 60, 2, 10, QChar(u'0'))
                                 .arg(stop % 60, 2, 10, QChar(u'0'));
        drm.append({CorpusName(pick, records), QString::number(3950 + random.bounded(22000)), time,
                    utf8(Targets[random.bounded(int(std::size(Targets)))])});
        am.append({CorpusName(random.bounded(records), records),
                   QString::number(153 + random.bounded(26000)), QStringLiteral("MW")});
        fm.append({CorpusName(random.bounded(records), records),
                   NumberText(87.5 + random.bounded(411) * 0.05), QStringLiteral("VHF")});
        // Odd rows are FM; even rows alternate between DRM (0, 4, 8) and AM (2, 6, 10).
        if (i % 2)
            fav.append({CorpusName(random.bounded(records), records),
                        NumberText(87.5 + random.bounded(206) * 0.1) + MhzSuffix,
                        QStringLiteral("FM")});
        else
            fav.append({CorpusName(random.bounded(records), records),
                        QString::number(522 + random.bounded(1188)) + KhzSuffix,
                        i % 4 ? QStringLiteral("AM") : QStringLiteral("DRM")});
    }
    book.list(ListKind::DRM).appendRecords(drm);
    book.list(ListKind::AM).appendRecords(am);
    book.list(ListKind::FM).appendRecords(fm);
    book.list(ListKind::Favourite).appendRecords(fav);
}

void ListFileCorpus::putUtf8Copies() const {
    for (const auto& [path, bytes] :
         {std::pair{listPath, listUtf8}, std::pair{userPath, userUtf8}}) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
}

const ListFileCorpus& CorpusOf(int records) {
    // The map holds pointers, so a returned reference stays valid while other sizes are added.
    static std::map<int, std::unique_ptr<ListFileCorpus>> corpora;
    auto& slot = corpora[records];
    if (!slot) {
        slot = std::make_unique<ListFileCorpus>();
        StationBook book(slot->dir.path());
        FillCorpusBook(book, records);
        slot->listPath = book.context().listFilePath;
        slot->userPath = book.context().userFilePath;
        slot->listUtf8 = ComposeListFile(book);
        slot->userUtf8 = ComposeUserFile(book);
        slot->putUtf8Copies();
    }
    return *slot;
}
