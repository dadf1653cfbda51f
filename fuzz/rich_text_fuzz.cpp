// Text from other players and the server meets the rich-text parser: any bytes must parse without
// harm, and escaped text must always come back exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  std::string joined;
  for (const auto &run : platform::ui::ParseRichText(text)) {
    if (run.text.empty())
      std::abort();
    joined += run.text;
  }
  if (joined.size() > text.size())
    std::abort(); // markup only ever removes text (a <br> is shorter than its "\n")
  std::string back;
  for (const auto &run : platform::ui::ParseRichText(platform::ui::EscapeRichText(text)))
    back += run.text;
  if (back != text)
    std::abort();
  const auto starts = platform::ui::Utf8Starts(text);
  if (starts.empty() || starts.back() != text.size())
    std::abort();
  return 0;
}
