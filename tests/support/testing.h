// What every test file starts from.
#pragma once

#include "support/printers.h"
#include "support/scratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellinor {

using namespace ::testing;

} // namespace vellinor
