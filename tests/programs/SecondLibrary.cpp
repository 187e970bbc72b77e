// Loaded after the first, as a host's own library that calls into the game: it finds the manager in the running
// engine.

#include "SharedManager.h"
#include "engine/Engine.h"

extern "C" const void* secondLibrarysManager() { return &engine::Engine::current().single<SharedManager>(); }
