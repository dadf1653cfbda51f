/*
 * Opens a real window on an X display and checks what it shows and which input it reports. The
 * fixture opens a 320x200 window before a test body runs, and skips the test where no display is
 * set. Input tests push made-up SDL events into the queue and look at what PollEvents turns them
 * into. Pixel tests present a frame and then read back the window surface or the renderer's
 * output. A test that resizes the window has to pump events before it relies on the new size.
 */
#include "platform/render/PlaceholderScene.h"
#include "platform/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/OpenGlProbe.h"

using namespace platform::render;

namespace {

class WindowDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp also keeps the test body from running, so the tests can
    // take an open window for granted.
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "no X display (run under xvfb-run)";
    std::string error;
    ASSERT_TRUE(window.Open("velmora test", 320, 200, &error)) << error;
  }

  // Lets the X server catch up with requests such as a resize.
  void Pump(std::vector<InputEvent> &events) {
    // The same vector goes to all twenty polls and is searched only afterwards, so an event picked
    // up in an early round has to stay in it.
    for (int i = 0; i < 20; ++i) {
      SDL_PumpEvents();
      window.PollEvents(events);
    }
  }

  std::vector<InputEvent> PushAndPoll(SDL_Event event) {
    std::vector<InputEvent> events;
    window.PollEvents(events); // drop whatever the window system queued first
    events.clear();
    // SDL_Event is a union, and button, key, text and wheel events keep windowID at the same
    // place, so this one write addresses them all. A quit event has no such field and ignores it.
    event.button.windowID = SDL_GetWindowID(window.native());
    SDL_PushEvent(&event);
    window.PollEvents(events);
    return events;
  }

  // What the window surface holds at a pixel, without alpha.
  uint32_t SurfacePixel(int x, int y) {
    // SDL owns this surface, so it is not freed here. It is asked for anew at each call because a
    // resize makes an earlier pointer invalid.
    SDL_Surface *surface = SDL_GetWindowSurface(window.native());
    // The pitch counts bytes, so the row is found through a byte pointer before the cast to 32-bit
    // pixels.
    const auto *row = static_cast<const unsigned char *>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
  }

  Window window;
};

// Whether an OpenGL driver (Mesa's DRI drivers, GLVND's Mesa vendor library, LLVM) is mapped here.
bool OpenGlDriverLoaded() {
  // Lists the files mapped into this process. If it cannot be opened, the loop does not run and
  // the answer is false.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char *driver : {"_dri.so", "libGLX_mesa", "libLLVM"})
      if (line.find(driver) != std::string::npos)
        return true;
  return false;
}

// Leaves windowID at zero; PushAndPoll fills it in.
SDL_Event ButtonDown(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

} // namespace

TEST_F(WindowDisplay, OpensPresentsPollsAndCloses) {
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(window.DrawableSize(), std::make_pair(320, 200));

  FrameBuffer frame(320, 200);
  DrawPlaceholderScene(frame);
  std::vector<InputEvent> events;
  // Presents and polls in turn, as a game loop would, at a frame size equal to the window's.
  for (int i = 0; i < 3; ++i) {
    window.Present(frame);
    window.PollEvents(events);
  }
  // A frame of another size is shown too, scaled to fit.
  FrameBuffer bigger(640, 480);
  DrawPlaceholderScene(bigger);
  window.Present(bigger);
  window.PollEvents(events);

  std::string error;
  // A second Open must fail with a reason while the first window stays in use.
  EXPECT_FALSE(window.Open("again", 320, 200, &error));
  EXPECT_NE(error.find("already open"), std::string::npos) << error;

  window.Close();
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(window.DrawableSize(), std::make_pair(0, 0));
  // These two calls have no expectation of their own: after Close they just have to return.
  window.Present(frame);
  window.PollEvents(events);
}

TEST_F(WindowDisplay, CanBeOpenedAgainAfterClosing) {
  window.Close();
  std::string error;
  ASSERT_TRUE(window.Open("velmora test", 200, 100, &error)) << error;
  // The size differs from the fixture's 320x200, so a size left over from the first window would
  // fail here.
  EXPECT_EQ(window.DrawableSize(), std::make_pair(200, 100));
}

TEST_F(WindowDisplay, TranslatesInput) {
  {
    auto events = PushAndPoll(ButtonDown(10, 20));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::PointerDown);
    EXPECT_EQ(events[0].button, 1);
    // No resize has happened, so window and frame coordinates agree and the position arrives
    // unscaled.
    EXPECT_FLOAT_EQ(events[0].x, 10);
    EXPECT_FLOAT_EQ(events[0].y, 20);
  }
  {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    auto events = PushAndPoll(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::KeyDown);
    EXPECT_EQ(events[0].key, SDLK_SPACE);
  }
  {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The three escaped bytes form one UTF-8 character, which must arrive unsplit and in the same
    // event as the digit before it.
    SDL_strlcpy(e.text.text, "7\xE2\x82\xAC", sizeof e.text.text);
    auto events = PushAndPoll(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::TextInput);
    EXPECT_EQ(events[0].text, "7\xE2\x82\xAC");
  }
  {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.0f;
    // Both the whole and the precise step are set to 1; the flipped direction must turn them into
    // -1.
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto events = PushAndPoll(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Wheel);
    EXPECT_FLOAT_EQ(events[0].dy, -1.0f) << "flipped wheels report the user's direction";
  }
  {
    SDL_Event e{};
    e.type = SDL_QUIT;
    auto events = PushAndPoll(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Quit);
  }
}

