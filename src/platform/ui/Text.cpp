#include "platform/ui/Text.h"

namespace platform::ui {

float Text::preferredWidth() const { return 0.0f; }
float Text::preferredHeight() const { return 0.0f; }
std::string Text::LinkAt(Vector2) const { return {}; }

} // namespace platform::ui
