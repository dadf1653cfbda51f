/*
 * Builds the table creation and settings form inside an existing dialog and hands each control to
 * the component that works with it. The wiring entry finds and enlarges the dialog, then has the
 * section builder lay out a tab bar with one panel per tab. Each panel gets a section component,
 * and a row helper stacks captioned controls down the panel. Links that cross sections are made
 * last, once both ends exist. Vertical positions count downwards from a panel's top, except the
 * close button's, which counts from the lower-left corner.
 */
#include "app/TableSettingsScreen.h"

#include <string>
#include <vector>

#include "app/LobbyParts.h"
#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "lobby/InMenu_TableSettings.h"
#include "lobby/TableSettings.h"
#include "ui/ModalBehaviour.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "ui/ModalContainerBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIObject.h"
#include "ui/Toggle_ControllerPanels.h"
#include "ui/Toggles_Changable_Limited.h"

namespace ui = platform::ui;
using namespace velmora::app::table_screen;

namespace {

const ui::Color kInset{0.14f, 0.17f, 0.24f, 1};
const ui::Color kChosen{0.12f, 0.55f, 0.30f, 1};
const ui::Color kFieldInk{0.10f, 0.10f, 0.12f, 1};
constexpr float kRow = 64;
constexpr float kLabelW = 300;

// Includes `to` when a whole number of steps reaches it: Range(0, 55, 5) gives the twelve values
// 0, 5 and so on up to 55. The step must be positive, or the loop does not advance towards its
// end; a `from` above `to` gives an empty list.
std::vector<int> Range(int from, int to, int step) {
  std::vector<int> v;
  for (int i = from; i <= to; i += step)
    v.push_back(i);
  return v;
}

// One row of a section: its caption at the left, its control to the right.
struct Rows {
  platform::GameObject *panel;
  float width;
  // Counts the rows handed out so far, so the order of calls is the order down the panel. Each
  // section makes its own Rows, which restarts the count at zero.
  int next = 0;
  platform::GameObject *Row(const std::string &caption) {
    // Rows repeat every 64 units and are 54 high, which leaves 10 between them: the first starts
    // at 10, the third at 138. A panel 596 high has space for nine.
    const float y = 10 + kRow * static_cast<float>(next++);
    platform::GameObject *row = Place(panel, caption, 20, y, width - 40, kRow - 10);
    Lettering(row, "Caption", caption, 0, 0, kLabelW, kRow - 10, 22, true, kPrint, ui::TextAnchor::MiddleLeft);
    return row;
  }
};

using velmora::app::lobby_parts::OptionButton;

// Group picks the component placed on the option box, so a caller that has to set extra links gets
// the specific type back without a cast. The group's mainPanel is the whole row, caption included.
// At least one name is expected, because the width is divided by their number.
template <class Group = Toggle_Controller>
Group *Options(Rows &rows, const std::string &caption, const std::vector<std::string> &names) {
  platform::GameObject *row = rows.Row(caption);
  const float optionsW = rows.width - 40 - kLabelW;
  // At a width of 1420 the options get 1080: nine of them take 120 each, drawn 114 wide with 3
  // free on either side.
  const float each = optionsW / static_cast<float>(names.size());
  platform::GameObject *box = Place(row, "Options", kLabelW, 0, optionsW, kRow - 10);
  auto *group = box->AddComponent<Group>();
  group->mainPanel = row;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An option's index is its position in both `names` and Toggles, so reordering the names
    // changes what a chosen index means. More than four options get smaller lettering to fit their
    // narrower buttons.
    auto *option = OptionButton(box, static_cast<int>(i), names[i], each * static_cast<float>(i) + 3, 2, each - 6,
                                kRow - 14, names.size() > 4 ? 16 : 19);
    group->Toggles.emplace_back(option);
  }
  return group;
}

// YES is option 0 and NO is option 1.
Toggle_Controller *YesNo(Rows &rows, const std::string &caption) { return Options(rows, caption, {"YES", "NO"}); }

