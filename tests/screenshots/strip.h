// The row of screenshots at the top of the README.
#pragma once

#include <QImage>

namespace vellinor {

// The pictures side by side, with rounded corners, on a transparent background.
QImage stripOf(const std::vector<QImage>& pictures);

} // namespace vellinor
