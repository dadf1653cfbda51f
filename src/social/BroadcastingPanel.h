#pragma once
// The table's live-video panel. So far only what the server link reads and calls when a player leaves,
// the switch the broadcaster invitation calls and the stop on leaving a table; the live video
// completes it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class BroadcastingPanel : public platform::Component {
public:
  // Absent at tables without live video.
  static inline BroadcastingPanel *Instance = nullptr;

  void Awake() override { platform::ClaimInstance(Instance, this, platform::InstancePolicy::FirstWins); }

  virtual void RemovePlayingWatching(const std::string & /*name*/) {}
  virtual void RemoveUserBroadcaster(const std::string & /*name*/) {}
  virtual void SwitchWatcherToBroadcaster() {}
  // Ends broadcasting or watching; called when the player leaves the table.
  virtual void StopLive() {}
  // The table set-up of every shared table.
  virtual void InitializePanel() {}
  // The screen changed: the video windows are sized again.
  virtual void OnChangeResolution() {}

  bool isBroadcasting = false;
  bool IsWatching = false;
};
