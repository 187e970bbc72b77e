#pragma once

#include "game/Basics.h"

namespace game {

/// The detective's open case, and her rank.
class ZhenTanManager : public Singleton<ZhenTanManager> {
public:
    /// The kinds of case: props to collect round the town, or one prop to find in a boutique.
    enum Kind : int { kNoCase, kTownCase, kBoutiqueCase };

    /// The props that the case needs.
    GAME_PROPERTY(int, ShuLiang);
    /// The props found so far.
    GAME_PROPERTY(int, CurrentShuLiang);
    /// Which prop, from 1 to 6.
    GAME_PROPERTY(int, DaoJu);
    /// The case's `Kind`.
    GAME_PROPERTY(int, LeiXing);
    /// The plate number of the boutique where the prop lies.
    GAME_PROPERTY(int, ShangDian);
    /// The client, from 1 to 12.
    GAME_PROPERTY(int, MingZi);
    /// The case has been accepted.
    GAME_PROPERTY(bool, LingQu);
    /// Her rank, from 0 to 5.
    GAME_PROPERTY(int, Level);
    /// Her experience, out of a hundred.
    GAME_PROPERTY(int, JingYan);

    /// Sets up the tutorial's case when it is due, and from now on draws a case every minute while there is none.
    void addZhenTanChuFaQi();
    /// One more prop has been found.
    void addDaoJu();
    /// Earns experience, and a rank with every hundred. The caller redraws the player's card.
    void addJingYan(int points);
    /// Forgets the case. Nothing is stored.
    void clearCase();
    /// The picture of the case's prop as it lies in the street.
    std::string propPicture() const { return format("sp_jia_zhuangshi/jia_ui/souxundaoju/daoju{}.png", getDaoJu()); }

private:
    void drawCase(bool forTutorial);
};

}  // namespace game
