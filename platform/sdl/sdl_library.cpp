#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

bool LoadSdlLibrary(const char* sharedObject, SdlLibrary& library) {
  library = SdlLibrary{};
  // Local: SDL's symbols must not stand in for anything else in the process.
  void* handle = dlopen(sharedObject, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  bool complete = true;
#define ZARN_SDL_LOAD(name)                                                             \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
  complete = complete && library.name != nullptr;
  ZARN_SDL_FUNCTIONS(ZARN_SDL_LOAD)
#undef ZARN_SDL_LOAD
  if (!complete) {
    library = SdlLibrary{};
    dlclose(handle);
  }
  return complete;
}

const SdlLibrary* Sdl() {
  static SdlLibrary library;
  static const SdlLibrary* const loaded =
      LoadSdlLibrary(kSdlLibraryName, library) ? &library : nullptr;
  return loaded;
}
