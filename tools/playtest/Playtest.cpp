/*
 * Runs the game on an Engine whose ports are chosen from the Options, and steps it by hand. Time
 * moves by a fixed span in frame(), which start, touch and wait call, while tap, drag and reveal
 * build on touch and wait. stop drops the engine but leaves the store, the host and the clock, so
 * the next start goes on from them. Whatever needs a running game goes through engine(), which
 * throws a Failure when there is none.
 */
#include "playtest/Playtest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "game/app/GameApplication.h"
#include "platform/http/BundledTransport.h"
#include "platform/http/CurlTransport.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/store/SqliteSaveFile.h"
#include "platform/system/Folders.h"
#include "platform/text/PangoTypesetter.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace playtest {

using namespace engine;
using namespace platform;

namespace {

std::unique_ptr<SaveFile> saveFileIn(const std::string& folder) {
    // The constructor calls this once, so even a store in memory outlasts a stop and a new start.
    if (folder.empty()) return std::make_unique<MemorySaveFile>();
    return std::make_unique<SqliteSaveFile>(folder);
}

/// Virtual time would outrun any server. So a frame waits for the answers that are due, which also makes them arrive
/// in the same frame on every run; only when the server stalls does the game go on without them.
class PatientTransport final : public HttpTransport {
public:
    void start(int id, const std::string& url) override {
        network_.start(id, url);
        deadlines_[id] = std::chrono::steady_clock::now() + kPatience;
    }

