/*
 * Fills the header band and the side band with objects and hands pointers to them to the
 * components the hub already holds, which later write to them or switch them. Positions count from
 * the parent's top-left corner with y growing downwards, as Place takes them. The hub's components
 * must exist before either builder runs; just the bet analysis, the exit panel and the chat are
 * checked for null. The board panel must already have its anchors and size, because the zoom
 * placements are copied from it. The texts and visibility set here are starting states.
 */
#include "app/TableScreenHeader.h"

#include <string>
#include <vector>

#include "app/TableScreenParts.h"
#include "bets/InGame_BetAnalysis.h"
#include "history/LeaderboardData.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "social/InGame_Chat_Controller.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_Modal_ComboBets.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/InGame_TableRules.h"
#include "table/InGame_TableStats.h"
#include "table/InGame_UserNet.h"
#include "table/UIManager.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

// Cells and groups take the band's full height, so the y offsets inside them count from the band's
// top edge.
constexpr float kHeaderHeight = 84;
const ui::Color kCaption{0.86f, 0.74f, 0.46f, 1};
const ui::Color kValue{0.98f, 0.97f, 0.93f, 1};
const ui::Color kGroup{1, 1, 1, 0.06f};
const ui::Color kDivider{0.72f, 0.58f, 0.25f, 0.55f};

// Centres the pivot, so that a button's punch and hover grow from its middle.
void CentrePivot(platform::GameObject *object) {
  // Place leaves the pivot at the top-left corner. Moving only the pivot would shift the object by
  // half its size, so the position is moved to match: a 54-unit button placed at (10, 15) goes
  // from anchored (10, -15) to (37, -42) and stays where it was. The sum assumes a top-left pivot,
  // so a second call would push the object away.
  ui::RectTransform *rect = ui::RectOf(object);
  const ui::Vector2 size = rect->sizeDelta();
  const ui::Vector2 at = rect->anchoredPosition();
  rect->set_pivot({0.5f, 0.5f});
  rect->set_anchoredPosition({at.x + size.x / 2, at.y - size.y / 2});
}

Shiny_ButtonWithEvent *RoundButton(platform::GameObject *parent, const std::string &name,
                                   const std::string &icon, float x, float y, float size) {
  platform::GameObject *object = Place(parent, name, x, y, size, size);
  // This has to follow Place, since the shift is worked out from the size and position set there.
  CentrePivot(object);
  object->AddComponent<ui::Image>()->sprite = icon;
  return object->AddComponent<Shiny_ButtonWithEvent>();
}

// A button that takes its width from the row it sits in, so hidden buttons leave no gap.
Shiny_ButtonWithEvent *RowButton(platform::GameObject *row, const std::string &name, const std::string &icon,
                                 float width, float height) {
  // The zero position is a placeholder, as the row's layout group positions its children. The
  // preferred size repeats the object's own size so that the layout has a width to reserve.
  platform::GameObject *object = Place(row, name, 0, 0, width, height);
  auto *element = object->AddComponent<ui::LayoutElement>();
  element->preferredWidth = width;
  element->preferredHeight = height;
  object->AddComponent<ui::Image>()->sprite = icon;
  return object->AddComponent<Shiny_ButtonWithEvent>();
}

// A counter: its caption above its value, centred in a cell `w` wide.
ui::Text *Counter(platform::GameObject *parent, const std::string &name, const std::string &caption, float x,
                  float w) {
  // Only the value is returned, for the owning component to keep and rewrite; the caption stays
  // fixed. The value reads "0" until then.
  platform::GameObject *cell = Place(parent, name, x, 0, w, kHeaderHeight);
  Lettering(cell, "Caption", caption, 0, 12, w, 20, 13, true, kCaption);
  return Lettering(cell, "Value", "0", 0, 34, w, 34, 20, true, kValue);
}

// The backing is made first, so the counters added to the group later draw over it. It runs from 8
// to 76 in the 84-unit band, which leaves 8 units above and below.
platform::GameObject *Group(platform::GameObject *parent, const std::string &name, float x, float w) {
  platform::GameObject *group = Place(parent, name, x, 0, w, kHeaderHeight);
  Picture(group, "Back", "button_rounded", 0, 8, w, 68, kGroup);
  return group;
}

