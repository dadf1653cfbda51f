#pragma once
// One tile of the conference grid: a peer's (or the own) picture over the player's name, with the
// switches a tile carries.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class VideoData : public platform::Component {
public:
  platform::GameObject *uiObject() const { return gameObject(); }
  // The picture; the last frame is its pixels.
  platform::Ref<platform::ui::RawImage> image;
  bool texture = false; // a frame has arrived
  // Shown until the first frame: the placeholder picture.
  platform::GameObject *noPicture = nullptr;
  platform::ui::Toggle *ToggleOn = nullptr;
  platform::ui::Text *txt_Username = nullptr;
  platform::ui::Toggle *toggle_HideUnhide = nullptr;
  platform::GameObject *micControl = nullptr;
  platform::GameObject *volumeControl = nullptr;
  platform::ui::Toggle *toggle_Zoom = nullptr;
  bool is_Hidden = false;
  bool mute_Broadcast = false;

  // Names come from the peers: shown as sent, never read as markup.
  void SetName(const std::string &name) {
    if (txt_Username != nullptr) {
      txt_Username->richText = false;
      txt_Username->text = name;
    }
  }
};
