#pragma once
// One button of a switch widget, with the image that shows its state and its label.

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct UI_ToggleInterface {
  platform::Ref<platform::ui::Button> button;
  platform::Ref<platform::ui::Image> image;
  platform::Ref<platform::ui::Text> text;

  // An option's look for its state: the selected one shows the on colour and takes no clicks.
  void Paint(const platform::ui::Color &color, bool clickable) const {
    if (platform::ui::Image *shown = image.get())
      shown->color = color;
    if (platform::ui::Button *clicked = button.get())
      clicked->interactable = clickable;
  }
};
