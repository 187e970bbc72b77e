/*
 * Remembers the item on which a touch began and activates it if the touch ends there too.
 */
#include "engine/widgets/Menu.h"

#include <utility>

namespace engine {

bool Menu::onTouchBegan(const Touch& touch, Event&) {
    MenuItem* item = itemAt(touch.location);
    if (item) pressed_ = item;
    return item != nullptr;
}

void Menu::onTouchEnded(const Touch& touch, Event&) {
    // `pressed_` is emptied before the callback runs.
    MenuItem* item = std::exchange(pressed_, nullptr).get();
    if (item && item == itemAt(touch.location)) item->activate();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    MenuItem* topmost = nullptr;
    for (Node* node : children()) {
        auto* item = node->as<MenuItem>();
        if (!item || !item->isShown() || item->size() == Size{}) continue;
        // Later children lie on top, so the last hit wins.
        if (Rect::of(item->size()).contains(item->toLocal(point))) topmost = item;
    }
    return topmost;
}

}  // namespace engine
