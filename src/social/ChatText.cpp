/*
 * Prepares chat text for display in narrow bubbles. Clean and Cut bound a text by characters,
 * SpamProof wraps it and marks links word by word, and TipLabel builds the padded label of a tip.
 * The functions share no state; their character counts come from the platform's UTF-8 helpers.
 * Text is measured and cut while still plain and escaped last, so an escape sequence is neither
 * counted nor split.
 */
#include "social/ChatText.h"

#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace chat_text {

namespace {

std::string Shown(std::string_view piece, bool link) {
  const std::string escaped = platform::ui::EscapeRichText(piece);
  return link ? std::string("<color=") + kLinkColor + ">" + escaped + "</color>" : escaped;
}

bool Blank(char c) { return c == ' ' || c == '\n'; }

} // namespace

int Length(std::string_view text) { return platform::ui::Utf8Length(text); }

std::string Cut(std::string_view text, int count) {
  // The offsets end with the end of the text, one more than there are characters. "añb" gives 0,
  // 1, 3, 4, so a count of 2 keeps the first 3 bytes, and a count of 3 or more returns the whole
  // text.
  const std::vector<std::size_t> starts = platform::ui::Utf8Starts(text);
  if (count < 0)
    count = 0;
  if (static_cast<std::size_t>(count) + 1 >= starts.size())
    return std::string(text);
  return std::string(text.substr(0, starts[static_cast<std::size_t>(count)]));
}

std::string Clean(std::string_view text, int count) {
  std::string out;
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    char32_t c = platform::ui::Utf8Next(text, i);
    // The C0 and C1 control ranges, delete, and the Unicode line and paragraph separators. Each
    // becomes one blank, so the count of characters stays the same.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029)
      c = U' ';
    platform::ui::Utf8Append(out, c);
  }
  return out;
}

bool IsLink(std::string_view word) {
  // "(https?|ftp)://[^\s/$.?#].[^\s]*" anywhere in the word; words hold no blanks.
  for (std::size_t at = word.find("://"); at != std::string_view::npos; at = word.find("://", at + 1)) {
    const std::string_view before = word.substr(0, at);
    const bool scheme = before.ends_with("http") || before.ends_with("https") || before.ends_with("ftp");
    const std::string_view after = word.substr(at + 3);
    if (scheme && after.size() >= 2 && std::string_view("/$.?#").find(after[0]) == std::string_view::npos)
      return true;
  }
  return false;
}

std::string SpamProof(std::string_view text, int maxRow) {
  if (maxRow < 1)
    maxRow = 1;
  std::string out;
  // Characters on the current row, counting the blank written after each word.
  int row = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view word = text.substr(start, end - start);
    const bool link = IsLink(word);
    const int length = Length(word);
    if (length > maxRow) {
      if (row > 0) {
        out += '\n';
        row = 0;
      }
      const std::vector<std::size_t> starts = platform::ui::Utf8Starts(word);
      // With maxRow 10, a word of 25 characters gives pieces of 10, 10 and 5. The last leaves row
      // at 6, so a short word may still follow it.
      for (int from = 0; from < length; from += maxRow) {
        const int to = std::min(from + maxRow, length);
        if (row > 0)
          out += '\n';
        out += Shown(word.substr(starts[from], starts[to] - starts[from]), link) + " ";
        row = to - from + 1;
      }
    } else {
      row += length + 1;
      // With maxRow 10, "hello" takes 6 and "world" would bring the row to 12, so a break goes in
      // first and the row restarts at 6.
      if (row > maxRow) {
        out += '\n';
        row = length + 1;
      }
      out += Shown(word, link) + " ";
    }
    start = end + 1;
  }
  std::size_t first = 0, last = out.size();
  while (first < last && Blank(out[first]))
    ++first;
  while (last > first && Blank(out[last - 1]))
    --last;
  return out.substr(first, last - first);
}

std::string TipLabel(std::string_view tipper, int coins, int maxRow) {
  const std::string amount = std::to_string(coins) + "cc";
  std::string name = Clean(tipper, kMaxTipper);
  // With maxRow 24, "150cc" and "ann" need 24 - 5 + 1 - 3 = 17 blanks. A name that already fills
  // its share gets none.
  for (int pad = maxRow - Length(amount) + 1 - Length(name); pad > 0; --pad)
    name += ' ';
  return "<b>" + amount + " from " + platform::ui::EscapeRichText(name) + " </b>";
}

} // namespace chat_text