void BuildIdentity(TableScreen &screen, InGame_HeaderButtons *header) {
  header->_leaveBtn = RoundButton(screen.header, "Leave", "icon_leave", 10, 15, 54);
  // The logo starts with the sprite the header component holds for one kind of table, and the name
  // starts empty.
  header->_logo = Picture(screen.header, "KindLogo", header->logoTradional, 70, 14, 56, 56);
  header->_tableName =
      Lettering(screen.header, "TableName", "", 134, 12, 160, 60, 20, true, kValue, ui::TextAnchor::MiddleLeft);
  // Lettering turns wrapping off; here it is turned on again so that a long name can break within
  // its 160 x 60 box.
  header->_tableName->wrap = true;
}

void BuildPlayerCounters(TableScreen &screen) {
  UIManager *hub = screen.hub;
  // The four counters take 104 + 80 + 84 + 108 = 376 units, and the net cell runs from 380 to 460,
  // the group's right edge. A wider counter means moving what follows it, and the next group
  // starts 8 units after this one.
  platform::GameObject *group = Group(screen.header, "PlayerCounters", 300, 460);
  InGame_PlayerStatistics *stats = hub->GameStatistic;
  // The net cell below is also a child of this group though another component owns it, so hiding
  // the group hides the net as well.
  stats->_OwnUI = group;
  stats->_bankroll = Counter(group, "Bankroll", "BANKROLL", 0, 104);
  stats->_myBets = Counter(group, "OnTable", "ON TABLE", 104, 80);
  stats->_myRack = Counter(group, "Rack", "RACK", 184, 84);
  stats->_shooter = Counter(group, "ShooterWin", "SHOOTER WIN", 268, 108);

  // The net is a button: it opens the player's bankroll chart.
  InGame_UserNet *net = hub->GameUserNet;
  net->ownUI = Place(group, "Net", 380, 8, 80, 68);
  CentrePivot(net->ownUI);
  ui::Image *back = Picture(net->ownUI, "Back", "button_rounded", 3, 3, 74, 62, ui::Color(1, 1, 1, 0.12f));
  // Picture makes images that ignore the pointer. The net cell has no graphic of its own, so its
  // backing must take the pointer for the button on the parent to react.
  back->raycastTarget = true;
  Lettering(net->ownUI, "Caption", "NET", 0, 4, 80, 20, 13, true, kCaption);
  net->_net = Lettering(net->ownUI, "Value", "0", 0, 26, 80, 34, 20, true, kValue);
  net->_netButton = net->ownUI->AddComponent<Shiny_ButtonWithEvent>();
  // The image to tint sits on a child, so the button is told which one it is. The resting colour
  // is read from that image, which keeps the two equal when the backing's colour changes.
  net->_netButton->SelfImg = back;
  net->_netButton->NormalColor = back->color;
  net->_netButton->HoveredColor = ui::Color(1, 1, 1, 0.22f);
}

void BuildRuleSummary(TableScreen &screen) {
  // The cells' widths, 60 + 76 + 82 + 84, add up to the group's 302.
  platform::GameObject *group = Group(screen.header, "TableRules", 768, 302);
  InGame_TableRules *rules = screen.hub->GameTableRules;
  rules->_min = Counter(group, "Min", "MIN", 0, 60);
  rules->_max = Counter(group, "Max", "MAX", 60, 76);
  rules->_odds = Counter(group, "Odds", "ODDS", 136, 82);
  rules->_maxOdds = Counter(group, "MaxOdds", "MAX ODDS", 218, 84);
}

void BuildTableStats(TableScreen &screen) {
  platform::GameObject *group = Group(screen.header, "TableStats", 1078, 268);
  InGame_TableStats *stats = screen.hub->GameTableStats;
  stats->ownPanel = group;
  stats->_shooters = Counter(group, "Shooters", "SHOOTERS", 0, 82);
  stats->_rolls = Counter(group, "Rolls", "ROLLS", 82, 62);
  stats->_srr = Counter(group, "SRR", "SRR", 144, 62);
  stats->_sor = Counter(group, "SOR", "SOR", 206, 62);
  // These two start in a two-decimal form instead of the plain "0" that Counter writes.
  for (ui::Text *text : {stats->_srr, stats->_sor})
    text->text = "0.00";
}

