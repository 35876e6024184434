/*
 * Builds sample texts through bankText(), so that they have the same layout as real banks, and
 * keeps the size of the blank one in a setting.
 */
#include "core/banks/bankTemplates.h"

#include "core/banks/bankText.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto sizeKey = "addExampleNumber";
constexpr int defaultSize = 20;
constexpr int sizeStep = 10;
constexpr int exampleSize = 3;

int heldInRange(int size)
{
    return std::clamp(size, 10, 100);
}

} // namespace

QString exampleTemplate()
{
    Questions examples;
    for (int number = 1; number <= exampleSize; ++number)
        examples.push_back(
            {.Q = QString("題目%1").arg(number), .options = {"A選項", "B選項", "C選項", "D選項"}, .R = "A"});
    return bankText(examples);
}

QString exampleTemplateWithoutAnswers()
{
    // Relies on the examples all having the answer A, so a change to that answer must be made here
    // too.
    return exampleTemplate().remove("(R)A\n");
}

QString blankTemplate(int size)
{
    return bankText(Questions(size));
}

int templateSize(const SettingsStore& settings)
{
    // 0 stands for no chosen size and gives 20. Other values are brought into range, so 250 gives
    // 100.
    const int size = settings.readInteger(sizeKey);
    return size == 0 ? defaultSize : heldInRange(size);
}

void stepTemplateSize(const SettingsStore& settings, int direction)
{
    settings.hold(sizeKey, heldInRange(templateSize(settings) + direction * sizeStep));
}

} // namespace vellinor
