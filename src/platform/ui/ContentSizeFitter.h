#pragma once
// Sizes its own rect to its min or preferred size on either axis (a list's content to its rows, a
// label to its text), keeping the anchors.

#include "platform/scene/Component.h"

namespace platform::ui {

class ContentSizeFitter : public Component {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace platform::ui