// The town bonus: a lit circle for each number the town-all bet has counted, down town above, up
// town below; "OFF" at tables without town bets; nothing at a practice table.
void BuildTownBonus(TableScreen &screen) {
  // The three variants lie on top of each other in one cell, so no more than one should be active
  // at a time.
  InGame_TableBonusBet *bonus = screen.hub->GameBonusBet;
  platform::GameObject *cell = Place(screen.header, "TownBonus", 1352, 0, 124, kHeaderHeight);
  bonus->_bonusTownOn = Place(cell, "TownOn", 0, 0, 124, kHeaderHeight);
  Lettering(bonus->_bonusTownOn, "Caption", "TOWN BONUS", 0, 6, 124, 18, 14, true, kCaption);
  const int numbers[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
  for (int i = 0; i < 10; ++i) {
    // The remainder gives the column and the whole-number division the row. The number 10 has i =
    // 7, so column 2 and row 1, which puts it at x = 4 + 48 = 52 and y = 27 + 26 = 53. Five
    // columns of 24 end at 124, the cell's width.
    const float x = 4 + static_cast<float>(i % 5) * 24, y = 27 + static_cast<float>(i / 5) * 26;
    InGame_TableBonusBet_TownIcon icon;
    icon.icon_ID = numbers[i];
    icon._circle = Picture(bonus->_bonusTownOn, "Town" + std::to_string(numbers[i]), icon.circleOff, x, y, 24, 24);
    Lettering(icon._circle->gameObject(), "Number", std::to_string(numbers[i]), 0, 0, 24, 24, 12, true, kValue);
    // The list stores a copy, so the number and the circle must be set before this.
    bonus->townIcons.push_back(icon);
  }
  bonus->_bonusOff = Place(cell, "TownOff", 0, 0, 124, kHeaderHeight);
  Lettering(bonus->_bonusOff, "Caption", "TOWN BONUS", 0, 12, 124, 20, 14, true, kCaption);
  Lettering(bonus->_bonusOff, "Value", "OFF", 0, 34, 124, 34, 22, true, ui::Color(0.62f, 0.62f, 0.58f, 1));
  // This variant has no children, so activating it shows an empty cell.
  bonus->_bonusOffline = Place(cell, "TownOffline", 0, 0, 124, kHeaderHeight);
  for (platform::GameObject *variant : {bonus->_bonusTownOn, bonus->_bonusOff, bonus->_bonusOffline})
    variant->SetActive(false);
}

// The buttons, packed to the right edge: the code (or live link) and leaderboard of shared tables, the
// house-edge calculator of private tables, then rules, definitions, roll statistics, settings, zoom.
void BuildButtons(TableScreen &screen, InGame_HeaderButtons *header) {
  constexpr float kButton = 46;
  // A shared table's widest set is the code, the leaderboard, four common buttons and one zoom:
  // 100 + 6 x 46 plus six gaps of 4 makes 400, which fits the 430. The buttons stand from left to
  // right in the order they are created.
  platform::GameObject *row = Place(screen.header, "Buttons", 1482, 19, 430, kButton);
  auto *layout = row->AddComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = 4;
  layout->childAlignment = ui::TextAnchor::MiddleRight;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  header->_code = RowButton(row, "Code", "header_pill", 100, 42);
  header->_codeTxt = Lettering(header->_code->gameObject(), "Caption", "Code", 0, 0, 100, 42, 17, true, kValue);
  header->_leaderboard = RowButton(row, "Leaderboard", "icon_leaderboard", kButton, kButton);
  // Without a bet analysis no house-edge button is made at all; with one, it starts hidden.
  if (InGame_BetAnalysis *analysis = screen.hub->BetAnalysis) {
    analysis->HouseEdgeCal = RowButton(row, "HouseEdge", "icon_house_edge", kButton, kButton);
    analysis->HouseEdgeCal->gameObject()->SetActive(false);
  }
  header->_rules = RowButton(row, "Rules", "icon_rules", kButton, kButton);
  header->_definition = RowButton(row, "Definitions", "icon_definition", kButton, kButton);
  header->_statistics = RowButton(row, "Statistics", "icon_statistics", kButton, kButton);
  header->_setting = RowButton(row, "Settings", "icon_settings", kButton, kButton);
  // Looping over the addresses of the two fields lets each pass store its button in the header.
  // Each object carries two button components, and the header keeps the plain one, whose own
  // transition is off so that it adds no visual change.
  for (platform::ui::Button **zoom : {&header->_zoomTraditional, &header->_zoomCrapless}) {
    Shiny_ButtonWithEvent *button = RowButton(row, zoom == &header->_zoomTraditional ? "ZoomTraditional" : "ZoomCrapless",
                                              header->zoomIn, kButton, kButton);
    *zoom = button->gameObject()->AddComponent<ui::Button>();
    (*zoom)->transition = ui::Selectable::Transition::None;
  }
  // One zoom button starts visible and the other hidden, so they take a single place in the row.
  header->_zoomCrapless->gameObject()->SetActive(false);
  for (Shiny_ButtonWithEvent *hidden : {header->_code, header->_leaderboard})
    hidden->gameObject()->SetActive(false);
}

// The layout's two placements: where the board panel stands, and spread over the whole width.
void BuildZoom(TableScreen &screen, InGame_HeaderButtons *header) {
  // The placements are inactive objects that just carry a rectangle. They share the board's
  // parent, so their anchors mean the same as the board's own.
  ui::RectTransform *board = ui::RectOf(screen.boardPanel);
  header->rectGameBoard = board;
  const auto placement = [&](const std::string &name, ui::Vector2 min, ui::Vector2 max) {
    platform::GameObject *object = ui::CreateUIObject(name, screen.boardPanel->parent());
    object->SetActive(false);
    ui::RectTransform *rect = ui::RectOf(object);
    rect->set_anchorMin(min);
    rect->set_anchorMax(max);
    // A size delta is relative to the anchors, so copying it keeps the board's margins while the
    // anchors change the span.
    rect->set_sizeDelta(board->sizeDelta());
    return rect;
  };
  // The anchors are copied at this moment, and moving the board later does not change the
  // placements. The full one keeps the vertical anchors and runs from 0 to 1 across.
  header->NormalGameBoard = placement("NormalGameBoard", board->anchorMin(), board->anchorMax());
  header->FullGameBoard = placement("FullGameBoard", {0, board->anchorMin().y}, {1, board->anchorMax().y});
}

} // namespace

