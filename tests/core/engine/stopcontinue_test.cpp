// A plot stopped at arbitrary points and continued each time ends with the picture of a
// plot that was never stopped, for every scan and thread count.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "enginetestutil.h"

namespace fylex {
namespace {

using testing::smallsession;

struct Scan {
    const char* name;
    int16_t solidflag;
    int16_t symmetry;
};

Session figure(const Scan& scan, int threads) {
    Session s = smallsession(48, 36);
    s.fig.solidflag = scan.solidflag;
    s.fig.symmetry = scan.symmetry;
    s.fig.iterations = 60;
    s.threads = threads;
    return s;
}

TEST(StopAndContinue, EndsWithThePictureOfAnUninterruptedPlot) {
    const Scan scans[] = {{"column scan", 0, 0},
                          {"solid guessing", 1, 0},
                          {"tesseral", 2, 0},
                          {"column scan, symmetry", 0, 1}};
    std::mt19937 random(20261213);
    for (const Scan& scan : scans) {
        for (int threads : {1, 2}) {
            Session whole = figure(scan, threads);
            const Image8 want = testing::render(whole);
            const long polls = [&] {
                Session s = figure(scan, threads);
                HeadlessHost host;
                plotcommand(s, true);
                newplot(s, host);
                return host.polls();
            }();
            ASSERT_GT(polls, 10);
            for (int round = 0; round < 6; ++round) {
                SCOPED_TRACE(std::string(scan.name) + ", " + std::to_string(threads) +
                             " threads, round " + std::to_string(round));
                Session s = figure(scan, threads);
                HeadlessHost host;
                // A few stops at random points of the plot, then a continue to the end.
                bool fresh = true;
                int stops = 0;
                for (; stops < 40; ++stops) {
                    host.clearstop();
                    if (stops < 4) host.stopafter(1 + static_cast<long>(random() % polls));
                    ASSERT_TRUE(plotcommand(s, fresh));
                    fresh = false;
                    const PlotOutcome o = newplot(s, host);
                    ASSERT_TRUE(o.ran);
                    if (o.complete) break;
                    EXPECT_EQ(s.fig.continueflag, 1);
                }
                ASSERT_LT(stops, 40);
                EXPECT_EQ(s.image, want);
            }
        }
    }
}

}  // namespace
}  // namespace fylex
