/*
 * Builds an engine and a scene on a clock that moves only when told to, and installs its own log
 * sink, preferences and random source for the whole process until it is destroyed. Each advance of
 * the clock is followed by one engine frame. As those services are global, a second world alive at
 * the same time would take them over.
 */
#include "support/TestWorld.h"

#include <algorithm>

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace {

// The UI's process-wide state, as a fresh program starts with it, so no world sees another's.
void ResetUiGlobals() {
  platform::ui::Screen::SetSize(1920, 1080);
  platform::ui::Clipboard::Use(nullptr);
  platform::ui::Input::Reset();
}

} // namespace

TestWorld::TestWorld(platform::Scene::Builder builder) {
  ResetUiGlobals();
  platform::Debug::SetSink([this](platform::LogLevel level, const std::string &text) {
    log_.push_back(platform::LogLine{level, text});
  });
  clock_ = std::make_shared<platform::ManualClock>();
  engine_ = std::make_unique<platform::Engine>(clock_);
  scene_ = std::make_unique<platform::Scene>(*engine_);
  prefs_ = platform::Preferences::InMemory();
  platform::PlayerPrefs::Use(prefs_.get());
  auto random = std::make_unique<platform::ScriptedRandom>(1);
  // The raw pointer is taken before ownership moves to Random, so tests can still script the
  // source.
  random_ = random.get();
  platform::Random::SetSource(std::move(random));
  // The builder runs last, so scene code already finds the log, preferences and random source in
  // place.
  if (builder) {
    scene_->SetBuilder(std::move(builder));
    scene_->Build();
  }
}

TestWorld::~TestWorld() {
  // The scene was built on the engine and goes first; both go before the services they may still
  // use.
  scene_.reset();
  engine_.reset();
  platform::PlayerPrefs::Use(nullptr);
  platform::Random::SetSource(nullptr);
  platform::Debug::ResetSink();
  ResetUiGlobals();
}

void TestWorld::SetFrameTime(double seconds) {
  // At least one tick, so that a zero time still moves the clock and RunUntil can reach its limit.
  frame_ticks_ = std::max<platform::Ticks>(1, platform::SecondsToTicks(seconds));
}

double TestWorld::FrameTime() const { return platform::TicksToSeconds(frame_ticks_); }

void TestWorld::Frame() {
  clock_->Advance(frame_ticks_);
  engine_->Frame();
}

void TestWorld::Frames(int n) {
  for (int i = 0; i < n; ++i)
    Frame();
}

void TestWorld::RunFor(double seconds) {
  const platform::Ticks target = clock_->Now() + platform::SecondsToTicks(seconds);
  while (clock_->Now() < target) {
    // With frames of 0.02 s, a run of 0.05 s advances by 0.02, 0.02 and 0.01.
    clock_->Advance(std::min(frame_ticks_, target - clock_->Now()));
    engine_->Frame();
  }
}

bool TestWorld::RunUntil(const std::function<bool()> &done, double max_seconds) {
  const platform::Ticks target = clock_->Now() + platform::SecondsToTicks(max_seconds);
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time.
  while (!done()) {
    if (clock_->Now() >= target)
      return false;
    Frame();
  }
  return true;
}

double TestWorld::Now() const { return platform::TicksToSeconds(engine_->time().real); }

double TestWorld::GameTime() const { return platform::TicksToSeconds(engine_->time().game); }

std::vector<std::string> TestWorld::Errors() const {
  std::vector<std::string> out;
  for (const auto &l : log_)
    if (l.level == platform::LogLevel::Error)
      out.push_back(l.text);
  return out;
}