void BuildTableHeader(TableScreen &screen) {
  UIManager *hub = screen.hub;
  InGame_HeaderButtons *header = hub->HeaderButtons;
  header->ownPanel = screen.header;
  screen.header->AddComponent<LeaderboardData>();
  BuildIdentity(screen, header);
  BuildPlayerCounters(screen);
  BuildRuleSummary(screen);
  BuildTableStats(screen);
  BuildTownBonus(screen);
  BuildButtons(screen, header);
  BuildZoom(screen, header);

  // Leaving fades the whole screen to the bands' colour.
  if (hub->GameExitPanel != nullptr) {
    // The fade image is opaque, so the panel is switched off here and covers nothing until it is
    // activated.
    platform::GameObject *exit = hub->GameExitPanel->gameObject();
    exit->AddComponent<ui::Image>()->color = ui::Color(0.02f, 0.04f, 0.03f, 1);
    exit->SetActive(false);
  }
}

void BuildSideBar(TableScreen &screen) {
  UIManager *hub = screen.hub;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  // The tabs end at 66, the rule at 68 and the refresh button at 110, so panels starting at 112
  // clear them all. They are 876 - 112 - 4 = 760 high.
  const float width = 236, tabHeight = 62, panelTop = 112;
  const float height = 876; // the side band, between the header and the footer

  platform::GameObject *row = Place(screen.side, "Tabs", 4, 4, width, tabHeight);
  auto *layout = row->AddComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = true;

  struct Tab {
    const char *name, *caption, *icon;
    float width;
  };
  // The widths and the three gaps of 2 fill the row exactly: 52 + 74 + 54 + 50 + 6 = 236. The
  // order here becomes the order of the bar's list, so Chat must stay at the index CHATINDEX
  // names.
  const Tab tabs[] = {{"Rank", "RANK", "icon_tab_rank", 52},
                      {"Shooters", "SHOOTERS", "icon_tab_shooters", 74},
                      {"Rolls", "ROLLS", "icon_tab_rolls", 54},
                      {"Chat", "CHAT", "icon_tab_chat", 50}};
  bar->subButtons.reserve(4);
  for (const Tab &tab : tabs) {
    platform::GameObject *object = Place(row, tab.name, 0, 0, tab.width, tabHeight);
    object->AddComponent<ui::LayoutElement>()->preferredWidth = tab.width;
    object->AddComponent<ui::Image>()->color = ui::Color(1, 1, 1, 0.07f);
    GameMenu_SubHeader_Buttons button;
    button.btn = object->AddComponent<ui::Button>();
    // The open mark covers the whole tab and ignores the pointer, so clicks reach the tab beneath
    // it.
    button.buttonImage = Fill(object, "Open")->AddComponent<ui::Image>();
    button.buttonImage->sprite = "tab_on";
    button.buttonImage->raycastTarget = false;
    // The position and zero width passed to Picture are replaced below: the icon hangs from the
    // tab's top middle and stays centred at any tab width.
    auto *icon = ui::RectOf(Picture(object, "Icon", tab.icon, 0, 6, 0, 28)->gameObject());
    icon->set_anchorMin({0.5f, 1});
    icon->set_anchorMax({0.5f, 1});
    icon->set_pivot({0.5f, 1});
    icon->set_sizeDelta({28, 28});
    icon->set_anchoredPosition({0, -7});
    button.text = Lettering(object, "Caption", tab.caption, 0, 38, 0, 20, 12, true, kValue);
    // The caption is anchored across the tab's whole width, so its centred text follows the tab.
    auto *caption = ui::RectOf(button.text->gameObject());
    caption->set_anchorMin({0, 1});
    caption->set_anchorMax({1, 1});
    caption->set_sizeDelta({0, 20});
    caption->set_anchoredPosition({0, -38});

    // The panels share one rectangle and start hidden; opening one means closing the others.
    button.menu = Place(screen.side, std::string(tab.name) + "Panel", 4, panelTop, width, height - panelTop - 4);
    Picture(button.menu, "Back", "button_rounded", 0, 0, width, height - panelTop - 4, ui::Color(1, 1, 1, 0.04f));
    button.menu->SetActive(false);
    bar->subButtons.push_back(button);
  }
  bar->colorOn = ui::Color(0.13f, 0.42f, 0.27f, 1);

  // The chat's unread marks: a red badge on the Chat tab and a brass outline round it.
  if (InGame_Chat_Controller *chat = hub->GameChat) {
    // This reads the list filled by the loop above, so it cannot move before it.
    platform::GameObject *chatTab = bar->subButtons[GameMenu_VerticalBar::CHATINDEX].btn->gameObject();
    chat->_chatOutline = Picture(chatTab, "Unread", "print_frame", 0, 0, 0, 0, ui::Color(0.98f, 0.8f, 0.3f, 1))
                             ->gameObject();
    Stretch(chat->_chatOutline);
    chat->_chatState = Picture(chatTab, "UnreadBadge", "badge_unread", 0, 0, 16, 16)->gameObject();
    auto *badge = ui::RectOf(chat->_chatState);
    // The badge hangs from the tab's top-right corner, 4 units in from both edges.
    badge->set_anchorMin({1, 1});
    badge->set_anchorMax({1, 1});
    badge->set_pivot({1, 1});
    badge->set_anchoredPosition({-4, -4});
    chat->_chatOutline->SetActive(false);
    chat->_chatState->SetActive(false);
  }

  // The strip between the tabs and the panels: the refresh button at its right.
  Picture(screen.side, "TabsRule", "", 4, tabHeight + 4, width, 2, kDivider);
  bar->RefBtn = RoundButton(screen.side, "Refresh", "icon_refresh", width - 36, tabHeight + 10, 38);
}

} // namespace velmora::app
