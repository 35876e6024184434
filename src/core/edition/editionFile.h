// Reading the JSON files of an edition.
#pragma once

#include "core/base/json.h"
#include "core/store/directory.h"

namespace vellinor {

// The file's object or array. A missing file is null; so is a broken one, which the console names.
QJsonValue loadEditionFile(const Directory& edition, const QString& name);

} // namespace vellinor
