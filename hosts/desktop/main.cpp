#include "desktop/DesktopHost.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/framework/text/LanguageManager.h"
#include "platform/store/SqliteSaveFile.h"
#include "platform/system/Runtime.h"
#include "platform/system/SizeOption.h"

#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <glib.h>

namespace {

using game::LanguageManager;
using std::filesystem::path;

constexpr const char* kRefusalTitle = "Pelmarin could not start";

struct Options {
    platform::RuntimeOptions runtime{.window = {.size = {1280, 720}},
                                     .saveFolder = path(g_get_user_data_dir()) / "pelmarin"};
    std::optional<int> language;
};

/// A language's number from 1 to 13, or its code.
int languageNamed(const std::string& name) {
    for (int number = 1; number <= game::kLanguageCount; ++number) {
        if (name == std::to_string(number)) return number;
    }
    const int language = LanguageManager::languageOfLocale(name);
    if (language == game::kEnglish && name.substr(0, name.find_first_of("_-")) != "en") {
        throw CLI::ValidationError("--language", "the game does not speak " + name);
    }
    return language;
}

void describe(CLI::App& app, Options& options) {
    platform::RuntimeOptions& runtime = options.runtime;
    platform::addSizeOption(app, runtime.window.size);
    app.add_flag("--fullscreen", runtime.window.fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
        "--language", [&options](const std::string& name) { options.language = languageNamed(name); },
        "zh, en, ar, pt, es, vi, id, ru, fr, ko, ja, th or de; or 1 to 13 in that order");
    app.add_flag("--mute", runtime.mute, "Play no sound");
    // Checked once the options are read, so that the folder chosen without the option is checked too.
    app.add_option("--save-dir", runtime.saveFolder, "The folder of the saves")->capture_default_str();
    app.add_option("--server", runtime.server, "A publisher's server; without one the game stays offline")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? ""
                                                                             : "give an http:// or https:// address";
        });
    app.set_version_flag("--version", "Pelmarin " PELMARIN_VERSION);
}

path pictureFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return chosen ? path(chosen) : path(g_get_home_dir()) / "Pictures";
}

bool play(const Options& options) {
    desktop::DesktopHost host(options.language.value_or(LanguageManager::languageOfLocale(g_get_language_names()[0])),
                              pictureFolder(), [](const std::string& link) { SDL_OpenURL(link.c_str()); });
    platform::Runtime runtime(options.runtime, host);
    if (!runtime.engine().launch(std::make_unique<game::GameApplication>())) return false;
    // The option holds over a language that was chosen earlier.
    if (options.language) LanguageManager::getInstance().setCurrentLanguage(*options.language);
    while (runtime.runFrame() && !host.isQuitting()) host.report(std::chrono::steady_clock::now());
    return true;
}

/// Shows why the game will not start to a player who started it from the desktop's menu, where nobody reads stderr.
/// Without a display it gives up at once.
void showRefusal(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kRefusalTitle, message.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Pelmarin, a dress-up and town-life game. The mouse is the finger, and Escape the back key.",
                 "pelmarin");
    describe(app, options);
    CLI11_PARSE(app, argc, argv);
    if (const std::string problem = platform::SqliteSaveFile::problemIn(options.runtime.saveFolder); !problem.empty()) {
        // Told as a wrong --save-dir is, whether the folder was named or not.
        const CLI::ValidationError refusal("--save-dir", problem);
        const int code = app.exit(refusal);
        // The box names the folder as well, for a player who started the game from the menu and so named none.
        showRefusal(engine::format("{}\n\n{}", refusal.what(), options.runtime.saveFolder.string()));
        return code;
    }
    return play(options) ? 0 : 1;
} catch (const std::exception& error) {
    engine::logLine(error.what());
    showRefusal(error.what());
    return 1;
}
