/*
 * Turns marked-up text into runs of one style each in a single pass. Parser keeps a list of open
 * tags; opening or closing one changes the list, Restyle rebuilds the current style from it, and
 * Append adds text in that style. What is not accepted as a tag goes to Append unchanged.
 * ToPlainText joins the texts of the same parse, so both agree on what counts as markup.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace platform::ui {

namespace {

// Sizes beyond this are taken as malformed rather than laid out at absurd scale.
constexpr float kMaxTagSize = 1000.0f;

struct Open {
  std::string name;
  TextRun value; // what this tag sets: its flag, colour, size or link
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char &c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> ParseSize(std::string_view v) {
  float value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The whole value must be a number, so "12px" fails. The negated comparison also rejects NaN,
  // and the upper limit rejects infinity.
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0) || value > kMaxTagSize)
    return std::nullopt;
  return value;
}

class Parser {
public:
  std::vector<TextRun> Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        const std::size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1), text, close + 1, i)) {
          continue;
        }
      }
      // A rejected tag costs just its '<', and parsing resumes at the next byte. In "1 < 2"
      // followed by a bold tag, the first '<' pairs with the tag's '>' and fails, yet the tag
      // itself is still found.
      Append(text.substr(i, 1));
      ++i;
    }
    // Moves the result out, so a Parser serves one text.
    return std::move(runs_);
  }

private:
  // Applies the tag body between '<' and '>'; `next` is the position after '>'. Returns false when
  // the tag is to stay literal; otherwise sets `pos` to where parsing goes on.
  bool Tag(std::string_view body, std::string_view text, std::size_t next, std::size_t &pos) {
    if (body.empty())
      return false;
    if (body[0] == '/') {
      const std::string name = Lower(body.substr(1));
      // Searches from the innermost tag outwards and removes just the match, so tags may overlap:
      // after b, i and a closing b, the text goes on in italic.
      for (std::size_t k = open_.size(); k-- > 0;) {
        if (open_[k].name == name) {
          open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
          Restyle();
          pos = next;
          return true;
        }
      }
      return false;
    }
    const std::size_t eq = body.find('=');
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
    const bool has_value = eq != std::string_view::npos;
    TextRun next_style;
    if (!has_value && (name == "br" || name == "br/" || name == "br /")) {
      Append("\n");
      pos = next;
      return true;
    }
    if (!has_value && name == "noparse") {
      const std::size_t end = text.find("</noparse>", next);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end;
      Append(text.substr(next, stop - next));
      // 10 is the length of the closing tag. Without one, the rest of the text is literal.
      pos = end == std::string_view::npos ? text.size() : end + 10;
      return true;
    }
    if (!has_value && name == "b") {
      next_style.bold = true;
    } else if (!has_value && name == "i") {
      next_style.italic = true;
    } else if (has_value && name == "color") {
      auto color = Color::Parse(value);
      if (!color)
        return false;
      next_style.color = color;
    } else if (has_value && name == "size") {
      auto size = ParseSize(value);
      if (!size)
        return false;
      next_style.size = size;
    } else if (has_value && name == "link") {
      // An empty link means no link in a TextRun, so it cannot be opened.
      if (value.empty())
        return false;
      next_style.link = std::string(value);
    } else {
      return false;
    }
    open_.push_back(Open{name, next_style});
    Restyle();
    pos = next;
    return true;
  }

  // The style of the tags open now; an inner tag of a kind wins over an outer one.
  void Restyle() {
    // Rebuilt from nothing because a tag may be removed from the middle of the list, which can
    // make an outer colour or size visible again.
    current_ = TextRun();
    for (const auto &o : open_) {
      current_.bold = current_.bold || o.value.bold;
      current_.italic = current_.italic || o.value.italic;
      if (o.value.color)
        current_.color = o.value.color;
      if (o.value.size)
        current_.size = o.value.size;
      if (!o.value.link.empty())
        current_.link = o.value.link;
    }
  }

  void Append(std::string_view s) {
    if (s.empty())
      return;
    // Run passes ordinary text one byte at a time, so merging is what keeps multi-byte characters
    // whole. It also leaves no trace of a tag pair around no text.
    if (!runs_.empty() && runs_.back().SameStyle(current_)) {
      runs_.back().text += s;
      return;
    }
    TextRun run = current_;
    run.text = std::string(s);
    runs_.push_back(std::move(run));
  }

  TextRun current_;
  std::vector<Open> open_;
  std::vector<TextRun> runs_;
};

} // namespace

void PrintTo(const TextRun &run, std::ostream *os) {
  *os << "{\"" << run.text << "\"" << (run.bold ? " b" : "") << (run.italic ? " i" : "");
  if (run.color)
    *os << " color(" << run.color->r << "," << run.color->g << "," << run.color->b << "," << run.color->a
        << ")";
  if (run.size)
    *os << " size " << *run.size;
  if (!run.link.empty())
    *os << " link " << run.link;
  *os << "}";
}

std::vector<TextRun> ParseRichText(std::string_view text) { return Parser().Run(text); }

std::vector<TextRun> PlainRuns(std::string_view text) {
  if (text.empty())
    return {};
  TextRun run;
  run.text = std::string(text);
  return {run};
}

std::string ToPlainText(std::string_view text) {
  std::string out;
  for (const auto &run : ParseRichText(text))
    out += run.text;
  return out;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Escaping '<' is enough, since a tag cannot start without it.
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

} // namespace platform::ui
