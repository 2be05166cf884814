// Start-up to the first painted frame, as whole processes: the real program
// (over working copies of 256 records per list) against the same window built
// the plain Qt way, in many alternating runs. Prints each one's median, its
// spread, and the ratio. The platform is the environment's (offscreen when
// QT_QPA_PLATFORM is not set; run under xvfb-run with QT_QPA_PLATFORM=xcb for X).
//
// Usage: tunebook_startup_bench [runs]
//        tunebook_startup_bench --copies FOLDER   (only writes the working copies,
//        for profiling the program by hand)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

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
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--copies") {
        const ListFileCorpus& corpus = CorpusOf(256);
        QFile list(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("List.ini")));
        QFile user(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("User.ini")));
        const bool written = list.open(QIODevice::WriteOnly) && user.open(QIODevice::WriteOnly) &&
                             list.write(corpus.listUtf8) == corpus.listUtf8.size() &&
                             user.write(corpus.userUtf8) == corpus.userUtf8.size();
        return written ? 0 : 1;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 41;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString here = QCoreApplication::applicationDirPath();

    // The real program's folder is its executable's: a copy of it in a folder of
    // its own, beside the 256-record working copies as the receiver writes them.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tunebook_startup_probe"));
    QFile::copy(here + QStringLiteral("/tunebook_startup_probe"), program);
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const ListFileCorpus& corpus = CorpusOf(256);
    const auto putCopies = [&] {
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("List.ini"), corpus.listUtf8},
                                          std::pair{QStringLiteral("User.ini"), corpus.userUtf8}}) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
        }
    };
    const QString plain = here + QStringLiteral("/tunebook_plain_window");

    Times real, qt;
    // One of each first, untimed, so both start from warm caches.
    putCopies();
    runOnce(program, real);
    runOnce(plain, qt);
    real = {};
    qt = {};
    for (int i = 0; i < runs; ++i) {
        putCopies();
        if (!runOnce(program, real)) std::fprintf(stderr, "the program gave no frame\n");
        if (!runOnce(plain, qt)) std::fprintf(stderr, "the plain window gave no frame\n");
    }
    const double a = median(real.toFrame), b = median(qt.toFrame);
    std::printf("Start-up to the first painted frame, %d alternating runs each, platform %s\n",
                runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-22s median %7.2f ms  (p10 %6.2f, p90 %6.2f)  of which before main() %5.2f\n",
                "Tunebook", a, quantile(real.toFrame, 0.1), quantile(real.toFrame, 0.9),
                median(real.toMain));
    std::printf("%-22s median %7.2f ms  (p10 %6.2f, p90 %6.2f)  of which before main() %5.2f\n",
                "plain Qt window", b, quantile(qt.toFrame, 0.1), quantile(qt.toFrame, 0.9),
                median(qt.toMain));
    std::printf("ratio %.3f (goal <= 1.1)\n", b ? a / b : 0);
    return 0;
}
