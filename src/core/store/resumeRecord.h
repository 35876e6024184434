// Where the authors left the quiz on the desktop, so that the next start goes straight back there.
#pragma once

#include "core/store/tableStore.h"

namespace vellinor {

struct ResumeRecord {
    std::optional<int> select11;
    std::optional<QString> select1;
    std::optional<int> select2;
    std::optional<int> nowNum;
};

ResumeRecord loadResumeRecord(const TableStore& tables);
void saveResumeRecord(TableStore& tables, const ResumeRecord& record);

} // namespace vellinor
