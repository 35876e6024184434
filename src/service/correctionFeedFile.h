// The correction feed that the publisher keeps in a file.
#pragma once

#include <QString>

#include <string>

namespace vellinor {

// The file's bytes as they are now, or "{}" for the empty path.
// Throws std::runtime_error when the file cannot be read or holds no JSON object.
std::string readCorrectionFeed(const QString& path);

} // namespace vellinor
