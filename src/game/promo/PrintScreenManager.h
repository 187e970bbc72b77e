#pragma once

#include "engine/scene/RenderTexture.h"
#include "game/Basics.h"

namespace game {

/// Photographs the screen, and hands the picture to the host.
class PrintScreenManager : public Singleton<PrintScreenManager> {
public:
    /// Draws the current screen and its dialogs, without the HUD, into the one picture.
    RenderTexture& printScreen();
    /// Has the host keep the picture.
    void savePrintScreen();
    /// Has the host offer it for mailing.
    void sendEmailPrintScreen();
    /// Writes the picture, once, where the host wants it, and tells the host a moment later. Where the host names no
    /// place, or the picture cannot be written there, the host is told nothing.
    void beginSavePrintScreen();
    /// Tells the host what to do with the written picture.
    void savePrintScreening() const;

private:
    enum class Mode { None, Save, Mail };

    Ref<RenderTexture> renderTexture_;
    bool saved_ = false;
    Mode mode_ = Mode::None;
};

}  // namespace game
