#pragma once

#include "game/app/layers/XinXiLayer.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's view of that class; none before the HUD is built.
template <class View>
View* hudView() {
    for (Node* node : XinXiLayer::getInstance().children()) {
        if (auto* view = node->as<View>()) return view;
    }
    return nullptr;
}

/// A node in the layout of the HUD's view of that name; none before the HUD is built.
inline Node* hudNode(std::string_view view, std::string_view path) {
    Node* found = XinXiLayer::getInstance().find(view);
    const auto* owner = found ? found->as<BaseView>() : nullptr;
    return owner && owner->getUINode() ? &owner->ui(path) : nullptr;
}

}  // namespace game
