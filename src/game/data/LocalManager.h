#pragma once

#include "game/Basics.h"

namespace game {

/// The one door to the stored values: loads them all at the start, and saves one area at a time.
/// Whatever is saved within one frame reaches the disk together. Numbers are loaded as they were stored, however
/// absurd, so count with them through `saturatedSum` and never use one as an index unchecked.
class LocalManager : public Singleton<LocalManager> {
public:
    /// Hands every stored value, or its default, to its owner.
    void readLocal();

    void writeLocal_Language();        ///< language
    void writeLocal_Sound();           ///< sound
    void writeLocal_Map();             ///< level map
    void writeLocal_Collect();         ///< cards
    void writeLocal_Trophy();          ///< trophies
    void writeLocal_Daily();           ///< daily rewards
    void writeLocal_GouMai();          ///< purchases
    void writeLocal_ShouCang();        ///< favourites
    void writeLocal_JinBi();           ///< coins
    void writeLocal_RenWu();           ///< task
    void writeLocal_JueSe();           ///< chosen girl
    void writeLocal_GongZuo();         ///< jobs
    void writeLocal_DengJi();          ///< level
    void writeLocal_ChengJiu();        ///< achievements
    void writeLocal_XingXing();        ///< stars
    void writeLocal_ZhenTanRenWu();    ///< open case
    void writeLocal_ZhenTan();         ///< detective rank
    void writeLocal_HuaYuan();         ///< garden
    void writeLocal_GongZuoJianZhu();  ///< stands
    void writeLocal_XinShou();         ///< tutorials
    void writeLocal_PingFen();         ///< rating
};

}  // namespace game
