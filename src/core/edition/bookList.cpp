/*
 * Picks the subjects of one category from the catalogue, relying on the order in which the
 * catalogue lists them.
 */
#include "core/edition/bookList.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr size_t entranceSubjectCount = 2;

std::vector<CatalogueEntry> firstOf(std::vector<CatalogueEntry> entries, size_t count)
{
    // The minimum keeps resize from padding a short list with blank entries.
    entries.resize(std::min(entries.size(), count));
    return entries;
}

std::vector<CatalogueEntry> bankSubjects(std::vector<CatalogueEntry> entries)
{
    std::erase_if(entries, [](const auto& entry) { return entry.B != bankCategory; });
    // unique compares neighbours only, so entries of one subject have to stand side by side; the
    // first one stays.
    entries.erase(std::ranges::unique(entries, {}, &CatalogueEntry::C).begin(), entries.end());
    return entries;
}

} // namespace

std::vector<CatalogueEntry> bookList(const EditionConfig& config, const QString& category)
{
    auto entries = config.input_level0ccc;
    // Taken from the head without a check of T, so the app's own subjects must come first in the
    // catalogue.
    if (category == config.input_appTitle)
        return firstOf(std::move(entries), ownSubjectCount);
    if (category == bankCategory)
        return bankSubjects(std::move(entries));
    // The two bank entries carry no category, and so must not answer to an empty title.
    std::erase_if(entries, [&](const auto& entry) { return entry.T.isEmpty() || entry.T != category; });
    return firstOf(std::move(entries), entranceSubjectCount);
}

} // namespace vellinor
