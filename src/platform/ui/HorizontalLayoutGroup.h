#pragma once
// Children in a row from the left.

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace platform::ui
