#include "game/framework/text/LanguageManager.h"

#include "engine/assets/Assets.h"
#include "game/app/host/SDKManager.h"
#include "game/data/LocalManager.h"

#include <algorithm>

namespace game {

namespace {

struct Language {
    /// The word in the name of its table's file.
    std::string_view fileWord;
    std::string_view tag;
};

/// In the order of their numbers, from 1.
constexpr Language kLanguages[kLanguageCount] = {
    {"zhongwen", "zh-CN"}, {"yingyu", "en"},  {"alaboyu", "ar"}, {"putaoyayu", "pt"}, {"xibanyayu", "es"},
    {"yuenanyu", "vi"},    {"yinniyu", "id"}, {"eyu", "ru"},     {"fayu", "fr"},      {"hanyu", "ko"},
    {"riyu", "ja"},        {"taiyu", "th"},   {"deyu", "de"},
};

std::string_view languageCode(std::string_view locale) { return locale.substr(0, locale.find_first_of("_-.@:")); }

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    // A save from a newer game, or a damaged one, may hold a number that we have no texts for: the device's
    // language serves better than a game without a word.
    if (!isLanguage(language)) return SDKManager::getInstance().getLanguage();
    language_ = language;
    readLanguage();
    LocalManager::getInstance().writeLocal_Language();
}

void LanguageManager::readLanguage() {
    texts_.clear();
    Locale locale{.translate = [this](std::string_view key) { return getInfo(key); }};
    if (isLanguage(language_)) {
        const Language& language = kLanguages[language_ - 1];
        for (Dictionary& entry : assets().dictionaries(format("language/language_{}.xml", language.fileWord)))
            texts_.emplace(entry["id"], entry["info"]);
        locale.language = language.tag;
    }
    Engine::current().setLocale(std::move(locale));
}

std::string LanguageManager::getInfo(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? "" : found->second;
}

LANGUAGE_TYPE LanguageManager::languageOfLocale(std::string_view locale) {
    const auto* found =
        std::ranges::find(kLanguages, languageCode(locale), [](auto& known) { return languageCode(known.tag); });
    return found == std::end(kLanguages) ? kEnglish : static_cast<LANGUAGE_TYPE>(found - kLanguages) + 1;
}

}  // namespace game
