/*
 * Runs the tests with one Toolkit alive throughout them all.
 */
#include "platform/simulated/Toolkit.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const tindrel::sim::Toolkit toolkit;
    return RUN_ALL_TESTS();
}
