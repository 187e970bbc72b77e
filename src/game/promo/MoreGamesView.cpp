/*
 * Runs two buttons whose picture changes every 0.75 seconds while particles circle the edge. The
 * larger one also slides in from the left and then tells its AddMoreView child to appear. Both
 * draw from one engine-wide picture counter, so each button's change moves the other's sequence
 * on.
 */
#include "game/promo/MoreGamesView.h"

#include "engine/particles/ParticleSystem.h"
#include "game/promo/apps/AddMoreView.h"
#include "game/promo/apps/AppView.h"

namespace game {

namespace {

constexpr int kPictures = 7;

/// The picture that any of the buttons changed to last.
struct PictureCounter {
    int number = 1;
};

std::string nextPicture() {
    int& number = Engine::current().single<PictureCounter>().number;
    // Wraps within 1 to 7: after 1 comes 1 % 7 + 1 = 2, and after 7 comes 7 % 7 + 1 = 1.
    number = number % kPictures + 1;
    return format("moregames/{}.png", number);
}

}  // namespace

void MoreGamesView::onRun() {
    loadUI("moregames/moregames.csb", ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT, kLowDesignSize);
    addAction();
    addEntrance();
}

void MoreGamesView::addAction() {
    auto& button = ui<Sprite>("moregames");
    button.setImage("moregames/mainbtn_more_zh.png");
    const Size size = button.size();

    auto& icon = button.addChild(make<Sprite>("moregames/1.png"), -1);
    icon.setName("icon");
    icon.setPosition(size.centre());
    icon.setScale(1.85f);
    button.run(forever(after(0.75f, [icon = Weak(icon)] {
        if (icon) icon->setImage(nextPicture());
    })));

    button.add<ParticleSystem>("moregames/anniu_gen.plist")
        .run(forever(sequence(moveTo(1, size.at({1, 0})), moveTo(1, size.at({1, 1})), moveTo(1, size.at({0, 1})),
                              moveTo(1, {}))));
}

void MoreGamesView::addEntrance() {
    Node& button = ui("moregames");
    auto& apps = button.addChild(make<AddMoreView>(), -10);
    apps.setName("addMoreView");
    apps.setPosition(button.size().centre());

    const auto goOutside = [&button] {
        button.setX(-button.worldPosition().x - button.size().width * button.scaleX());
    };
    const auto popOut = [apps = Weak(apps)] {
        if (apps) apps->play_anim();
    };
    button.setVisible(false);
    // The target of moveTo is read while the sequence is being built, before goOutside shifts the
    // button, so it is still the resting place. The button is shown only once it stands outside.
    button.run(sequence(after(1, goOutside), show(), moveTo(0.5f, button.position()), call(popOut)));
}

void MoreGamesView::onTouchEnded(const Touch&, Event&) { runningScene().addChild(AppView::create()); }

void MoreGamesBtnView::onRun() {
    constexpr float kScale = 0.4f * (1 + (1024.f / 680 - 0.75f) / 2);
    // The UI node must be set before addAction, which looks the button up in it.
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_FIT,
                                                               true, kUprightDesignSize)));
    setScale(kScale);
    addAction();
}

}  // namespace game
