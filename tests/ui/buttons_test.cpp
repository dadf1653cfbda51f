/*
 * Drives the game's button components with simulated mouse and keyboard input and checks clicks,
 * locks, hover looks and sounds. Each fixture builds one button in a UI world of its own and
 * collects what the handler receives; a test then moves the world's clock between inputs to land
 * inside or outside a lock.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioSink.h"
#include "platform/ui/Outline.h"
#include "platform/ui/UiTestSupport.h"
#include "table/SoundManager.h"
#include "ui/Btn_PressEnterInput.h"
#include "ui/Btn_Simple_Button_ArrowVariant.h"
#include "ui/Shiny_ButtonWithEvent.h"

using namespace platform::ui;

namespace {

// A 200 x 80 button at (100, 100) of the canvas; clicks land at its centre.
constexpr float kX = 200, kY = 140;

struct ShinyFixture {
  UiWorld ui;
  Shiny_ButtonWithEvent *button = nullptr;
  std::vector<bool> clicks;

  ShinyFixture(bool hasDelay, bool rightAnim = false, bool delayOnEnable = false) {
    auto *object = UiWorld::ImageBox("Shiny", ui.canvas_object, 100, 100, 200, 80);
    // Holds back the waking of the component added below until the constructor ends, so it wakes
    // with the settings made here and not with its defaults.
    platform::Scene::Construction construction(ui.world.scene());
    button = object->AddComponent<Shiny_ButtonWithEvent>();
    button->hasDelay = hasDelay;
    button->delay = 0.5f;
    button->HasRightClickAnim = rightAnim;
    button->HaveDelayOnEnable = delayOnEnable;
    // Done before the listener is added, so that resetting the events cannot remove it.
    button->ResetEvents();
    // Stores true for a right click and false for a left one.
    button->btnClicked.Add(this, [this](bool right) { clicks.push_back(right); });
  }
  void Click(int sdlButton = 1) { ui.Click(kX, kY, sdlButton); }
};

} // namespace

TEST(ShinyButton, AClickLockHoldsForItsDelay) {
  ShinyFixture f(true);
  f.ui.world.Frame();
  f.Click();
  f.ui.world.RunFor(0.2);
  f.Click(); // within the lock
  EXPECT_EQ(f.clicks, std::vector<bool>{false});
  // Now 0.6 s after the first click, the lock of 0.5 s is over. The refused click at 0.2 s did not
  // restart it, or it would last until 0.7 s.
  f.ui.world.RunFor(0.4);
  f.Click();
  EXPECT_EQ(f.clicks, (std::vector<bool>{false, false}));
}

TEST(ShinyButton, RightClicksCountOnlyWithTheRightClickAnimationButAlwaysLock) {
  {
    ShinyFixture plain(true);
    plain.ui.world.Frame();
    plain.Click(SDL_BUTTON_RIGHT);
    EXPECT_TRUE(plain.clicks.empty());
    // The right click raised no event, yet it started the lock just as a left click would.
    EXPECT_FALSE(plain.button->Interactive);
  }
  // No click delay here, so two clicks in a row both count and their order shows which mouse
  // button was which.
  ShinyFixture right(false, true);
  right.ui.world.Frame();
  right.Click(SDL_BUTTON_RIGHT);
  right.Click(SDL_BUTTON_LEFT);
  EXPECT_EQ(right.clicks, (std::vector<bool>{true, false}));
}

TEST(ShinyButton, HidingUnlocksAtOnceAndShowingLocksOnlyWhenAsked) {
  {
    ShinyFixture f(true);
    f.ui.world.Frame();
    f.Click();
    f.button->gameObject()->SetActive(false);
    // Hiding ended the lock, so the click that follows counts although no time has passed.
    f.button->gameObject()->SetActive(true);
    f.Click();
    EXPECT_EQ(f.clicks.size(), 2u);
  }

  // Only the lock on showing is switched on, which keeps the click delay from explaining the
  // refused click.
  ShinyFixture locking(false, false, true);
  locking.ui.world.Frame();
  locking.button->gameObject()->SetActive(false);
  locking.button->gameObject()->SetActive(true);
  locking.Click();
  EXPECT_TRUE(locking.clicks.empty());
  locking.ui.world.RunFor(0.5);
  locking.Click();
  EXPECT_EQ(locking.clicks.size(), 1u);
}

TEST(ShinyButton, HoverGrowsAndRecoloursThenLeavingReturns) {
  ShinyFixture f(false);
  f.button->NormalColor = Color::white();
  f.button->HoveredColor = Color(0.5f, 0.5f, 0.5f, 1);
  f.ui.world.Frame();
  auto *rect = RectOf(f.button->gameObject());
  auto *image = f.button->gameObject()->GetComponent<Image>();
  EXPECT_EQ(image->color, Color::white());
  f.ui.Move(kX, kY);
  // Leaves time for the change of size and colour to finish, since the checks expect the final
  // values.
  f.ui.world.RunFor(0.2);
  EXPECT_FLOAT_EQ(rect->localScale().x, f.button->ScaleIn.x);
  EXPECT_EQ(image->color, f.button->HoveredColor);
  // Well outside the button, which covers 100 to 300 across and 100 to 180 down.
  f.ui.Move(900, 900);
  f.ui.world.RunFor(0.2);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1);
  EXPECT_EQ(image->color, Color::white());
}

namespace {

struct SimpleFixture {
  std::shared_ptr<platform::audio::RecordingAudioSink> sink =
      std::make_shared<platform::audio::RecordingAudioSink>();
  platform::audio::ScopedAudioBackend audio{sink};
  UiWorld ui;
  Btn_Simple_Button_ArrowVariant *simple = nullptr;
  Button *button = nullptr;
  Outline *outline = nullptr;
  std::vector<int> ids;

  SimpleFixture() {
    // The sound manager must exist for the click sounds, which the sink then records by clip name.
    platform::ui::CreateUIObject("Sound")->AddComponent<SoundManager>();
    auto *object = UiWorld::ImageBox("Simple", ui.canvas_object, 100, 100, 200, 80);
    button = object->AddComponent<Button>();
    outline = object->AddComponent<Outline>();
    simple = object->AddComponent<Btn_Simple_Button_ArrowVariant>();
    simple->_outline = outline;
    // An arbitrary number that differs from an unset ID, so the handler's argument can be
    // recognised.
    simple->ID = 42;
  }
};

} // namespace

TEST(SimpleButton, SetEventReplacesTheActionWhichGetsTheId) {
  SimpleFixture f;
  // This first action records -1, so it would show up in ids if Set_Event added to it instead of
  // replacing it.
  f.simple->Set(
      true, Color::red(), Color::white(), [&](int) { f.ids.push_back(-1); }, "button_rounded");
  f.simple->Set_Event([&](int id) { f.ids.push_back(id); });
  f.ui.Click(kX, kY);
  EXPECT_EQ(f.ids, std::vector<int>{42});
  // The count also catches an old listener left attached that happens to do nothing visible.
  EXPECT_EQ(f.button->onClick.GetListenerCount(), 1u);
  EXPECT_EQ(f.button->GetComponent<Image>()->sprite, "button_rounded");
  EXPECT_FALSE(f.outline->enabled());
}

TEST(SimpleButton, SoundAndClickLock) {
  SimpleFixture f;
  f.simple->PlaySound = true;
  f.simple->Delay = true;
  f.simple->delayTime = 0.5f;
  f.simple->Set_Event([&](int id) { f.ids.push_back(id); });
  f.ui.Click(kX, kY);
  f.ui.world.RunFor(0.3);
  f.ui.Click(kX, kY); // locked
  f.ui.world.RunFor(0.3);
  // At 0.6 s the lock from the first click has run out; the refused click at 0.3 s did not extend
  // it.
  f.ui.Click(kX, kY);
  EXPECT_EQ(f.ids.size(), 2u);
  // Two clips for three clicks: the locked one makes no sound either.
  EXPECT_EQ(f.sink->Clips(), (std::vector<std::string>{"ButtonClick", "ButtonClick"}));
}

TEST(SimpleButton, OutlineShowsWhileHoveredOnlyWhenAsked) {
  for (const bool show : {true, false}) {
    SimpleFixture f;
    f.simple->ShowOutlineOnHover = show;
    // Starts from a hidden outline, so that an outline seen later can only come from the hover.
    f.outline->set_enabled(false);
    f.ui.Move(kX, kY);
    f.ui.world.Frame();
    EXPECT_EQ(f.outline->enabled(), show);
    f.ui.Move(900, 900);
    f.ui.world.Frame();
    EXPECT_FALSE(f.outline->enabled());
  }
}

TEST(SimpleButton, ArrowVariantPressesOnItsKeyWhileInteractable) {
  SimpleFixture f;
  f.simple->keyCodeToPress = KeyCode::RightArrow;
  f.simple->Set_Event([&](int id) { f.ids.push_back(id); });
  f.ui.Key(SDLK_RIGHT, true);
  f.ui.world.Frame();
  f.ui.world.Frame(); // held, not a new press
  f.ui.Key(SDLK_RIGHT, false);
  f.ui.world.Frame();
  // The second key press comes with the button disabled, so ids must still hold the single 42 from
  // the first.
  f.simple->Set_Interactible(false);
  f.ui.Key(SDLK_RIGHT, true);
  f.ui.world.Frame();
  EXPECT_EQ(f.ids, std::vector<int>{42});
}

TEST(PressEnterInput, PressesOnTheFirstKeyDownOrTheSecondKeyUp) {
  // Runs once without a second key and once with the keypad's Enter as that key.
  for (const bool second : {false, true}) {
    UiWorld ui;
    auto *object = UiWorld::ImageBox("Enter", ui.canvas_object, 100, 100, 200, 80);
    auto *button = object->AddComponent<Button>();
    int presses = 0;
    button->onClick.AddListener([&] { ++presses; });
    auto *enter = object->AddComponent<Btn_PressEnterInput>();
    enter->selfBtn = button;
    enter->pressInput = KeyCode::Return;
    enter->pressInputSecond = second ? KeyCode::KeypadEnter : KeyCode::None;
    ui.Key(SDLK_RETURN, true);
    ui.world.Frame();
    ui.Key(SDLK_RETURN, false);
    ui.world.Frame();
    // Checked after the release, so it shows that the first key presses once for a full down and
    // up.
    EXPECT_EQ(presses, 1);
    ui.Key(SDLK_KP_ENTER, true);
    ui.world.Frame();
    // Going down, the second key does nothing yet; its press comes with the release below, and
    // only if that key was set.
    EXPECT_EQ(presses, 1);
    ui.Key(SDLK_KP_ENTER, false);
    ui.world.Frame();
    EXPECT_EQ(presses, second ? 2 : 1) << second;
  }
}
