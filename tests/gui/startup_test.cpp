// Start-up: the built-in figure, or the command-line file, or "title.fy".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "commands.h"
#include "displayimage.h"
#include "guitest.h"
#include "imageview.h"
#include "menubar.h"

namespace fylex {
namespace {

// Removes the files a test leaves, so later windows start from the built-in figure.
struct Cleanup {
    QStringList names;
    ~Cleanup() {
        for (const QString& n : names) QFile::remove(n);
    }
};

TEST(Startup, BuiltInFigureWithoutFiles) {
    ASSERT_FALSE(QFile::exists("title.fy"));
    TestWindow t;
    const Session& s = t.w.session();
    EXPECT_EQ(t.w.windowTitle(), "Fylex");
    EXPECT_LE(s.horzx, 1024);
    EXPECT_LE(s.verty, 768);
    EXPECT_EQ(s.fig.z, "P0");
    EXPECT_EQ(s.fig.iterations, 100);
    EXPECT_EQ(s.fig.zlimit, 2);
    EXPECT_DOUBLE_EQ(s.fig.rmin, -2.0);
    EXPECT_DOUBLE_EQ(s.fig.imin, -1.5);
    EXPECT_EQ(s.palettes.curpalette, 0);
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(t.w.display().snapshot(), Image8(s.horzx, s.verty));
}

TEST(Startup, LoadsTheNamedFileOrTitleFile) {
    Cleanup c{{"title.fy", "title.bmp", "spiral.fy", "spiral.bmp", "tempplot.fy", "tempplot.bmp"}};
    Image8 picture;
    {
        TestWindow t;
        t.w.session().fig.iterations = 123;
        t.plot(cmd::NewPlot);
        picture = t.w.session().image;
        QTest::keyClick(&t.w.view(), 'S');
        ASSERT_TRUE(QFile::copy("tempplot.fy", "spiral.fy"));
        ASSERT_TRUE(QFile::copy("tempplot.bmp", "spiral.bmp"));
        t.w.session().fig.iterations = 77;
        QTest::keyClick(&t.w.view(), 'S');
        ASSERT_TRUE(QFile::copy("tempplot.fy", "title.fy"));
        ASSERT_TRUE(QFile::copy("tempplot.bmp", "title.bmp"));
    }
    struct Case {
        QString arg;
        int iterations;
        QString title;
    };
    const Case cases[] = {
        {"spiral.fy", 123, "Fylex - spiral.fy"},
        {"missing.fy", 77, "Fylex - title.fy"},  // a failed load falls back to title.fy
        {"", 77, "Fylex - title.fy"},
    };
    for (const Case& k : cases) {
        MainWindow w(k.arg);
        const Session& s = w.session();
        EXPECT_EQ(s.fig.iterations, k.iterations) << k.arg.toStdString();
        EXPECT_EQ(w.windowTitle(), k.title);
        EXPECT_EQ(s.image, picture);
        EXPECT_EQ(w.display().snapshot(), picture);
        EXPECT_EQ(s.palettes.curpalette, 10);
        EXPECT_FALSE(s.changed);
    }
}

TEST(Startup, PipesInPlaceOfTheTitleFilesAreSkipped) {
    // Reading a pipe would wait for a writer that never comes; the window must appear
    // with the built-in figure instead. The alarm ends a test that hangs.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_EQ(::mkfifo("title.fy", 0600), 0);
    ASSERT_EQ(::mkfifo("title.pl", 0600), 0);
    ::alarm(30);
    {
        MainWindow w("");
        const Session& s = w.session();
        EXPECT_EQ(w.windowTitle(), "Fylex");
        EXPECT_EQ(s.fig.iterations, 100);
        EXPECT_EQ(s.palettes.curpalette, 0);
    }
    ::alarm(0);
    QDir::setCurrent(old);
}

}  // namespace
}  // namespace fylex
