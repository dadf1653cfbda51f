/*
 * Runs the program for five frames in a real window, with XDG_CONFIG_HOME pointing at a temporary
 * folder, and expects exit code 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"

namespace {

TEST(Window, OpensRunsSomeFramesAndQuits) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no display";
  char tmpl[] = "/tmp/velmora-app-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  EXPECT_EQ(velmora::app::Run({"--frames", "5", "--size", "320x200"}), 0);
  std::filesystem::remove_all(dir);
}

} // namespace
