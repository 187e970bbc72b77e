/*
 * Turns a line of text into calls on the Playtest and one line of JSON. execute answers blank
 * lines and those starting with # at once; for others it makes a Command, which looks up the first
 * word in kCommands and runs the method paired with it. These methods take their arguments from
 * the shared words_, so the order of reading is the order on the line, and put what they find into
 * the shared answer_. A Failure drops that answer and becomes an error reply.
 */
#include "playtest/Commands.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/HostEntries.h"
#include "playtest/Answer.h"
#include "playtest/Selector.h"
#include "playtest/Words.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

/// The solid pixel nearest to the middle of the sprite's picture, as a point of the world.
Vec2 drawnPixelOf(const Sprite& sprite) {
    // A pixel with alpha 128 counts as solid, one with 127 does not.
    constexpr int kSolid = 128;
    const Image image = assets().image(sprite.image());
    const Vec2 middle = sprite.size().centre();
    std::optional<Vec2> nearest;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.pixel(column, row).a < kSolid) continue;
            // Image rows count from the top but the sprite's points from the bottom, so the row is
            // turned over; the halves aim at the pixel's centre. In an image 10 pixels high, row 0
            // gives y 9.5 and row 9 gives 0.5.
            const Vec2 place{static_cast<float>(column) + 0.5f, static_cast<float>(image.height - row) - 0.5f};
            // The comparison is strict, so among equally near pixels the first in row order stays.
            if (!nearest || (place - middle).length() < (*nearest - middle).length()) nearest = place;
        }
    }
    if (!nearest) throw Failure("nothing of that sprite is drawn");
    return sprite.toWorld(*nearest);
}

/// One command while it is carried out.
class Command {
public:
    Command(Playtest& game, Words words) : game_(game), words_(words) {}

    std::string run() {
        const std::string_view name = words_.next();
        const auto* known = std::ranges::find(kCommands, name, &Entry::first);
        if (known == std::end(kCommands)) throw Failure(format("there is no command {}", name));
        (this->*known->second)();
        return answer_.finish();
    }

private:
    Scene& scene() { return *game_.engine().scene(); }

    std::int64_t sceneId() {
        // Called only for its Failure, so that the screen manager is not asked before the start.
        game_.engine();
        return game::ScreenManager::getInstance().getCurrentScene();
    }

