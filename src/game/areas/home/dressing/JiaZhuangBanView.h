#pragma once

#include "game/data/economy/GouMaiManager.h"
#include "game/framework/lists/ListView.h"

namespace game {

/// The dressing panel of the home: all that she owns, to be worn or placed with a tap.
class JiaZhuangBanView final : public ListView {
public:
    void onRun() override;
    /// Lists what she owns of that type, or else in that style; the other one is 0.
    void addGouMai(int type, int style);
    /// Builds the cells of what is listed.
    void addList();
    /// Ticks what is worn or placed.
    void addListDuiGou();
    /// Puts the listed item on or into the room, or takes it away again.
    void addZhuangBan(int index);
    /// Shows the styles that the open task asks for.
    void onRenWu();
    /// The listed item; none beyond the end of the list.
    const GOUMAI_TYPE* itemAt(int index) const;

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    ListView& types() const { return child<ListView>("leixing"); }
    ListView& styles() const { return child<ListView>("shuxing"); }
    void close();

    std::vector<GOUMAI_TYPE> gouMaiList_;
};

}  // namespace game
