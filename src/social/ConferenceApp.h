#pragma once
// The table's conference view. A stand-in with the least the table set-up relies on; the conference view
// completes it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Toggle.h"

class ConferenceApp : public platform::Component {
public:
  static inline ConferenceApp *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  virtual void Init_ConferenceObj(bool isPrivate, bool isAdmin, bool isLive, bool /*isPublisher*/) {
    IsAdmin = isAdmin;
    is_Live = isLive;
    const bool joinable = !isPrivate && !isLive;
    for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
      if (toggle != nullptr)
        toggle->gameObject()->SetActive(joinable);
  }
  virtual void JoinAudioButtonPressed() {}
  virtual void JoinVideoButtonPressed() {}

  bool IsAdmin = false;
  bool is_Live = false;
  std::string AdminUserName;
  std::string PlayerUserName;
  std::string RoomName;
  platform::ui::Toggle *audioToggle = nullptr;
  platform::ui::Toggle *videoToggle = nullptr;
};
