/*
 * Loads the alias table once, at construction; a missing or broken file leaves it empty.
 */
#include "core/edition/sameImage.h"

#include "core/edition/editionFile.h"

namespace vellinor {

SameImage::SameImage(const Directory& edition)
    : aliases(loadEditionFile(edition, "dataImage/sameImage.json").toObject())
{}

std::optional<QString> SameImage::nameArray(const QString& key) const
{
    return textOf(aliases[key]);
}

} // namespace vellinor
