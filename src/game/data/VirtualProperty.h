#pragma once

#include "game/Basics.h"

/// A field with its virtual `getName` and `setName`, and its value at the start. What follows it in the class is
/// public.
#define VIRTUAL_PROPERTY(Type, Name, ...)                              \
private:                                                               \
    Type Name##_{__VA_ARGS__};                                         \
                                                                       \
public:                                                                \
    virtual Type get##Name() const { return Name##_; }                 \
    virtual void set##Name(Type value) { Name##_ = std::move(value); } \
    static_assert(true)

/// A flag, false at the start, whose virtual setter keeps only the lowest bit of the number that it is given.
#define VIRTUAL_FLAG(Name)                                            \
private:                                                              \
    bool Name##_ = false;                                             \
                                                                      \
public:                                                               \
    virtual bool get##Name() const { return Name##_; }                \
    virtual void set##Name(int value) { Name##_ = (value & 1) != 0; } \
    static_assert(true)
