#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

// One Qt application with widgets for every test of an executable, on the offscreen platform
// unless the environment names another. The per-user configuration and cache
// and state are a folder of the run's own, so no test reads or writes the user's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir user;
    if (!user.isValid()) return 1;
    for (const char* name : {"config", "cache", "state"})
        QDir(user.path()).mkpath(QString::fromLatin1(name));
    qputenv("XDG_CONFIG_HOME", QDir(user.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(user.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", QDir(user.path()).filePath(QStringLiteral("state")).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
