/*
 * Makes, stores and checks the id that names a user's backup. ownBackupId() takes a usable stored
 * id or else draws a new one and holds it, while a typed id is only checked and put into capitals,
 * not stored here.
 */
#include "core/backup/uuid10.h"

#include <QRandomGenerator>

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto idSetting = "myUUID";
constexpr int idLength = 10;

// Without O, Z and 0, which are easily misread.
constexpr QStringView symbols = u"ABCDEFGHIJKLMNPQRSTUVWXY123456789";

bool isLettersAndDigits(const QString& text, int shortest, int longest)
{
    // isLetterOrNumber() alone would also accept letters of other scripts, such as 中.
    const auto isAllowed = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, isAllowed);
}

} // namespace

QString getUUID()
{
    QString id;
    while (id.size() < idLength)
        id += symbols[QRandomGenerator::system()->bounded(symbols.size())];
    return id;
}

std::optional<QString> storedBackupId(const SettingsStore& settings)
{
    const QString id = settings.readSetting(idSetting);
    // "0" counts as no id, though it would pass the character test.
    return id != u"0" && isLettersAndDigits(id, 1, idLength) ? std::optional(id) : std::nullopt;
}

QString ownBackupId(const SettingsStore& settings)
{
    if (auto id = storedBackupId(settings))
        return *id;
    const QString id = getUUID();
    settings.hold(idSetting, id);
    return id;
}

std::optional<QString> typedBackupId(const QString& text)
{
    // One character more or less than ten is let through, so 9 to 11 pass.
    if (!isLettersAndDigits(text, idLength - 1, idLength + 1))
        return std::nullopt;
    return text.toUpper();
}

} // namespace vellinor
