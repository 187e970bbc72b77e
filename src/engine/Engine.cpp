#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextureCache.h"
#include "engine/input/Dispatcher.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Memory.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Store.h"

#include <map>

namespace engine {

namespace {
/// In a taller window a unit covers more than a pixel.
constexpr float kDesignHeight = 768;

/// How an unnamed namespace is spelled in the names of the classes in it.
constexpr std::string_view kUnnamedNamespace = "_GLOBAL__N";

/// Whether the class is one source file's own, which other files may name alike: one in an unnamed namespace.
bool isFilesOwn(const std::type_info& type) {
    // Both compilers mangle names by the same C++ ABI, which spells an unnamed namespace "_GLOBAL__N_1" in the name of
    // each class in it, of each class or lambda within one of its classes or functions, and of each template made from
    // any of them. No other class has it in its name, since a name that we give holds no two underscores in a row.
    return std::string_view(type.name()).find(kUnnamedNamespace) != std::string_view::npos;
}
}  // namespace

/// In the order of their making: each may rely on those above it for as long as it lives.
struct Engine::Inside {
    Inside(const Ports& ports, Settings settings) : ports(ports), settings(std::move(settings)) {}

    Ports ports;
    Settings settings;
    Assets assets{settings.assetFolder, ports.imageCodec};
    TextureCache textures{assets, settings.windowSize.height > kDesignHeight};
    Canvas canvas{ports.renderer};
    Store store{ports.saveFile};
    HttpClient http{ports.http};
    Audio audio{assets, ports.audio};
    Random chance;
    Random decorationChance;
    Locale locale;
    Dispatcher dispatcher;
    std::vector<void*> singlesBySlot;
    std::vector<Single> singles;
    std::unique_ptr<Application> application;
    Scheduler scheduler;
    Ref<Scene> scene;
    bool animating = true;

    void drawScene() {
        if (scene) scene->visit(canvas, {});
    }
};

Engine* Engine::current_ = nullptr;

Engine::Engine(const Ports& ports, Settings settings) : inside_(std::make_unique<Inside>(ports, std::move(settings))) {
    current_ = this;
    seedRandom(0);
}

Engine::~Engine() {
    store().commitAtEnd();
    current_ = nullptr;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    inside_->application = std::move(application);
    return inside_->application->onLaunch();
}

void Engine::update(double seconds) {
    if (isAnimating()) {
        http().update(static_cast<float>(seconds));
        scheduler().tick(seconds);
    }
    store().commit();
    scheduler().endFrame();
}

void Engine::draw() {
    canvas().paintWindow(windowSize(), [this] { inside_->drawScene(); });
}

Image Engine::screenshot() {
    const Size size = windowSize();
    return canvas().capture(static_cast<int>(size.width), static_cast<int>(size.height), [&] {
        canvas().drawQuad(
            nullptr,
            {{{{0, 0}, kBlack}, {size.at({1, 0}), kBlack}, {size.at({1, 1}), kBlack}, {size.at({0, 1}), kBlack}}});
        inside_->drawScene();
    });
}

void Engine::touch(TouchPhase phase, Vec2 location, int finger) {
    if (scene()) inside_->dispatcher.touch(*scene(), phase, finger, location);
}

void Engine::releaseKey(Key key) {
    if (scene()) inside_->dispatcher.releaseKey(*scene(), key);
}

void Engine::enterBackground() {
    if (inside_->application) inside_->application->onBackground();
    store().commit();
}

void Engine::enterForeground() {
    if (inside_->application) inside_->application->onForeground();
}

void Engine::runScene(Scene& scene) {
    if (Scene* old = this->scene()) old->leaveScene();
    inside_->scene = scene;
    scene.setSize(windowSize());
    scene.enterScene();
}

Scene* Engine::scene() const { return inside_->scene.get(); }
void Engine::setAnimating(bool animating) { inside_->animating = animating; }
bool Engine::isAnimating() const { return inside_->animating; }
void Engine::purgeCaches() {
    textures().purge();
    // The heap keeps what the last screen freed, in holes that each new screen fills differently, so the memory that
    // the game holds would wander by some ten megabytes from one visit to the next.
    memory::trimHeap();
}

void Engine::seedRandom(std::uint64_t seed) {
    chance() = Random(settings().seed.value_or(seed));
    decorationChance() = Random(chance().next());
}

const Locale& Engine::locale() const { return inside_->locale; }

void Engine::setLocale(Locale locale) {
    inside_->locale = std::move(locale);
    if (!scene()) return;
    for (Node* node : scene()->subtree()) {
        if (auto* label = node->as<Label>()) label->refresh();
    }
}

std::size_t Engine::slotOf(const std::type_info& type) {
    // Libraries loaded apart may each hold a type_info of one class, so a class is known by its name; but a file's own
    // class has its one type_info in that file, and is known by that.
    static std::map<std::string, std::size_t> named;
    static std::map<const std::type_info*, std::size_t> filesOwn;
    const std::size_t next = named.size() + filesOwn.size();
    return isFilesOwn(type) ? filesOwn.try_emplace(&type, next).first->second
                            : named.try_emplace(type.name(), next).first->second;
}

void* Engine::singleIn(std::size_t slot) const {
    return slot < inside_->singlesBySlot.size() ? inside_->singlesBySlot[slot] : nullptr;
}

void* Engine::keepSingle(std::size_t slot, Single object) {
    if (slot >= inside_->singlesBySlot.size()) inside_->singlesBySlot.resize(slot + 1);
    return inside_->singlesBySlot[slot] = inside_->singles.emplace_back(std::move(object)).get();
}

const Ports& Engine::ports() const { return inside_->ports; }
const Settings& Engine::settings() const { return inside_->settings; }
Assets& Engine::assets() { return inside_->assets; }
TextureCache& Engine::textures() { return inside_->textures; }
Canvas& Engine::canvas() { return inside_->canvas; }
Scheduler& Engine::scheduler() { return inside_->scheduler; }
Store& Engine::store() { return inside_->store; }
HttpClient& Engine::http() { return inside_->http; }
Audio& Engine::audio() { return inside_->audio; }
Random& Engine::chance() { return inside_->chance; }
Random& Engine::decorationChance() { return inside_->decorationChance; }

Rect safeArea() {
    const float inset = Engine::current().settings().leftInset;
    return {inset, 0, windowSize().width - inset, windowSize().height};
}

std::int64_t clockSeconds() { return Engine::current().ports().clock.now(); }

static LocalTime localTime() { return Engine::current().ports().clock.local(clockSeconds()); }

int dayOfMonth() { return localTime().dayOfMonth; }

int minuteOfDay() { return localTime().minuteOfDay; }

}  // namespace engine
