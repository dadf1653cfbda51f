#pragma once
// A service kept once per engine: made on first use under Engine::Current(), run in one frame
// phase, and owned by that phase's hook, so it goes away with the engine and the next engine
// (even one at the same address) gets a fresh one.

#include <memory>
#include <utility>

#include "platform/core/Engine.h"

namespace platform {

// T is made as T(engine); `run(T&)` is called in `phase` of every frame. Null without an engine.
template <class T, class Run> T *EngineService(FramePhase phase, Run run) {
  static T *current = nullptr;
  static Engine *owner = nullptr;
  struct Holder {
    T service;
    explicit Holder(Engine &engine) : service(engine) {}
    ~Holder() {
      if (current == &service) {
        current = nullptr;
        owner = nullptr;
      }
    }
  };
  Engine *engine = Engine::Current();
  if (engine == nullptr)
    return nullptr;
  if (current != nullptr && owner == engine)
    return current;
  auto held = std::make_shared<Holder>(*engine);
  engine->AddHook(phase, held.get(), [held, run = std::move(run)] { run(held->service); });
  current = &held->service;
  owner = engine;
  return current;
}

} // namespace platform
