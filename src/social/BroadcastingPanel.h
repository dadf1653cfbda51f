#pragma once
// The table's live-video panel. So far only what the server link reads and calls when a player leaves,
// the switch the broadcaster invitation calls and the stop on leaving a table; the live video
// completes it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class BroadcastingPanel : public platform::Component {
public:
  // Absent at tables without live video.
  static inline BroadcastingPanel *Instance = nullptr;

  void Awake() override { platform::ClaimInstance(Instance, this, platform::InstancePolicy::FirstWins); }

  virtual void RemovePlayingWatching(const std::string &name) { EraseName(Watchers, name); }
  virtual void RemoveUserBroadcaster(const std::string &name) { EraseName(BroadcastingPlayers, name); }
  virtual void SwitchWatcherToBroadcaster() {}
  // Ends broadcasting or watching; called when the player leaves the table.
  virtual void StopLive() {}
  // The table set-up of every shared table.
  virtual void InitializePanel() {}
  // The screen changed: the video windows are sized again.
  virtual void OnChangeResolution() {}

  bool isBroadcasting = false;
  bool IsWatching = false;

  // What the chat's commands call (added with them).
  // The joint broadcasters and the watchers of the admin's broadcast.
  std::vector<std::string> BroadcastingPlayers;
  std::vector<std::string> Watchers;
  // The video user ids offered by the table's broadcasters, each with its screen name.
  std::vector<std::pair<std::uint32_t, std::string>> ScreenNamesSaved;
  bool BroadcastButtonShown = false;
  bool Muted = false;

  virtual void ActiveBroadcastButton(bool shown) { BroadcastButtonShown = shown; }
  virtual void AddUserBroadcaster(const std::string &name) { AddName(BroadcastingPlayers, name); }
  virtual void AddPlayerWatching(const std::string &name) { AddName(Watchers, name); }
  virtual void AddUserScreenNameSaved(std::uint32_t uid, const std::string &name) {
    for (const auto &saved : ScreenNamesSaved)
      if (saved.first == uid)
        return;
    ScreenNamesSaved.emplace_back(uid, name);
  }
  // The admin's broadcast ended: nobody watches or broadcasts with him any more.
  virtual void ClearWatchersAndBroadcasters() {
    Watchers.clear();
    BroadcastingPlayers.clear();
  }
  virtual void StopBeingBroadcaster() { isBroadcasting = false; }
  virtual void SwitchBroadcasterToWatcher() {
    isBroadcasting = false;
    IsWatching = true;
  }
  virtual void AdminMute(bool isMuted) { Muted = isMuted; }
  bool IsJointBroadcaster(const std::string &name) const {
    return std::find(BroadcastingPlayers.begin(), BroadcastingPlayers.end(), name) != BroadcastingPlayers.end();
  }

private:
  static void AddName(std::vector<std::string> &list, const std::string &name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
      list.push_back(name);
  }
  static void EraseName(std::vector<std::string> &list, const std::string &name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
  }
};
