#pragma once
// One button of a switch widget, with the image that shows its state and its label.

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct UI_ToggleInterface {
  platform::Ref<platform::ui::Button> button;
  platform::Ref<platform::ui::Image> image;
  platform::Ref<platform::ui::Text> text;
};