// The control works with an id rather than the amount itself: CurrentValue is set to what
// Get_ValueID gives for `shown`. Each caller here passes a `shown` that is in its list, and a new
// caller should do the same.
UI_SliderModifier *Stepper(Rows &rows, const std::string &caption, std::vector<int> values, int shown) {
  platform::GameObject *row = rows.Row(caption);
  // The 150 kept free takes the value's text: at a width of 1420 the track is 930 long and ends at
  // 1230, and the 140 wide text runs from 1240 to the row's edge at 1380.
  const float trackW = rows.width - 40 - kLabelW - 150;
  platform::GameObject *track = Place(row, "Track", kLabelW, 20, trackW, 14);
  Picture(track, "Back", "button_rounded", 0, 0, trackW, 14, kInset);
  auto *slider = track->AddComponent<ui::Slider>();
  slider->set_wholeNumbers(true);
  platform::GameObject *fillArea = Fill(track, "FillArea");
  ui::Image *fill = Picture(fillArea, "Fill", "button_rounded", 0, 0, trackW, 14, kChosen);
  // The slider widens the fill by its anchors, so the fill itself adds no size.
  Stretch(fill->gameObject());
  slider->fillRect = ui::RectOf(fill->gameObject());
  auto *modifier = row->AddComponent<UI_SliderModifier>();
  modifier->slider = slider;
  modifier->mainPanel = row;
  modifier->_value = Lettering(row, "Value", "", kLabelW + trackW + 10, 0, 140, kRow - 10, 24);
  // The list is moved in before Get_ValueID is asked about it, and `values` must not be used after
  // this line.
  modifier->Values = std::move(values);
  modifier->CurrentValue = modifier->Get_ValueID(shown);
  return modifier;
}

// `limit` caps the number of characters. The text is inset by 14 on both sides of the box; the
// input sits on the box, while the UI_Field sits on the row.
UI_Field *Field(Rows &rows, const std::string &caption, int limit) {
  platform::GameObject *row = rows.Row(caption);
  const float w = rows.width - 40 - kLabelW;
  platform::GameObject *box = Place(row, "Box", kLabelW, 2, w, kRow - 14);
  auto *back = box->AddComponent<ui::Image>();
  back->sprite = "button_rounded";
  auto *input = box->AddComponent<ui::InputField>();
  input->characterLimit = limit;
  input->textComponent = Lettering(box, "Text", "", 14, 0, w - 28, kRow - 14, 22, false, kFieldInk,
                                   ui::TextAnchor::MiddleLeft);
  auto *field = row->AddComponent<UI_Field>();
  field->field = input;
  field->mainPanel = row;
  return field;
}

template <class Section> Section *SectionOn(platform::GameObject *panel) { return panel->AddComponent<Section>(); }

} // namespace

