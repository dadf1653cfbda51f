#pragma once
// A holder of one engine slider, the base of the game's slider widgets.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Slider.h"

class UI_Slider : public platform::Component {
public:
  platform::Ref<platform::ui::Slider> slider;
};
