#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "platform/render/PlaceholderScene.h"

namespace {

namespace fs = std::filesystem;
using velmora::app::ParseOptions;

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

} // namespace
