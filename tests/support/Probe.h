/*
 * Each hook appends "tag.Event" to a journal that several probes can share, so a single list shows
 * the order of calls across objects.
 */
#pragma once
// A component that writes its lifecycle calls into a shared journal, for tests of the frame loop
// and the scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal NewJournal() { return std::make_shared<std::vector<std::string>>(); }

class Probe : public platform::Component {
public:
  Probe(Journal journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (record_frames)
      Note("Update");
    // Runs even when frames are not recorded, and after the note, so whatever it logs follows
    // "tag.Update".
    if (on_update)
      on_update();
  }
  void FixedUpdate() override {
    if (record_frames)
      Note("FixedUpdate");
  }
  void LateUpdate() override {
    if (record_frames)
      Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnSceneLoaded() override { Note("OnSceneLoaded"); }

  void Note(const std::string &what) { journal_->push_back(tag_ + "." + what); }

  bool record_frames = false;
  std::function<void()> on_update;

private:
  // Shared ownership lets the test read the OnDestroy line after the probe itself is gone.
  Journal journal_;
  std::string tag_;
};
