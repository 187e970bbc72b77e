// Loaded first, as a host loads the game: it starts an engine on the bench's stage, and finds the manager in it.

#include "SharedManager.h"
#include "bench/Stage.h"

extern "C" const void* firstLibrarysManager() {
    static bench::Stage stage;
    static platform::QuietRenderer renderer;
    static engine::Engine engine(stage.ports(renderer), {});
    return &engine.single<SharedManager>();
}
