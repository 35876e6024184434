// The fixture of tests of the app: a driver, not yet launched.
#pragma once

#include "driver/appDriver.h"
#include "support/testing.h"

namespace vellinor {

struct AppFixture : Test {
    void TearDown() override { EXPECT_THAT(app.console().filter("Missing artwork"), IsEmpty()); }

    AppDriver app;
};

} // namespace vellinor
