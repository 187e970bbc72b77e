#pragma once

// What nearly every file of the game needs.

#include "engine/Engine.h"
#include "engine/base/Format.h"

namespace game {

using namespace engine;

/// The size that most layouts are drawn for.
constexpr Size kDesignSize{1024, 768};
/// The size that the title screen's buttons and the dialogs behind them are drawn for.
constexpr Size kLowDesignSize{1024, 680};
/// The same, stood on end.
constexpr Size kUprightDesignSize{680, 1024};

/// How many whole points of the window's left edge a notch covers.
inline float safeAreaShift() { return static_cast<float>(static_cast<int>(Engine::current().settings().leftInset)); }

/// A figure of a clock: "05".
inline std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

/// The three figures of a countdown. The hours always carry a nought in front, even when they run into two figures.
struct ClockFigures {
    std::string hours, minutes, seconds;
};
inline ClockFigures clockFigures(int secondsLeft) {
    return {"0" + std::to_string(secondsLeft / 3600), twoDigits(secondsLeft / 60 % 60), twoDigits(secondsLeft % 60)};
}

/// Gives a manager its `getInstance`: the one object of its class, made on first use and kept as long as the engine
/// runs. Its constructor must not ask for it.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() { return Engine::current().single<T>(); }
};

}  // namespace game

/// A field with its `getName` and `setName`, and its value at the start. What follows it in the class is public.
#define GAME_PROPERTY(Type, Name, ...) GAME_PROPERTY_OF_KIND(, Type, Name, __VA_ARGS__)
/// The same, with virtual accessors.
#define VIRTUAL_PROPERTY(Type, Name, ...) GAME_PROPERTY_OF_KIND(virtual, Type, Name, __VA_ARGS__)
/// A flag, false at the start, whose virtual setter keeps only the lowest bit of the number that it is given.
#define VIRTUAL_FLAG(Name)                                            \
private:                                                              \
    bool Name##_ = false;                                             \
                                                                      \
public:                                                               \
    virtual bool get##Name() const { return Name##_; }                \
    virtual void set##Name(int value) { Name##_ = (value & 1) != 0; } \
    static_assert(true)

#define GAME_PROPERTY_OF_KIND(kind, Type, Name, ...)                \
private:                                                            \
    Type Name##_{__VA_ARGS__};                                      \
                                                                    \
public:                                                             \
    kind Type get##Name() const { return Name##_; }                 \
    kind void set##Name(Type value) { Name##_ = std::move(value); } \
    static_assert(true)

/// A node that is remembered but not owned, with its `getName` and `setName`. It reads as none once the node is gone.
#define GAME_NODE_PROPERTY(Type, Name)                \
private:                                              \
    engine::Weak<Type> Name##_;                       \
                                                      \
public:                                               \
    Type* get##Name() const { return Name##_.get(); } \
    void set##Name(Type* node) { Name##_ = node; }    \
    static_assert(true)
