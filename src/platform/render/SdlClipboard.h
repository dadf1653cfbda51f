#pragma once
// The window system's clipboard through SDL, for the UI clipboard while a window is open.

#include <string>

#include "platform/ui/Clipboard.h"

namespace platform::render {

class SdlClipboard : public ui::Clipboard::Backend {
public:
  std::string Get() override;
  void Set(const std::string &text) override;
};

} // namespace platform::render
