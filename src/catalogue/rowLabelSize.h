// The text size from which the rows of the home screen and of the paper list, and its panels, take theirs.
#pragma once

namespace vellinor {

inline constexpr double rowLabelSize = 16;

} // namespace vellinor
