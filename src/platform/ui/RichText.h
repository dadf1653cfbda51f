#pragma once
// Rich text markup: <b>, <i>, <color=#RRGGBB|#RRGGBBAA|name>, <size=N>, <link=id> with their
// closing tags, <br> and "\n" for line breaks, and <noparse>...</noparse> for literal text. A tag
// that is unknown, malformed or closes nothing stays in the text as typed; a tag left open runs
// to the end.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform::ui {

struct TextRun {
  std::string text; // UTF-8; line breaks as "\n"
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::optional<float> size;
  std::string link; // empty outside a link

  bool SameStyle(const TextRun &o) const {
    return bold == o.bold && italic == o.italic && color == o.color && size == o.size && link == o.link;
  }
  bool operator==(const TextRun &) const = default;
};

// For test failure messages.
void PrintTo(const TextRun &run, std::ostream *os);

// Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text);

// One run of the whole text, for a Text with rich text turned off.
std::vector<TextRun> PlainRuns(std::string_view text);

// The text a reader sees, markup removed.
std::string ToPlainText(std::string_view text);

// Makes text from other players or the server show literally wherever markup is parsed.
std::string EscapeRichText(std::string_view text);

} // namespace platform::ui