    std::optional<StoredValue> stored(std::string_view key) {
        StoredValues values;
        try {
            values = game_.saveFile().load();
        } catch (const std::runtime_error& unreadable) {
            // execute turns only a Failure into a reply, so an unreadable store must become one
            // here, or it would end the whole session.
            throw Failure(unreadable.what());
        }
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    Node& node() {
        const std::string_view selector = words_.next();
        Node* found = selectShown(scene(), selector);
        if (!found) throw Failure(format("no {} is shown", selector));
        return *found;
    }

    /// Two numbers, the middle of the node that a selector names, or after "pixel" a drawn pixel of that sprite.
    Vec2 point() {
        // Braces evaluate from left to right, so the first word becomes x and the second y.
        if (words_.nextIsNumber()) return {static_cast<float>(words_.number()), static_cast<float>(words_.number())};
        // Peeks through a copy, so the word is used up only if it is "pixel"; otherwise it is
        // still there for node() to read as a selector.
        const bool drawn = Words(words_).next() == "pixel";
        if (drawn) words_.next();
        const Vec2 middle = drawn ? drawnPixelOf(nodeOfClass<Sprite>()) : node().worldBox().centre();
        // Only points found through a node are checked; plain numbers have returned above.
        if (!Rect::of(windowSize()).contains(middle)) throw Failure("that node lies outside the window");
        return middle;
    }

    void set() {
        // isStarted() is false again after a stop, so values can also be set between two runs.
        if (game_.isStarted()) throw Failure("values can be set only before the start");
        const std::string key(words_.next());
        if (!game_.saveFile().commit({{key, words_.storedValue()}})) throw Failure("the value could not be stored");
    }

    void get() { answer_.add("value", stored(words_.next())); }
    void start() { game_.start(); }
    void stop() { game_.stop(); }

    void wait() {
        const double seconds = words_.number();
        if (seconds < 0) throw Failure("time does not run backwards");
        game_.wait(seconds);
    }

    // Unlike wait, this runs no frame and needs no running game: a running one meets the whole
    // jump in its next frame.
    void skip() { game_.clock.advance(words_.number()); }

    template <TouchPhase phase>
    void touch() {
        game_.touch(phase, point());
    }

    void tap() { game_.tap(point()); }

    void drag() {
        // A drag needs a start and an end; any further points become corners of the path.
        std::vector<Vec2> points{point(), point()};
        while (!words_.empty()) points.push_back(point());
        game_.drag(points);
    }

    void reveal() {
        const Ref<Node> target = node();
        // Without a point the node is brought towards the middle of the window.
        game_.reveal(*target, words_.empty() ? windowSize().centre() : point());
    }

    void back() {
        game_.engine().releaseKey(Key::Back);
        game_.frame();
    }

    // The event is a template argument, so that each instance has the plain signature that
    // kCommands asks for.
    template <void (Engine::*event)()>
    void application() {
        (game_.engine().*event)();
        game_.frame();
    }

    void host() {
        game_.engine();
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and rest() would swallow the entry's name.
        const std::string_view entry = words_.next();
        if (!game::callHostEntry(entry, words_.rest())) throw Failure(format("there is no entry {}", entry));
        game_.frame();
    }

    void hostAnswer() {
        // The name is taken first and the remainder of the line, which may be empty, becomes the
        // answer. The host belongs to the Playtest and not to the engine, so this works before the
        // start too.
        std::string& text = game_.host.answers[std::string(words_.next())];
        text = words_.rest();
    }

    void tree() {
        answer_.add("scene", StoredValue(sceneId()));
        answer_.add("root", words_.empty() ? scene() : node());
    }

    void events() {
        // Each exchange hands over the notes and leaves an empty list, so a second events command
        // reports only what is new. The host and sound expectations search these same lists, and
        // so cannot find what an earlier events command took away.
        answer_.add("host", std::exchange(game_.host.calls, {}));
        answer_.add("sounds", std::exchange(game_.audio.played, {}));
        answer_.add("missing", game_.isStarted() ? assets().takeMissing() : std::vector<std::string>{});
    }

    void shot() { game_.shot(std::string(words_.rest())); }

    // An absent value reads as "null", so "expect stored KEY null" holds when the key was never
    // stored.
    static std::string textOf(const std::optional<StoredValue>& value) {
        if (!value) return "null";
        if (const bool* flag = std::get_if<bool>(&*value)) return *flag ? "true" : "false";
        return std::to_string(std::get<std::int64_t>(*value));
    }

    template <class T>
    T& nodeOfClass() {
        T* found = node().as<T>();
        if (!found) throw Failure("that node is of another class");
        return *found;
    }

    /// What the game shows for the subject of an expectation.
    std::string observe(std::string_view subject) {
        if (subject == "scene") return std::to_string(sceneId());
        if (subject == "stored") return textOf(stored(words_.next()));
        if (subject == "text") return nodeOfClass<Label>().text();
        if (subject == "image") return nodeOfClass<Sprite>().image();
        if (subject == "opacity") return std::to_string(node().opacity());
        throw Failure(format("cannot expect {}", subject));
    }

    /// Whether the subject of a yes-or-no expectation is there; none when it is of another kind.
    std::optional<bool> isThere(std::string_view subject) {
        const auto among = [this](const auto& list) { return std::ranges::count(list, words_.next()) > 0; };
        if (subject == "shown") return selectShown(scene(), words_.next()) != nullptr;
        if (subject == "host") return among(game_.host.calls);
        if (subject == "sound") return among(game_.audio.played);
        // None means that the subject was not recognised and no word was used up, so expect can
        // pass the same subject on to observe.
        return std::nullopt;
    }

    // Tries the yes-or-no subjects first and then those with a value. For a value, observe takes
    // its own words before rest() is compared, so the expected text may contain spaces. With
    // "expect not opacity Label 255" and an opacity of 255, the texts are equal but wanted is
    // false, so it fails with "it is 255".
    void expect() {
        std::string_view subject = words_.next();
        const bool wanted = subject != "not";
        if (!wanted) subject = words_.next();
        if (const std::optional<bool> there = isThere(subject)) {
            if (*there != wanted) throw Failure("it is not so");
        } else if (const std::string seen = observe(subject); (seen == words_.rest()) != wanted) {
            throw Failure(format("it is {}", seen));
        }
    }

    using Entry = std::pair<std::string_view, void (Command::*)()>;
    // A command can be found only through its entry here; a method without one is never run.
    static constexpr Entry kCommands[] = {
        {"set", &Command::set},
        {"get", &Command::get},
        {"start", &Command::start},
        {"stop", &Command::stop},
        {"wait", &Command::wait},
        {"skip", &Command::skip},
        {"down", &Command::touch<TouchPhase::Began>},
        {"move", &Command::touch<TouchPhase::Moved>},
        {"up", &Command::touch<TouchPhase::Ended>},
        {"tap", &Command::tap},
        {"drag", &Command::drag},
        {"reveal", &Command::reveal},
        {"back", &Command::back},
        {"background", &Command::application<&Engine::enterBackground>},
        {"foreground", &Command::application<&Engine::enterForeground>},
        {"host", &Command::host},
        {"answer", &Command::hostAnswer},
        {"tree", &Command::tree},
        {"events", &Command::events},
        {"shot", &Command::shot},
        {"expect", &Command::expect},
    };

    Playtest& game_;
    Words words_;
    Answer answer_{true};
};

}  // namespace

Reply execute(Playtest& game, std::string_view line) {
    Words words(line);
    if (words.empty() || Words(words).next().starts_with('#')) return {true, Answer(true).finish()};
    try {
        // Command works on a copy, so words still holds the whole line for the error message
        // below.
        return {true, Command(game, words).run()};
    } catch (const Failure& failure) {
        Answer answer(false);
        answer.add("error", format("{}: {}", words.rest(), failure.what()));
        return {false, answer.finish()};
    }
}

}  // namespace playtest
