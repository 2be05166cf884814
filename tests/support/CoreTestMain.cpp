#include <gtest/gtest.h>

#include <QCoreApplication>

// One Qt application without widgets for every test of an executable: the
// core's tests build and run without QtGui or QtWidgets.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
