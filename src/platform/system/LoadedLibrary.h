#pragma once

#include <dlfcn.h>

namespace platform {

/// A shared library that is loaded while the game runs, where linking it would load it, and all that it needs, with
/// the game. It stays loaded to the end.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    /// Points `function` at the library's function of that name, and tells whether there is one.
    template <class Function>
    bool find(Function*& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* handle_;
};

}  // namespace platform

/// A table of a loaded library's functions is written once, as a list `LIST(ENTRY)` of `ENTRY(prefix, name)`:
/// `struct Table { LIST(LIBRARY_FUNCTION) };` declares a member `name` for the function `prefix` + `name`, and
/// `LIST(LIBRARY_LOOKUP)` fills each member of `functions` from `library`, leaving `found` true only if all were there.
#define LIBRARY_FUNCTION(prefix, name) decltype(&prefix##name) name;
#define LIBRARY_LOOKUP(prefix, name) found = library.find(functions.name, #prefix #name) && found;
