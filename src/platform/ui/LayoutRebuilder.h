#pragma once
// Applies every layout group and content size fitter under a root: for widths, then heights,
// sizes are gathered bottom-up and then fitters and groups set rects top-down.

namespace platform {
class GameObject;
}

namespace platform::ui {

class LayoutRebuilder {
public:
  static void Rebuild(GameObject *root);
};

} // namespace platform::ui