InMenu_TableSettings_Controller *BuildTableSettingsSections(platform::GameObject *parent, float width,
                                                            float height) {
  auto *controller = parent->AddComponent<InMenu_TableSettings_Controller>();
  // The position in this list ties a tab to its panel: the sections below pick theirs as panels[0]
  // to panels[7], so a tab added or moved here needs the same change in those indexes.
  const std::vector<std::string> tabs{"GENERAL", "BONUS", "ODDS", "ROLLS", "LAYOUT", "LIMITS", "PAYOUTS", "LIVE"};
  platform::GameObject *bar = Place(parent, "Tabs", 10, 0, width - 20, 56);
  auto *header = bar->AddComponent<Toggle_ControllerPanels>();
  header->mainPanel = bar;
  std::vector<platform::GameObject *> panels;
  const float tabW = (width - 20) / static_cast<float>(tabs.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    auto *option = OptionButton(bar, static_cast<int>(i), tabs[i], tabW * static_cast<float>(i) + 2, 0, tabW - 4, 52, 17);
    header->Toggles.emplace_back(option);
    platform::GameObject *panel = Place(parent, tabs[i], 0, 64, width, height - 64);
    // The first tab's panel starts shown and the other seven hidden. Toggles and _panels are
    // filled in step, so equal indexes belong together.
    panel->SetActive(i == 0);
    header->_panels.emplace_back(panel);
    panels.push_back(panel);
  }
  controller->HeaderController = header;

  Rows general{panels[0], width};
  auto *g = SectionOn<InMenu_TableSettings_GeneralSettings>(panels[0]);
  g->TableName = Field(general, "TABLE NAME", 40);
  g->TableType = Options<Toggle_Controller_TableType>(general, "PLAY TYPE", {"TRADITIONAL", "CRAPLESS", "BUBBLE"});
  g->MinBuyLay = YesNo(general, "BUY / LAY MINIMUM");
  // Last, so that hiding it away from crapless tables leaves no gap between rows.
  g->CraplessPayout = YesNo(general, "CRAPLESS PAYS ON 2 AND 12");
  controller->GeneralSettings = g;

  Rows bonus{panels[1], width};
  auto *b = SectionOn<InMenu_TableSettings_BonusBets>(panels[1]);
  b->_townBets = Options<Table_Controller_TownBets>(bonus, "TOWN BETS", {"YES", "NO"});
  b->_townBetsPayout = Options(bonus, "TOWN PAYOUT", {"LOW", "HIGH"});
  // Lets the town bets group reach the payout row that belongs to it.
  b->_townBets->TownBetsPayout = b->_townBetsPayout;
  b->_NumberOfRebuys = Options(bonus, "REBUYS", {"NONE", "1", "2", "3", "4", "5", "ANY"});
  b->_RebuyAmount = Stepper(bonus, "REBUY AMOUNT", {100, 250, 500, 1000, 1500, 2000, 2500, 5000, 10000}, 1500);
  controller->BonusBets = b;

  Rows odds{panels[2], width};
  auto *o = SectionOn<InMenu_TableSettings_OddsRule>(panels[2]);
  const std::vector<std::string> multiples{"1X", "2X", "3X", "4X", "5X", "10X", "20X", "100X", "1000X"};
  // The three odds rows share one list, so an index means the same multiple in each of them.
  o->_OddsOn410 = Options(odds, "ODDS ON 4 AND 10", multiples);
  o->_Odds59 = Options(odds, "ODDS ON 5 AND 9", multiples);
  o->_OddsOn68 = Options(odds, "ODDS ON 6 AND 8", multiples);
  o->_MaxOdds = Options(odds, "MAXIMUM ODDS", {"500", "1K", "2K", "5K", "10K", "15K", "25K", "50K", "100K"});
  controller->OddsRule = o;

  Rows rolls{panels[3], width};
  auto *r = SectionOn<InMenu_TableSettings_RollType>(panels[3]);
  r->_rollSettings = Options(rolls, "ROLLING", {"MANUAL ROLL", "ROLL BUTTON"});
  r->_TimerNoMoreBets = Stepper(rolls, "NO MORE BETS TIMER (S)", {5, 10, 15, 20, 30, 45, 60}, 10);
  controller->RollType = r;

  Rows layout{panels[4], width};
  auto *l = SectionOn<InMenu_TableSettings_TableLayout>(panels[4]);
  l->_field2 = Options(layout, "FIELD PAYS ON 2", {"2 TO 1", "3 TO 1"});
  l->_field12 = Options(layout, "FIELD PAYS ON 12", {"2 TO 1", "3 TO 1"});
  l->_dpdc = Options(layout, "DON'T PASS / DON'T COME", {"NO BAR", "BAR 12"});
  l->_putBets = YesNo(layout, "PUT BETS");
  l->_buy59 = YesNo(layout, "BUY 5 AND 9");
  controller->TableLayout = l;

  Rows limits{panels[5], width};
  auto *m = SectionOn<InMenu_TableSettings_MinMax>(panels[5]);
  // Both lists stay on the section, while the MINIMUM BET slider starts on its own copy of the
  // first one.
  m->minimumValuesNotBubble = {5, 10, 15, 25, 50, 100, 250};
  m->minimumValuesBubble = {1, 2, 5, 10, 15, 25};
  m->_StartingBankroll = Stepper(limits, "STARTING BANKROLL",
                                 {500, 1000, 1500, 2000, 2500, 5000, 10000, 25000, 50000, 100000}, 1500);
  m->_MinimumBet = Stepper(limits, "MINIMUM BET", m->minimumValuesNotBubble, 15);
  m->_MaximumBet = Stepper(limits, "MAXIMUM BET", {100, 250, 500, 1000, 2500, 5000, 10000, 25000}, 5000);
  m->_MaxHopsAndHWS = Stepper(limits, "HOPS, HARD WAYS MAX", {25, 50, 100, 250, 500, 1000}, 250);
  controller->MinMax = m;

  Rows payouts{panels[6], width};
  auto *p = SectionOn<InMenu_TableSettings_Payouts>(panels[6]);
  p->_payoutMatrix = Options<Toggle_Controller_PayoutMatrix>(payouts, "PAYOUT MATRIX", {"TO", "FOR"});
  p->_HopsPay = Options(payouts, "HOPS PAY", {"15/30 TO 1", "16/31 TO 1"});
  p->_payoutMatrix->HopsPay = p->_HopsPay;
  p->_BuyBetVig = Options(payouts, "BUY COMMISSION", {"UP FRONT", "ON A WIN"});
  p->_LayBetVig = Options(payouts, "LAY COMMISSION", {"UP FRONT", "ON A WIN"});
  controller->Payouts = p;

  Rows live{panels[7], width};
  auto *pub = SectionOn<InMenu_TableSettings_Publish>(panels[7]);
  pub->_Publish = Options<Toggle_Controller_Publisher>(live, "PUBLISH AS LIVE TABLE", {"YES", "NO"});
  pub->_Publish->PublishController = pub;
  pub->PublishURL = Field(live, "LIVE ADDRESS", 200);
  // Makes one button for each of the DaysToShow days, with empty captions.
  pub->PublishDate = Options(live, "DAY", std::vector<std::string>(static_cast<std::size_t>(pub->DaysToShow), ""));
  pub->PublishHour = Stepper(live, "HOUR", Range(0, 23, 1), 21);
  pub->PublishMinutes = Stepper(live, "MINUTE", Range(0, 55, 5), 0);
  controller->Live = pub;

  // The play type's group reaches into four other sections that are created after it, so these
  // links have to wait until all of them are built.
  auto *type = g->TableType.get();
  type->CraplessPayout = g->CraplessPayout;
  type->MinMax = m;
  type->OddsRule = o;
  type->Payouts = p;
  type->Layout = l;
  return controller;
}

