// Test entry point for the GUI tests: one QApplication for all of them, offscreen
// unless the caller chose a platform, run in an empty folder of its own so that the
// start-up files and the quick-save keys meet no stray files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 2;
    // The desktop settings (the recent files) go to the test's folder, not the user's.
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    return RUN_ALL_TESTS();
}
