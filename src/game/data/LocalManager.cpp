#include "game/data/LocalManager.h"

#include "engine/services/Store.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void LocalManager::readLocal() {
    LanguageManager::getInstance().setCurrentLanguage(store().getInt("language"));
    SoundManager::getInstance().setSoundFlag(store().getBool("sound_flag", true));
}

void LocalManager::writeLocal_Language() {
    store().setInt("language", LanguageManager::getInstance().getCurrentLanguage());
}

void LocalManager::writeLocal_Sound() { store().setBool("sound_flag", SoundManager::getInstance().getSoundFlag()); }

}  // namespace game
