/*
 * Sets or clears the favourite flag of records that exist from the start, one for each item and
 * colour, so the list of records itself does not grow or shrink here.
 */
#include "game/data/favourites/ShouCangManager.h"

#include "game/data/LocalManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

void mark(SHOUCANG_TYPE* record, bool favourite, std::string_view sound) {
    SoundManager::getInstance().playEffect(sound);
    // For an unknown item or colour no flag changes, but the sound and the save still happen.
    if (record) record->shouCang = favourite;
    LocalManager::getInstance().writeLocal_ShouCang();
}

}  // namespace

void ShouCangManager::addShouCang(std::string_view name, int id, int colour) {
    mark(find(name, id, colour), true, "sp_shangdian/goumaishoucang.mp3");
}

void ShouCangManager::removeShouCang(std::string_view name, int id, int colour) {
    mark(find(name, id, colour), false, "sp_shangdian/shanchu.mp3");
}

}  // namespace game
