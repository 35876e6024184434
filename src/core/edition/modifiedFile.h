// The two patch tables that correct the edition's questions. Each is read when a set first needs it and then
// kept, so a feed that arrives later takes effect at the next start.
#pragma once

#include "core/store/tableStore.h"

namespace vellinor {

class CorrectionTables {
public:
    // The table that comes with the edition.
    const QJsonObject& mainInfo(const Directory& edition);

    // The correction feed.
    const QJsonObject& downloadedQuestions(const TableStore& tables);

private:
    std::optional<QJsonObject> builtIn;
    std::optional<QJsonObject> downloaded;
};

} // namespace vellinor
