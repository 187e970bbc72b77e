/*
 * Turns a particle file's property list into a checked ParticleFile. A Reader removes each key
 * from the dictionary as it is read, and the three read functions fill in births, motion and
 * looks, leaving defaults where a key is absent. Whatever is left at the end is an error, so a
 * misspelt key cannot pass unnoticed. A failed check throws, so the caller gets a complete file or
 * none.
 */
#include "engine/particles/ParticleFile.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestNumber = 100'000;

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

float numberIn(std::string_view word) {
    const std::optional<float> number = parseNumber(word, kLargestNumber);
    require(number.has_value(), format("\"{}\" is no usable number", word));
    return *number;
}

Color colorIn(std::string_view word) {
    const std::optional<Color> color = parseColor(word);
    require(color.has_value(), format("\"{}\" is no colour", word));
    return *color;
}

/// Takes the keys out of a dictionary one by one. A key that is not there leaves its field alone.
class Reader {
public:
    explicit Reader(Dictionary keys) : keys_(std::move(keys)) {}

    /// The words of a key, which must be `count` of them unless that is 0.
    std::vector<std::string> take(const std::string& key, std::size_t count = 0) {
        // Taking the key out marks it as known. An absent key gives an empty list, while a key
        // that is there without words fails the check below.
        const auto entry = keys_.extract(key);
        if (!entry) return {};
        std::istringstream text(entry.mapped());
        std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        require(count == 0 ? !words.empty() : words.size() == count,
                format("\"{}\" has too few or too many values", key));
        return words;
    }

    void read(const std::string& key, float& number) {
        // The loop runs once, or not at all when the key is absent, which keeps the default.
        for (const std::string& word : take(key, 1)) number = numberIn(word);
    }

    void read(const std::string& key, float& x, float& y) {
        const std::vector<std::string> words = take(key, 2);
        if (words.empty()) return;
        x = numberIn(words[0]);
        y = numberIn(words[1]);
    }

    void read(const std::string& key, ParticleFile::Range& range) {
        for (const std::string& word : take(key, 1)) {
            // "20..30" gives 20 and 30, while a plain "20" serves as both ends, so that each
            // particle draws the same value.
            const std::size_t dots = word.find("..");
            range = {numberIn(word.substr(0, dots)),
                     numberIn(dots == std::string::npos ? word : word.substr(dots + 2))};
            require(range.low <= range.high, format("\"{}\" runs backwards", key));
        }
    }

    template <class T>
    void read(const std::string& key, std::vector<T>& list, T (*convert)(std::string_view)) {
        const std::vector<std::string> words = take(key);
        // The given values replace the default ones instead of following them. An absent key keeps
        // the defaults, so a list that starts with a value never ends up empty.
        if (!words.empty()) list.clear();
        std::ranges::transform(words, std::back_inserter(list), convert);
    }

    /// Whether a key that chooses between two words has the other one.
    bool chooses(const std::string& key, std::string_view usual, std::string_view other) {
        const std::vector<std::string> words = take(key, 1);
        if (words.empty() || words[0] == usual) return false;
        require(words[0] == other, format("\"{}\" is either {} or {}", key, usual, other));
        return true;
    }

    void requireAllTaken() const {
        // The test comes first because the message is built even when the check holds, and an
        // empty dictionary has no first key to name.
        if (!keys_.empty()) require(false, format("\"{}\" means nothing here", keys_.begin()->first));
    }

private:
    Dictionary keys_;
};

void readBirths(Reader& reader, ParticleFile& file) {
    float burst = 0;
    reader.read("burst", burst);
    reader.read("rate", file.rate);
    // Without a rate, "seconds" stays untaken and is refused at the end as meaningless, and the
    // file's time is just the life of its burst. With a rate, emission goes on forever unless the
    // file limits it.
    if (file.rate > 0) {
        file.seconds = ParticleFile::kForever;
        reader.read("seconds", file.seconds);
    }
    reader.read("life", file.life);
    file.removesItself = !reader.chooses("when-done", "remove", "stay");
    // A burst below 1 would be cut to 0 particles, so alone it does not count as a burst.
    require(burst >= 0 && file.rate >= 0 && (burst >= 1 || file.rate > 0), "it needs a \"burst\" or a \"rate\"");
    require(file.life.low > 0 && file.seconds >= 0, "\"life\" and \"seconds\" must be positive");
    // Bounds how many can be alive together: a burst of 100 and a rate of 500 with lives up to 3
    // seconds make 1600, which passes; lives up to 4 make 2100, which does not.
    require(burst + file.rate * file.life.high <= kMostParticles, "it has too many particles at once");
    file.burst = static_cast<int>(burst);
}

void readMotion(Reader& reader, ParticleFile& file) {
    reader.read("area", file.area.width, file.area.height);
    reader.read("angle", file.angle);
    reader.read("radius", file.radius);
    reader.read("sway", file.sway);
    file.followsEmitter = reader.chooses("particles", "stay", "follow");
    file.radial = reader.chooses("emitter", "gravity", "radial");
    // Only the keys of the chosen kind are taken, so "speed" in a radial file or "orbit" in a
    // gravity file is refused.
    if (file.radial) {
        // Must follow the reading of "radius", whose range is the default here. Each particle
        // still draws its two radii separately.
        file.endRadius = file.radius;
        reader.read("end-radius", file.endRadius);
        reader.read("orbit", file.orbit);
    } else {
        reader.read("speed", file.speed);
        reader.read("gravity", file.gravity.x, file.gravity.y);
    }
    reader.read("drag", file.drag);
    require(file.drag >= 0, "\"drag\" must be positive");
}

void readLooks(Reader& reader, ParticleFile& file) {
    file.pictures = reader.take("pictures");
    require(!file.pictures.empty(), "it has no \"pictures\"");
    reader.read("tints", file.tints, colorIn);
    file.additive = reader.chooses("blend", "normal", "add");
    reader.read("size", file.size);
    reader.read("grow", file.grow.values, numberIn);
    reader.read("fade", file.fade.values, numberIn);
    reader.read("rotation", file.rotation);
    reader.read("spin", file.spin);
    reader.read("flutter", file.flutter);
}

}  // namespace

float ParticleFile::Curve::at(float progress) const {
    // Needs at least one value, or the subtraction would wrap round. The defaults and the reader
    // see to that.
    const std::size_t last = values.size() - 1;
    // With the values 1, 1, 0 a progress of 0.75 lands at 1.5, halfway between the second and
    // third, and gives 0.5. At progress 1 there is no next value, so the index below is held at
    // the last.
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const auto from = static_cast<std::size_t>(along);
    return mix(values[from], values[std::min(from + 1, last)], along - static_cast<float>(from));
}

ParticleFile parseParticles(std::string_view xml) {
    Reader reader(parseDictionary(xml));
    ParticleFile file;
    readBirths(reader, file);
    readMotion(reader, file);
    readLooks(reader, file);
    reader.requireAllTaken();
    return file;
}

}  // namespace engine
