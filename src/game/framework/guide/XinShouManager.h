#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"
#include "game/framework/guide/TutorialSteps.h"

namespace game {

/// The node that a tutorial's step points at.
struct Pointed {
    int step;
    Node* node;
};

/// Knows how far each tutorial has come, and shows its step. The screens decide when a step is reached.
class XinShouManager : public Singleton<XinShouManager> {
public:
    /// The step of the ice-cream game's tutorial.
    GAME_PROPERTY(int, BingjilingXinShouIndex, kIceCreamUnseen);
    /// The step of the hamburger game's tutorial.
    GAME_PROPERTY(int, HanbaoXinShouIndex, kBurgerUnseen);
    /// The step of the garden's tutorial.
    GAME_PROPERTY(int, HuaYuanXinShouIndex, kGardenUnseen);

    /// The step of the main tutorial.
    int getXinShouIndex() const { return index_; }
    /// Moves the main tutorial. All four are stored at the steps from which a restart can go on.
    void setXinShouIndex(int index);

    /// Whether the main tutorial is still under way.
    bool isRunning() const { return index_ < kTutorialDone; }
    /// Whether the garden's tutorial is under way.
    bool isGardenRunning() const;
    /// Whether the tutorial that has this step stands at it.
    bool isAt(int step) const;
    /// Lets only the pointed node react: if the touch hits the current step's node, takes the hint away and gives the
    /// node. `setClickNode(guide.admit(touch, {{kStepBuyItem, &ui("goumai")}}))`
    Node* admit(const Touch& touch, std::initializer_list<Pointed> nodes);
    /// Gives the node if the touch hits it, though during the main tutorial only at that step, as `admit` does.
    Node* admitOnlyAt(MainStep step, const Touch& touch, Node& node);
    /// If the main tutorial stands at that step, moves it on by one and shows the new step.
    void advanceFrom(MainStep step, Node* given = nullptr);

    /// Shows the main tutorial's step. One that does not point at the HUD needs its target, or else the task dialog.
    void addStep(Node* given = nullptr);
    /// Shows the ice-cream tutorial's step on the node.
    void addStepBingJiLing(Node* given);
    /// Shows the hamburger tutorial's step on the node.
    void addStepHanBao(Node* given);
    /// Shows the garden tutorial's step; its first needs no node.
    void addStepHuaYuan(Node* given = nullptr);
    /// Ends the garden's tutorial if it is under way. It locks the main bar, so it must end when she leaves its path.
    void endGardenTutorial();
    /// Rings the target, with that text in speech bubble 1 to 5, or with no bubble for 0.
    void addQuan(const Node& target, std::string_view key, int kind);
    /// Takes the hand and the hint away.
    void removeQuan();

private:
    void showSideStep(int step, int unseen, int done, Node* given);
    void point(int step, Node* given);

    int index_ = kStepWelcome;
};

}  // namespace game
