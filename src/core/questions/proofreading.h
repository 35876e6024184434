// What the desktop shows the authors about their data: defects of single records, and a paper's answer key.
#pragma once

#include "core/questions/paperList.h"

namespace vellinor {

struct DataWarning {
    QString checkKey; // names the record
    QString message;
};

// One for each finding, in the order of the list, but none for a record that was silenced.
std::vector<DataWarning> dataWarnings(const PaperList& list, const TableStore& tables);
void silenceWarnings(TableStore& tables, const QString& checkKey);

// The answers of all stored records in full-width letters, ten to a group.
QString answerKey(const ListedPaper& paper);

} // namespace vellinor
