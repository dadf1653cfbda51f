// Opening web pages: only http and https addresses, each handed to xdg-open as one argument of its
// own, without a shell.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/WebPages.h"

namespace {

using platform::services::WebPages;

TEST(WebPages, OpensOnlyHttpAndHttpsAddressesWithAHost) {
  struct Case {
    const char *url;
    bool openable;
  };
  const Case cases[] = {
      {"https://velmora.example/?showlogin", true},
      {"HTTP://velmora.example", true},
      {"https://velmora.example/a?b=c;d&e=$(id)", true},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"velmora.example", false},
      {"https://velmora.example/a b", false},
      {"https://velmora.example/\nsecond", false},
      {"", false},
  };
  std::vector<std::string> opened;
  WebPages::SetOpener([&](const std::string &url) {
    opened.push_back(url);
    return true;
  });
  std::vector<std::string> expected;
  for (const auto &c : cases) {
    EXPECT_EQ(WebPages::IsOpenable(c.url), c.openable) << c.url;
    EXPECT_EQ(WebPages::Open(c.url), c.openable) << c.url;
    if (c.openable)
      expected.emplace_back(c.url);
  }
  EXPECT_EQ(opened, expected);
  WebPages::SetOpener(nullptr);
}

// An xdg-open of the test's own on the PATH, which writes down the arguments it was given.
class FakeXdgOpen {
public:
  FakeXdgOpen() {
    char tmpl[] = "/tmp/velmora-xdg-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    out_ = dir_ / "arguments";
    const auto script = dir_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \""
                          << out_.string() << ".part\" && mv \"" << out_.string() << ".part\" \""
                          << out_.string() << "\"\n";
    ::chmod(script.c_str(), 0755);
    const char *path = std::getenv("PATH");
    old_path_ = path ? path : "";
    setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
  }
  ~FakeXdgOpen() {
    setenv("PATH", old_path_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  // What the script was given, once it has written it (it runs on its own).
  std::string Arguments() {
    for (int i = 0; i < 500 && !std::filesystem::exists(out_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream text;
    text << std::ifstream(out_).rdbuf();
    return text.str();
  }

private:
  std::filesystem::path dir_;
  std::filesystem::path out_;
  std::string old_path_;
};

TEST(WebPages, TheAddressReachesXdgOpenAsOneArgumentUntouched) {
  FakeXdgOpen xdg;
  ASSERT_TRUE(WebPages::Open("https://velmora.example/?a=1;touch${IFS}x&b=$(id)|`id`"));
  EXPECT_EQ(xdg.Arguments(), "[https://velmora.example/?a=1;touch${IFS}x&b=$(id)|`id`]\n");
}

} // namespace
