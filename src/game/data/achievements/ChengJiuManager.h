#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// One achievement.
struct CHENGJIU_TYPE {
    int id = 0;
    int current = 0;  ///< the progress, which may pass the target
    int target = 0;
    int reward = 0;       ///< in coins
    bool lingQu = false;  ///< the reward has been claimed
    std::string info;     ///< the key of its description

    /// Whether its reward is waiting. The achievements for saving up go by the coins that she has at this moment.
    bool isClaimable() const;
    /// Whether its reward is waiting by its progress alone, which never moves for those for saving up.
    bool isDone() const { return !lingQu && current >= target; }
};

/// The achievements: their progress, and which rewards have been claimed.
class ChengJiuManager : public Singleton<ChengJiuManager>, public Records<CHENGJIU_TYPE> {
public:
    /// The first and last of the achievements that one deed counts for.
    struct Series {
        int first;
        int last;
    };
    static constexpr int kMoneyBags = 11;
    static constexpr Series kSavings{12, 15};
    static constexpr int kStars = 23;
    static constexpr Series kShows{24, 29};
    static constexpr Series kSpaTreatments{30, 31};
    static constexpr Series kMakeUpVisits{32, 33};

    ChengJiuManager() { initChengJiu(); }

    /// A copy of the row; an empty one when there is none.
    CHENGJIU_TYPE getChengJiu(int id) { return copyOf(find(id)); }
    /// Advances an achievement that has not reached its target yet.
    void changeChengJiu(int id, int amount);
    /// Advances each of a series by one.
    void advance(Series series);
    /// Marks the reward as claimed.
    void changeChengJiuLingQu(int id);
    /// Whether any reward is waiting.
    bool hasClaimable() const { return std::ranges::any_of(records_, &CHENGJIU_TYPE::isClaimable); }

private:
    void initChengJiu();
};

}  // namespace game
