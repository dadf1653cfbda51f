/*
 * Turns the command line into Options and then runs the game from them. Run loads the settings and
 * preferences, builds the engine and its services as locals of one block, and hooks saving,
 * painting and input into the phases of a frame. The loop then only calls engine.Frame(), asks the
 * watcher and keeps the pace. A snapshot shares this path but opens no window and uses a
 * hand-driven clock. Services registered globally point at those locals, so they must be
 * unregistered before the block ends.
 */
#include "app/App.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "app/PracticeSeat.h"
#include "app/QuietAlsa.h"
#include "app/SceneBuilder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/SdlClipboard.h"
#include "platform/render/UIRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace velmora::app {

namespace {

const char *const kUsage = "usage: velmora [--practice NAME] [--snapshot FILE] [--frames N] [--size WxH] [--help]\n"
                           "  --practice NAME  sit at the practice table Bubble, Money or Strips\n"
                           "  --snapshot FILE  render offscreen and write the last frame to FILE as PNG; each frame\n"
                           "                   counts as 1/60 s of the game's time\n"
                           "  --frames N       quit after N frames\n"
                           "  --size WxH       frame size in pixels (default 1280x720)\n"
                           "  --help           print this and quit\n";

// The bases the game joins paths onto ("auth/login", "updates/<token>/"): each ends with "/" however
// the settings write it.
const char *const kBaseAddresses[] = {"servers.live.rest", "servers.dev.rest", "coins.rest",
                                      "coins.dev_rest"};

// Problems in the settings are logged and do not stop the start. The slashes are added here,
// before Run makes the settings current, so no reader sees a base without one.
platform::Settings LoadSettings() {
  auto settings = platform::Settings::Load(platform::Settings::DefaultsFile());
  for (const auto &problem : settings.problems())
    platform::Debug::LogWarning(problem);
  for (const char *base : kBaseAddresses)
    settings.EndWithSlash(base);
  return settings;
}

// The whole text must be the number: "12x" fails because parsing stops before the x, and empty
// text or a value too large for T fails through the error code.
template <class T> bool ParseNumber(std::string_view text, T &out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// Reads from left to right and stops at the first bad option. An option given twice keeps its
// later value, and an option that needs a value takes the next argument even if it starts with
// dashes.
std::optional<Options> ParseOptions(const std::vector<std::string> &args, std::string *error) {
  Options o;
  auto fail = [error](std::string message) -> std::optional<Options> {
    if (error)
      *error = std::move(message) + "\n" + kUsage;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      // Returns at once, so whatever follows --help is not checked, while a bad option before it
      // still fails.
      o.help = true;
      return o;
    }
    if (a == "--snapshot") {
      if (!has_value || args[i + 1].empty())
        return fail("--snapshot needs a file name");
      // Steps over the value too, or the loop would read it as an option next.
      o.snapshot = args[++i];
    } else if (a == "--practice") {
      const auto table = has_value ? PracticeTableIndex(args[i + 1]) : std::nullopt;
      if (!table)
        return fail("--practice needs Bubble, Money or Strips");
      o.practice = table;
      ++i;
    } else if (a == "--frames") {
      long n = 0;
      if (!has_value || !ParseNumber(args[i + 1], n) || n < 1)
        return fail("--frames needs a whole number above 0");
      o.frames = n;
      ++i;
    } else if (a == "--size") {
      // For "1280x720" the x is at index 4, giving 1280 and 720. "1280x720x2" fails since "720x2"
      // is not a whole number. A missing value becomes empty text, which has no x and ends in the
      // same message.
      const std::string v = has_value ? args[i + 1] : "";
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(std::string_view(v).substr(0, x), w) ||
          !ParseNumber(std::string_view(v).substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
        return fail("--size needs WIDTHxHEIGHT between 16 and 8192, such as 1280x720");
      o.width = w;
      o.height = h;
      ++i;
    } else {
      return fail("unknown option: " + a);
    }
  }
  return o;
}

// Passes an empty watcher, which the loop tests for before calling.
int Run(const std::vector<std::string> &args) { return Run(args, FrameWatcher()); }

int Run(const std::vector<std::string> &args, const FrameWatcher &watcher) {
  std::string error;
  auto parsed = ParseOptions(args, &error);
  if (!parsed) {
    std::cerr << error;
    return 2;
  }
  const Options options = *parsed;
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }

  platform::Settings::SetCurrent(LoadSettings());

  // Declared outside the block below, so the store outlives the engine and scene and can still be
  // saved after they are gone.
  auto prefs = platform::Preferences::OpenFile(platform::Preferences::DefaultFile());
  platform::PlayerPrefs::Use(prefs.get());

  // From here on nothing returns early: a failure sets this to 1 and falls through, so the
  // services are still detached and the preferences still saved.
  int code = 0;
  {
    // A snapshot runs its frames as fast as it can, so its clock moves one frame's time per frame: after
    // N frames it shows what the window shows N frames in.
    const auto manual = options.snapshot ? std::make_shared<platform::ManualClock>() : nullptr;
    // The cast gives both branches the same type. Run keeps its own pointer to the manual clock so
    // that the loop can advance it.
    platform::Engine engine(manual ? std::shared_ptr<platform::Clock>(manual)
                                   : std::make_shared<platform::SteadyClock>());
    platform::Scene scene(engine);
    platform::render::FrameBuffer frame(options.width, options.height);
    platform::render::Window window;
    platform::render::UIRenderer renderer;
    platform::render::SdlClipboard clipboard;
    platform::net::CurlHttpClient http;
    platform::net::HttpClient::Use(&http);
    bool quit = false;
    // The canvases scale to the frame; the window letterboxes it and maps pointers into it.
    platform::ui::Screen::SetSize(options.width, options.height);

    engine.AddHook(platform::FramePhase::EndOfFrame, &engine, [] { platform::PlayerPrefs::SaveIfDirty(); });
    // Runs for a snapshot as well: the window was never opened, so the picture just stays in the
    // frame buffer for WritePng.
    engine.AddHook(platform::FramePhase::Render, &engine, [&] {
      // Only what changed is repainted and shown, so a frame where nothing moves costs next to nothing.
      const auto &changed = renderer.Render(scene, frame, 0xFF000000);
      if (window.IsOpen())
        window.Present(frame, changed);
    });

    if (!options.snapshot && !window.Open("Velmora Craps", options.width, options.height, &error)) {
      std::cerr << "velmora: cannot open a window on this display; use --snapshot FILE to draw without one\n"
                << "velmora: " << error << "\n";
      code = 1;
    }
    // A snapshot skips this block, so it needs neither a display nor a sound device.
    if (!options.snapshot && code == 0) {
      platform::ui::Clipboard::Use(&clipboard);
      SilenceAlsaErrors();
      platform::audio::AudioSystem::UseBackend(platform::audio::OpenDefaultAudio());
      // Added before the event system's own hook, so input polled now is handled this frame.
      engine.AddHook(platform::FramePhase::Input, &window, [&] {
        std::vector<platform::render::InputEvent> events;
        window.PollEvents(events);
        // Quit only sets the flag, which the loop reads after the current frame has finished.
        // Other events are dropped while no event system is current.
        for (auto &e : events) {
          if (e.kind == platform::render::InputEvent::Quit)
            quit = true;
          else if (auto *es = platform::ui::EventSystem::current())
            es->Queue(std::move(e));
        }
      });
    }
    platform::ui::EventSystem event_system(engine, scene);

    if (code == 0) {
      scene.SetBuilder([practice = options.practice](platform::Scene &built) {
        BuildScene(built);
        // Every build, so leaving the table sits the player down afresh.
        if (practice)
          SitAtPracticeTable(built, *practice);
      });
      scene.Build();
      // A negative limit means no end: a window without --frames gets -1, a snapshot without it
      // gets 1.
      const long limit = options.frames.value_or(options.snapshot ? 1 : -1);
      const auto frame_time = std::chrono::microseconds(16'667);
      auto next = std::chrono::steady_clock::now();
      for (long n = 0; !quit && (limit < 0 || n < limit); ++n) {
        // The first frame is drawn at the clock's starting time, so three frames advance it twice,
        // by 33.334 ms in all.
        if (manual && n > 0)
          manual->Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(frame_time).count());
        engine.Frame();
        // Leaving through the watcher still writes the snapshot, from the last frame drawn.
        if (watcher && !watcher(scene))
          quit = true;
        if (!options.snapshot) {
          // The deadline moves by a fixed step, so sleep errors do not add up: a frame that took 5
          // ms sleeps for about 11.7 ms.
          next += frame_time;
          const auto now = std::chrono::steady_clock::now();
          if (next > now)
            std::this_thread::sleep_until(next);
          else
            next = now; // fell behind: do not try to catch up
        }
      }
      if (options.snapshot && !frame.WritePng(*options.snapshot, &error)) {
        std::cerr << "velmora: cannot write the snapshot: " << error << "\n";
        code = 1;
      }
    }
    platform::ui::Clipboard::Use(nullptr);             // before the window's clipboard goes
    platform::audio::AudioSystem::UseBackend(nullptr); // the device closes before SDL does
    // The client is a local of this block, so the global pointer is cleared before it is
    // destroyed.
    platform::net::HttpClient::Use(nullptr);
  }
  // The last chance to keep the player's changes: tried even when a save failed earlier.
  if (platform::PlayerPrefs::Dirty())
    platform::PlayerPrefs::Save();
  // The store is freed when Run returns, so nothing may reach it through PlayerPrefs after this.
  platform::PlayerPrefs::Use(nullptr);
  return code;
}

} // namespace velmora::app