namespace {

platform::ui::Button *ScreenButton(platform::GameObject *panel, const std::string &caption, float x, float y,
                                   ui::Color colour) {
  platform::GameObject *object = Place(panel, caption, x, y, 240, 76);
  auto *image = object->AddComponent<ui::Image>();
  image->sprite = "button_rounded";
  image->color = colour;
  auto *button = object->AddComponent<ui::Button>();
  Lettering(object, "Label", caption, 0, 0, 240, 76, 28);
  return button;
}

} // namespace

// Does nothing without a screen. The api and lobby links are set before the dialog is looked up,
// so the screen keeps them even when the dialog or its container is missing and no controls are
// built.
void WireTableSettingsScreen(TableSettings *screen, ApiManager *api, GameMenu_Content_Controller *lobby,
                             platform::GameObject *canvas) {
  if (screen == nullptr)
    return;
  screen->TApi = api;
  screen->TableList = lobby;
  platform::GameObject *windowObject = canvas ? canvas->FindChild("ModalQueue/ModalNEWTABLE") : nullptr;
  auto *window = windowObject ? windowObject->GetComponent<ModalBehaviour>() : nullptr;
  platform::GameObject *panel = window ? window->ModalContainer.get() : nullptr;
  if (panel == nullptr)
    return;
  constexpr float kW = 1500, kH = 980;
  ui::RectOf(panel)->set_sizeDelta({kW, kH});
  // Counted from the lower-left corner, this puts the button 86 in from the right edge and 86
  // below the top.
  velmora::app::MoveTo(window->buttonCancel.get(), kW - 86, kH - 86);
  // The dialog's own message and confirm button give way to the warning line and the buttons built
  // below. The casts give the list a single element type.
  for (platform::Component *part : {static_cast<platform::Component *>(window->MessageText.get()),
                                    static_cast<platform::Component *>(window->buttonConfirm.get())})
    if (part)
      part->gameObject()->SetActive(false);
  screen->Title = Lettering(panel, "Heading", "OPEN NEW TABLE", 70, 20, kW - 140, 70, 40);
  if (window->TitleText)
    window->TitleText->gameObject()->SetActive(false);
  // The sections span 100 to 760 down the panel; the warning line follows at 770 and the buttons
  // at 850.
  platform::GameObject *body = Place(panel, "Sections", 40, 100, kW - 80, 660);
  screen->UIController = BuildTableSettingsSections(body, kW - 80, 660);
  screen->WarningMessage = Lettering(panel, "Warning", "", 60, 770, kW - 120, 50, 24, true,
                                     ui::Color{1.0f, 0.45f, 0.35f, 1});
  // CREATE and SAVE stand on the same spot, so showing both would cover one with the other. Either
  // one forms a centred pair with PLAY: 490 to 730 and 770 to 1010 around the middle at 750.
  screen->btn_Create = ScreenButton(panel, "CREATE", kW / 2 - 260, 850, kChosen);
  screen->btn_Save = ScreenButton(panel, "SAVE", kW / 2 - 260, 850, kChosen);
  screen->btn_Play = ScreenButton(panel, "PLAY", kW / 2 + 20, 850, ui::Color{0.85f, 0.55f, 0.10f, 1});
  // Added after the other children, so it covers them while it is shown.
  platform::GameObject *busy = Fill(panel, "Busy");
  auto *shade = busy->AddComponent<ui::Image>();
  shade->color = ui::Color{0, 0, 0, 0.6f};
  // The dialog panel's own shape, so the shade keeps to its rounded corners.
  shade->sprite = "panel";
  Lettering(busy, "Label", "PLEASE WAIT...", 0, kH / 2 - 40, kW, 80, 36);
  busy->SetActive(false);
  screen->LoadingScreen = busy;
}
