// Start-up to the first painted frame, as whole processes, in many alternating
// runs; each figure is a median with its spread. Two comparisons:
//  - the real program (over working copies of 256 records per list) against the
//    same window built the plain Qt way;
//  - what the lists cost: the real program over a folder whose List.ini holds N
//    records per list (DRM, AM, FM; no User.ini) minus the same program over an
//    empty folder, against inih's parse of that List.ini timed in this process
//    between the runs: with the project's usual handler (every key into a hash
//    table, as the load benchmark has it) and with one that only counts keys.
// The platform is the environment's (offscreen when QT_QPA_PLATFORM is not set;
// run under xvfb-run with QT_QPA_PLATFORM=xcb for X).
//
// Usage: tunebook_startup_bench [runs] [N ...]   (N: records per list for the
//        lists' cost; 256, 4096 and 32767 when none is given)
//        tunebook_startup_bench --copies FOLDER [N]   (only writes the working
//        copies, 256 records per list unless N is given, for profiling by hand)
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../InihParse.h"
#include "../ListFileCorpus.h"
#include "FirstFrame.h"

namespace {

struct Times {
    std::vector<double> toFrame, toMain;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// Runs the program once; false when it gave no frame.
bool runOnce(const QString& program, Times& times) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long spawned = MonotonicNs();
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // What the run left to write goes to the disk now, untimed, so that no run
    // (nor inih's parse) pays for the one before.
    ::sync();
    long long mainNs = 0, frameNs = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("main ")) mainNs = line.mid(5).toLongLong();
        if (line.startsWith("frame ")) frameNs = line.mid(6).toLongLong();
    }
    if (!frameNs) return false;
    times.toFrame.push_back(double(frameNs - spawned) / 1e6);
    times.toMain.push_back(double(mainNs - spawned) / 1e6);
    return true;
}

