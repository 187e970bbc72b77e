#pragma once

#include "engine/base/Random.h"
#include "engine/input/Touch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Application;
class Assets;
class Audio;
class AudioDevice;
class Canvas;
class Clock;
class Host;
class HttpClient;
class HttpTransport;
class ImageCodec;
class Renderer;
class SaveFile;
class Scene;
class Scheduler;
class Store;
class TextureCache;
class Typesetter;
struct Image;

/// The world outside. All of it outlives the engine.
struct Ports {
    Renderer& renderer;
    ImageCodec& imageCodec;
    Typesetter& typesetter;
    AudioDevice& audio;
    SaveFile& saveFile;
    HttpTransport& http;
    Host& host;
    Clock& clock;
};

/// What the host decides before the game starts.
struct Settings {
    Size windowSize{1024, 768};
    /// How much of the window's left edge a notch covers.
    float leftInset = 0;
    std::string assetFolder;
    /// Set, it holds over any seed that the game offers, so that a run can be repeated.
    std::optional<std::uint64_t> seed;
    /// The base address of the game's server.
    std::string server;
};

/// The language in which labels are set.
struct Locale {
    /// A tag such as "zh-CN".
    std::string language = "en";
    /// Gives the text for a label's key.
    std::function<std::string(std::string_view key)> translate;
};

/// Runs one game: its scene, its frames and its services. There is one engine at a time, on one thread.
class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Engine(const Ports& ports, Settings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine of this run, which must exist.
    static Engine& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    // What the host calls.

    /// Starts the game, and tells whether it can run.
    bool launch(std::unique_ptr<Application> application);
    /// Lets that much time pass: delivers answers, runs actions, and commits what the frame stored.
    void update(double seconds = kFrameSeconds);
    /// Draws the scene into the window; the host presents it.
    void draw();
    /// The pixels that `draw` would show.
    Image screenshot();
    /// Hands a finger's move to the layers that listen. The location is in window pixels from the bottom left.
    void touch(TouchPhase phase, Vec2 location, int finger = 0);
    /// Tells the layers that listen for keys that one was let go.
    void releaseKey(Key key);
    /// The player has left: the game is told, and what it stored is saved at once.
    void enterBackground();
    /// The player is back.
    void enterForeground();

    // What the game calls.

    /// Makes the scene the running one, at once.
    void runScene(Scene& scene);
    /// The running scene; none before the first is run.
    Scene* scene() const;
    /// While animation is off no time passes in the scene.
    void setAnimating(bool animating);
    bool isAnimating() const;
    /// Frees the pictures that nothing shows.
    void purgeCaches();
    /// Starts the game's chance anew from that seed, unless the settings hold one.
    void seedRandom(std::uint64_t seed);
    const Locale& locale() const;
    /// Sets the language, for the labels in the scene too.
    void setLocale(Locale locale);

    /// The one object of that class in this run of the game, made on first use. Every library loaded into the process
    /// finds the same object of a class that has a name outside its own source file. A class of one file's own goes
    /// in an unnamed namespace, where it has an object of its own whatever other files name theirs.
    template <class T>
    T& single() {
        // A library that is loaded on its own may keep a copy of this static of its own, so the slot's number comes
        // from the game's library, which gives one number to each class.
        static const std::size_t slot = slotOf(typeid(T));
        void* object = singleIn(slot);
        return *static_cast<T*>(object ? object
                                       : keepSingle(slot, {new T, [](void* made) { delete static_cast<T*>(made); }}));
    }

    const Ports& ports() const;
    const Settings& settings() const;
    Assets& assets();
    TextureCache& textures();
    Canvas& canvas();
    Scheduler& scheduler();
    Store& store();
    HttpClient& http();
    Audio& audio();
    /// The game's chance.
    Random& chance();
    /// Chance for what only decorates, from the same seed, so that more or fewer sparkles never change a game.
    Random& decorationChance();

private:
    struct Inside;
    using Single = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t slotOf(const std::type_info& type);
    void* singleIn(std::size_t slot) const;
    void* keepSingle(std::size_t slot, Single object);

    static Engine* current_;
    std::unique_ptr<Inside> inside_;
};

// Short ways to the current engine.

inline Size windowSize() { return Engine::current().settings().windowSize; }
/// The part of the window that nothing covers.
Rect safeArea();
/// The running scene, which must exist.
inline Scene& runningScene() { return *Engine::current().scene(); }
inline Assets& assets() { return Engine::current().assets(); }
inline TextureCache& textures() { return Engine::current().textures(); }
inline Store& store() { return Engine::current().store(); }
inline HttpClient& http() { return Engine::current().http(); }
inline Audio& audio() { return Engine::current().audio(); }
inline Host& host() { return Engine::current().ports().host; }
inline Random& chance() { return Engine::current().chance(); }
/// The device clock, in whole seconds since the start of 1970.
std::int64_t clockSeconds();
/// Today's day of the month, in local time.
int dayOfMonth();
/// The minutes since midnight, in local time.
int minuteOfDay();

}  // namespace engine
