/*
 * Picks the service for a text from the held choice and the text's shape, then builds that
 * service's address from the same encoding of the text.
 */
#include "core/web/dictionaries.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto choiceKey = "selectDic";
constexpr int translationService = 5;

QString encodedWord(const QString& text)
{
    // One closing blank is dropped, so that "cat " still counts as one word.
    return urlEncode(text.endsWith(' ') ? text.chopped(1) : text);
}

// A blank after a single letter, as in "a cat", does not make a phrase.
bool isPhrase(const QString& encoded)
{
    // "go up" encodes to "go+up" with its + at 2 and is a phrase; in "a cat" it is at 1, before
    // the search starts.
    return encoded.size() > 3 && encoded.indexOf('+', 2) >= 0;
}

} // namespace

std::optional<int> chosenDictionary(const SettingsStore& settings)
{
    const int service = settings.readInteger(choiceKey);
    if (service == 0) {
        chooseDictionary(settings, 1);
        return 1;
    }
    return service > 0 && service <= std::ssize(dictionaryServices) ? std::optional(service) : std::nullopt;
}

void chooseDictionary(const SettingsStore& settings, int service)
{
    settings.hold(choiceKey, service);
}

std::optional<int> dictionaryFor(const SettingsStore& settings, const QString& text)
{
    // Asked for a phrase too, as this holds service 1 when nothing has been chosen.
    const auto chosen = chosenDictionary(settings);
    return isPhrase(encodedWord(text)) ? translationService : chosen;
}

QString dictionaryAddress(const EditionConfig& edition, int service, const QString& text)
{
    return addressUnder(edition.dictionaries.at(service - 1),
                        dictionaryServices.at(service - 1).path + encodedWord(text));
}

} // namespace vellinor
