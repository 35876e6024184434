// What the settings screen offers, and how each choice is stored.
#pragma once

#include "core/store/settingsStore.h"

#include <QStringList>

namespace vellinor {

struct SwitchOption {
    const char* key;
    double on = 1;
    double off = 0;

    // Whatever is not the off value is ticked, also a text that is no number.
    bool isTicked(const SettingsStore& settings) const;
    void set(const SettingsStore& settings, bool isOn) const; // false when nothing was saved
};

// One of the multiples of `step` from `least` to `most`.
struct NumberOption {
    const char* key;
    int least;
    int most;
    int step;
    int standard;

    QStringList values() const;

    // The stored text. The standard is first stored if nothing has been chosen yet.
    QString read(const SettingsStore& settings) const;

    // The place of the stored number among the values, or that of the standard.
    int storedIndex(const SettingsStore& settings) const;
};

namespace option {

inline constexpr SwitchOption darkTheme{.key = "page07_mode11", .on = 0.95};
inline constexpr SwitchOption shuffleQuestions{.key = "setting_random", .on = 0, .off = 1};
inline constexpr SwitchOption shuffleOptions{.key = "setting_random_answer", .on = 0, .off = 1};
inline constexpr SwitchOption limitYears{"setting_selectRange"};
inline constexpr SwitchOption autoSaveWrong{"autoSaveWrong"};
inline constexpr SwitchOption autoNextQuestion{"autoNextQuestion"};
inline constexpr SwitchOption queryBrowser{"queryBrowser"};
inline constexpr SwitchOption showAnswer{"setting_showAnswer"};

inline constexpr NumberOption years{
    .key = "setting_selectRangeNum", .least = 3, .most = 10, .step = 1, .standard = 5};
inline constexpr NumberOption randomSetSize{
    .key = "setting_quiz_number", .least = 10, .most = 100, .step = 10, .standard = 80};

} // namespace option

enum class AutoNextType { afterAnyAnswer = 1, afterRightAnswer = 2 };

// The first is stored if nothing has been chosen yet.
AutoNextType readAutoNextType(const SettingsStore& settings);

// Stores the other type. False if that fails, leaving the stored one.
void turnAutoNextType(const SettingsStore& settings);

} // namespace vellinor
