// What the paper list offers for banks: making, downloading, editing, sharing and deleting one.
#pragma once

#include "catalogue/paperListVisit.h"

namespace vellinor {

// The "+" of the top bar: a new own bank, or among the downloaded ones the dialog that asks for a code.
void addBank(PaperListVisit& visit);

void openBankMenu(PaperListVisit& visit, qint64 bankId);

} // namespace vellinor
