#pragma once

// SDL2, reached at run time: the program links no SDL, so it starts with the
// terminal library alone, and a machine without SDL2 loses only what SDL
// gives. The headers are needed at build time only, for the functions' types.
//
// To use another SDL function, add it to one of the lists below, without
// its SDL_ prefix; the table then has a member of that name with the
// function's own type (say, sdl->PauseAudioDevice for SDL_PauseAudioDevice).

#include <SDL.h>

// As SDL_syswm.h declares it; that header's X headers would make macros of
// plain words in every user of the table.
struct SDL_SysWMinfo;
extern "C" SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info);

// What the speaker uses: the audio subsystem, its hints and its log.
#define ZARN_SDL_AUDIO_FUNCTIONS(X) \
  X(GetNumAudioDrivers)             \
  X(GetAudioDriver)                 \
  X(SetHint)                        \
  X(SetHintWithPriority)            \
  X(InitSubSystem)                  \
  X(QuitSubSystem)                  \
  X(OpenAudioDevice)                \
  X(CloseAudioDevice)               \
  X(PauseAudioDevice)               \
  X(LogSetOutputFunction)           \
  X(TLSCleanup)

// What a window uses.
#define ZARN_SDL_VIDEO_FUNCTIONS(X) \
  X(GetError)                       \
  X(GetCurrentVideoDriver)          \
  X(GetDisplayUsableBounds)         \
  X(CreateWindow)                   \
  X(DestroyWindow)                  \
  X(ShowWindow)                     \
  X(SetWindowMinimumSize)           \
  X(SetWindowIcon)                  \
  X(SetWindowFullscreen)            \
  X(GetWindowFlags)                 \
  X(CreateRGBSurfaceWithFormatFrom) \
  X(FreeSurface)                    \
  X(GetWindowSurface)               \
  X(UpdateWindowSurface)            \
  X(UpdateWindowSurfaceRects)       \
  X(LockSurface)                    \
  X(UnlockSurface)                  \
  X(FillRect)                       \
  X(MapRGB)                         \
  X(PollEvent)                      \
  X(GetWindowWMInfo)                \
  X(WaitEventTimeout)               \
  X(GetModState)                    \
  X(StartTextInput)

#define ZARN_SDL_FUNCTIONS(X) ZARN_SDL_AUDIO_FUNCTIONS(X) ZARN_SDL_VIDEO_FUNCTIONS(X)

struct SdlLibrary {
#define ZARN_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  ZARN_SDL_FUNCTIONS(ZARN_SDL_MEMBER)
#undef ZARN_SDL_MEMBER
};

// The library's shared object, as Debian's libsdl2-2.0-0 installs it.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

// Fills the table from the named shared object; false, and the object
// unloaded again, when it is missing or lacks a function of the lists.
bool LoadSdlLibrary(const char* sharedObject, SdlLibrary& library);

// The table, loaded from kSdlLibraryName on the first call from whichever thread makes it, and
// the same ever after; nullptr when the library cannot be loaded or lacks a
// function of the lists. The library stays loaded until the process ends,
// as SDL's threads may outlive any one user.
const SdlLibrary* Sdl();
