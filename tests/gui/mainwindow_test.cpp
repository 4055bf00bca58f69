/*
 * Checks that a newly built main window is titled Fylex and that its session starts with a default
 * figure on an image of at most 1024 by 768.
 */
#include <gtest/gtest.h>

#include "mainwindow.h"

namespace fylex {

TEST(MainWindow, StartsWithTitleAndDefaultFigure) {
    MainWindow w;
    EXPECT_EQ(w.windowTitle(), "Fylex");
    const Session& s = w.session();
    EXPECT_LE(s.horzx, 1024);
    EXPECT_LE(s.verty, 768);
    EXPECT_EQ(s.image.width(), s.horzx);
    EXPECT_EQ(s.fig.z, "P0");
    EXPECT_EQ(s.fig.iterations, 100);
}

}  // namespace fylex
