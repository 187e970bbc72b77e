#pragma once

#include "engine/widgets/Menu.h"
#include "game/app/layers/GameLayer.h"
#include "game/promo/MoreGamesView.h"

namespace game {

/// The settings bar: a gear that unfolds a fan of buttons. Every screen hides it, but its actions and timers are used.
class ButtonLayer final : public GameLayer<ButtonLayer> {
public:
    /// The more-games button, which rests below the fan.
    GAME_NODE_PROPERTY(MoreGamesBtnView, MoreGamesButton);
    /// A place in the fan with no picture, to which things can fly.
    Node& getTargetItem() const { return *target_; }

    /// Builds the bar.
    void onRun();

    // What the buttons do. The sender is the button that was tapped, or none when the game itself asks.

    /// Opens the fan.
    void onSetOn(Node* sender = nullptr);
    /// Closes the fan.
    void onSetOff(Node* sender = nullptr);
    /// Goes to the title screen.
    void onHome(Node* sender = nullptr);
    /// Switches sound off; with no sender it only shows how the switch stands.
    void onMusicOff(Node* sender = nullptr);
    /// Switches sound on; with no sender it only shows how the switch stands.
    void onMusicOn(Node* sender = nullptr);
    /// Goes on to the world map.
    void onNext(Node* sender = nullptr);
    /// Only clicks: there is no screen to go back to.
    void onLast(Node* sender = nullptr);
    /// Takes a screenshot.
    void onSave(Node* sender = nullptr);
    /// Has the host do whatever it offers here.
    void onCommon(Node* sender = nullptr);
    /// Closes the fan, and goes to the world map.
    void onMap(Node* sender = nullptr);
    /// Squashes the target item.
    void onAchievement(Node* sender = nullptr);

    /// Readies the bar for the new screen, and hides it.
    void changeScene();
    /// Hides the next button, or shows it with a sparkle.
    void setNextVisible(bool visible);
    /// Moves the bar out of the way of a drag.
    void onDropStartAction() { moveAside(true); }
    /// Moves it back.
    void onDropEndAction() { moveAside(false); }
    /// Whether a full-screen advertisement may be shown: true at most once in ten seconds.
    bool getCanBeShowFull();
    /// Lets banners be asked for again in two minutes.
    void setBannerClose();

    /// While the fan is open, a tap beside its buttons closes it.
    bool onTouchBegan(const Touch&, Event&) override { return gearClose_->isVisible(); }
    void onTouchEnded(const Touch&, Event&) override { onSetOff(); }
    void onTouchCancelled(const Touch&, Event&) override {}

private:
    void onCreate() override { onRun(); }
    void onEnter() override { listenForTouches(); }

    MenuItem& addItem(Menu& menu, std::string_view file, void (ButtonLayer::*onTap)(Node*));
    void buildMainMenu();
    void buildNextMenu();
    /// The place that many buttons to the right of the gear, and that many below it.
    Vec2 slot(float right, float down) const;
    void flyMoreGames(Easing easing, float slotsDown);
    void showSoundSwitch();
    void moveAside(bool aside);

    Ref<MenuItem> gearOpen_, gearClose_, home_, musicOn_, musicOff_, next_, back_, save_, common_, map_, target_;
    Ref<Menu> mainMenu_, nextMenu_;
    Vec2 menuHome_;
    bool mayShowFull_ = true;
};

}  // namespace game
