#pragma once

// What two libraries, each loaded into the process on its own, ask the game's engine for.

/// A manager of the kind that the game keeps one of.
struct SharedManager {};

/// What each library exports: the address of the manager as that library finds it, the engine started if need be.
using FindManager = const void* (*)();
