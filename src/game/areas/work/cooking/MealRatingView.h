#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

struct Menu;

/// Sets the order beside what the player made, marks each course, pays, and calls the next customer.
class MealRatingView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch&, Event&) override { return true; }

    /// Marks the courses and pays for the right ones; later cheers or sighs, and closes.
    void addPingFen();
    /// After that many seconds, pops a tick or a cross up where the anchor stands.
    void addZhuangTai(Node& anchor, float seconds, bool right);

protected:
    explicit MealRatingView(const Menu& menu) : menu_(menu) {}

    /// Slides the two meals in from either side, has them scored, and slides them out again.
    void present();

private:
    void close();

    const Menu& menu_;
};

}  // namespace game
