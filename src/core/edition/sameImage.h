// The figure alias table: a figure that several questions show is stored once.
#pragma once

#include "core/base/json.h"
#include "core/store/directory.h"

namespace vellinor {

class SameImage {
public:
    explicit SameImage(const Directory& edition);

    // The file in dataImage/, with its extension, that stands for a figure. A figure is named by its
    // question's key, followed by "_Q" for the one above the question text.
    std::optional<QString> nameArray(const QString& key) const;

private:
    QJsonObject aliases;
};

} // namespace vellinor