void printTimes(const char* name, const Times& times) {
    std::printf("%-24s median %8.2f ms  (p10 %7.2f, p90 %7.2f)  of which before main() %5.2f\n",
                name, median(times.toFrame), quantile(times.toFrame, 0.1),
                quantile(times.toFrame, 0.9), median(times.toMain));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A folder of its own holding a copy of the real program: the program's folder
// is its executable's.
struct ProgramFolder {
    QTemporaryDir dir;
    QString program;

    explicit ProgramFolder(const QString& built) {
        program = dir.filePath(QStringLiteral("tunebook_startup_probe"));
        QFile::copy(built, program);
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }
    // Everything but the program goes (the copies, the lock a run ended without
    // releasing), then the files given are put in place.
    void reset(const std::vector<std::pair<QString, QByteArray>>& files) const {
        QDir folder(dir.path());
        const QStringList names =
            folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            if (name != QStringLiteral("tunebook_startup_probe")) folder.remove(name);
        for (const auto& [name, bytes] : files) writeFile(folder.filePath(name), bytes);
        ::sync();
    }
};

void compareWithPlainWindow(const QString& here, int runs) {
    const ProgramFolder folder(here + QStringLiteral("/tunebook_startup_probe"));
    const ListFileCorpus& corpus = CorpusOf(256);
    const std::vector<std::pair<QString, QByteArray>> copies = {
        {QStringLiteral("List.ini"), corpus.listUtf8},
        {QStringLiteral("User.ini"), corpus.userUtf8}};
    const QString plain = here + QStringLiteral("/tunebook_plain_window");

    Times real, qt;
    // One of each first, untimed, so both start from warm caches.
    folder.reset(copies);
    runOnce(folder.program, real);
    runOnce(plain, qt);
    real = {};
    qt = {};
    for (int i = 0; i < runs; ++i) {
        folder.reset(copies);
        if (!runOnce(folder.program, real)) std::fprintf(stderr, "the program gave no frame\n");
        if (!runOnce(plain, qt)) std::fprintf(stderr, "the plain window gave no frame\n");
    }
    const double a = median(real.toFrame), b = median(qt.toFrame);
    std::printf("Start-up to the first painted frame, %d alternating runs each, platform %s\n",
                runs, qgetenv("QT_QPA_PLATFORM").constData());
    printTimes("Tunebook", real);
    printTimes("plain Qt window", qt);
    std::printf("ratio %.3f (goal <= 1.1)\n\n", b ? a / b : 0);
}

struct ListsCost {
    int records;
    double full, empty, inih, inihBare;
};

ListsCost measureListsCost(const QString& here, int records, int runs) {
    const ListFileCorpus& corpus = CorpusOf(records);
    const ProgramFolder full(here + QStringLiteral("/tunebook_startup_probe"));
    const ProgramFolder empty(here + QStringLiteral("/tunebook_startup_probe"));
    const std::vector<std::pair<QString, QByteArray>> listOnly = {
        {QStringLiteral("List.ini"), corpus.listUtf8}};
    // inih reads its own copy, the same bytes as the program's List.ini.
    const QString inihPath = full.dir.filePath(QStringLiteral("inih-List.ini"));

    Times withLists, without;
    std::vector<double> inih, inihBare;
    const auto round = [&](bool timed) {
        full.reset(listOnly);
        empty.reset({});
        writeFile(inihPath, corpus.listUtf8);
        Times scratch;
        if (!runOnce(full.program, timed ? withLists : scratch))
            std::fprintf(stderr, "the program gave no frame\n");
        if (!runOnce(empty.program, timed ? without : scratch))
            std::fprintf(stderr, "the program gave no frame over an empty folder\n");
        const long long start = MonotonicNs();
        const IniValues values = ParseWithInih(inihPath, ListIniKeys(records));
        const long long end = MonotonicNs();
        if (values.size() < size_t(records) * 3)
            std::fprintf(stderr, "inih read %zu keys only\n", values.size());
        const size_t counted = CountKeysWithInih(inihPath);
        const long long countedEnd = MonotonicNs();
        if (counted != values.size()) std::fprintf(stderr, "inih counted %zu keys\n", counted);
        if (timed) {
            inih.push_back(double(end - start) / 1e6);
            inihBare.push_back(double(countedEnd - end) / 1e6);
        }
    };
    round(false);  // warm caches, untimed
    for (int i = 0; i < runs; ++i) round(true);

    char name[64];
    std::snprintf(name, sizeof name, "List.ini %d x 3", records);
    printTimes(name, withLists);
    printTimes("empty folder", without);
    std::printf("%-24s median %8.2f ms  (p10 %7.2f, p90 %7.2f)\n", "inih into a hash table",
                median(inih), quantile(inih, 0.1), quantile(inih, 0.9));
    std::printf("%-24s median %8.2f ms  (p10 %7.2f, p90 %7.2f)\n", "inih counting keys",
                median(inihBare), quantile(inihBare, 0.1), quantile(inihBare, 0.9));
    return {records, median(withLists.toFrame), median(without.toFrame), median(inih),
            median(inihBare)};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--copies") {
        const int records = argc > 3 ? std::max(1, atoi(argv[3])) : 256;
        const ListFileCorpus& corpus = CorpusOf(records);
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        const bool written =
            writeFile(folder.filePath(QStringLiteral("List.ini")), corpus.listUtf8) &&
            (records != 256 ||
             writeFile(folder.filePath(QStringLiteral("User.ini")), corpus.userUtf8));
        return written ? 0 : 1;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 41;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::max(1, atoi(argv[i])));
    if (sizes.empty()) sizes = {256, 4096, 32767};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without one every run warns on stderr.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    const QString here = QCoreApplication::applicationDirPath();

    compareWithPlainWindow(here, runs);

    std::printf(
        "What the lists cost at start-up: a folder with List.ini against an empty one, "
        "and inih's parse of the same List.ini, %d alternating runs each\n",
        runs);
    std::vector<ListsCost> costs;
    for (int records : sizes) costs.push_back(measureListsCost(here, records, runs));
    std::printf("\n%8s %9s %9s %9s %9s %9s %11s %10s %10s\n", "N", "lists ms", "empty ms",
                "cost ms", "inih ms", "bare ms", "full/empty", "cost/inih", "cost/bare");
    for (const ListsCost& c : costs) {
        const double cost = c.full - c.empty;
        std::printf("%8d %9.2f %9.2f %9.2f %9.2f %9.2f %11.3f %10.3f %10.3f\n", c.records, c.full,
                    c.empty, cost, c.inih, c.inihBare, c.empty ? c.full / c.empty : 0,
                    c.inih ? cost / c.inih : 0, c.inihBare ? cost / c.inihBare : 0);
    }
    std::printf(
        "goals: cost/inih <= 0.67 at N = 32767; full/empty <= 1.05 at N = 256\n"
        "(inih: its parse into a hash table; bare: its parse counting keys)\n");
    return 0;
}
