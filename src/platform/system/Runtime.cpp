/*
 * Checks and locks the saves, opens the ports and builds the engine on them. Members are built in
 * the order the header declares them, so an unusable save folder throws before a window opens, and
 * the engine comes last because it is handed the other members. Destruction runs in reverse: the
 * engine goes first and the lock last.
 */
#include "platform/system/Runtime.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "platform/http/BundledTransport.h"
#include "platform/http/CurlTransport.h"
#include "platform/quiet/QuietPorts.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/system/Folders.h"

#include <stdexcept>

namespace platform {

namespace {

std::unique_ptr<engine::AudioDevice> openAudio(bool mute) {
    if (mute) return std::make_unique<QuietAudio>();
    return std::make_unique<SdlAudio>();
}

/// The folder of the saves, where the game can keep them. An empty name would put them wherever the game happened to
/// be started.
const std::filesystem::path& saveFolderOf(const RuntimeOptions& options) {
    if (options.saveFolder.empty()) throw std::runtime_error("the game needs a folder for its saves");
    // This also makes a missing folder, so it is there before the lock is built on it.
    const std::string problem = SqliteSaveFile::problemIn(options.saveFolder);
    if (!problem.empty()) throw std::runtime_error(engine::format("{}: {}", options.saveFolder.string(), problem));
    return options.saveFolder;
}

// Only the choice of transport depends on the name here; the address itself reaches the engine
// through its options.
std::unique_ptr<engine::HttpTransport> connectTo(const std::string& server) {
    if (server.empty()) return std::make_unique<BundledTransport>(bundledFolder());
    return std::make_unique<CurlTransport>();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options, engine::Host& host)
    : lock_(saveFolderOf(options)),
      window_(options.window),
      saveFile_(options.saveFolder),
      transport_(connectTo(options.server)),
      assetFolder_(assetFolder()),
      audio_(openAudio(options.mute)),
      engine_({window_.renderer(), codec_, typesetter_, *audio_, saveFile_, *transport_, host, clock_},
              {.windowSize = options.window.size,
               .assetFolder = assetFolder_,
               .server = BundledTransport::addressFor(options.server)}) {
    window_.setIcon(engine_.assets().image("icon.png"));
}

Runtime::~Runtime() = default;

}  // namespace platform
