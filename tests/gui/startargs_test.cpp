// The command line of fylex: the file the desktop passes (a path with spaces, a
// file:// address, a lower-case ".fy") opens at start; --help and --version.
#include "startargs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands.h"
#include "guitest.h"
#include "imageview.h"

namespace fylex {
namespace {

TEST(StartArguments, TheFirstArgumentIsTheFileWhole) {
    struct Case {
        QStringList args;
        QString file;
        bool help, version;
        QString error;
    };
    const Case cases[] = {
        {{"fylex"}, "", false, false, ""},
        {{"fylex", "/home/a/my plots/Spiral Arm.fy"},
         "/home/a/my plots/Spiral Arm.fy",
         false,
         false,
         ""},
        {{"fylex", "PLOT.FY", "other.fy"}, "PLOT.FY", false, false, ""},
        {{"fylex", "file:///tmp/my%20plots/a.fy"}, "/tmp/my plots/a.fy", false, false, ""},
        {{"fylex", "--", "-odd name.fy"}, "-odd name.fy", false, false, ""},
        {{"fylex", "--help"}, "", true, false, ""},
        {{"fylex", "-v"}, "", false, true, ""},
        {{"fylex", "--frobnicate", "a.fy"}, "a.fy", false, false, "--frobnicate"},
    };
    for (const Case& c : cases) {
        // Labels each failure with the arguments that produced it.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StartArguments a = parsestartarguments(c.args);
        EXPECT_EQ(a.file, c.file);
        EXPECT_EQ(a.help, c.help);
        EXPECT_EQ(a.version, c.version);
        EXPECT_EQ(a.error, c.error);
    }
    EXPECT_TRUE(startusage().contains("Usage: fylex"));
}

TEST(StartArguments, AFileInAFolderWithSpacesOpensWithItsPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/my plots";
    ASSERT_TRUE(QDir().mkpath(folder));
    Image8 picture;
    {
        TestWindow t;
        // 61 differs from the built-in figure's 100 iterations, so a match below shows the file
        // really loaded.
        t.w.session().fig.iterations = 61;
        t.plot(cmd::NewPlot);
        picture = t.w.session().image;
        QTest::keyClick(&t.w.view(), 'S');  // tempplot.fy in the current folder
        ASSERT_TRUE(QFile::rename("tempplot.fy", folder + "/spiral arm.fy"));
        ASSERT_TRUE(QFile::rename("tempplot.bmp", folder + "/spiral arm.bmp"));
    }
    for (const QString& arg :
         {folder + "/spiral arm.fy",
          "file://" + QString(folder).replace(" ", "%20") + "/spiral arm.fy"}) {
        SCOPED_TRACE(arg.toStdString());
        const StartArguments a = parsestartarguments({"fylex", arg});
        MainWindow w(a.file);
        EXPECT_EQ(w.session().fig.iterations, 61);
        EXPECT_EQ(w.session().image, picture);
        // The title names only the file, not its folder.
        EXPECT_EQ(w.windowTitle(), "Fylex - spiral arm.fy");
    }
}

}  // namespace
}  // namespace fylex
