#include "runtime/core/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace tindrel {
namespace {

TEST(SideBySide, AJobThatThrowsFailsTheRunAndLetsTheOthersEnd)
{
    // The first job runs on the calling thread and the others on threads of their own.
    for (int thrower = 0; thrower < 3; ++thrower) {
        SCOPED_TRACE(thrower);
        std::atomic<int> ended = 0;
        const auto job = [&](int number) {
            return [&, number] {
                if (number == thrower)
                    throw std::bad_alloc();
                ++ended;
            };
        };
        EXPECT_FALSE(sideBySide({job(0), job(1), job(2)}));
        EXPECT_EQ(ended, 2);
    }

    std::atomic<int> ended = 0;
    EXPECT_TRUE(sideBySide({[&] { ++ended; }, [&] { ++ended; }}));
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(sideBySide({}));
}

} // namespace
} // namespace tindrel
