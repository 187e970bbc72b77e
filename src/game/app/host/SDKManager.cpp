#include "game/app/host/SDKManager.h"

#include "engine/ports/Host.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {
/// The number that the host's answer begins with; 0 when there is none.
int numberIn(const std::string& answer) {
    constexpr long kLargest = 1'000'000;
    return static_cast<int>(std::clamp(std::strtol(answer.c_str(), nullptr, 10), -kLargest, kLargest));
}
}  // namespace

void SDKManager::getLanguage() {
    const std::optional<std::string> answer = host().ask("getLanguage");
    if (!answer) return;
    const LANGUAGE_TYPE language = numberIn(*answer);
    LanguageManager::getInstance().setCurrentLanguage(language == kDeviceLanguage ? kChinese : language);
}

}  // namespace game
