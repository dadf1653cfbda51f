/*
 * Lays out the footer from left to right: the bet switches, the publisher's logos around a free
 * middle, the combination keys and the roll button. BuildFooter is the entry and needs the footer
 * object, its InGame_Footer_Manager and the hub to exist. Each part gets its own controller
 * component, which is stored in the hub or, for the roll button, in the manager. Alternatives that
 * share one place, such as the roll buttons and the two key sets, are all built now and switched
 * by activation later.
 */
#include "app/TableScreenFooter.h"

#include <string>
#include <utility>

#include "app/TableScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"
#include "table/InGame_Footer_ComboBtn.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/UIManager.h"
#include "ui/Toggles_Changable_Limited.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

const ui::Color kTitle{1, 0.84f, 0.36f, 1};
const ui::Color kCaption{0.80f, 0.82f, 0.78f, 1};
const ui::Color kRule{0.72f, 0.58f, 0.25f, 0.45f};
// A warm light over a button the pointer is on.
const ui::Color kHovered{1, 0.96f, 0.86f, 1};

// A rect at (x, y, w, h) from the parent's top-left corner, pivoting on its middle, so a pressed
// button grows from there.
platform::GameObject *Centred(platform::GameObject *parent, const std::string &name, float x, float y, float w,
                              float h) {
  platform::GameObject *object = Place(parent, name, x, y, w, h);
  auto *rect = ui::RectOf(object);
  // Moving the pivot to the middle would shift the rect, so its position is set again for the new
  // pivot. A key at (0, 8) sized 140 by 34 gets (70, -25), with y negative because it runs
  // downwards.
  rect->set_pivot({0.5f, 0.5f});
  rect->set_anchoredPosition({x + w / 2, -(y + h / 2)});
  return object;
}

ui::Image *Face(platform::GameObject *object, const std::string &sprite) {
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = sprite;
  return image;
}

// A template because the combination keys and the roll buttons are different classes that share
// these three members. Returns the button so the call can be nested in its creation.
template <class T> T *PressEffect(T *button, ui::Image *face) {
  button->SelfImg = face;
  button->HasRightClickAnim = true;
  button->HoveredColor = kHovered;
  return button;
}

// A working switch: a slide switch with its word under it.
Toggles_Changable_Limited *WorkingSwitch(platform::GameObject *group, float x) {
  platform::GameObject *object = Place(group, "Working", x, 40, 78, 36);
  ui::Image *face = Face(object, "switch_on");
  auto *option = object->AddComponent<Toggles_Changable_Limited>();
  option->btn = object->AddComponent<ui::Button>();
  // The option swaps the picture itself, so the button adds no tint of its own.
  option->btn->transition = ui::Selectable::Transition::None;
  option->_imgToggle = face;
  option->spriteIcon_On = "switch_on";
  option->spriteIcon_Off = "switch_off";
  Lettering(group, "WorkingCaption", "WORKING", x - 6, 82, 90, 18, 13, true, kCaption);
  return option;
}

// A lock: a shut and an open padlock, one shown at a time.
Toggles_Changable_Limited *LockSwitch(platform::GameObject *group, float x, ui::Image *&shut, ui::Image *&open) {
  // The two padlocks are returned through shut and open, which are references to the caller's own
  // fields, so the toggles component and the option end up pointing at the same images. Both are
  // active until a value is applied.
  platform::GameObject *object = Place(group, "Lock", x, 38, 40, 40);
  auto *option = object->AddComponent<Toggles_Changable_Limited>();
  option->btn = object->AddComponent<ui::Button>();
  option->btn->transition = ui::Selectable::Transition::None;
  shut = Face(Fill(object, "Shut"), "lock_closed_red");
  open = Face(Fill(object, "Open"), "lock_open_red");
  option->_imgToggle = shut;
  option->_imgToggle2 = open;
  Lettering(group, "LockCaption", "LOCK", x - 10, 82, 60, 18, 13, true, kCaption);
  return option;
}

void Divider(platform::GameObject *footer, float x) { Picture(footer, "Divider", "", x, 18, 2, 84, kRule); }