    // Blocks until no request is pending. An answer removes its request from deadlines_, and so
    // does the passing of its second. With nothing pending it returns after a single pass, without
    // sleeping.
    std::vector<Finished> poll() override {
        std::vector<Finished> answers;
        while (true) {
            for (Finished& answer : network_.poll()) {
                deadlines_.erase(answer.id);
                answers.push_back(std::move(answer));
            }
            // Comes after polling, so an answer that is ready counts even when its time has just
            // run out.
            std::erase_if(deadlines_, [](auto& request) { return request.second < std::chrono::steady_clock::now(); });
            if (deadlines_.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Answers may come over the network in any order; sorting by id hands them on in the same
        // order on each run.
        std::ranges::sort(answers, {}, &Finished::id);
        return answers;
    }

private:
    static constexpr std::chrono::seconds kPatience{1};

    CurlTransport network_;
    std::map<int, std::chrono::steady_clock::time_point> deadlines_;
};

std::unique_ptr<HttpTransport> transportTo(const std::string& server) {
    if (server.empty()) return std::make_unique<BundledTransport>(bundledFolder());
    return std::make_unique<PatientTransport>();
}

}  // namespace

// Members are initialised in the order of their declaration: clock reads the parameter before it
// is moved from, and saveFile_ must read options_, since the parameter has been emptied by then.
Playtest::Playtest(Options options)
    : clock(options.clock),
      options_(std::move(options)),
      codec_(std::make_unique<SdlImageCodec>()),
      typesetter_(std::make_unique<PangoTypesetter>()),
      saveFile_(saveFileIn(options_.saveDir)) {
    if (options_.draw) window_ = std::make_unique<SdlWindow>(WindowOptions{.size = options_.size, .offscreen = true});
    host.answers["getLanguage"] = options_.language;
}

// Defined here because the header only declares SdlWindow, and destroying its unique_ptr needs the
// complete type.
Playtest::~Playtest() = default;

Engine& Playtest::engine() {
    if (!engine_) throw Failure("the game has not been started");
    return *engine_;
}

void Playtest::start() {
    if (engine_) throw Failure("the game is already running");
    // Replaced only while there is no engine, since a running one was handed the transport before
    // it.
    transport_ = transportTo(options_.server);
    Renderer& renderer = window_ ? window_->renderer() : quietRenderer_;
    engine_ =
        std::make_unique<Engine>(Ports{renderer, *codec_, *typesetter_, audio, *saveFile_, *transport_, host, clock},
                                 Settings{.windowSize = options_.size,
                                          .assetFolder = assetFolder(),
                                          .seed = options_.seed,
                                          .server = BundledTransport::addressFor(options_.server)});
    if (!engine_->launch(std::make_unique<game::GameApplication>())) throw Failure("the game did not launch");
    frame();
}

void Playtest::stop() {
    engine_.reset();
    // The audio port outlives the engine, so whatever still plays must be ended separately.
    audio.stopAllEffects();
    audio.stopMusic();
}

void Playtest::frame() {
    Engine& running = engine();
    // The clock moves first, so that the update already sees the new time.
    clock.advance(Engine::kFrameSeconds);
    running.update();
}

void Playtest::wait(double seconds) {
    // Fails before the start even when the time is too short for a single frame.
    engine();
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    for (long long frames = std::llround(seconds / Engine::kFrameSeconds); frames > 0; --frames) frame();
}

void Playtest::touch(TouchPhase phase, Vec2 point) {
    engine().touch(phase, point);
    frame();
}

void Playtest::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Playtest::drag(const std::vector<Vec2>& points) {
    constexpr float kPixelsPerFrame = 16;
    constexpr int kRestingFrames = 10;
    // There must be at least one point, as front() and back() are read unchecked.
    touch(TouchPhase::Began, points.front());
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        // A leg of 100 pixels gives 100 / 16 = 6.25, so 7 moves of about 14.3 each. A leg of no
        // length gives 0 steps, so the loop is skipped and nothing is divided by zero.
        const float steps = std::ceil((points[leg] - points[leg - 1]).length() / kPixelsPerFrame);
        for (float step = 1; step <= steps; ++step)
            touch(TouchPhase::Moved, mix(points[leg - 1], points[leg], step / steps));
    }
    for (int i = 0; i < kRestingFrames; ++i) touch(TouchPhase::Moved, points.back());
    touch(TouchPhase::Ended, points.back());
}

void Playtest::reveal(const Node& node, Vec2 point) {
    // Shorter drags would count as taps.
    constexpr float kShortestDrag = 40;
    constexpr int kMostDrags = 100;
    const ScrollView* scroller = nullptr;
    // Stops at the nearest scroll view above the node, so with nested views the inner one is
    // dragged.
    for (Node* above = node.parent(); above && !scroller; above = above->parent()) scroller = above->as<ScrollView>();
    if (!scroller) throw Failure("that node does not scroll");

    // Only the part of the view inside the window can be touched.
    const Rect view = scroller->worldBox().intersection(Rect::of(windowSize()));
    // Drags start at the middle of that part, so 0.4 of its size keeps them inside it. An axis
    // that does not scroll gets 0, which also leaves its distance out of the check below.
    const Vec2 reach = view.size().at({scroller->direction() == ScrollView::Direction::Vertical ? 0 : 0.4f,
                                       scroller->direction() == ScrollView::Direction::Horizontal ? 0 : 0.4f});
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 before = node.worldBox().centre();
        // Long ways are cut into several drags. In a vertical view 500 high, reach.y is 200; if
        // the content follows the finger, a node 450 away takes drags of 200, 200 and 50.
        const Vec2 way{std::clamp(point.x - before.x, -reach.x, reach.x),
                       std::clamp(point.y - before.y, -reach.y, reach.y)};
        if (way.length() < kShortestDrag) return;
        drag({view.centre(), view.centre() + way});
        wait(0.4);
        // Hardly any movement means that the view has come to its end, so more drags would not
        // help.
        if ((node.worldBox().centre() - before).length() < 1) return;
    }
}

Node& Playtest::clearStage() {
    // The old layers are hidden before the stage is added, or the loop would hide the stage too.
    for (Node* layer : runningScene().children()) layer->setVisible(false);
    Node& stage = runningScene().add<Node>();
    auto& ground = stage.add<Sprite>(Texture::of(Image::filled(1, 1, Color::hex(0xDDD0F5))));
    ground.setAnchor({});
    ground.setSize(windowSize());
    return stage;
}

void Playtest::shot(const std::string& file) {
    if (!window_) throw Failure("a shot needs --draw");
    if (!codec_->savePng(engine().screenshot(), file)) throw Failure(format("cannot write {}", file));
}

}  // namespace playtest
