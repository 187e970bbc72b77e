#include "game/promo/PrintScreenManager.h"

#include "engine/base/Log.h"
#include "engine/ports/Host.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"

namespace game {

RenderTexture& PrintScreenManager::printScreen() {
    saved = false;
    if (!renderTexture) renderTexture = make<RenderTexture>(windowSize());
    renderTexture->capture({&MainLayer::getInstance(), &UiLayer::getInstance()});
    return *renderTexture;
}

void PrintScreenManager::savePrintScreen() {
    mode = Mode::Save;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode = Mode::Mail;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (const auto path = saved ? std::nullopt : host().ask("getSDPictures")) {
        if (path->empty()) return;
        // The host is not told of a picture that is not there; the next tap tries again.
        if (!renderTexture || !renderTexture->printSaveToFile(*path)) return logLine(format("cannot write {}", *path));
    }
    runningScene().run(after(0.3f, [this] { savePrintScreening(); }));
    saved = true;
}

void PrintScreenManager::savePrintScreening() const {
    if (mode == Mode::Save) host().call("savePrintScreen");
    if (mode == Mode::Mail) host().call("sendEmailPrintScreen");
}

}  // namespace game
