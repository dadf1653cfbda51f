#pragma once
// Children in a column from the top.

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace platform::ui
