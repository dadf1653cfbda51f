#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/App.h"
#include "app/QuietAlsa.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/store/Settings.h"
#include "session/Links.h"

namespace {

namespace fs = std::filesystem;
using velmora::app::ParseOptions;

// Sets or removes an environment variable while it lives.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const char *value) : name_(name) {
    if (const char *old = std::getenv(name))
      old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
  const char *name_;
  std::optional<std::string> old_;
};

// What the process writes on a stream (1 or 2) while it lives, C and C++ writers alike.
class Captured {
public:
  explicit Captured(int fd) : fd_(fd), file_(std::tmpfile()), saved_(::dup(fd)) {
    Flush();
    ::dup2(::fileno(file_), fd_);
  }
  ~Captured() {
    Flush();
    ::dup2(saved_, fd_);
    ::close(saved_);
    std::fclose(file_);
  }
  std::string Text() {
    Flush();
    struct stat st {};
    ::fstat(::fileno(file_), &st);
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    const ssize_t n = ::pread(::fileno(file_), text.data(), text.size(), 0);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
  }

private:
  static void Flush() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
  }
  int fd_;
  std::FILE *file_;
  int saved_;
};

// Keeps the program's preferences and settings inside a folder of the test's own.
class ScratchHome {
public:
  ScratchHome() {
    char tmpl[] = "/tmp/velmora-app-XXXXXX";
    dir_ = mkdtemp(tmpl);
    const char *old = std::getenv("XDG_CONFIG_HOME");
    if (old)
      old_ = old;
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  ~ScratchHome() {
    if (old_)
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }
  const fs::path &dir() const { return dir_; }

private:
  fs::path dir_;
  std::optional<std::string> old_;
};

TEST(Options, AreParsedOrRefusedWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{}, true},
      {{"--snapshot", "a.png", "--frames", "3", "--size", "640x360"}, true},
      {{"--snapshot"}, false},
      {{"--frames", "0"}, false},
      {{"--frames", "3x"}, false},
      {{"--size", "640"}, false},
      {{"--size", "10x10"}, false},
      {{"--size", "99999x100"}, false},
      {{"--fullscreen"}, false},
      {{"--practice", "Strips", "--snapshot", "a.png"}, true},
      {{"--practice"}, false},
      {{"--practice", "money"}, false},
      {{"--practice", "Craps"}, false},
  };
  for (const auto &c : cases) {
    std::string error;
    auto o = ParseOptions(c.args, &error);
    EXPECT_EQ(o.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]);
    if (!c.ok) {
      EXPECT_NE(error.find("usage: velmora"), std::string::npos);
    }
  }
  auto o = ParseOptions({"--snapshot", "a.png", "--frames", "3", "--size", "640x360"}, nullptr);
  EXPECT_EQ(*o->snapshot, "a.png");
  EXPECT_EQ(*o->frames, 3);
  EXPECT_EQ(o->width, 640);
  EXPECT_EQ(o->height, 360);
  EXPECT_FALSE(o->practice);
  // The practice tables by their cards' names, in the hub's order.
  for (const auto &[name, index] : {std::pair{"Bubble", 0}, std::pair{"Money", 1}, std::pair{"Strips", 2}})
    EXPECT_EQ(ParseOptions({"--practice", name}, nullptr)->practice, index) << name;
}

TEST(Snapshot, APracticeTableShowsWithoutStartUpsPanels) {
  ScratchHome home;
  const fs::path png = home.dir() / "practice.png";
  ASSERT_EQ(velmora::app::Run({"--practice", "Money", "--snapshot", png.string(), "--size", "320x180"}), 0);
  cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  // Inside the don't-pass bar: the felt itself, not darkened by a loading panel or a card.
  const auto *px = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s) +
                                                      117 * cairo_image_surface_get_stride(s));
  const uint32_t green = (px[25] >> 8) & 0xFF, felt_green = (platform::render::kFeltColor >> 8) & 0xFF;
  EXPECT_GT(green, felt_green * 3 / 4);
  cairo_surface_destroy(s);
}

// Snapshot frames run as fast as they can; each still counts as a frame's time, so the practice
// table's footer, which comes in with betting, is there after four seconds of frames and not at once.
TEST(Snapshot, EachFrameCountsAsAFramesTimeOfTheGame) {
  ScratchHome home;
  const auto lit_in_footer = [&](const char *frames) {
    const fs::path png = home.dir() / (std::string("frames") + frames + ".png");
    EXPECT_EQ(velmora::app::Run({"--practice", "Money", "--snapshot", png.string(), "--frames", frames, "--size",
                                 "320x180"}),
              0);
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    int lit = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      const auto *px = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s) +
                                                          172 * cairo_image_surface_get_stride(s));
      // The band under the board is a dark shade until the footer's chips and buttons fill it.
      for (int x = 0; x < 320; ++x)
        lit += ((px[x] >> 16) & 0xFF) > 100 || ((px[x] >> 8) & 0xFF) > 100 || (px[x] & 0xFF) > 100;
    }
    cairo_surface_destroy(s);
    return lit;
  };
  EXPECT_EQ(lit_in_footer("1"), 0);
  EXPECT_GT(lit_in_footer("240"), 20);
}

