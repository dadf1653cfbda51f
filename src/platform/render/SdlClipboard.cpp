/*
 * Carries clipboard text between the UI and SDL, logging a warning when SDL refuses new text.
 */
#include "platform/render/SdlClipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform::render {

std::string SdlClipboard::Get() {
  char *text = SDL_GetClipboardText();
  // Copied before SDL's buffer is freed; null reads as empty text.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

void SdlClipboard::Set(const std::string &text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Debug::LogWarning(std::string("cannot set the clipboard: ") + SDL_GetError());
}

} // namespace platform::render
