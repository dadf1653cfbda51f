#pragma once
// The layer the floating video windows live on, over the table screen: it makes new windows from its
// template and keeps what outlives a window for the life of the table screen (the playback volume
// chosen for each broadcaster).

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Scene.h"
#include "social/BroadcastingPanel.h"
#include "social/IVideoSurface.h"
#include "social/UIVideoScreen.h"
#include "social/User_Data_Saved.h"

class VideoWindowLayer : public platform::Component {
public:
  // The table screen's layer, where the live panel asks for its windows.
  static inline VideoWindowLayer *ins = nullptr;
  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Builds one window under the layer (the scene's template).
  std::function<UIVideoScreen *(platform::GameObject *layer)> prefab;
  IVideoSurfaceSource *surfaceSource = nullptr;
  bool onMobile = false;
  // Used only where no broadcasting panel keeps the volumes (the panel's list outlives the windows).
  std::vector<User_Data_Saved> userDataSaved;

  // A new window, not yet set up; none without a template.
  UIVideoScreen *NewWindow() {
    if (!prefab)
      return nullptr;
    // Woken once its fields are in place, as a designed template would be.
    platform::Scene::Construction construction(gameObject()->scene());
    UIVideoScreen *window = prefab(gameObject());
    if (window != nullptr) {
      window->surfaceSource = surfaceSource;
      window->userDataSaved =
          BroadcastingPanel::Instance != nullptr ? &BroadcastingPanel::Instance->userDataSaved : &userDataSaved;
      window->onMobile = onMobile;
    }
    return window;
  }
};
