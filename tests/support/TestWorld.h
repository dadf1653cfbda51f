#pragma once
// A game world for tests: an engine on a manual clock, its scene and in-memory services, so that
// every timing of the game can be checked exactly without sleeping.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/Preferences.h"

class TestWorld {
public:
  explicit TestWorld(platform::Scene::Builder builder = {});
  ~TestWorld();
  TestWorld(const TestWorld &) = delete;
  TestWorld &operator=(const TestWorld &) = delete;

  platform::Engine &engine() { return *engine_; }
  platform::Scene &scene() { return *scene_; }
  platform::ManualClock &clock() { return *clock_; }
  platform::Preferences &prefs() { return *prefs_; }
  platform::ScriptedRandom &random() { return *random_; }

  // Each frame advances the clock by this much (0.02 s unless set).
  void SetFrameTime(double seconds);
  double FrameTime() const;
  void SetTimeScale(float scale) { engine_->SetTimeScale(scale); }

  void Frame();
  void Frames(int n);
  // Runs frames until the clock has advanced by `seconds` of real time; the last frame is
  // shortened to land exactly on it.
  void RunFor(double seconds);
  void RunForRealtime(double seconds) { RunFor(seconds); }
  // Runs frames until `done` holds, at most `max_seconds`; returns whether it held.
  bool RunUntil(const std::function<bool()> &done, double max_seconds);

  double Now() const;      // real time since the world started
  double GameTime() const; // game time of the last frame

  std::vector<platform::LogLine> Log() const { return log_; }
  std::vector<std::string> Errors() const;
  void ClearLog() { log_.clear(); }

private:
  std::shared_ptr<platform::ManualClock> clock_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::Scene> scene_;
  std::unique_ptr<platform::Preferences> prefs_;
  platform::ScriptedRandom *random_ = nullptr;
  platform::Ticks frame_ticks_ = 20'000'000;
  std::vector<platform::LogLine> log_;
};
