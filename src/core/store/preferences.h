// The settings that several screens share, each read by one rule.
#pragma once

#include "core/store/settingsStore.h"

namespace vellinor {

// The text size of questions.
double quizLabelSize(const SettingsStore& settings);
void saveQuizLabelSize(const SettingsStore& settings, double size);

// The star icons are numbered from 0; `starType` is the chosen one.
inline constexpr int starIconCount = 31;
int starType(const SettingsStore& settings);
void saveStarType(const SettingsStore& settings, int starType);
QString starImage(int starType);

} // namespace vellinor
