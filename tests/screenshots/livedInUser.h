// The documents of someone who has studied the shipped edition for some weeks.
#pragma once

#include "support/scratchDirectory.h"

namespace vellinor {

void writeLivedInUser(const ScratchDirectory& documents);

} // namespace vellinor
