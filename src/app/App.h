#pragma once
// The velmora program: parses its options, sets up the engine, the scene and the services, and
// runs the frame loop in a window or offscreen for a snapshot.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace velmora::app {

struct Options {
  std::optional<std::string> snapshot; // write one frame offscreen to this PNG and quit
  std::optional<long> frames;          // quit after this many frames
  int width = 1280;
  int height = 720;
  std::optional<int> practice; // sit at this practice table (its index) on every build of the scene
  bool help = false; // print the usage and quit
};

// Returns the options, or nullopt with a message for the user in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string> &args, std::string *error);

// Runs the program; the exit code: 0 done (or the usage printed for --help), 1 could not run (no
// display for a window, a snapshot that cannot be written), 2 bad options.
int Run(const std::vector<std::string> &args);

// For a test that plays the program in its own process: called after every frame with the scene;
// returning false quits, as closing the window does.
using FrameWatcher = std::function<bool(platform::Scene &)>;
int Run(const std::vector<std::string> &args, const FrameWatcher &watcher);

} // namespace velmora::app
