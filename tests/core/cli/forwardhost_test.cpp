// The host of a plot inside a command's plot: what reaches the command's host and what
// stays behind.
#include "cli/forwardhost.h"

#include <gtest/gtest.h>

#include "figure/session.h"
#include "platform/headlesshost.h"

namespace fylex::cli {
namespace {

TEST(ForwardHost, ProgressFillsItsShareOfTheOuterPlotOrStaysBehind) {
    HeadlessHost outer;
    ForwardHost tile(outer, 0.5, 0.25);
    const struct {
        double fraction, outer;
    } cases[] = {{0.0, 0.5}, {0.4, 0.6}, {1.0, 0.75}, {1.3, 0.75}, {-0.2, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        tile.progress(c.fraction);
        EXPECT_DOUBLE_EQ(outer.lastprogress(), c.outer);
    }
    outer.progress(0.125);
    ForwardHost frame(outer);
    frame.progress(0.9);
    EXPECT_EQ(outer.lastprogress(), 0.125);
}

TEST(ForwardHost, StopsMessagesAndTheClockAreTheOuterHostsNothingElse) {
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        HeadlessHost outer;
        ForwardHost inner = shared ? ForwardHost(outer, 0.0, 0.5) : ForwardHost(outer);
        EXPECT_FALSE(inner.stoprequested());
        outer.requeststop();
        EXPECT_TRUE(inner.stoprequested());

        outer.setanswer(MsgResult::Cancel);
        EXPECT_EQ(inner.messagebox("text", "Caption", MsgButtons::OkCancel, MsgIcon::Warning),
                  MsgResult::Cancel);
        ASSERT_EQ(outer.messages().size(), 1u);
        EXPECT_EQ(outer.messages()[0].text, "text");
        EXPECT_EQ(outer.messages()[0].caption, "Caption");

        const double before = outer.clock();
        const double now = inner.clock();
        EXPECT_LE(before, now);
        EXPECT_LE(now, outer.clock());

        // Drawing, the beep and the autosave belong to the command, not to its parts.
        inner.showcolumns(Image8(4, 4), 0, 4, 0, 4);
        inner.beep();
        outer.triggerautosave();
        EXPECT_FALSE(inner.autosavedue());
        Session s(4, 4);
        EXPECT_FALSE(inner.autosave(s, AutosaveKind::Plot));
        EXPECT_EQ(outer.columnsshown(), 0);
        EXPECT_EQ(outer.beeps(), 0);
        EXPECT_EQ(outer.autosaves(), 0);
        EXPECT_TRUE(outer.autosavedue());  // the outer host's tick is still there
    }
}

}  // namespace
}  // namespace fylex::cli
