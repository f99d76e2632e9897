#include "hotupdate/backend/MonoApi.h"

#include <dlfcn.h>

namespace {

constexpr const char* runtimeLibrary = "libmonosgen-2.0.so.1";

}  // namespace

bool MonoApi::Load(std::string& error) {
    if (loaded) return true;
    // Global, because the runtime's own native helper library looks up the runtime's symbols.
    void* library = dlopen(runtimeLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        const char* reason = dlerror();
        error = std::string("cannot load the interpreter runtime: ") + (reason ? reason : runtimeLibrary);
        return false;
    }
#define MILKTEA_MONO_LOOKUP(function)                                           \
    function = reinterpret_cast<decltype(function)>(dlsym(library, #function)); \
    if (!(function)) {                                                          \
        error = "the interpreter runtime lacks " #function;                     \
        return false;                                                           \
    }
    MILKTEA_MONO_FUNCTIONS(MILKTEA_MONO_LOOKUP)
#undef MILKTEA_MONO_LOOKUP
    loaded = true;
    return true;
}

MonoApi& Mono() {
    static MonoApi api;
    return api;
}
