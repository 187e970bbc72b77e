#pragma once

#include "game/Basics.h"

#include <map>

namespace game {

/// A language by its number, 1 to 13; 0 stands for the language of the device.
using LANGUAGE_TYPE = int;

constexpr LANGUAGE_TYPE kDeviceLanguage = 0;
constexpr LANGUAGE_TYPE kChinese = 1;
constexpr LANGUAGE_TYPE kEnglish = 2;
constexpr int kLanguageCount = 13;

/// Knows the player's language, and the texts of the game in it.
class LanguageManager : public Singleton<LanguageManager> {
public:
    LANGUAGE_TYPE getCurrentLanguage() const { return language_; }
    /// Pictures with words on them come in Chinese, and in English for everyone else.
    bool isChinese() const { return language_ == kChinese; }
    /// Loads and stores that language; for `kDeviceLanguage`, or a number that names no language, the one that the
    /// host names.
    void setCurrentLanguage(LANGUAGE_TYPE language);
    /// Loads the texts of the current language.
    void readLanguage();
    /// The text for that key; empty when the table has none.
    std::string getInfo(std::string_view key) const;

    /// Whether the game has texts in that language.
    static bool isLanguage(LANGUAGE_TYPE language) { return language >= 1 && language <= kLanguageCount; }
    /// The language that a locale such as "pt_BR.UTF-8" asks for; English when the game does not speak it.
    static LANGUAGE_TYPE languageOfLocale(std::string_view locale);

private:
    LANGUAGE_TYPE language_ = kChinese;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace game
