// Several threads computing at once, each with its own context.
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "complextestutil.h"

namespace fylex {
namespace {

struct Outcome {
    int16_t flag = 0;
    Complex last;
};

// Runs many guarded operations; when `faulting` every tenth one divides by zero.
void work(MathContext& ctx, bool faulting, std::latch& start, Outcome& out) {
    start.arrive_and_wait();
    Complex z{0.3, 0.2};
    for (int i = 0; i < 200000; ++i) {
        const Complex d = (faulting && i % 10 == 0) ? Complex{0.0, 0.0} : Complex{1.0, 0.5};
        z = cadd(cdiv(ctx, z, d), {0.1, 0.0});
        z = fneval(ctx, z, 0);
        if (ctx.overflowflag && !faulting) break;  // would be a fault of another thread
    }
    out.flag = ctx.overflowflag;
    out.last = z;
}

TEST(Concurrency, ThreadsDoNotDisturbEachOthersOverflowFlag) {
    // Thread 0 trips the guard under Type 6; thread 1 trips it under another Type; thread 2
    // runs in guard mode but never trips it.
    const bool type6[3] = {true, false, true};
    const bool faulting[3] = {true, true, false};
    std::vector<MathContext> ctx(3);
    for (int t = 0; t < 3; ++t) configuremath(ctx[t], type6[t], 0, 0, 0, "");
    Outcome out[3];
    std::latch start(3);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back(work, std::ref(ctx[t]), faulting[t], std::ref(start),
                             std::ref(out[t]));
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(out[0].flag, 1);
    EXPECT_EQ(out[1].flag, 0);
    EXPECT_EQ(out[2].flag, 0);
    // The same work alone gives the same values.
    for (int t = 0; t < 3; ++t) {
        MathContext alone;
        configuremath(alone, type6[t], 0, 0, 0, "");
        Outcome ref;
        std::latch one(1);
        work(alone, faulting[t], one, ref);
        EXPECT_TRUE(testutil::samebits(out[t].last, ref.last)) << "thread " << t;
    }
}

}  // namespace
}  // namespace fylex
