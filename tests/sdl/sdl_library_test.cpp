// SDL2 loaded at run time: the whole table or nothing.

#include "platform/sdl/sdl_library.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlLibrary, LoadsEveryFunctionOfTheLists) {
  const SdlLibrary* sdl = Sdl();
  ASSERT_NE(sdl, nullptr) << kSdlLibraryName << " did not load";
#define ZARN_SDL_CHECK(name) EXPECT_NE(sdl->name, nullptr) << "SDL_" #name;
  ZARN_SDL_FUNCTIONS(ZARN_SDL_CHECK)
#undef ZARN_SDL_CHECK
  EXPECT_EQ(Sdl(), sdl);
}

TEST(SdlLibrary, AMissingOrForeignObjectLeavesTheTableEmpty) {
  for (const char* sharedObject : {"libzarn-no-such-library.so.0", "libm.so.6"}) {
    SdlLibrary library;
    library.InitSubSystem = [](Uint32) { return 0; };
    EXPECT_FALSE(LoadSdlLibrary(sharedObject, library)) << sharedObject;
    EXPECT_EQ(library.InitSubSystem, nullptr) << sharedObject;
  }
}

}  // namespace
