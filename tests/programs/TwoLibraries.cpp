// Loads two libraries that use the game, each on its own and one after the other, as a JVM loads a host's, and tells
// whether both find the one manager of a kind.
//   two_libraries FIRST SECOND

#include "SharedManager.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

FindManager load(const char* library, const char* function) {
    void* loaded = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<FindManager>(dlsym(loaded, function));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const FindManager first = load(argv[1], "firstLibrarysManager");
    const FindManager second = load(argv[2], "secondLibrarysManager");
    if (!first || !second) return 2;
    if (first() == second()) return 0;
    std::fprintf(stderr, "The second library found a manager of its own.\n");
    return 1;
}
