/*
 * Keeps the two timed jobs by their start time on the device clock, so nothing has to count while
 * the game is closed. A check that repeats every second finds jobs whose time is up, marks them
 * finished, shows the wage and pays it.
 */
#include "game/areas/work/GongZuoManager.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/work/JobDialogs.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/economy/JinBiManager.h"

namespace game {

namespace {

constexpr int kMinute = 60;

void save() { LocalManager::getInstance().writeLocal_GongZuo(); }

// Clearing the start time is what makes the job count as not begun, so it can be started again.
void reopen(GONGZUO_TYPE& job) {
    job.kaishishijian = 0;
    job.kaishiday = 0;
    job.jieshu = false;
    save();
}

}  // namespace

int GONGZUO_TYPE::secondsLeft() const {
    const std::int64_t end = saturatedLater(kaishishijian, shichang);
    // A 1800-second job begun at 1000 ends at 2800, so at 2500 it has 300 seconds left; an overdue
    // one gives 0, not a negative number.
    return std::max(0, saturated(saturatedSecondsBetween(GongZuoManager::getCurrentTime(), end)));
}

void GongZuoManager::initGongZuo() {
    records_ = {
        {.id = kHotDogJob, .shichang = 30 * kMinute, .gongzi = 300},
        {.id = kCoffeeJob, .shichang = 120 * kMinute, .gongzi = 1000},
    };
}

int GongZuoManager::getCurrentGongZuoTime() const {
    int seconds = 0;
    for (const GONGZUO_TYPE& job : records_) {
        if (job.isRunning()) seconds = job.secondsLeft();
    }
    return seconds;
}

void GongZuoManager::addGongZuoKaiShi(int id) {
    if (GONGZUO_TYPE* job = find(id)) {
        job->kaishishijian = getCurrentTime();
        job->kaishiday = dayOfMonth();
    }
    save();
}

void GongZuoManager::onTingZhiGongZuo() {
    if (GONGZUO_TYPE* job = findIf(&GONGZUO_TYPE::isRunning)) reopen(*job);
}

void GongZuoManager::addGongZuoJieShu(int id) {
    if (GONGZUO_TYPE* job = find(id)) job->jieshu = true;
    save();
}

void GongZuoManager::initDaoJiShi() {
    for (const GONGZUO_TYPE& job : records_) {
        if (!job.isRunning() || job.secondsLeft() > 0) continue;
        // Marking the job finished ends isRunning, so the next check does not pay it again.
        addGongZuoJieShu(job.id);
        auto& wage = make<GongZuoJieSuanView>();
        wage.addGongZuo(job);
        UiLayer::getInstance().addSUI(wage);
        JinBiManager::getInstance().addJinBi(job.gongzi);
    }
    runningScene().run(after(1, [this] { initDaoJiShi(); }));
}

void GongZuoManager::initClearShiJian() {
    for (GONGZUO_TYPE& job : records_) {
        // A job still running past midnight is left alone, because only finished ones are
        // reopened.
        if (job.jieshu && job.kaishiday != dayOfMonth()) reopen(job);
    }
}

}  // namespace game
