#include "game/promo/PrintScreenManager.h"

#include "engine/base/Log.h"
#include "engine/ports/Host.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"

namespace game {

RenderTexture& PrintScreenManager::printScreen() {
    saved_ = false;
    if (!renderTexture_) renderTexture_ = make<RenderTexture>(windowSize());
    // A boutique or a kitchen that is open hides the screen below it, and the photograph is of that screen.
    MainLayer& screen = MainLayer::getInstance();
    const bool shown = screen.isVisible();
    screen.setVisible(true);
    renderTexture_->capture({&screen, &UiLayer::getInstance()});
    screen.setVisible(shown);
    return *renderTexture_;
}

void PrintScreenManager::savePrintScreen() {
    mode_ = Mode::Save;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode_ = Mode::Mail;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (const auto path = saved_ ? std::nullopt : host().ask("getSDPictures")) {
        if (path->empty()) return;
        // The host is not told of a picture that is not there; the next tap tries again.
        if (!renderTexture_ || !renderTexture_->printSaveToFile(*path))
            return logLine(format("cannot write {}", *path));
    }
    runningScene().run(after(0.3f, [this] { savePrintScreening(); }));
    saved_ = true;
}

void PrintScreenManager::savePrintScreening() const {
    if (mode_ == Mode::Save) host().call("savePrintScreen");
    if (mode_ == Mode::Mail) host().call("sendEmailPrintScreen");
}

}  // namespace game
