/*
 * Removes GoogleMock's flags from the arguments before OffscreenProcess gets them, then runs the
 * tests.
 */
#include "driver/offscreenProcess.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const vellinor::OffscreenProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
