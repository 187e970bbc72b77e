#pragma once

#include "game/framework/views/DropView.h"

namespace game {

/// The garden: three pots whose flowers grow while it is shown. Pots are given by their number, 1 to 3.
/// Each kind of care stores the pot's new state at once, together with what it cost or earned, and shows that state
/// when its animation is over.
class HuaYuanView final : public DropView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows the pots that the player's level has opened, all bare.
    void addHuaPenKaiQi();
    /// Gives every pot its picture.
    void addHuaPen();
    /// Lets the plants grow, and shows each as it is.
    void addJieDuan();
    /// Shows what a pot needs, unless that is shown already.
    void addZuZhi(Node& pot, int need, int item);

    /// Sows a seed.
    void addZhongZi(int pot, int seed);
    /// Sprays the weeds.
    void addChuCao(int pot, int tool);
    /// Sprays the insects.
    void addShaChong(int pot, int tool);
    /// Feeds the plant.
    void addHuaFei(int pot, int kind);
    /// Waters the plant.
    void addJiaoShui(int pot);
    /// Puts the bloom into a decorated pot.
    void addHuanPen(int pot, int kind);
    /// Sells the potted flower.
    void addChuShou(int pot);

protected:
    void onExit() override;

private:
    /// What a flower of that kind sells for.
    static int priceOf(int kind);

    std::vector<Node*> pots() const { return ui("huapen").children(); }
    Node& potNode(int pot) const { return ui("huapen").childByTag(pot); }
    Node& bubbleOf(int pot) const { return ui("xuqiu").childByTag(pot); }

    void grow(Node& pot);
    void endStage(Node& pot);
    void showPlant(Node& pot);
    void showBubble(int pot, int need, int item);
    void openPicker(Node& pot);

    void treat(int pot, std::string_view layout, std::string_view part, std::string_view picture,
               std::string_view sound);
    Node& playOver(int pot, std::string_view layout);
    void beginCare(int pot);
    void endCare();
    void startLoop(std::string_view sound);
    void stopLoop(std::string_view sound);

    /// The pot whose record is ahead of its picture while an animation plays; 0 for none.
    int potInCare_ = 0;
    std::vector<std::string_view> loops_;
};

}  // namespace game
