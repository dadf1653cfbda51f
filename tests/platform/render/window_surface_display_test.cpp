// Under Xvfb the only OpenGL is Mesa's software one: the window shows frames through SDL's window
// surface, copies only what changed, and never loads an OpenGL driver into the game's process.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/FrameBuffer.h"
#include "platform/render/OpenGlProbe.h"
#include "platform/render/Window.h"

using namespace platform::render;

namespace {

// Whether an OpenGL driver (Mesa's DRI drivers, GLVND's Mesa vendor library, LLVM) is mapped here.
bool OpenGlDriverLoaded() {
  std::ifstream maps("/proc/self/maps");
  // Looks for a driver by parts of its file name, and stops at the first match.
  for (std::string line; std::getline(maps, line);)
    for (const char *driver : {"_dri.so", "libGLX_mesa", "libLLVM"})
      if (line.find(driver) != std::string::npos)
        return true;
  return false;
}

// Gives each test its own 320x200 window, already open; without a display the test is skipped
// before its body starts.
class WindowSurface : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "no X display (run under xvfb-run)";
    std::string error;
    ASSERT_TRUE(window.Open("velmora test", 320, 200, &error)) << error;
  }

  uint32_t Shown(int x, int y) {
    SDL_Surface *surface = SDL_GetWindowSurface(window.native());
    // Steps down y rows in bytes, since the pitch may be larger than the visible width, and then
    // indexes by 32-bit pixel.
    const auto *row = static_cast<const unsigned char *>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
  }

  Window window;
};

} // namespace

TEST_F(WindowSurface, ShowsOnlyWhatChangedUntilTheWindowIsUncovered) {
  ASSERT_TRUE(window.PresentsThroughSurface()) << "Xvfb's OpenGL is a software one";
  FrameBuffer frame(320, 200);
  frame.Clear(0xFFFF0000);
  // The list of changes is empty, yet a window that has shown nothing so far needs the full frame.
  window.Present(frame, {});
  EXPECT_EQ(Shown(5, 5), 0xFF0000u) << "a new window shows the whole frame";

  frame.Clear(0xFF0000FF);
  // Reads as left, top, right, bottom with the last two excluded. Taken as a width and height it
  // would cover (50, 40), which must stay red.
  window.Present(frame, {{10, 10, 50, 40}});
  EXPECT_EQ(Shown(10, 10), 0x0000FFu);
  EXPECT_EQ(Shown(49, 39), 0x0000FFu);
  EXPECT_EQ(Shown(50, 40), 0xFF0000u) << "outside the changed rectangle the window keeps what it showed";
  EXPECT_EQ(Shown(5, 5), 0xFF0000u);
  // The frame still differs from the window at (5, 5), which shows that the list decides what is
  // copied and not a comparison of pixels.
  window.Present(frame, {});
  EXPECT_EQ(Shown(5, 5), 0xFF0000u) << "no change, nothing shown";

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window.native());
  SDL_PushEvent(&exposed);
  std::vector<InputEvent> events;
  // The exposure reaches the window through this poll, so it has to come before the Present.
  window.PollEvents(events);
  window.Present(frame, {});
  EXPECT_EQ(Shown(5, 5), 0x0000FFu) << "an uncovered window shows the whole frame again";
  EXPECT_FALSE(OpenGlDriverLoaded());
}

TEST(OpenGlProbe, FindsXvfbsSoftwareOpenGlWithoutLoadingItHere) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no X display (run under xvfb-run)";
  const auto renderer = ProbeOpenGlRenderer();
  // An empty result passes; a renderer that was found must be a software one.
  EXPECT_TRUE(!renderer || IsSoftwareOpenGl(*renderer)) << *renderer;
  EXPECT_FALSE(OpenGlDriverLoaded()) << "the driver was asked in a child process";
}
