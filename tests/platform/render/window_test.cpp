/*
 * Checks how a Window behaves when it cannot open or has not been opened, so these tests need no
 * display. They change the environment variables that SDL reads when it picks a video driver, call
 * Open and expect a refusal with a message. ScopedEnv undoes those changes when its scope ends,
 * which keeps one test from affecting the next.
 */
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace platform::render;

namespace {

// Sets or removes an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const char *value) : name_(name) {
    // The old value is copied, because the pointer from getenv may not outlive the change below.
    if (const char *old = std::getenv(name))
      old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An unset variable and one set to an empty text are told apart, so the former is removed
    // again.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

private:
  // Keeps the pointer and not a copy, so the name must outlive this object; the tests pass string
  // literals.
  const char *name_;
  std::optional<std::string> old_;
};

} // namespace

TEST(Window, OpenWithoutADisplayFailsWithAMessage) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  // With x11 forced, SDL cannot fall back to another driver.
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  Window window;
  std::string error;
  EXPECT_FALSE(window.Open("velmora", 320, 200, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(window.IsOpen());
}

// Without a display SDL would fall back to a driver that shows nothing, and the window would run
// unseen until killed; a display that cannot be opened is no display either.
TEST(Window, ADriverThatShowsNothingIsNoDisplay) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  // Both drivers start without a display, so Open has to refuse them by name.
  for (const char *driver : {"offscreen", "dummy"}) {
    ScopedEnv chosen("SDL_VIDEODRIVER", driver);
    Window window;
    std::string error;
    EXPECT_FALSE(window.Open("velmora", 320, 200, &error)) << driver;
    EXPECT_EQ(error, std::string("no display was found (SDL's video driver is \"") + driver +
                         "\", which shows nothing)");
    EXPECT_FALSE(window.IsOpen());
  }
  // The cast gives both list entries the same type. Null removes DISPLAY, and the other entry
  // names a display that is not expected to exist.
  for (const char *name : {static_cast<const char *>(nullptr), ":4242"}) {
    ScopedEnv chosen("SDL_VIDEODRIVER", nullptr);
    // Overrides the outer setting for one round. Destructors run in reverse order, so the outer
    // value returns first and the original one last.
    ScopedEnv wrong("DISPLAY", name);
    Window window;
    std::string error;
    EXPECT_FALSE(window.Open("velmora", 320, 200, &error)) << (name ? name : "no DISPLAY");
    EXPECT_FALSE(error.empty());
  }
}

TEST(Window, RejectsNonPositiveSizesBeforeTouchingTheDisplay) {
  for (auto [w, h] : {std::pair{0, 200}, {320, 0}, {-1, -1}}) {
    Window window;
    std::string error;
    EXPECT_FALSE(window.Open("velmora", w, h, &error)) << w << "x" << h;
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    // The error pointer is optional: a refusal must cope with null.
    EXPECT_FALSE(window.Open("velmora", w, h, nullptr)) << "without an error string";
  }
}

TEST(Window, EverythingIsHarmlessWhileClosed) {
  Window window;
  FrameBuffer frame(8, 8);
  std::vector<InputEvent> events;
  window.Present(frame);
  window.PollEvents(events);
  window.Close();
  // Closing twice in a row is allowed, also when nothing was ever opened.
  window.Close();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(window.DrawableSize(), std::make_pair(0, 0));
  EXPECT_EQ(window.native(), nullptr);
}
