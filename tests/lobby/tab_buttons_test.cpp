// A tab's chosen and plain looks: a main tab colours its button and label, a sub-tab its own image
// (tinted, or shown and hidden); either way the chosen tab's content shows and its button locks.

#include <gtest/gtest.h>

#include "lobby/GameMenu_SubHeader_Buttons.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

namespace {

namespace ui = platform::ui;

// The button and the image it colours share one object, the label and the mark sit on child
// objects, and the content stands outside the tab. The content starts hidden, so finding it active
// later proves that SetON showed it.
struct Tab {
  explicit Tab(TestWorld &world) {
    platform::GameObject *object = ui::CreateUIObject(world.scene(), "Tab");
    image = object->AddComponent<ui::Image>();
    button.btn = object->AddComponent<ui::Button>();
    button.text = ui::CreateUIObject("Label", object)->AddComponent<ui::Text>();
    button.buttonImage = ui::CreateUIObject("Mark", object)->AddComponent<ui::Image>();
    button.menu = ui::CreateUIObject(world.scene(), "Content");
    button.menu->SetActive(false);
  }
  ui::Image *image;
  GameMenu_SubHeader_Buttons button;
};

// Exact comparison, alpha included: the expected colours are assigned, not computed, so no
// tolerance is needed.
bool Same(ui::Color a, ui::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(TabButtons, AMainTabColoursItsButtonAndItsLabelInItsOwnColour) {
  TestWorld world;
  Tab tab(world);
  GameMenu_Header_Buttons &main = tab.button;
  // The qualified name runs the base version on an object of the sub-tab type. Blue goes in, yet
  // the image must turn black and the label txtOnColor, so a main tab ignores the colour given.
  main.GameMenu_Header_Buttons::SetON(ui::Color(0, 0, 1, 1), true, false);
  EXPECT_TRUE(Same(tab.image->color, ui::Color(0, 0, 0, 1)));
  EXPECT_TRUE(Same(tab.button.text->color, tab.button.txtOnColor)) << "the colour given is not the label's";
  EXPECT_TRUE(tab.button.menu->activeSelf());
  EXPECT_FALSE(tab.button.btn->interactable);
  main.GameMenu_Header_Buttons::SetOFF(ui::Color(0, 0, 1, 1), true, false);
  // Only alpha counts here, since an invisible image has no colour to see.
  EXPECT_EQ(tab.image->color.a, 0.0f);
  EXPECT_TRUE(Same(tab.button.text->color, ui::Color::white()));
  EXPECT_FALSE(tab.button.menu->activeSelf());
  EXPECT_TRUE(tab.button.btn->interactable);
}

TEST(TabButtons, ASubTabTintsItsImageOrShowsItWithItsLabelInTheColourGiven) {
  const ui::Color gold(0.9f, 0.7f, 0.3f, 1);
  TestWorld world;
  Tab tinted(world);
  // False and true select tinting; the other test calls pass true and false to show or hide the
  // image.
  tinted.button.SetON(gold, false, true);
  EXPECT_TRUE(Same(tinted.button.buttonImage->color, gold));
  EXPECT_TRUE(tinted.button.buttonImage->gameObject()->activeSelf());
  EXPECT_TRUE(tinted.button.menu->activeSelf());
  EXPECT_FALSE(tinted.button.btn->interactable);

  Tab shown(world);
  shown.button.SetON(gold, true, false);
  EXPECT_TRUE(Same(shown.button.text->color, gold));
  shown.button.SetOFF(ui::Color::white(), true, false);
  EXPECT_FALSE(shown.button.buttonImage->gameObject()->activeSelf());
  EXPECT_FALSE(shown.button.menu->activeSelf());
  EXPECT_TRUE(shown.button.btn->interactable);
  // No line of the fixture sets this image's colour, so white is its untouched value.
  EXPECT_TRUE(Same(shown.image->color, ui::Color::white())) << "a sub-tab leaves its button's colour";
}

} // namespace