TEST(Snapshot, WritesOneFrameWithoutADisplay) {
  ScratchHome home;
  const fs::path png = home.dir() / "table.png";
  ASSERT_EQ(velmora::app::Run({"--snapshot", png.string(), "--size", "320x180"}), 0);
  cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 320);
  EXPECT_EQ(cairo_image_surface_get_height(s), 180);
  // The first frame is start-up's: its loading panel darkens the felt all over.
  const auto *px = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s) +
                                                      10 * cairo_image_surface_get_stride(s));
  EXPECT_NE(px[10], platform::render::kFeltColor);
  const uint32_t green = (px[10] >> 8) & 0xFF, felt_green = (platform::render::kFeltColor >> 8) & 0xFF;
  EXPECT_GT(green, 0u);
  EXPECT_LT(green, felt_green / 2);
  cairo_surface_destroy(s);
}

TEST(Snapshot, AnUnwritablePathFailsWithExitCodeOne) {
  ScratchHome home;
  EXPECT_EQ(velmora::app::Run({"--snapshot", (home.dir() / "missing" / "x.png").string()}), 1);
  EXPECT_EQ(velmora::app::Run({"--bogus"}), 2);
}

// A snapshot replaced links, FIFOs and device nodes with a picture (as root, a device).
TEST(Snapshot, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
  ScratchHome home;
  const fs::path kept = home.dir() / "kept.txt";
  std::ofstream(kept) << "kept";
  fs::create_symlink(kept, home.dir() / "link.png");
  ASSERT_EQ(::mkfifo((home.dir() / "fifo.png").c_str(), 0600), 0);
  for (const char *name : {"link.png", "fifo.png"}) {
    const fs::path target = home.dir() / name;
    Captured err(2);
    EXPECT_EQ(velmora::app::Run({"--snapshot", target.string(), "--size", "32x32"}), 1) << name;
    EXPECT_NE(err.Text().find("velmora: cannot write the snapshot: cannot write PNG '" + target.string() +
                              "': it is a"),
              std::string::npos)
        << err.Text();
  }
  EXPECT_TRUE(fs::is_symlink(home.dir() / "link.png"));
  EXPECT_EQ(fs::symlink_status(home.dir() / "fifo.png").type(), fs::file_type::fifo);
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST(Program, HelpPrintsTheUsageAndSucceeds) {
  Captured out(1);
  EXPECT_EQ(velmora::app::Run({"--help"}), 0);
  EXPECT_EQ(out.Text().rfind("usage: velmora", 0), 0u) << out.Text();
}

// Without a display SDL would open "a window" nobody sees and the program would never end.
TEST(Program, WithoutADisplayItSaysSoAndFails) {
  ScratchHome home;
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  for (const char *display : {static_cast<const char *>(nullptr), ":4242"}) {
    ScopedEnv shown("DISPLAY", display);
    Captured err(2);
    EXPECT_EQ(velmora::app::Run({"--frames", "1"}), 1);
    EXPECT_NE(err.Text().find(
                  "velmora: cannot open a window on this display; use --snapshot FILE to draw without one"),
              std::string::npos)
        << err.Text();
  }
}

// A server set written as a text took every address with it; a base without its slash lost a path part.
TEST(Program, SettingsOfTheWrongTypeKeepTheDefaultsAndBasesGetTheirSlash) {
  ScratchHome home;
  fs::create_directories(home.dir() / "velmora");
  std::ofstream(home.dir() / "velmora" / "settings.json")
      << R"({"servers": {"live": {"rest": "https://mine.test/api"}, "dev": "abc"}, "coins": {"rest": 5}})";
  platform::Debug::ClearLines();
  ASSERT_EQ(velmora::app::Run({"--snapshot", (home.dir() / "x.png").string(), "--size", "32x32"}), 0);
  const auto &settings = platform::Settings::Current();
  EXPECT_EQ(Links::NewLoginlink(), "https://mine.test/api/auth/login");
  EXPECT_EQ(settings.GetString("servers.dev.rest"), "https://dev.velmora.example/api/");
  EXPECT_EQ(settings.GetString("coins.rest"), "https://coins.velmora.example/api/");
  int reported = 0;
  for (const auto &line : platform::Debug::Lines())
    reported +=
        line.text.find(": servers.dev: expected object, got string; the default is kept") !=
            std::string::npos ||
        line.text.find(": coins.rest: expected string, got number; the default is kept") != std::string::npos;
  EXPECT_EQ(reported, 2);
}

// Without a sound card ALSA printed eight lines of its own before the one-line notice.
TEST(Program, AlsaSaysNothingWhenThereIsNoSoundDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv device("AUDIODEV", "velmora-no-such-device");
  Captured err(2);
  velmora::app::SilenceAlsaErrors();
  std::string why;
  auto audio = platform::audio::SdlAudioBackend::Open(&why);
  audio.reset();
  EXPECT_EQ(err.Text().find("ALSA lib"), std::string::npos) << err.Text();
}

} // namespace
