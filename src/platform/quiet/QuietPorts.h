#pragma once

#include "engine/ports/AudioDevice.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Host.h"
#include "engine/ports/HttpTransport.h"
#include "engine/ports/Renderer.h"
#include "engine/ports/SaveFile.h"
#include "platform/system/SystemClock.h"

#include <cmath>
#include <functional>
#include <utility>

// Ports that touch nothing outside and remember what they were asked: for tools, tests and a muted game.

namespace platform {

/// Draws nothing.
class QuietRenderer final : public engine::Renderer {
public:
    bool draws() const override { return false; }
    std::unique_ptr<engine::Surface> upload(const engine::Image&) override { return nullptr; }
    std::unique_ptr<engine::Surface> createTarget(int, int) override { return nullptr; }
    void setTarget(engine::Surface*) override {}
    void setClip(const std::optional<engine::Rect>&) override {}
    void clear(engine::Color) override {}
    void drawQuads(engine::Surface*, engine::Blend, std::span<const engine::Vertex>) override {}
    engine::Image readPixels() override { return {}; }
    void present() override {}
};

/// Plays nothing.
class QuietAudio : public engine::AudioDevice {
public:
    void playEffect(engine::EffectId, const engine::SoundFile&, bool) override {}
    void stopEffect(engine::EffectId) override {}
    void stopAllEffects() override {}
    void playMusic(const engine::SoundFile&) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

/// Notes what would be heard.
class RecordingAudio final : public engine::AudioDevice {
public:
    void playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) override {
        played.push_back(file.name);
        if (loop) loops[id] = file.name;
    }
    void stopEffect(engine::EffectId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }
    void playMusic(const engine::SoundFile& file) override { played.push_back(music = file.name); }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    /// Every effect and tune that was started.
    std::vector<std::string> played;
    std::map<engine::EffectId, std::string> loops;
    std::string music;
    float musicVolume = 1;
};

/// Notes what it is asked, gives the answers that it was handed, and does nothing by itself.
class RecordingHost final : public engine::Host {
public:
    void call(std::string_view method) override { calls.emplace_back(method); }
    void call(std::string_view method, std::string_view text) override {
        call(method);
        texts.emplace_back(text);
    }
    std::optional<std::string> ask(std::string_view method) override {
        call(method);
        const auto answer = answers.find(method);
        return answer == answers.end() ? std::nullopt : std::optional(answer->second);
    }

    std::vector<std::string> calls;
    /// The texts that came with calls.
    std::vector<std::string> texts;
    std::map<std::string, std::string, std::less<>> answers;
};

/// Keeps the stored values in memory.
class MemorySaveFile final : public engine::SaveFile {
public:
    engine::StoredValues load() override { return values; }
    bool commit(const engine::StoredValues& changes) override {
        for (const auto& [key, value] : changes) values[key] = value;
        if (onCommit) onCommit(values);
        return true;
    }

    engine::StoredValues values;
    /// Told of each commit, with all that is stored after it.
    std::function<void(const engine::StoredValues&)> onCommit;
};

/// A network that is down.
class OfflineTransport final : public engine::HttpTransport {
public:
    void start(int id, const std::string&) override { failed_.push_back({id, {.error = "offline"}}); }
    std::vector<Finished> poll() override { return std::exchange(failed_, {}); }

private:
    std::vector<Finished> failed_;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public engine::Clock {
public:
    explicit VirtualClock(std::int64_t start = 0) : start_(start) {}

    std::int64_t now() const override { return start_ + static_cast<std::int64_t>(elapsed_ + kRounding); }
    /// The calendar is the operating system's, so that a run shows the days and hours that its clock would.
    engine::LocalTime local(std::int64_t seconds) const override { return localTimeOf(seconds); }
    void advance(double seconds) { elapsed_ += seconds; }
    /// Sets the clock, as its owner might.
    void set(std::int64_t now) { start_ += now - this->now(); }

private:
    static constexpr double kRounding = 1e-4;

    std::int64_t start_;
    double elapsed_ = 0;
};

}  // namespace platform
