#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

struct Menu;

/// A shop's counter. A customer orders, the player taps one option of each course on to the tray, the meal is rated,
/// and the next customer comes.
class CookingView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;

    /// Clears the tray, at once or by shrinking what is on it, and brings the next customer in.
    void addXuQiu(bool animated);
    /// Flies a copy of the tray's new sprite to it from the tapped option.
    void addFei(const Node& source, Sprite& target);
    /// Sends the customer off, and has the meal rated.
    void addPinFen();

protected:
    explicit CookingView(const Menu& menu) : menu_(menu) {}

    void onEnter() override;
    void onExit() override;
    /// Puts the chosen option of a course on the tray. With a source, it flies there.
    void serve(std::size_t course, const Node* source);

private:
    virtual BaseView& makeRating() const = 0;

    Node& slot(std::size_t course) const;
    bool isTrayFull() const;
    Node& lessonOption() const;
    void beginLesson();
    void showLessonStep();

    const Menu& menu_;
};

}  // namespace game