TEST_F(WindowDisplay, PointerMapsThroughTheLetterboxAfterAResize) {
  FrameBuffer frame(320, 200);
  DrawPlaceholderScene(frame);
  SDL_SetWindowSize(window.native(), 640, 200);
  std::vector<InputEvent> events;
  // The resize is a request to the X server, so its result can be checked only after pumping.
  Pump(events);
  ASSERT_EQ(window.DrawableSize(), std::make_pair(640, 200)) << "window manager refused the resize";
  bool resized = false;
  for (const auto &e : events)
    resized |= e.kind == InputEvent::Resized && e.x == 640 && e.y == 200;
  EXPECT_TRUE(resized);

  window.Present(frame);
  // The frame sits centred with 160-pixel bars on either side.
  auto down = PushAndPoll(ButtonDown(160 + 32, 50));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_FLOAT_EQ(down[0].x, 32);
  EXPECT_FLOAT_EQ(down[0].y, 50);
  auto on_bar = PushAndPoll(ButtonDown(10, 50));
  ASSERT_EQ(on_bar.size(), 1u);
  // Here 10 - 160 gives -150: the click is still reported, with a position left of the frame, not
  // clamped to its edge.
  EXPECT_LT(on_bar[0].x, 0) << "a click on the bar lies outside the frame";
}

TEST_F(WindowDisplay, ShowsTheFrameCentredBetweenBlackBars) {
  // Only SDL's software renderer keeps what was shown readable after presenting.
  window.Close();
  // SDL reads this hint when it creates a renderer, which is why the fixture's window is closed
  // and a new one opened.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  std::string error;
  const bool opened = window.Open("velmora test", 320, 200, &error);
  // Reset before the assertion, because a failed ASSERT leaves the test at once and the hint holds
  // for the whole process.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  ASSERT_TRUE(opened) << error;
  SDL_SetWindowSize(window.native(), 640, 200);
  std::vector<InputEvent> events;
  Pump(events);
  ASSERT_EQ(window.DrawableSize(), std::make_pair(640, 200));

  FrameBuffer frame(320, 200);
  // Red, green and blue differ, so swapped channels would show up as 0x302010.
  frame.Clear(0xFF102030);
  cairo_set_source_rgb(frame.context(), 1, 0, 0);
  // A red column one pixel wide marks the frame's left edge, so a shift by a single pixel is
  // noticed.
  cairo_rectangle(frame.context(), 0, 0, 1, 200);
  cairo_fill(frame.context());
  window.Present(frame);

  std::vector<uint32_t> shown(640 * 200);
  ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window.native()), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                 shown.data(), 640 * 4),
            0)
      << SDL_GetError();
  // Rows are packed without padding: (160, 100) is element 100 * 640 + 160 = 64160. The mask drops
  // alpha.
  auto at = [&](int x, int y) { return shown[y * 640 + x] & 0xFFFFFF; };
  EXPECT_EQ(at(80, 100), 0x000000u) << "left bar";
  EXPECT_EQ(at(560, 100), 0x000000u) << "right bar";
  EXPECT_EQ(at(320, 100), 0x102030u) << "channels swapped or frame misplaced";
  EXPECT_EQ(at(160, 100), 0xFF0000u) << "frame's first column should start after the bar";
  // Together with the red pixel at 160 this fixes the bar's end to the exact column.
  EXPECT_EQ(at(159, 100), 0x000000u);
}

// Under Xvfb the only OpenGL is Mesa's software one: frames go through SDL's window surface, only
// what changed is copied, and no OpenGL driver is ever loaded into the game's process.
TEST_F(WindowDisplay, ShowsOnlyWhatChangedUntilTheWindowIsUncovered) {
  // The pixel checks below read the window surface, so they mean nothing if frames take another
  // path.
  ASSERT_TRUE(window.PresentsThroughSurface()) << "Xvfb's OpenGL is a software one";
  FrameBuffer frame(320, 200);
  frame.Clear(0xFFFF0000);
  window.Present(frame, {});
  EXPECT_EQ(SurfacePixel(5, 5), 0xFF0000u) << "a new window shows the whole frame";

  frame.Clear(0xFF0000FF);
  // The whole frame is blue by now, but one rectangle is reported as changed. Its right and bottom
  // edges are exclusive: (49, 39) turns blue and (50, 40) stays red.
  window.Present(frame, {{10, 10, 50, 40}});
  EXPECT_EQ(SurfacePixel(10, 10), 0x0000FFu);
  EXPECT_EQ(SurfacePixel(49, 39), 0x0000FFu);
  EXPECT_EQ(SurfacePixel(50, 40), 0xFF0000u)
      << "outside the changed rectangle the window keeps what it showed";
  EXPECT_EQ(SurfacePixel(5, 5), 0xFF0000u);
  window.Present(frame, {});
  EXPECT_EQ(SurfacePixel(5, 5), 0xFF0000u) << "no change, nothing shown";

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window.native());
  SDL_PushEvent(&exposed);
  std::vector<InputEvent> events;
  // Polling is what lets the window notice the exposure; the next Present then copies the whole
  // frame despite its empty list.
  window.PollEvents(events);
  window.Present(frame, {});
  EXPECT_EQ(SurfacePixel(5, 5), 0x0000FFu) << "an uncovered window shows the whole frame again";
  EXPECT_FALSE(OpenGlDriverLoaded());
}

TEST(OpenGlProbe, FindsXvfbsSoftwareOpenGlWithoutLoadingItHere) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no X display (run under xvfb-run)";
  const auto renderer = ProbeOpenGlRenderer();
  // No answer from the probe is accepted too. The message reads the value only when the check
  // fails, which requires that there is one.
  EXPECT_TRUE(!renderer || IsSoftwareOpenGl(*renderer)) << *renderer;
  EXPECT_FALSE(OpenGlDriverLoaded()) << "the driver was asked in a child process";
}
