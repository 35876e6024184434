// The subjects that a category offers on the home screen.
#pragma once

#include "core/edition/editionConfig.h"

namespace vellinor {

inline constexpr int ownSubjectCount = 5;

// One catalogue entry for each subject; none for a title that names no category.
std::vector<CatalogueEntry> bookList(const EditionConfig& config, const QString& category);

} // namespace vellinor
