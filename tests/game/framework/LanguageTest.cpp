/*
 * Checks which language number the game settles on from a stored number, the host's answer or a
 * locale, and that a usable stored number spares the host the question.
 */
#include "game/framework/text/LanguageManager.h"
#include "play/GameTest.h"

#include <algorithm>

using namespace game;

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheHostIsAskedOnceWhateverItAnswers) {
    // A space in front and letters behind are passed over, so " 8x" gives 8. 14, 0 and -2 lie
    // outside the languages and give 1, as does text without a number.
    for (const auto& [answer, language] :
         {std::pair{"13", 13}, {" 8x", 8}, {"0", 1}, {"14", 1}, {"-2", 1}, {"german", 1}, {"", 1}}) {
        SCOPED_TRACE(answer);
        prepare({.language = answer});
        play("start\nstop\nstart");
        EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), language);
        EXPECT_EQ(std::ranges::count(game().host.calls, "getLanguage"), 1);
        EXPECT_NE(LanguageManager::getInstance().getInfo("100"), "");
    }
}

TEST_F(LanguageTest, AStoredNumberThatIsNoLanguageGivesWayToTheDevicesLanguage) {
    // 14 is no language, so the first start asks, gets 9 and stores it over the 14.
    prepare({.language = "9"});
    play("set language 14\nstart\nexpect stored language 9\nstop\nstart");
    EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), 9);
    EXPECT_EQ(std::ranges::count(game().host.calls, "getLanguage"), 1);
    EXPECT_NE(LanguageManager::getInstance().getInfo("100"), "");
}

TEST(Language, FollowsTheLocale) {
    // "de" gives 13 but "dev" gives 2, so the language part is compared whole and not by its first
    // two letters.
    for (const auto& [locale, language] :
         {std::pair{"zh_TW.UTF-8", 1}, {"pt_BR", 4}, {"de", 13}, {"dev", 2}, {"C.UTF-8", 2}, {"", 2}}) {
        EXPECT_EQ(LanguageManager::languageOfLocale(locale), language) << locale;
    }
}
