#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// One of the garden's pots.
struct HUA_TYPE {
    int id = 0;
    int leixing = 0;                 ///< the seed that was planted; 0 for none
    int jieduan = 0;                 ///< the stage of growth, from 0 (empty) to 6 (potted)
    int zuzhi = 0;                   ///< the need that holds it up: 1 weeds, 2 insects, 3 fertiliser, 4 water
    int zuzhi_id = 0;                ///< the item that meets the need
    std::int64_t kaishishijian = 0;  ///< when the stage began, by the device clock
    int huapen = 0;                  ///< the pot that the flower was put in
};

/// The garden's three pots. Whoever changes one saves them.
class HuaYuanManager : public Singleton<HuaYuanManager>, public Records<HUA_TYPE> {
public:
    HuaYuanManager() { initHua(); }

    /// A copy of that pot; of the last one when there is no such pot.
    HUA_TYPE getHua(int id) { return copyOf(find(id), records_.back()); }
    /// Sets the seed, and takes the pot back to stage 0.
    void changeHuaLeiXing(int id, int seed) {
        change(id, &HUA_TYPE::leixing, seed);
        changeHuaJieDuan(id, 0);
    }
    void changeHuaJieDuan(int id, int stage) { change(id, &HUA_TYPE::jieduan, stage); }
    void changeHuaZuZhi(int id, int need, int item) {
        change(id, &HUA_TYPE::zuzhi, need);
        change(id, &HUA_TYPE::zuzhi_id, item);
    }
    void changeHuaKaiShiShiJian(int id, std::int64_t time) { change(id, &HUA_TYPE::kaishishijian, time); }
    void changeHuaHuaPen(int id, int pot) { change(id, &HUA_TYPE::huapen, pot); }

private:
    static constexpr int kPots = 3;

    void initHua() { appendNumbered(kPots); }
    template <class Value>
    void change(int id, Value HUA_TYPE::*field, Value value) {
        if (HUA_TYPE* pot = find(id)) pot->*field = value;
    }
};

}  // namespace game
