// Text copied out of printed papers has ten characters that come out wrong.
#pragma once

#include <QString>

namespace vellinor {

// The text with every misread character replaced by the one meant.
QString glyphRepairs(QString text);

} // namespace vellinor
