// Sharing banks through the web service. The outcome reaches the user as an alert, and a success builds the
// paper list anew.
#pragma once

#include "lib/app.h"

namespace vellinor {

// Checks the own bank, gets it a share code if it has none, and uploads it once the user has confirmed.
void shareBank(App& app, qint64 bankId);

// Adds the bank that was shared under the code to the downloaded ones.
void downloadQuiz(App& app, const QString& code);

void showBankNotFound(App& app);

} // namespace vellinor
