/*
 * Loads and holds a colour of three parts through the table store, while a version number in the
 * settings decides whether a stored colour still counts.
 */
#include "core/store/accentColor.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto accentFile = "rgbs.json";
constexpr int paletteVersion = 20190603;

std::optional<AccentColor> readColor(const QJsonArray& json)
{
    // A value that is no number becomes -1 and fails, so [0, 0.5, 1] passes and ["1", 0, 0] does
    // not.
    const auto isComponent = [](const QJsonValue& value) {
        return value.toDouble(-1) >= 0 && value.toDouble() <= 1;
    };
    if (json.size() != 3 || !std::all_of(json.begin(), json.end(), isComponent))
        return std::nullopt;
    return AccentColor{json[0].toDouble(), json[1].toDouble(), json[2].toDouble()};
}

} // namespace

AccentColor loadAccentColor(const SettingsStore& settings, TableStore& tables, const AccentColor& startColor)
{
    // A missing version reads as 0, so a first start ignores the file and holds the start colour
    // with the new version.
    if (settings.readNumber("versionDate") < paletteVersion)
        settings.hold("versionDate", paletteVersion);
    else if (const auto stored = readColor(tables.loadArray(accentFile)))
        return *stored;
    saveAccentColor(tables, startColor);
    return startColor;
}

std::optional<AccentColor> storedAccentColor(const TableStore& tables)
{
    return readColor(tables.loadArray(accentFile));
}

void saveAccentColor(TableStore& tables, const AccentColor& color)
{
    tables.hold({{accentFile, QJsonArray{color.rgb1, color.rgb2, color.rgb3}}});
}

} // namespace vellinor