void BuildToggles(TableScreen &screen, platform::GameObject *footer) {
  auto *toggles = Place(footer, "Toggles", 0, 0, 460, 120)->AddComponent<InGame_Footer_Toggles>();
  screen.hub->FooterToggles = toggles;
  // Makes a titled group 150 wide. The groups span 12 to 162 and 178 to 328, and the dividers at
  // 170 and 336 fall in the middle of the gaps beside them.
  const auto pair = [&](const std::string &name, const std::string &title, float x) {
    platform::GameObject *group = Place(toggles->gameObject(), name, x, 0, 150, 120);
    Lettering(group, "Title", title, 0, 10, 150, 22, 16, true, kTitle);
    return group;
  };
  platform::GameObject *place = pair("PlaceBets", "PLACE BETS", 12);
  toggles->BetsOn = WorkingSwitch(place, 10);
  toggles->LockedOn = LockSwitch(place, 100, toggles->BetsOn_Locked_ImgOn, toggles->BetsOn_Locked_ImgOff);
  Divider(toggles->gameObject(), 170);
  platform::GameObject *hardways = pair("Hardways", "HARDWAYS", 178);
  toggles->HardwaysOn = WorkingSwitch(hardways, 10);
  toggles->HardwaysLockedOn =
      LockSwitch(hardways, 100, toggles->HardWays_Locked_ImgOn, toggles->HardWays_Locked_ImgOff);
  Divider(toggles->gameObject(), 336);

  // The remove-bets switch: its "on" picture is the toggle's graphic, over the "off" one.
  platform::GameObject *remove = Place(toggles->gameObject(), "RemoveBets", 344, 0, 112, 120);
  Lettering(remove, "Title", "REMOVE", 0, 10, 112, 22, 16, true, kTitle);
  platform::GameObject *knob = Place(remove, "Switch", 17, 40, 78, 36);
  Face(knob, "switch_off");
  auto *removeToggle = knob->AddComponent<ui::Toggle>();
  removeToggle->transition = ui::Selectable::Transition::None;
  ui::Image *onFace = Face(Fill(knob, "On"), "switch_on");
  // The picture lies over the switch and would otherwise take the pointer in its place.
  onFace->raycastTarget = false;
  removeToggle->graphic = onFace;
  // Starts off, without running any listener.
  removeToggle->SetIsOnWithoutNotify(false);
  Lettering(remove, "Caption", "TAKE CHIPS OFF", 0, 82, 112, 18, 12, true, kCaption);
  // Despite its name, betIncrease holds the switch that takes chips off.
  toggles->betIncrease = removeToggle;

  // Working, unlocked, until the set-up gives the table's values.
  for (Toggle_Changer *working : {toggles->BetsOn, toggles->HardwaysOn})
    working->Change_Value(true, 0, false);
  for (Toggle_Changer *lock : {toggles->LockedOn, toggles->HardwaysLockedOn})
    lock->Change_Value(false, 0, false);
  // These calls come last because the switches and padlock pictures they concern must be assigned
  // first.
  toggles->SetPlaceBetsToggleTo(true);
  toggles->SetHardwaysToggleTo(true);
}

void BuildPublisherStrip(TableScreen &screen, platform::GameObject *footer) {
  platform::GameObject *strip = Fill(footer, "PublisherLogo");
  auto *logo = strip->AddComponent<InGame_Footer_PublisherLogo>();
  logo->logoPanel = strip;
  // Logos span 486 to 630 and 1286 to 1430, between the switches and the keys. Both show the
  // component's default picture, and currentPublisherLogo is set to the same name to agree with
  // them.
  logo->left_logoPlacement = Picture(strip, "Left", logo->DefaultLogo, 486, 17, 144, 86);
  logo->right_logoPlacement = Picture(strip, "Right", logo->DefaultLogo, 1286, 17, 144, 86);
  logo->currentPublisherLogo = logo->DefaultLogo;
  strip->SetActive(false);
  screen.hub->PublisherLogo = logo;
}

void BuildComboButtons(TableScreen &screen, platform::GameObject *footer) {
  platform::GameObject *holder = Place(footer, "ComboButtons", 1442, 0, 140, 120);
  auto *combo = holder->AddComponent<InGame_Footer_ComboBtn>();
  // Builds one full set of keys. It runs twice, and both sets lie in the same place with the same
  // IDs and controller, so only one may be active at a time.
  const auto set = [&](const std::string &name) {
    platform::GameObject *buttons = Fill(holder, name);
    const std::pair<GameButtonCombos, const char *> keys[] = {
        {GameButtonCombos::Across, "ACROSS"}, {GameButtonCombos::Inside, "INSIDE"}, {GameButtonCombos::Outside, "OUTSIDE"}};
    // Keys are 34 high and step by 36, so they start at 8, 44 and 80 and end at 114 of the 120
    // available.
    float y = 8;
    for (const auto &[id, word] : keys) {
      platform::GameObject *key = Centred(buttons, word, 0, y, 140, 34);
      auto *button = PressEffect(key->AddComponent<InGame_Footer_ComboBtn_Btn>(), Face(key, "combo_key"));
      button->BtnController = combo;
      button->ComboID = id;
      Lettering(key, "Word", word, 0, 0, 140, 32, 16, true, ui::Color::white());
      y += 36;
    }
    return buttons;
  };
  combo->traditional = set("Traditional");
  combo->crapless = set("Crapless");
  combo->crapless->SetActive(false);
  screen.hub->ComboBtns = combo;
}

