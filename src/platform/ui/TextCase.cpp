/*
 * Compares two strings by their case-folded forms, after trying plain equality, which is also the
 * only way invalid UTF-8 can match.
 */
#include "platform/ui/TextCase.h"

#include <glib.h>

#include <memory>
#include <string>

namespace platform::ui {
namespace {

std::string Folded(std::string_view text) {
  std::unique_ptr<gchar, decltype(&g_free)> folded(
      g_utf8_casefold(text.data(), static_cast<gssize>(text.size())), &g_free);
  return folded ? std::string(folded.get()) : std::string();
}

bool ValidUtf8(std::string_view text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) &&
         text.find('\0') == std::string_view::npos;
}

} // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a == b)
    return true;
  if (!ValidUtf8(a) || !ValidUtf8(b))
    return false;
  return Folded(a) == Folded(b);
}

} // namespace platform::ui
