/*
 * Feeds markup to the parser and compares the resulting list of styled runs with runs built by
 * small helpers. The helpers start from a default run and set one property, so comparing whole
 * runs also catches a style that leaked in. Escaping is tested through the same parser: whatever
 * was typed has to come back as literal text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TextRun Plain(std::string text) {
  TextRun r;
  r.text = std::move(text);
  return r;
}
TextRun Bold(std::string text) {
  TextRun r = Plain(std::move(text));
  r.bold = true;
  return r;
}
// Takes a run instead of text so that styles can be combined, as in Italic(Bold("both")).
TextRun Italic(TextRun r) {
  r.italic = true;
  return r;
}
// The value is read as red, green, blue, alpha from the high byte down; six-digit markup is
// expected to get alpha FF.
TextRun Colored(std::string text, uint32_t rgba) {
  TextRun r = Plain(std::move(text));
  r.color = Color::FromRgba32(rgba);
  return r;
}
TextRun Sized(std::string text, float size) {
  TextRun r = Plain(std::move(text));
  r.size = size;
  return r;
}
TextRun Link(std::string text, std::string id) {
  TextRun r = Plain(std::move(text));
  r.link = std::move(id);
  return r;
}

} // namespace

TEST(RichText, ParsesTagsIntoRuns) {
  struct Case {
    const char *markup;
    std::vector<TextRun> runs;
  };
  // Neighbouring text of one style forms a single run: a line break tag or a rejected tag adds
  // characters without splitting it.
  const Case cases[] = {
      {"", {}},
      {"plain", {Plain("plain")}},
      {"a <b>bold</b> word", {Plain("a "), Bold("bold"), Plain(" word")}},
      {"<b><i>both</i></b>", {Italic(Bold("both"))}},
      {"<color=#FF0000>red</color>", {Colored("red", 0xFF0000FF)}},
      {"<color=#00ff0080>half</color>", {Colored("half", 0x00FF0080)}},
      {"<color=red>named</color>", {Colored("named", 0xFF0000FF)}},
      {"<color=\"white\">q</color>", {Colored("q", 0xFFFFFFFF)}},
      {"<size=40>big</size>!", {Sized("big", 40), Plain("!")}},
      {"<link=bet:7>Pass</link>", {Link("Pass", "bet:7")}},
      {"one<br>two\nthree", {Plain("one\ntwo\nthree")}},
      {"<B>upper</B>", {Bold("upper")}},
      // Left open: runs to the end.
      {"<b>open", {Bold("open")}},
      // A closing tag closes its own kind even when crossed.
      {"<b>x<i>y</b>z</i>", {Bold("x"), Italic(Bold("y")), Italic(Plain("z"))}},
      // Unknown, malformed and unmatched tags stay literal.
      {"<u>x</u>", {Plain("<u>x</u>")}},
      {"<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
      {"<color=nocolour>x", {Plain("<color=nocolour>x")}},
      {"<size=0>x</size><size=big>y", {Plain("<size=0>x</size><size=big>y")}},
      {"<size=99999>x", {Plain("<size=99999>x")}},
      {"<link=>x</link>", {Plain("<link=>x</link>")}},
      {"</b>stray", {Plain("</b>stray")}},
      {"a < b > c", {Plain("a < b > c")}},
      {"5 <3", {Plain("5 <3")}},
      {"<>", {Plain("<>")}},
      {"<noparse><b>x</b></noparse>", {Plain("<b>x</b>")}},
      {"<b>café ✓</b>", {Bold("café ✓")}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
}

TEST(RichText, EscapedTextShowsLiterally) {
  // The sample starting with a closing noparse tag would end a literal section early if it passed
  // through unchanged.
  const char *typed[] = {
      "<color=red>hi</color>", "<b>", "</noparse><b>x</b>", "<noparse>", "a<br>b", "<<>>", "plain text",
      "<link=x>y</link>"};
  for (const char *t : typed) {
    const std::string escaped = EscapeRichText(t);
    EXPECT_EQ(ParseRichText(escaped), PlainRuns(t)) << t;
    // Inside markup of the game's own, escaped text takes the surrounding style only.
    const auto runs = ParseRichText("<b>" + escaped + "</b>");
    // Exactly one run is required, so escaping may not split the text, and runs[0] is read only if
    // it exists.
    ASSERT_EQ(runs.size(), 1u) << t;
    EXPECT_EQ(runs[0], Bold(t)) << t;
  }
  EXPECT_EQ(EscapeRichText("no tags"), "no tags");
  // Style tags are dropped here, while a line break tag becomes a newline.
  EXPECT_EQ(ToPlainText("<b>Hi</b> <color=red>there</color><br>"), "Hi there\n");
}
