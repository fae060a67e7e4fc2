// The helper threads of a fill: a job that throws (memory running out while
// it copies its part) hands its failure to the joining thread, which ends the
// fill with its own message; the program goes on.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/platform/HelperThreads.h"
#include "support/NoThreads.h"

namespace qv {
namespace {

constexpr int kParts = 4;

struct FailingParts {
    const char* what;
    std::set<int> failing;  // the parts that throw
    int badAlloc;           // the part among them that runs out of memory; the others throw their number
    int thrown;             // the failure the run ends with
};

// Every part runs to its end, failing or not, before the run throws; the
// failure thrown is the first in part order, whichever thread it came from.
TEST(HelperThreadsTest, APartThatThrowsEndsTheRunOnTheJoiningThreadOnceEveryPartHasEnded) {
    const FailingParts cases[] = {
        {"a helper thread runs out of memory", {2}, 2, 2},
        {"the caller's own part runs out of memory", {0}, 0, 0},
        {"a helper's failure before a later helper's", {3, 1}, -1, 1},
        {"the caller's failure before a helper's", {0, 3}, 3, 0},
        {"a helper's out of memory before a later failure", {1, 2}, 1, 1},
    };
    for (const FailingParts& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::atomic<bool>, kParts> ended{};
        const auto part = [&](int i) {
            ended[size_t(i)] = true;
            if (c.failing.count(i) == 0) return;
            if (i == c.badAlloc) throw std::bad_alloc();
            throw std::runtime_error(std::to_string(i));
        };
        try {
            HelperThreads::runParts(kParts, part);
            ADD_FAILURE() << "no failure thrown";
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(c.thrown, c.badAlloc);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), std::to_string(c.thrown));
        }
        for (int i = 0; i < kParts; ++i) EXPECT_TRUE(ended[size_t(i)]) << "part " << i;
    }
}

// Jobs started one by one (the encoding of an export's rows): join() throws
// what a job threw, once; a failure nobody joined for, because the caller is
// leaving with its own, ends quietly.
TEST(HelperThreadsTest, JoinThrowsWhatAStartedJobThrewOnce) {
    std::atomic<int> ran{0};
    HelperThreads helpers;
    helpers.start([&] { ++ran; });
    helpers.start([] { throw std::bad_alloc(); });
    helpers.start([&] { ++ran; });
    EXPECT_THROW(helpers.join(), std::bad_alloc);
    EXPECT_EQ(ran, 2);

    helpers.start([&] { ++ran; });
    EXPECT_NO_THROW(helpers.join());
    EXPECT_EQ(ran, 3);

    {
        HelperThreads left;
        left.start([] { throw std::bad_alloc(); });
    }
    HelperThreads moved;
    moved.start([] { throw std::runtime_error("spostato"); });
    HelperThreads taker;
    taker = std::move(moved);
    EXPECT_THROW(taker.join(), std::runtime_error) << "a failure moves with its thread";
}

// With no thread to be had, the parts and jobs run on the caller's thread,
// one after another, and a failure still ends the run.
TEST(HelperThreadsTest, WithNoThreadEveryPartRunsHere) {
    const test::NoThreads none;
    std::set<std::thread::id> threads;
    EXPECT_THROW(HelperThreads::runParts(kParts,
                                         [&](int part) {
                                             threads.insert(std::this_thread::get_id());
                                             if (part == 2) throw std::bad_alloc();
                                         }),
                 std::bad_alloc);
    HelperThreads helpers;
    helpers.start([&] { threads.insert(std::this_thread::get_id()); });
    helpers.join();
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
}  // namespace qv
