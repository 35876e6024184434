// The templates of a bank's text that the bulk text mode offers for copying.
#pragma once

#include "core/store/settingsStore.h"

namespace vellinor {

QString exampleTemplate();
QString exampleTemplateWithoutAnswers();
QString blankTemplate(int size);

// The number of questions in the blank template: 10 to 100.
int templateSize(const SettingsStore& settings);

// Makes it ten questions longer or, for a negative direction, shorter. False if that is not stored.
void stepTemplateSize(const SettingsStore& settings, int direction);

} // namespace vellinor
