#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The popup beside a rack item: its styles, its colours, and the buttons that buy it and keep it as a favourite.
class GouMaiView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Fills the popup for that item of the rack, which the boutique's model tries on in its first colour. Placed
    /// right of two thirds of the window's width, the popup opens to the item's left.
    void addWuPin(std::string_view category, int id);
    /// Shows whether the chosen colour is owned and a favourite; with `tryOn`, has the model put it on.
    void addInfo(bool tryOn);

private:
    void chooseColour(int position);
    /// In the tutorial, goes on from the first buy to keeping it as a favourite.
    void leadOnFromBuying();
    void close();

    std::string category_;
    int id_ = 0;
    /// The chosen colour's code, 0 for an item without colours, and its position in the item's list.
    int colour_ = 0;
    int colourPosition_ = 1;
};

}  // namespace game
