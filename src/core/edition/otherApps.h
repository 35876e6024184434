// The publisher's other apps, as the edition lists them.
#pragma once

#include "core/store/directory.h"

namespace vellinor {

struct OtherAppEntry {
    QString A;       // title
    QString iOS;     // store id
    QString Android; // package name
    QString D;       // one-line description

    // Its name within the edition.
    QString iconFile() const { return "moreApp/" + A + ".png"; }
};

// In the list's order, without the app of that package name.
std::vector<OtherAppEntry> otherApps(const Directory& edition, const QString& ownPackageName);

} // namespace vellinor
