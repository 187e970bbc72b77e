#pragma once

#include "game/areas/work/spa/SpaToolView.h"

namespace game {

/// The spa: the girl in her robe, with every foam, cream and patch that the tray's tools bring out or take away.
class SpaView : public BaseView {
public:
    void onRun() override;
    /// Starts her blinking.
    void onEye();
    /// Closes her eyes until further notice, or opens them.
    void onCloseEye(bool closed);

    // Once all the eye patches are on, a touch peels one off.
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void clearTreatments();

    bool eyesClosed_ = false;
    Weak<SpaToolView> toolView_;
};

}  // namespace game
