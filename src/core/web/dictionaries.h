// Which page of which online dictionary a word is looked up on. The services are counted from 1.
#pragma once

#include "core/edition/editionConfig.h"
#include "core/store/settingsStore.h"

namespace vellinor {

struct DictionaryService {
    const char* name;
    const char* path; // under the edition's base address for it; the encoded word follows
};

inline constexpr std::array<DictionaryService, 5> dictionaryServices{{
    {"劍橋", "/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q="},
    {"海辭", "/big5/"},
    {"Yahoo", "/search?p="},
    {"Oxford", "/definition/english/"},
    {"Google 翻譯", "/?hl=zh-TW#en/zh-TW/"},
}};

// The user's choice, which is the first service until there is one. Nothing when it names no service.
std::optional<int> chosenDictionary(const SettingsStore& settings);
void chooseDictionary(const SettingsStore& settings, int service);

// The chosen dictionary for a word, the translation page for several.
std::optional<int> dictionaryFor(const SettingsStore& settings, const QString& text);

QString dictionaryAddress(const EditionConfig& edition, int service, const QString& text);

} // namespace vellinor
