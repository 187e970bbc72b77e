#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// A timed job, which goes on while the game is closed.
struct GONGZUO_TYPE {
    int id = 0;
    std::int64_t kaishishijian = 0;  ///< when it began, by the device clock; 0 while it has not
    int shichang = 0;                ///< how many seconds it takes
    int gongzi = 0;                  ///< its pay
    int kaishiday = 0;               ///< the day of the month on which it began
    bool jieshu = false;             ///< finished and paid

    bool isRunning() const { return kaishishijian > 0 && !jieshu; }
    /// How long it still has to run; 0 once its time is up.
    int secondsLeft() const;
};

/// The two timed jobs, and which stands of the work district have been built.
class GongZuoManager : public Singleton<GongZuoManager>, public Records<GONGZUO_TYPE> {
public:
    static constexpr int kHotDogJob = 1;
    static constexpr int kCoffeeJob = 2;

    GongZuoManager() { initGongZuo(); }

    /// The hot-dog stand has been built.
    GAME_PROPERTY(bool, IsReGouOpen);
    /// The hamburger restaurant has been built.
    GAME_PROPERTY(bool, IsHanBaoOpen);

    /// The device clock, as it is stored: whole seconds since 1970, in 64 bits, so that it goes on past 2038.
    static std::int64_t getCurrentTime() { return clockSeconds(); }
    /// Whether a job is running.
    bool getGongZuoZhong() const { return std::ranges::any_of(records_, &GONGZUO_TYPE::isRunning); }
    /// The seconds left of the running job; 0 when none runs.
    int getCurrentGongZuoTime() const;
    /// A copy of that job; of the last one when there is no such job.
    GONGZUO_TYPE getGongZuo(int id) { return copyOf(find(id), records_.back()); }

    /// Starts the job now.
    void addGongZuoKaiShi(int id);
    /// Gives the running job up, unpaid.
    void onTingZhiGongZuo();
    /// Marks the job as finished, and pays nothing.
    void addGongZuoJieShu(int id);
    /// Pays the jobs whose time is up, now and every second from now on.
    void initDaoJiShi();
    /// Offers the jobs of other days again.
    void initClearShiJian();

private:
    void initGongZuo();
};

}  // namespace game
