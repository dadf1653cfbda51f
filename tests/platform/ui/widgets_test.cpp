/*
 * Drives toggles, sliders, input fields and dropdowns with simulated pointer, key and text input,
 * then checks the widget's value, the visuals bound to it and the notifications it raised.
 * Fixtures attach listeners that append to a log or a list, so a test can compare the order of
 * notifications as well as their number, and can prove that a silent setter raised none. Several
 * steps run a frame between the input and the check. Positions are canvas units measured from the
 * lower-left corner.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform::ui;

namespace {

// The listener is attached before the toggle joins its group, so a change made by joining would be
// logged too. `name` is copied into the listener because the parameter ends with this call, while
// `log` is held by reference and must be alive whenever the toggle notifies.
Toggle *MakeToggle(platform::GameObject *parent, float x, ToggleGroup *group, std::vector<std::string> &log,
                   const std::string &name) {
  auto *object = UiWorld::ImageBox(name, parent, x, 0, 50, 50);
  auto *check = UiWorld::ImageBox(name + "Check", object, 10, 10, 30, 30)->GetComponent<Image>();
  auto *toggle = object->AddComponent<Toggle>();
  toggle->graphic = check;
  toggle->onValueChanged.AddListener([&log, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
  toggle->set_group(group);
  return toggle;
}

} // namespace

TEST(Toggle, ClicksFlipAndAGroupKeepsOneOn) {
  UiWorld ui;
  auto *group = ui.canvas_object->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle *a = MakeToggle(ui.canvas_object, 0, group, log, "a");
  Toggle *b = MakeToggle(ui.canvas_object, 100, group, log, "b");
  ui.world.Frame();
  // Joining a group turns nothing on: the group guards the last toggle that is on, but it does not
  // pick one at the start.
  EXPECT_FALSE(a->graphic->enabled());

  // The boxes are 50 wide at x = 0 and x = 100, so 25 and 125 are the middles of a and b.
  ui.Click(25, 25);
  EXPECT_TRUE(a->isOn());
  EXPECT_TRUE(a->graphic->enabled());
  ui.Click(125, 25);
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  ui.Click(125, 25); // the last one on stays on
  EXPECT_TRUE(b->isOn());
  // One click on b gives two entries, and the old toggle's "off" comes before the new one's "on".
  // The refused click on b adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on"}));

  group->allowSwitchOff = true;
  ui.Click(125, 25);
  EXPECT_FALSE(group->AnyTogglesOn());
  // The silent setter still counts for the group, so a is listed as active, but the last log entry
  // stays "b off".
  a->SetIsOnWithoutNotify(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle *>{a});
  EXPECT_EQ(log.back(), "b off");
}

TEST(Slider, ValueIsClampedRoundedAndFollowsTheHandle) {
  UiWorld ui;
  // A 400-wide slider at (100, 100) with a handle area spanning it.
  auto *object = UiWorld::ImageBox("Slider", ui.canvas_object, 100, 100, 400, 20);
  auto *area = CreateUIObject("Handle Slide Area", object);
  // Anchors in the parent's corners and a zero size delta make the area exactly as wide as the
  // slider, so x = 100 to 500 maps to the whole range.
  RectOf(area)->set_anchorMin({0, 0});
  RectOf(area)->set_anchorMax({1, 1});
  RectOf(area)->set_sizeDelta({0, 0});
  auto *handle = UiWorld::ImageBox("Handle", area, 0, 0, 20, 20);
  // With the pivot in the middle, the handle's position is its centre, which is what the drag
  // below measures from.
  RectOf(handle)->set_pivot({0.5f, 0.5f});
  auto *fill = CreateUIObject("Fill", object);
  RectOf(fill)->set_sizeDelta({0, 0});
  auto *slider = object->AddComponent<Slider>();
  slider->handleRect = RectOf(handle);
  slider->fillRect = RectOf(fill);
  slider->set_minValue(10);
  slider->set_maxValue(20);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  // Nothing has set a value yet; it has to lie within the range, so it sits at the new minimum.
  EXPECT_EQ(slider->value(), 10);
  slider->set_value(25);
  EXPECT_EQ(slider->value(), 20);
  slider->set_value(12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25, and the same fraction moves the handle's anchor and the fill's
  // right edge.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.25f);
  // Turning whole numbers on rounds the present value at once, and the half goes up: 12.5 becomes
  // 13.
  slider->set_wholeNumbers(true);
  EXPECT_EQ(slider->value(), 13);
  // Dropping the earlier notifications lets the count at the end cover the pointer steps alone.
  values.clear();

  // Pressing the track jumps there; dragging the handle keeps the grip point.
  slider->set_wholeNumbers(false);
  // (400 - 100) / 400 = 0.75, so the value is 10 + 0.75 * 10 = 17.5.
  ui.Down(400, 110); // three quarters along
  ui.world.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 17.5f);
  ui.Move(440, 110);
  ui.Up(440, 110);
  ui.world.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 18.5f);
  const float handle_x = RectOf(handle)->position().x; // at 100 + 0.85 * 400 = 440
  // Gripped 5 units right of its centre and moved by 40, the handle gains 40 / 400 * 10 = 1, from
  // 18.5 to 19.5. If the centre jumped to the pointer instead, the result would be 19.625.
  ui.Down(handle_x + 5, 110);
  ui.Move(handle_x + 45, 110);
  ui.Up(handle_x + 45, 110);
  ui.world.Frame();
  EXPECT_NEAR(slider->value(), 19.5f, 1e-4);
  ui.Move(1000, 110);
  ui.world.Frame();
  EXPECT_NEAR(slider->value(), 19.5f, 1e-4); // released: moving on does nothing
  slider->SetValueWithoutNotify(11);
  // The three are 17.5, 18.5 and 19.5. Pressing the handle without moving it and the silent setter
  // add none.
  EXPECT_EQ(values.size(), 3u);
  // NaN fails ordered comparisons, so a plain clamp could let it through. Here it ends at the
  // minimum, not at the 11 set before.
  slider->set_value(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider->value(), 10);
}

namespace {

// The listeners capture `this`, so a Field must stay where it was built. The box covers (100, 100)
// to (500, 140), which is why the tests click at (200, 120) to focus it.
struct Field {
  std::vector<std::string> log; // outlives the field, which reports its end of edit when destroyed
  UiWorld ui;
  InputField *field;
  Text *label;

  Field() {
    auto *object = UiWorld::ImageBox("Input", ui.canvas_object, 100, 100, 400, 40);
    label = UiWorld::Box("Text", object, 0, 0, 400, 40)->AddComponent<Text>();
    field = object->AddComponent<InputField>();
    field->textComponent = label;
    field->onValueChanged.AddListener([this](const std::string &t) { log.push_back("changed " + t); });
    field->onSubmit.AddListener([this](const std::string &t) { log.push_back("submit " + t); });
    field->onEndEdit.AddListener([this](const std::string &t) { log.push_back("end " + t); });
  }
  void Key(int k, int mods = 0) {
    ui.Key(k, true, mods);
    ui.Key(k, false, mods);
  }
};

} // namespace

TEST(InputField, TypingEditingSubmitAndEndEdit) {
  Field f;
  f.ui.Type("ignored while not focused");
  f.ui.Click(200, 120);
  ASSERT_TRUE(f.field->isFocused());
  f.ui.Type("héllo");
  // Two steps left take the caret from 5 to 3, Backspace leaves "hélo" with the caret at 2, and
  // three typed characters bring it to 5. The caret counts characters: in bytes it would be 6, as
  // 'é' takes two.
  f.Key(SDLK_LEFT);
  f.Key(SDLK_LEFT);
  f.Key(SDLK_BACKSPACE); // removes the first 'l', before the caret
  f.ui.Type("<b>");
  f.ui.world.Frame();
  EXPECT_EQ(f.field->text(), "hé<b>lo");
  EXPECT_EQ(f.field->caretPosition(), 5);
  EXPECT_EQ(f.label->text, "hé<b>lo");
  EXPECT_FALSE(f.label->richText); // typed markup shows as typed
  f.Key(SDLK_RETURN);
  f.ui.world.Frame();
  EXPECT_FALSE(f.field->isFocused());
  // The size is unsigned, so with fewer than two entries the index below would wrap round; the
  // assertion stops the test first.
  ASSERT_GE(f.log.size(), 2u);
  EXPECT_EQ(f.log[f.log.size() - 2], "submit hé<b>lo");
  EXPECT_EQ(f.log.back(), "end hé<b>lo");

  // Escape restores the text from when editing began; clicking elsewhere ends the edit keeping it.
  f.ui.Click(200, 120);
  f.ui.Type("xyz");
  f.Key(SDLK_ESCAPE);
  f.ui.world.Frame();
  EXPECT_EQ(f.field->text(), "hé<b>lo");
  EXPECT_EQ(f.log.back(), "end hé<b>lo");
  f.ui.Click(200, 120);
  f.ui.Type("!");
  f.ui.world.Frame();
  f.ui.Click(900, 900);
  EXPECT_FALSE(f.field->isFocused());
  EXPECT_EQ(f.log.back(), "end hé<b>lo!");
}

TEST(InputField, LimitContentTypeAndClipboard) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char *typed;
    const char *text;
  };
  // A limit of 0 means no limit. A minus sign is kept only at the front and a decimal number keeps
  // its first point, so "-12-3.4a" gives "-1234" and "1.2.3-" gives "1.23". Tabs, line breaks and
  // other control characters are dropped. Each invalid byte becomes its own mark.
  const Case cases[] = {
      {InputField::ContentType::Standard, 4, "abcdef", "abcd"},
      {InputField::ContentType::Standard, 3, "ééééé", "ééé"}, // characters, not bytes
      {InputField::ContentType::Standard, 0, "a\tb\nc\x1b", "abc"},
      {InputField::ContentType::IntegerNumber, 0, "-12-3.4a", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
      {InputField::ContentType::Alphanumeric, 0, "a-b_c 9é", "abc9"},
      {InputField::ContentType::Pin, 0, "12ab34", "1234"},
      // Bytes that are no character (overlong, a surrogate, past U+10FFFF) become marks, so the
      // text stays valid UTF-8.
      {InputField::ContentType::Standard, 0, "a\xC0\xAF", "a\uFFFD\uFFFD"},
      {InputField::ContentType::Standard, 0, "\xED\xA0\x80!", "\uFFFD\uFFFD\uFFFD!"},
      {InputField::ContentType::Standard, 0, "\xF7\xBF\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {InputField::ContentType::Standard, 0, "\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"}, // a die
  };
  for (const auto &c : cases) {
    Field f;
    // Type and limit go in before the text, because the filter works when the text is set.
    f.field->contentType = c.type;
    f.field->characterLimit = c.limit;
    f.field->set_text(c.typed); // text from code passes the same filter
    EXPECT_EQ(f.field->text(), c.text) << c.typed;
  }

  {
    Field f;
    f.field->contentType = InputField::ContentType::Password;
    f.field->set_text("secret");
    EXPECT_EQ(f.label->text, "******");
    // Set again from its own text after the content type changed (a password shown in clear).
    f.field->contentType = InputField::ContentType::Standard;
    // The text itself is the same as before, yet the label must be redrawn, since the content type
    // decides what it shows.
    f.field->SetTextWithoutNotify(f.field->text());
    EXPECT_EQ(f.label->text, "secret");
    f.field->contentType = InputField::ContentType::Password;
    f.field->set_text(f.field->text());
    EXPECT_EQ(f.label->text, "******");
    EXPECT_EQ(f.field->text(), "secret");
    Clipboard::set_text("before");
    f.ui.Click(200, 120);
    f.Key(SDLK_c, platform::render::InputEvent::ModCtrl);
    f.ui.world.Frame();
    EXPECT_EQ(Clipboard::text(), "before"); // a password is never copied out
  }

  Field g;
  g.ui.Click(200, 120);
  Clipboard::set_text("pasted\nline");
  g.Key(SDLK_v, platform::render::InputEvent::ModCtrl);
  g.ui.world.Frame();
  EXPECT_EQ(g.field->text(), "pastedline");
  // Nothing is selected by the test, and the cut still takes the whole text.
  g.Key(SDLK_x, platform::render::InputEvent::ModCtrl);
  g.ui.world.Frame();
  EXPECT_EQ(g.field->text(), "");
  EXPECT_EQ(Clipboard::text(), "pastedline");
  Clipboard::Use(nullptr);
}

TEST(Dropdown, OpensAListAndPicksAnOption) {
  UiWorld ui;
  auto *object = UiWorld::ImageBox("Dropdown", ui.canvas_object, 100, 500, 300, 40);
  auto *caption = UiWorld::Box("Label", object, 0, 0, 300, 40)->AddComponent<Text>();
  auto *dropdown = object->AddComponent<Dropdown>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"Pass line", "Field", "<b>Big 8</b>"});
  std::vector<int> picked;
  dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
  // Adding options shows the first one in the caption but raises no change, as the single entry in
  // `picked` confirms later.
  EXPECT_EQ(caption->text, "Pass line");

  ui.Click(200, 520);
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto items = dropdown->Items();
  ASSERT_EQ(items.size(), 3u);
  // Rows of the dropdown's height, right under it.
  const Rect third = RectOf(items[2])->WorldRect();
  // The list hangs from the dropdown's lower edge at y = 500, so the third row of 40 spans 380 to
  // 420 and the click 20 above its bottom hits the middle.
  EXPECT_NEAR(third.y, 500 - 3 * 40, 0.01);
  EXPECT_EQ(items[2]->GetComponentInChildren<Text>()->richText, false);
  ui.Click(200, third.y + 20);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(caption->text, "<b>Big 8</b>");

  // A click off the list closes it without a change, and reaches nothing beneath.
  auto *under = UiWorld::ImageBox("Under", ui.canvas_object, 1000, 100, 200, 200)->AddComponent<Button>();
  int under_clicks = 0;
  under->onClick.AddListener([&] { ++under_clicks; });
  ui.Click(200, 520);
  ASSERT_TRUE(dropdown->IsExpanded());
  ui.Click(1100, 200);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(under_clicks, 0);
  EXPECT_EQ(picked.size(), 1u);
  // The list counts as closed straight after the click; its object, a child of the canvas, is
  // looked for after a frame.
  ui.world.Frame();
  EXPECT_EQ(ui.world.scene().Find("Canvas/Dropdown List"), nullptr);

  dropdown->set_value(99);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->ClearOptions();
  EXPECT_EQ(caption->text, "");
}

TEST(InputField, ASubmitListenerMayDestroyTheField) {
  UiWorld ui;
  auto *object = UiWorld::ImageBox("Input", ui.canvas_object, 100, 100, 400, 40);
  auto *field = object->AddComponent<InputField>();
  int ended = 0;
  // The object goes while the field is still raising onSubmit, so the field may not touch its own
  // state once that call returns.
  field->onSubmit.AddListener([object](const std::string &) { platform::DestroyImmediate(object); });
  field->onEndEdit.AddListener([&](const std::string &) { ++ended; });
  ui.Click(200, 120);
  ui.Type("bet");
  ui.Key(SDLK_RETURN, true);
  ui.world.Frame();
  EXPECT_EQ(ui.world.scene().Find("Canvas/Input"), nullptr);
  EXPECT_EQ(ended, 0); // gone with the field
  ui.Click(200, 120);
  EXPECT_TRUE(ui.world.Errors().empty());
}
