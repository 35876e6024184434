/*
 * Turns stored settings into ticks, number texts and list places, and holds new choices in the
 * settings store. Numbers and the auto-next type count as not yet chosen while they read as 0.
 * NumberOption::read() and readAutoNextType() then hold a standard as a first read, while
 * storedIndex() holds nothing.
 */
#include "core/store/userOptions.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto autoNextTypeKey = "autoNextQuestionType";

bool isStored(const SettingsStore& settings, AutoNextType type)
{
    return settings.readNumber(autoNextTypeKey) == static_cast<int>(type);
}

AutoNextType holdFirst(const SettingsStore& settings, AutoNextType type)
{
    settings.hold(autoNextTypeKey, static_cast<int>(type), Held::firstRead);
    return type;
}

} // namespace

bool SwitchOption::isTicked(const SettingsStore& settings) const
{
    // With off = 1, as for shuffleQuestions, a missing setting reads as 0 and is ticked.
    return parseNumber(settings.readSetting(key)) != off;
}

void SwitchOption::set(const SettingsStore& settings, bool isOn) const
{
    settings.hold(key, isOn ? on : off);
}

QStringList NumberOption::values() const
{
    QStringList texts;
    for (int value = least; value <= most; value += step)
        texts << numberText(value);
    return texts;
}

QString NumberOption::read(const SettingsStore& settings) const
{
    if (QString stored = settings.readSetting(key); stored != u"0")
        return stored;
    settings.hold(key, standard, Held::firstRead);
    return numberText(standard);
}

int NumberOption::storedIndex(const SettingsStore& settings) const
{
    // For randomSetSize a stored 20 gives 1; a 0 or 25 is not listed and gives (80 - 10) / 10 = 7.
    const int index = values().indexOf(numberText(settings.readNumber(key)));
    return index >= 0 ? index : (standard - least) / step;
}

AutoNextType readAutoNextType(const SettingsStore& settings)
{
    using enum AutoNextType;
    if (settings.readNumber(autoNextTypeKey) == 0)
        return holdFirst(settings, afterAnyAnswer);
    return isStored(settings, afterRightAnswer) ? afterRightAnswer : afterAnyAnswer;
}

void turnAutoNextType(const SettingsStore& settings)
{
    using enum AutoNextType;
    // Whatever is not a stored 1 turns into afterAnyAnswer.
    const AutoNextType other = isStored(settings, afterAnyAnswer) ? afterRightAnswer : afterAnyAnswer;
    settings.hold(autoNextTypeKey, static_cast<int>(other));
}

} // namespace vellinor
