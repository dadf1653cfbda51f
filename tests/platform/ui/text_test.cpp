#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"

using namespace platform::ui;

namespace {

Text *MakeText(UiWorld &ui, const std::string &s, float w = 1000, float h = 100) {
  auto *object = UiWorld::Box("Text", ui.canvas_object, 0, 0, w, h);
  auto *text = object->AddComponent<Text>();
  text->text = s;
  text->fontSize = 20;
  return text;
}

} // namespace

TEST(Text, PreferredSizeFollowsTextStyleAndWrapping) {
  UiWorld ui;
  Text *t = MakeText(ui, "");
  EXPECT_EQ(t->preferredWidth(), 0.0f);
  t->text = "Roll";
  const float one = t->preferredWidth();
  EXPECT_GT(one, 20.0f);
  t->text = "RollRoll";
  EXPECT_NEAR(t->preferredWidth(), 2 * one, 1.0f);
  t->text = "<b>Roll</b>";
  EXPECT_GT(t->preferredWidth(), one); // bold is wider, the tags take no room
  t->text = "<size=40>Roll</size>";
  EXPECT_NEAR(t->preferredWidth(), 2 * one, 2.0f);
  t->richText = false;
  t->text = "<b>Roll</b>";
  EXPECT_GT(t->preferredWidth(), 2 * one); // shown literally
  t->richText = true;

  t->text = "Roll";
  const float line = t->preferredHeight();
  EXPECT_GT(line, 15.0f);
  t->text = "Roll<br>again\nand again";
  EXPECT_NEAR(t->preferredHeight(), 3 * line, 2.0f);
  // A long line wraps in a narrow rect, unless wrapping is off.
  t->text = "place your bets on the pass line now";
  t->rectTransform()->set_sizeDelta({120, 100});
  EXPECT_GT(t->preferredHeight(), 2.5f * line);
  EXPECT_GT(t->preferredWidth(), 120.0f);
  t->wrap = false;
  EXPECT_NEAR(t->preferredHeight(), line, 0.5f);
  // Broken UTF-8 from outside is measured, not trusted.
  t->text = std::string("bad \xff\xfe bytes");
  EXPECT_GT(t->preferredWidth(), one);
}

TEST(Text, ClickOnALinkReportsItsId) {
  UiWorld ui;
  Text *t = MakeText(ui, "<link=rules>Rules</link> and <link=odds>Odds</link>", 1000, 40);
  std::vector<std::string> clicked;
  t->onLinkClicked.AddListener([&](const std::string &id) { clicked.push_back(id); });
  // Upper-left aligned: the first word starts at the rect's left edge, the line at its top.
  ui.Click(10, 30);
  ui.Click(t->preferredWidth() - 5, 30);
  ui.Click(t->preferredWidth() + 50, 30); // past the text
  EXPECT_EQ(clicked, (std::vector<std::string>{"rules", "odds"}));
  EXPECT_EQ(t->LinkAt({10, 30}), "rules");
  EXPECT_EQ(t->LinkAt({10, -30}), ""); // outside the rect
}

TEST(Text, ALabelPassesClicksToItsButton) {
  UiWorld ui;
  auto *object = UiWorld::ImageBox("Button", ui.canvas_object, 0, 0, 200, 60);
  auto *button = object->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto *label = UiWorld::Box("Label", object, 0, 0, 200, 60)->AddComponent<Text>();
  label->text = "<b>Roll</b>";
  ui.Click(100, 30);
  // A label with link listeners but no link in it still passes clicks on.
  label->onLinkClicked.AddListener([](const std::string &) {});
  ui.Click(100, 30);
  EXPECT_EQ(clicks, 2);
}

TEST(Text, ARectSizedToThePreferredWidthKeepsItsTextOnOneLine) {
  UiWorld ui;
  auto *panel = UiWorld::Box("Panel", ui.canvas_object, 0, 0, 333.3f, 100);
  auto *object = platform::ui::CreateUIObject("Label", panel);
  auto *rt = RectOf(object);
  // Anchors that span part of the parent, so the width passes through float arithmetic.
  rt->set_anchorMin({0.1f, 0});
  rt->set_anchorMax({0.37f, 1});
  auto *text = object->AddComponent<Text>();
  text->fontSize = 20;
  int wrapped = 0;
  for (const char *s : {"Pass Line", "Don't Come Bar 12", "Big 6 and Big 8", "Any Craps pays 7 to 1",
                        "Hard Ways", "Field 2 and 12 pay double"}) {
    text->text = s;
    text->wrap = false;
    const float line = text->preferredHeight();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, text->preferredWidth());
    text->wrap = true;
    wrapped += text->preferredHeight() > line * 1.5f;
    // Just under the width still fits: the measure is rounded the same way the wrap is.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                  std::nextafter(text->preferredWidth(), 0.0f));
    wrapped += text->preferredHeight() > line * 1.5f;
  }
  EXPECT_EQ(wrapped, 0);
}