struct Variant {
  RollBtnType type;
  const char *sprite;
};

// Builds the ready plaque, one button for each kind of roll action and the countdown, all under
// one controller. Everything except the holder starts hidden, so the roll area is blank until
// something is activated.
void BuildRollButton(platform::GameObject *footer, InGame_Footer_Manager *manager) {
  platform::GameObject *holder = Place(footer, "RollButton", 1592, 0, 328, 120);
  auto *roll = holder->AddComponent<InGame_Footer_RollBtn>();
  manager->RollBtn = roll;

  // The ready plaque of the group modes: two players and "n of m / ready".
  platform::GameObject *plaque = Place(holder, "Ready", 0, 22, 166, 76);
  // Starts with the same picture as AGTSpriteNotAllReady, so the plaque does not claim that
  // everyone is ready before a count arrives.
  roll->MainAGTButton = Face(plaque, "ready_plaque_waiting");
  roll->MainAGTButton->raycastTarget = false;
  roll->AGTSpriteAllReady = "ready_plaque_all";
  roll->AGTSpriteNotAllReady = "ready_plaque_waiting";
  roll->_usersOnlineAGT = Lettering(plaque, "Count", "", 58, 4, 104, 66, 17, true, ui::Color::white());
  roll->readyPanel = plaque;
  plaque->SetActive(false);

  const Variant variants[] = {
      {RollBtnType::HaltBetting, "halt"},
      {RollBtnType::ManualRoll, "manual"},
      {RollBtnType::RngRoll, "rng"},
      {RollBtnType::TimerRoll, "timer"},
      {RollBtnType::GroupBtn, "group"},
      {RollBtnType::NextState, "next"},
      {RollBtnType::GroupBtnUserBetsReady, "group_ready"},
      {RollBtnType::GroupBtnUserBetsNotAccepted, "group_refused"},
      {RollBtnType::GroupAdminRoll, "admin"},
  };
  // The buttons are stacked on one spot, 208 to 314 across, and differ in type and picture. The
  // type is what tells them apart later, so each table row needs its own.
  for (const Variant &variant : variants) {
    platform::GameObject *object = Centred(holder, std::string("Roll_") + variant.sprite, 208, 7, 106, 106);
    auto *button = PressEffect(object->AddComponent<InGame_Footer_RollBtn_UIBtns>(),
                               Face(object, std::string("roll_button_") + variant.sprite));
    button->_panel = object;
    button->BtnController = roll;
    button->BtnID = variant.type;
    object->SetActive(false);
    roll->m_RollButtons.push_back(button);
    // The halt button is the fallback, so its row must stay in the table or defaultBtn is never
    // set here.
    if (variant.type == RollBtnType::HaltBetting)
      roll->defaultBtn = button;
  }

  // The countdown badge over the button's upper left edge.
  platform::GameObject *badge = Place(holder, "Countdown", 184, 0, 46, 46);
  // The badge runs from 184 to 230 and overlaps the button by 22. It is created last to draw on
  // top, and ignores the pointer so that a press on that corner still reaches the button.
  Face(badge, "countdown_badge")->raycastTarget = false;
  roll->_timerUGTBText = Lettering(badge, "Number", "", 0, 0, 46, 44, 24, true, ui::Color::white());
  roll->_timerInPrivateGroup = badge;
  badge->SetActive(false);
}

} // namespace

void BuildFooter(TableScreen &screen) {
  platform::GameObject *footer = screen.footer;
  // The footer must already carry this component, as BuildRollButton stores its controller there.
  auto *manager = footer->GetComponent<InGame_Footer_Manager>();
  BuildToggles(screen, footer);
  BuildPublisherStrip(screen, footer);
  BuildComboButtons(screen, footer);
  BuildRollButton(footer, manager);
}

} // namespace velmora::app
