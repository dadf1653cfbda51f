/*
 * Exercises the option widgets: toggle groups, groups with panels, single options, a stepped
 * slider, a text field and two switches. The tests build small scenes in code, run one frame so
 * the widgets start up, then act either by pressing buttons as a player or by calling methods as
 * code would. The difference matters, because locking, click sounds and change callbacks treat the
 * two routes differently. A recording sound manager counts the clicks, and results are read from
 * stored values and from painted colours or sprites, since these can disagree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "table/SoundManager.h"
#include "ui/Toggle_Controller.h"
#include "ui/Toggle_ControllerPanels.h"
#include "ui/Toggles_Changable_Limited.h"
#include "ui/UI_Field.h"
#include "ui/UI_NormalToggle.h"
#include "ui/UI_SliderModifier.h"
#include "ui/UI_UnlimitedToggle.h"

using platform::ui::Button;
using platform::ui::Color;
using platform::ui::CreateUIObject;
using platform::ui::Image;
using platform::ui::Text;

namespace {

// Stores the volume of each sound instead of playing it, so the length of the list is the number
// of clicks. A clip other than the button click fails the test on the spot.
struct RecordingSounds : SoundManager {
  std::vector<float> clicks;
  void playForOneShot(const std::shared_ptr<platform::audio::AudioClip> &clip, float volume) override {
    EXPECT_EQ(clip, ButtonClickClip);
    clicks.push_back(volume);
  }
};

// A world with the sound manager the widgets play their clicks through.
struct WidgetWorld {
  // Declared before the pointer and built before the constructor body, because the sound object
  // created there needs an existing world.
  UiWorld ui;
  RecordingSounds *sounds;
  WidgetWorld() {
    sounds = CreateUIObject("Sounds")->AddComponent<RecordingSounds>();
    sounds->ButtonClickClip = platform::audio::AudioClip::Silent("ButtonClick", 0.1);
    // An uneven value, so that a widget playing at some default volume is noticed when the
    // recorded volumes are compared with 0.4.
    sounds->gamesoundsVol = 0.4f;
  }
};

// A group of three options painted green when on and red when off.
template <class Group> struct OptionGroup {
  // Comes first so that the scene exists before the constructor fills it. The raw pointers below
  // refer to objects living in that scene.
  WidgetWorld w;
  Group *group;
  std::vector<Toggles_Changable_Limited *> options;
  std::vector<platform::GameObject *> panels;
  std::vector<int> changes;

  // The set-up function runs last and still inside the construction scope, so a test can change
  // the group's fields before its first frame.
  explicit OptionGroup(std::function<void(Group &)> setUp = {}) {
    platform::Scene::Construction construction(w.ui.world.scene());
    auto *object = CreateUIObject("Group", w.ui.canvas_object);
    group = object->AddComponent<Group>();
    group->mainPanel = object;
    for (int i = 0; i < 3; ++i) {
      auto *o = UiWorld::ImageBox("Option" + std::to_string(i), object, float(i) * 100, 0, 90, 40);
      auto *option = o->AddComponent<Toggles_Changable_Limited>();
      option->btn = o->AddComponent<Button>();
      option->_imgToggle = o->GetComponent<Image>();
      option->Label = CreateUIObject("Label", o)->AddComponent<Text>();
      option->Label->text = "Option " + std::to_string(i);
      option->spriteIcon_On = "dot_green";
      option->spriteIcon_Off = "dot_red";
      option->ID = i;
      group->Toggles.emplace_back(option);
      options.push_back(option);
      panels.push_back(CreateUIObject("Panel" + std::to_string(i), w.ui.canvas_object));
    }
    // The callback keeps the address of this fixture, so an OptionGroup must stay where it was
    // built and not be copied or moved.
    group->ToggleEvent([this](int id) { changes.push_back(id); });
    if (setUp)
      setUp(*group);
  }
  // The first frame is when the group makes its starting selection. Until then neither values nor
  // change reports can be relied on.
  void Start() { w.ui.world.Frame(); }
  // Goes through the real button, so the lock and the click sound apply, unlike a direct call to
  // Set_To.
  void Click(int i) { options[i]->btn->Press(); }
  // Reads what the player sees. It is kept apart from Values because a reset can repaint an option
  // without changing its stored value.
  std::vector<bool> Painted() const {
    std::vector<bool> on;
    for (auto *o : options)
      on.push_back(o->_imgToggle->sprite == "dot_green");
    return on;
  }
  std::vector<bool> Values() const {
    std::vector<bool> on;
    for (auto *o : options)
      on.push_back(o->GetValue());
    return on;
  }
};

// One row of the group test. A value of -1 means nothing is selected, and bvalue is true in the
// rows where the first option, 0, is selected. The last field is compared with both the paint and
// the stored values.
struct GroupCase {
  const char *name;
  bool setFirst;
  bool interactable;
  std::function<void(OptionGroup<Toggle_Controller> &)> act;
  int value;
  bool bvalue;
  std::vector<int> changes;
  std::size_t clicks;
  std::vector<bool> on;
};

// The change lists include the selection made at start. In "a click selects with sound", 0 comes
// from the silent start and 1 from the click, hence two changes but one sound.
const GroupCase kGroupCases[] = {
    {"starts on the first", true, true, {}, 0, true, {0}, 0, {true, false, false}},
    {"starts with none", false, true, {}, -1, false, {}, 0, {false, false, false}},
    {"a click selects with sound",
     true,
     true,
     [](auto &g) { g.Click(1); },
     1,
     false,
     {0, 1},
     1,
     {false, true, false}},
    {"a click on the selected one still reports",
     true,
     true,
     [](auto &g) { g.Click(0); },
     0,
     true,
     {0, 0},
     1,
     {true, false, false}},
    {"code selects a locked group silently; clicks do nothing",
     false,
     false,
     [](auto &g) {
       // The lock stops the player and not the code: Set_To(2) goes through without a sound, while
       // the click on 1 neither selects nor reports. Clearing with -1 is the exception and is
       // refused on a locked group, as a later row shows.
       g.group->Set_To(2);
       g.Click(1);
     },
     2,
     false,
     {2},
     0,
     {false, false, true}},
    {"-1 clears the selection",
     true,
     true,
     [](auto &g) { g.group->Set_To(-1); },
     -1,
     false,
     {0, -1},
     0,
     {false, false, false}},
    {"-1 on a locked group does nothing",
     true,
     false,
     [](auto &g) { g.group->Set_To(-1); },
     0,
     true,
     {0},
     0,
     {true, false, false}},
    {"ids outside the options are ignored",
     false,
     true,
     [](auto &g) {
       // Three options give the ids 0 to 2. 3 is just past the end and -2 just below the clearing
       // value -1, and neither may select or report anything.
       g.group->Set_To(3);
       g.group->Set_To(-2);
     },
     -1,
     false,
     {},
     0,
     {false, false, false}},
    {"open selects the first again",
     false,
     true,
     [](auto &g) {
       g.Click(2);
       // Opening selects option 0 even though this group was set not to start on the first. The
       // report list becomes 2, 0, and the single sound belongs to the click.
       g.group->Open({"", "Two"}, false);
     },
     0,
     true,
     {2, 0},
     1,
     {true, false, false}},
    {"unlocking takes clicks again",
     false,
     false,
     [](auto &g) {
       // This click falls on a locked group and is lost. It is not remembered and replayed once
       // the group is unlocked, so a single change is reported.
       g.Click(1);
       g.group->SetInter(true);
       g.Click(1);
     },
     1,
     false,
     {1},
     1,
     {false, true, false}},
};

} // namespace

TEST(Toggle_Controller, SelectionValuesEventsAndSounds) {
  for (const auto &c : kGroupCases) {
    OptionGroup<Toggle_Controller> g([&](Toggle_Controller &group) {
      group.Set_First = c.setFirst;
      // The lock is already on when the group starts, yet a locked group with setFirst still
      // selects option 0, as the row clearing with -1 shows.
      group.SetInter(c.interactable);
    });
    g.Start();
    if (c.act)
      c.act(g);
    EXPECT_EQ(g.group->Get_Value(), c.value) << c.name;
    EXPECT_EQ(g.group->Get_BValue(), c.bvalue) << c.name;
    EXPECT_EQ(g.changes, c.changes) << c.name;
    EXPECT_EQ(g.w.sounds->clicks.size(), c.clicks) << c.name;
    for (float volume : g.w.sounds->clicks)
      EXPECT_FLOAT_EQ(volume, 0.4f) << c.name;
    EXPECT_EQ(g.Painted(), c.on) << c.name;
    EXPECT_EQ(g.Values(), c.on) << c.name;
  }
}

TEST(Toggle_Controller, RenamesShowsAndResets) {
  OptionGroup<Toggle_Controller> g;
  g.Start();
  // Four names for three options: the extra one has nowhere to go and must not run past the end of
  // the list.
  g.group->ChangeTogglesNames({"", "Second", "Third", "Fourth"});
  EXPECT_EQ(g.options[0]->Label->text, "Option 0");
  EXPECT_EQ(g.options[1]->Label->text, "Second");
  EXPECT_EQ(g.options[2]->Label->text, "Third");
  g.group->Hide();
  EXPECT_FALSE(g.group->gameObject()->activeSelf());
  g.group->Show();
  EXPECT_TRUE(g.group->gameObject()->activeSelf());

  // The reset action repaints without changing the option's value.
  g.group->Set_To(1);
  // The argument is the id to be painted as selected. Option 1 is not 0, so it loses its paint
  // while its stored value stays true.
  g.options[1]->_Reset(0);
  EXPECT_EQ(g.Painted(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(g.options[1]->GetValue());
  // The reverse case: the id matches, so the option is painted as on although its stored value is
  // still false.
  g.options[0]->_Reset(0);
  EXPECT_TRUE(g.Painted()[0]);
  EXPECT_FALSE(g.options[0]->GetValue());

  // An option only switches for its own id.
  g.options[2]->Change_Value(true, 1, false);
  EXPECT_FALSE(g.options[2]->GetValue());
}

TEST(Toggle_Controller, OpenOnAGroupWithoutOptionsIsRefused) {
  WidgetWorld w;
  auto *group = CreateUIObject("Empty", w.ui.canvas_object)->AddComponent<Toggle_Controller>();
  // Empties the log first, so the single error counted below must come from Open.
  w.ui.world.ClearLog();
  group->Open({"A"}, false);
  EXPECT_EQ(group->Get_Value(), -1);
  EXPECT_EQ(w.ui.world.Errors().size(), 1u);
}

TEST(Toggle_ControllerPanels, ShowsThePanelOfTheSelectedOption) {
  OptionGroup<Toggle_ControllerPanels> g([](Toggle_ControllerPanels &) {});
  for (auto *p : g.panels)
    g.group->_panels.emplace_back(p);
  // The group hides the panel it remembers when another is chosen, so it is told here which one is
  // showing at the start.
  g.group->lastPanel = g.panels[0];
  g.Start();
  auto shown = [&] {
    std::vector<bool> out;
    for (auto *p : g.panels)
      out.push_back(p->activeSelf());
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  g.Click(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(g.group->Get_Value(), 2);
  EXPECT_TRUE(g.changes.empty()); // panels replace the change action
  // Clearing the selection has no panel of its own to show, so the last one stays visible instead
  // of leaving an empty area.
  g.group->Set_To(-1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

  // Passing false hides the last option and goes back to the first panel, and passing true brings
  // the option back.
  g.group->Open({}, false);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(g.options[2]->gameObject()->activeSelf());
  g.group->Open({}, true);
  EXPECT_TRUE(g.options[2]->gameObject()->activeSelf());
}

TEST(Toggles_Changable_Limited, PaintsItsStates) {
  struct Case {
    const char *name;
    bool textColour, imageColour, secondImage;
    std::string offSprite;
    bool on;
    Color text, image;
    std::string sprite;
  };
  const Color green = Color::green(), grey{0.5f, 0.5f, 0.5f};
  const Case cases[] = {
      {"on, plain", false, false, false, "dot_red", true, Color::black(), Color::white(), "dot_green"},
      {"off, coloured", true, true, false, "dot_red", false, grey, grey, "dot_red"},
      {"on, coloured", true, true, false, "dot_red", true, green, green, "dot_green"},
      {"off without an off sprite", false, false, false, "", false, Color::black(), Color::white(),
       "dot_green"},
  };
  for (const auto &c : cases) {
    WidgetWorld w;
    auto *o = UiWorld::ImageBox("Option", w.ui.canvas_object, 0, 0, 90, 40);
    auto *option = o->AddComponent<Toggles_Changable_Limited>();
    option->_imgToggle = o->GetComponent<Image>();
    // Starts out red so that the white expected in the rows without image colouring proves the
    // widget resets the colour and does not merely leave it alone. The text starts black and keeps
    // that colour in those rows.
    option->_imgToggle->color = Color::red();
    option->_txtValue = CreateUIObject("Value", o)->AddComponent<Text>();
    option->_txtValue->color = Color::black();
    option->ChangeTextColor = c.textColour;
    option->ChangeImageColor = c.imageColour;
    option->colorTxtON = green;
    option->colortTxtOff = grey;
    option->spriteIcon_On = "dot_green";
    option->spriteIcon_Off = c.offSprite;
    // The middle argument must match the option's own ID, which this test leaves at its default.
    option->Change_Value(c.on, 0, false);
    EXPECT_EQ(option->_txtValue->color, c.text) << c.name;
    EXPECT_EQ(option->_imgToggle->color, c.image) << c.name;
    EXPECT_EQ(option->_imgToggle->sprite, c.sprite) << c.name;
  }
  // With a second icon the option swaps icons and leaves their colours.
  WidgetWorld w;
  auto *o = CreateUIObject("Option", w.ui.canvas_object);
  auto *option = o->AddComponent<Toggles_Changable_Limited>();
  option->_imgToggle = CreateUIObject("On", o)->AddComponent<Image>();
  option->_imgToggle2 = CreateUIObject("Off", o)->AddComponent<Image>();
  option->ChangeImageColor = true;
  option->colorTxtON = green;
  option->Change_Value(false, 0, false);
  EXPECT_FALSE(option->_imgToggle->gameObject()->activeSelf());
  EXPECT_TRUE(option->_imgToggle2->gameObject()->activeSelf());
  option->Change_Value(true, 0, false);
  EXPECT_TRUE(option->_imgToggle->gameObject()->activeSelf());
  EXPECT_FALSE(option->_imgToggle2->gameObject()->activeSelf());
  // Image colouring is on and the on colour is green, so white shows that having a second icon
  // takes precedence over the colouring.
  EXPECT_EQ(option->_imgToggle->color, Color::white());
}

TEST(UI_SliderModifier, StepsThroughItsValues) {
  WidgetWorld w;
  UI_SliderModifier *stepper;
  {
    platform::Scene::Construction construction(w.ui.world.scene());
    auto *panel = CreateUIObject("Panel", w.ui.canvas_object);
    stepper = panel->AddComponent<UI_SliderModifier>();
    stepper->mainPanel = panel;
    stepper->slider = UiWorld::ImageBox("Slider", panel, 0, 0, 300, 30)->AddComponent<platform::ui::Slider>();
    stepper->_value = CreateUIObject("Value", panel)->AddComponent<Text>();
    // The slider moves over positions in this list, not over the amounts themselves. Four values
    // give positions 0 to 3, which is why the maximum is 3 and a starting position of 1 shows
    // "10".
    stepper->Values = {5, 10, 25, 1000};
    stepper->CurrentValue = 1;
  }
  w.ui.world.Frame();
  auto &slider = *stepper->slider;
  EXPECT_FLOAT_EQ(slider.maxValue(), 3);
  EXPECT_EQ(stepper->_value->text, "10");

  struct Step {
    const char *name;
    std::function<void()> act;
    int index;
    int value;
    std::string text;
  };
  // The steps share one stepper and build on each other, so their order matters: the last one
  // expects the label left by the new list.
  const Step steps[] = {
      {"a value in the list", [&] { stepper->Set_It(stepper->Get_ValueID(25)); }, 2, 25, "25"},
      {"a value not in the list is the first", [&] { stepper->Set_It(stepper->Get_ValueID(30)); }, 0, 5, "5"},
      {"the player drags", [&] { slider.set_value(3.7f); }, 3, 1000, "1,000"},
      {"a new list",
       [&] {
         // Replaces the values and the position together. Position 1 now means 2500, where it
         // meant 10 in the old list.
         stepper->Set_It(1, std::vector<int>{1000, 2500, 5000});
       },
       1, 2500, "2,500"},
      {"an index outside shows nothing new", [&] { stepper->Set_It(7); }, 7, 0, "2,500"},
  };
  for (const auto &s : steps) {
    s.act();
    EXPECT_EQ(stepper->CurrentValue, s.index) << s.name;
    EXPECT_EQ(stepper->Get_Value(), s.value) << s.name;
    EXPECT_EQ(stepper->_value->text, s.text) << s.name;
  }
  // The new list has three values, so the slider's range has shrunk to 0 to 2. With the old
  // maximum it could be dragged past the end.
  EXPECT_FLOAT_EQ(slider.maxValue(), 2);
  stepper->SetInter(false);
  EXPECT_FALSE(slider.interactable);
  stepper->Hide();
  EXPECT_FALSE(stepper->gameObject()->activeSelf());
  stepper->Show();
  EXPECT_TRUE(stepper->gameObject()->activeSelf());
}

TEST(UI_Field, PutsInAndReadsBackText) {
  WidgetWorld w;
  auto *panel = CreateUIObject("Panel", w.ui.canvas_object);
  auto *field = panel->AddComponent<UI_Field>();
  EXPECT_EQ(field->Get_Input(), ""); // no input field yet
  field->mainPanel = panel;
  auto *input = UiWorld::ImageBox("Input", panel, 0, 0, 300, 40)->AddComponent<platform::ui::InputField>();
  field->field = input;
  field->Open("Table of Ann");
  EXPECT_EQ(field->Get_Input(), "Table of Ann");
  // Get_Input reads the input field itself, so what the player types replaces the text that Open
  // put in.
  input->set_text("typed");
  EXPECT_EQ(field->Get_Input(), "typed");
  field->Hide();
  EXPECT_FALSE(panel->activeSelf());
  field->Show();
  EXPECT_TRUE(panel->activeSelf());
}

namespace {

// Builds one side of a switch. Boxes are 90 wide and callers place them 100 apart so that they do
// not overlap. The last member stays null, so the widgets must cope without it.
UI_ToggleInterface SwitchButton(platform::GameObject *parent, const std::string &name, float x) {
  auto *object = UiWorld::ImageBox(name, parent, x, 0, 90, 40);
  return UI_ToggleInterface{object->AddComponent<Button>(), object->GetComponent<Image>(), nullptr};
}

} // namespace

TEST(UI_NormalToggle, ClicksAndCodeSwitchIt) {
  const Color on = Color::green(), off = Color::red();
  struct Case {
    const char *name;
    bool start, interactive;
    std::function<void(UI_NormalToggle &)> act;
    bool value;
    std::vector<bool> changes;
    std::size_t clicks;
  };
  // Clicks report through ChangedValue even when nothing changes, whereas ChangeValue called from
  // code reports nothing. Sound follows a real change: pressing "on" while it is on adds a report
  // but no click. A locked switch reports its old value when clicked.
  const Case cases[] = {
      {"on clicked", false, true, [](auto &t) { t.toggleOptionON.button->Press(); }, true, {true}, 1},
      {"on clicked while on", true, true, [](auto &t) { t.toggleOptionON.button->Press(); }, true, {true}, 0},
      {"off clicked", true, true, [](auto &t) { t.toggleOptionOFF.button->Press(); }, false, {false}, 1},
      {"locked: clicks report and change nothing",
       false,
       false,
       [](auto &t) { t.toggleOptionON.button->Press(); },
       false,
       {false},
       0},
      {"locked: code without sound switches",
       false,
       false,
       [](auto &t) { t.ChangeValue(true, false); },
       true,
       {},
       0},
      {"locked: code with sound is refused",
       false,
       false,
       [](auto &t) { t.ChangeValue(true, true); },
       false,
       {},
       0},
      {"code with sound", false, true, [](auto &t) { t.ChangeValue(true, true); }, true, {}, 1},
      {"no action",
       false,
       true,
       [](auto &t) {
         // Removes the listener set up below. The click must still switch and sound, and must not
         // call an empty function.
         t.SetNullAction();
         t.toggleOptionON.button->Press();
       },
       true,
       {},
       1},
  };
  for (const auto &c : cases) {
    WidgetWorld w;
    UI_NormalToggle *toggle;
    std::vector<bool> changes;
    {
      platform::Scene::Construction construction(w.ui.world.scene());
      auto *object = CreateUIObject("Switch", w.ui.canvas_object);
      toggle = object->AddComponent<UI_NormalToggle>();
      toggle->toggleValue = c.start;
      toggle->interactive = c.interactive;
      toggle->onColor = on;
      toggle->offColor = off;
      toggle->toggleOptionON = SwitchButton(object, "On", 0);
      toggle->toggleOptionOFF = SwitchButton(object, "Off", 100);
      // Starts hidden on purpose, since the widget has to turn both of its buttons on during its
      // first frame.
      toggle->toggleOptionOFF.button->gameObject()->SetActive(false);
      toggle->ChangedValue = [&](bool v) { changes.push_back(v); };
    }
    w.ui.world.Frame();
    EXPECT_TRUE(toggle->toggleOptionOFF.button->gameObject()->activeSelf()) << c.name;
    c.act(*toggle);
    EXPECT_EQ(toggle->GetValue(), c.value) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    EXPECT_EQ(w.sounds->clicks.size(), c.clicks) << c.name;
    // Colours and clickability are compared in the rows whose value changed. The selected side is
    // painted on and cannot be clicked again, and the other side is the reverse.
    if (c.value != c.start) {
      const auto &current = c.value ? toggle->toggleOptionON : toggle->toggleOptionOFF;
      const auto &other = c.value ? toggle->toggleOptionOFF : toggle->toggleOptionON;
      EXPECT_EQ(current.image->color, on) << c.name;
      EXPECT_FALSE(current.button->interactable) << c.name;
      EXPECT_EQ(other.image->color, off) << c.name;
      EXPECT_TRUE(other.button->interactable) << c.name;
    }
  }
}

TEST(UI_UnlimitedToggle, SelectsOneOfItsOptions) {
  const Color on = Color::green(), off = Color::red();
  WidgetWorld w;
  UI_UnlimitedToggle *toggle;
  std::vector<int> changes;
  {
    platform::Scene::Construction construction(w.ui.world.scene());
    auto *object = CreateUIObject("Switch", w.ui.canvas_object);
    toggle = object->AddComponent<UI_UnlimitedToggle>();
    toggle->onColor = on;
    toggle->offColor = off;
    for (int i = 0; i < 3; ++i)
      toggle->toggleOptions.push_back(SwitchButton(object, "Option" + std::to_string(i), float(i) * 100));
    toggle->ChangedValue = [&](int v) { changes.push_back(v); };
  }
  w.ui.world.Frame();
  // An option counts as selected when it has the on colour and its button is disabled, so one of
  // the two going wrong is enough to fail.
  auto colours = [&] {
    std::vector<bool> out;
    for (auto &o : toggle->toggleOptions)
      out.push_back(o.image->color == on && !o.button->interactable);
    return out;
  };
  EXPECT_EQ(toggle->GetValue(), 1); // starts on the second option
  EXPECT_EQ(colours(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(w.sounds->clicks.empty());

  toggle->toggleOptions[2].button->Press();
  EXPECT_EQ(toggle->GetValue(), 2);
  // Holds the option that was selected before the change, 1, and not the current one.
  EXPECT_EQ(toggle->lastSelectedOption, 1);
  EXPECT_EQ(colours(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(toggle->toggleOptions[1].image->color, off);
  EXPECT_TRUE(toggle->toggleOptions[1].button->interactable);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(w.sounds->clicks.size(), 1u);

  toggle->interactive = false;
  toggle->toggleOptions[0].button->Press();
  EXPECT_EQ(toggle->GetValue(), 2);
  // The locked click on option 0 adds a second 2: the listener hears the value that still holds,
  // not the one that was pressed.
  EXPECT_EQ(changes, (std::vector<int>{2, 2}));
  toggle->ChangeValue(0, false); // code without sound still switches
  EXPECT_EQ(toggle->GetValue(), 0);
  toggle->ChangeValue(7, false); // no such option
  EXPECT_EQ(toggle->GetValue(), 0);
  toggle->interactive = true;

  // Selects the option about to be removed, since removing the current selection is the case that
  // needs a fallback, here to option 0.
  toggle->ChangeValue(2, false);
  toggle->RemoveValue(2);
  EXPECT_FALSE(toggle->toggleOptions[2].button->gameObject()->activeSelf());
  EXPECT_EQ(toggle->GetValue(), 0);
  toggle->AddValue(2);
  EXPECT_TRUE(toggle->toggleOptions[2].button->gameObject()->activeSelf());
  // Still the one sound from the click on option 2: the locked click, the silent calls from code
  // and the removal and return of an option added none.
  EXPECT_EQ(w.sounds->clicks.size(), 1u);
}
