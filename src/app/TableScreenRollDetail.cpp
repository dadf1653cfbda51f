/*
 * Builds the window that shows a past roll: a top bar, a small copy of the board with a puck strip
 * for each of the two layouts, and side panels for the leaderboard and the player's net. The
 * copies are made by walking the live board, so the board must be built first; pictures and texts
 * are read from it again each time a copy is enabled. Bet spots become history views that start
 * without a visible chip. The finished parts are handed to the two historyTab records and the
 * leaderboard of DisplayHistoryData, which share the top bar and side panels but have their own
 * layout, rules and puck strip.
 */
#include "app/TableScreenRollDetail.h"

#include <string>
#include <vector>

#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "bets/ObjectDetails.h"
#include "history/InGame_DisplayHistory_Bets.h"
#include "history/InGame_DisplayHistory_Leaderboard.h"
#include "history/InGame_DisplayHistory_LeaderboardShow.h"
#include "history/InGame_DisplayHistory_PuckStatus.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_DisplayHistory_ShowBetUI.h"
#include "history/InGame_DisplayHistory_TableRules.h"
#include "history/InGame_DisplayHistory_TopBar.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/LazyLoadScrollList.h"
#include "ui/ModalBehaviour.h"
#include "ui/RecyclableScrollRect.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

// The window: over the board and the header, clear of the side tabs (x 1680..1920).
constexpr float kW = 1648, kH = 930, kScreenW = 1920, kSideW = 240;
// The small layouts copy the board panel (1680 x 876 board units) at this scale.
constexpr float kBoardW = 1680, kBoardH = 780, kScale = 0.7f;
// The small layout covers 1176 x 546 window units (1680 x 780 at 0.7), so it spans x 22 to 1198
// and y 150 to 696.
constexpr float kLayoutX = 22, kLayoutY = 150;
// The side column takes what the layout leaves: it starts at 22 + 1176 + 20 = 1218 and is 1648 -
// 1218 - 22 = 408 wide, so a change of scale moves and resizes it too.
constexpr float kListX = kLayoutX + kBoardW * kScale + 20, kListW = kW - kListX - 22;
constexpr float kRowH = 46;
const ui::Color kCaption{0.75f, 0.75f, 0.72f, 1};
const ui::Color kStrip{0, 0, 0, 0.35f};

// The copies of the board's printed parts, refreshed from the board whenever the layout shows, so
// the bar, the field's ends, the boxes' payouts and the town area read as the table's own.
class HistoryBoardCopy : public platform::Component {
public:
  // Pairs a board object with its copy. With followActive the copy also takes over whether the
  // source is switched on; without it the copy keeps the state it was given when built.
  struct Copy {
    platform::Ref<platform::GameObject> source;
    platform::GameObject *copy = nullptr;
    bool followActive = true;
  };
  std::vector<Copy> copies;

  // Takes over only the sprite, the image colour and the text. Rects, fill amounts and text styles
  // keep their values from the build, so a board part that moves later does not move its copy.
  void OnEnable() override {
    for (const Copy &c : copies) {
      platform::GameObject *source = c.source.get();
      if (source == nullptr || c.copy == nullptr)
        continue;
      if (c.followActive)
        c.copy->SetActive(source->activeSelf());
      if (auto *from = source->GetComponent<ui::Image>())
        if (auto *to = c.copy->GetComponent<ui::Image>()) {
          to->sprite = from->sprite;
          to->color = from->color;
        }
      if (auto *from = source->GetComponent<ui::Text>())
        if (auto *to = c.copy->GetComponent<ui::Text>())
          to->text = from->text;
    }
  }
};

// Copies the values relative to the parent, so the copy lands in the same place only if its new
// parent has the same size as the old one.
void CopyRect(platform::GameObject *from, platform::GameObject *to) {
  const ui::RectTransform *a = ui::RectOf(from);
  ui::RectTransform *b = ui::RectOf(to);
  b->set_anchorMin(a->anchorMin());
  b->set_anchorMax(a->anchorMax());
  b->set_pivot(a->pivot());
  b->set_sizeDelta(a->sizeDelta());
  b->set_anchoredPosition(a->anchoredPosition());
  b->set_localScale(a->localScale());
}

// A copy of one object's rect and its picture or lettering, never hit by the pointer.
platform::GameObject *CopyGraphic(HistoryBoardCopy &board, platform::GameObject *from, platform::GameObject *parent,
                                  bool followActive) {
  // The copy keeps the source's name, because Find, FindPart and Caption later look parts up by
  // the board's names. An object with neither picture nor text still gives an empty rect, which
  // holds its children in place.
  platform::GameObject *to = ui::CreateUIObject(from->name(), parent);
  CopyRect(from, to);
  to->SetActive(from->activeSelf());
  if (const auto *image = from->GetComponent<ui::Image>()) {
    auto *copy = to->AddComponent<ui::Image>();
    copy->sprite = image->sprite;
    copy->color = image->color;
    copy->fillMethod = image->fillMethod;
    copy->fillOrigin = image->fillOrigin;
    copy->fillAmount = image->fillAmount;
    copy->raycastTarget = false;
  }
  if (const auto *text = from->GetComponent<ui::Text>()) {
    auto *copy = to->AddComponent<ui::Text>();
    copy->text = text->text;
    copy->fontSize = text->fontSize;
    copy->fontStyle = text->fontStyle;
    copy->color = text->color;
    copy->alignment = text->alignment;
    copy->wrap = text->wrap;
    copy->raycastTarget = false;
  }
  // Registering the pair is what makes OnEnable refresh it; a copy left out of the list would stay
  // as it was built.
  board.copies.push_back({from, to, followActive});
  return to;
}

// Tells which bets get the view with an ON marker. The rfind at position 0 tests for a prefix:
// "COME 6" passes, "COME 6 ODDS" fails on its odds, and a plain "COME" fails for want of the
// space.
bool Contracted(const std::string &bet) {
  const bool odds = bet.find("ODDS") != std::string::npos;
  return bet == "PASSLINE" || bet == "DON'T PASS" || (!odds && (bet.rfind("COME ", 0) == 0 || bet.rfind("DC ", 0) == 0));
}

// One bet spot of the small layout over the board spot's place: the spot's printed word and caption,
// the player's chip where the board stacks chips, a call-out above it.
void SpotView(HistoryBoardCopy &board, ObjectDetails *spot, platform::GameObject *parent) {
  // The view takes the spot's name and rect but none of its components. Its bet name is the key by
  // which Caption finds it again.
  platform::GameObject *source = spot->gameObject();
  platform::GameObject *view = ui::CreateUIObject(source->name(), parent);
  CopyRect(source, view);
  InGame_DisplayHistory_ShowBetUI *shown = nullptr;
  InGame_DisplayHistory_ShowBetContractedUI *contracted = nullptr;
  if (Contracted(spot->BetName)) {
    contracted = view->AddComponent<InGame_DisplayHistory_ShowBetContractedUI>();
    // The line bets are working only while the puck is on; a come bet that travelled always is.
    contracted->showMarkerPuck = spot->BetName == "PASSLINE" || spot->BetName == "DON'T PASS";
    // Both kinds of view are filled through the same base pointer from here on; contracted stays
    // null for a plain bet and later decides whether a marker is made.
    shown = contracted;
  } else {
    shown = view->AddComponent<InGame_DisplayHistory_ShowBetUI>();
  }
  shown->Bet_Name = spot->BetName;
  // The printed word, the caption and the side payouts; the chips, labels and tap areas stay behind.
  for (platform::GameObject *child : source->children()) {
    // These parts are copied without following the board's active state, so after the build their
    // visibility is no longer changed by the refresh.
    const std::string &name = child->name();
    if (name == "Word" || child == spot->for_to_text || name == "Left" || name == "Right")
      CopyGraphic(board, child, view, false);
  }
  // A spot with no chip parent keeps its print but gets no chip, stake or call-out.
  if (spot->ParentObj == nullptr)
    return;
  // The chip's width serves as the unit for everything on the stack, so the parts grow with it.
  // For a chip of 46 the inlay starts at 5.52 and is 34.96 wide, which leaves an even rim.
  const float c = ui::RectOf(spot->ParentObj)->sizeDelta().x;
  platform::GameObject *stack = ui::CreateUIObject("Chip", view);
  CopyRect(spot->ParentObj, stack);
  shown->_chip = stack->AddComponent<ui::Image>();
  shown->_chip->sprite = "chip_25";
  shown->_chip->raycastTarget = false;
  Picture(stack, "Inlay", "chip_inlay", c * 0.12f, c * 0.12f, c * 0.76f, c * 0.76f);
  shown->_bet = Lettering(stack, "Stake", "", 0, 0, c, c, c * 0.3f, true, ui::Color(0.08f, 0.08f, 0.08f));
  if (contracted != nullptr) {
    // The marker runs from 0.62 to 1.32 of the chip's width and starts slightly above it, so it
    // hangs over the upper right edge and leaves most of the stake readable.
    auto *marker = Picture(stack, "Marker", "label_pill", c * 0.62f, -c * 0.08f, c * 0.7f, c * 0.34f);
    Lettering(marker->gameObject(), "Text", "ON", 0, 0, c * 0.7f, c * 0.34f, c * 0.24f, true,
              ui::Color(0.05f, 0.05f, 0.05f));
    contracted->_marker = marker->gameObject();
    contracted->_marker->SetActive(false);
  }
  // The call-out stands over the chip and reads at the small layout's scale.
  const float bw = std::max(c * 2.0f, 96.0f), bh = std::max(c * 0.95f, 46.0f);
  // Over the chip where the spot has room, else beside it, so it never hides the print above the spot.
  const ui::RectTransform *chipRect = ui::RectOf(spot->ParentObj);
  // Anchors count from the bottom, hence the 1 - y, which gives the distance from the spot's top
  // to the chip's centre; half a chip less is the free room above. With a chip of 46 the call-out
  // is 96 x 46: in a spot 100 high, anchored at the middle, the room is 50 - 23 = 27, so it goes
  // beside; at 160 high it is 57, so it goes above.
  const float chipTop = (1 - chipRect->anchorMin().y) * ui::RectOf(source)->sizeDelta().y - c / 2;
  const bool above = chipTop >= bh;
  // Either way the call-out is placed from the stack's corner, so negative offsets put it outside
  // the chip: 2 units above it, or 4 units to its left.
  platform::GameObject *callout =
      above ? Place(stack, "CallOut", (c - bw) / 2, -bh - 2, bw, bh) : Place(stack, "CallOut", -bw - 4, (c - bh) / 2, bw, bh);
  shown->_result = callout;
  shown->_resultState = callout->AddComponent<ui::Image>();
  shown->_resultState->sprite = "callout_green";
  shown->_resultState->raycastTarget = false;
  shown->_resultWin = Lettering(callout, "Amount", "", 4, 0, bw - 8, bh * 0.78f, bh * 0.5f, true);
  // Both start hidden. The call-out is a child of the stack, so it can be seen only while the
  // stack is active as well.
  callout->SetActive(false);
  stack->SetActive(false);
}

// Copies a part of the board under `parent`: pictures and lettering as they are, each bet spot as a
// history spot view. The pucks stay behind (the puck strip tells where the puck stood).
void CopyBoardPart(HistoryBoardCopy &board, platform::GameObject *from, platform::GameObject *parent) {
  // Walks depth first and makes each parent's copy before its children's, in the board's order, so
  // the parts overlap as they do there. A bet spot ends the descent, since SpotView picks the
  // children it wants.
  for (platform::GameObject *child : from->children()) {
    if (child->name() == "Puck" || child->name() == "PuckHome")
      continue;
    if (auto *spot = child->GetComponent<ObjectDetails>()) {
      SpotView(board, spot, parent);
      continue;
    }
    CopyBoardPart(board, child, CopyGraphic(board, child, parent, true));
  }
}

// The history's copy of one layout: the felt, the layout, the centre and the town area, at small scale.
platform::GameObject *SmallLayout(const TableScreen &screen, platform::GameObject *parent, const std::string &name,
                                  platform::GameObject *layout) {
  // The root keeps the board's own units and is shrunk as a whole by its scale, so the copied
  // rects need no conversion.
  platform::GameObject *root = Place(parent, name, kLayoutX, kLayoutY, kBoardW, kBoardH);
  ui::RectOf(root)->set_localScale({kScale, kScale, 1});
  Picture(root, "Felt", "felt", 0, 0, kBoardW, kBoardH);
  auto *board = root->AddComponent<HistoryBoardCopy>();
  for (platform::GameObject *part : screen.boardPanel->children()) {
    // Besides the requested layout only the centre and town parts are taken, which leaves out the
    // other layout and whatever else lies on the board panel.
    const std::string &n = part->name();
    if (part != layout && n != "PropsPrint" && n != "PropsPanel" && n != "TownArea" && n != "TownLogo" &&
        n != "NoTownBets")
      continue;
    // The layout itself does not follow the board: the table may be showing the other one, and
    // this copy would then be switched off on the next refresh. The town parts do follow, so they
    // match the table's current rules.
    platform::GameObject *copy = CopyGraphic(*board, part, root, part != layout);
    // Switches the top copy on whatever its source's state. For the parts that follow the board
    // this holds only until the next refresh.
    copy->SetActive(true);
    CopyBoardPart(*board, part, copy);
  }
  return root;
}

// The copied spot's caption of a bet, where the set-up writes the history's rule texts.
ui::Text *Caption(platform::GameObject *layout, const std::string &bet, const char *child = nullptr) {
  // Searches with an explicit stack instead of recursion. The spot is found by its bet name, not
  // by its object name.
  std::vector<platform::GameObject *> open{layout};
  while (!open.empty()) {
    platform::GameObject *object = open.back();
    open.pop_back();
    if (auto *spot = object->GetComponent<InGame_DisplayHistory_ShowBetUI>(); spot != nullptr && spot->Bet_Name == bet) {
      // With a child name only that part will do. Without one, the first part that carries a text
      // is returned, whether or not it is called Caption.
      for (platform::GameObject *part : object->children())
        if (child != nullptr ? part->name() == child : part->name() == "Caption" || part->GetComponent<ui::Text>())
          if (auto *text = part->GetComponent<ui::Text>())
            return text;
      // The search ends at the first spot with this bet, so a spot without a matching text gives
      // null even if another spot shares the name.
      return nullptr;
    }
    for (platform::GameObject *c : object->children())
      open.push_back(c);
  }
  return nullptr;
}

// Tests the root too and returns null when nothing matches. The last child pushed is taken first,
// so among equal names in different branches the one under the later sibling wins.
platform::GameObject *Find(platform::GameObject *root, const std::string &name) {
  std::vector<platform::GameObject *> open{root};
  while (!open.empty()) {
    platform::GameObject *object = open.back();
    open.pop_back();
    if (object->name() == name)
      return object;
    for (platform::GameObject *c : object->children())
      open.push_back(c);
  }
  return nullptr;
}

// Gives null both when the name is missing and when the first object found under it has no such
// component; it does not go on to another of the same name.
template <class T> T *FindPart(platform::GameObject *root, const std::string &name) {
  platform::GameObject *object = Find(root, name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Points each rule field at the copied text on the board, or at a text under the hidden object
// when this layout has none, so the text fields are never left null.
InGame_DisplayHistory_TableRules *Rules(platform::GameObject *layout, platform::GameObject *hidden) {
  auto *rules = layout->AddComponent<InGame_DisplayHistory_TableRules>();
  using R = InGame_DisplayHistory_TableRules;
  // Each row ties a field of the rules to a bet and, where the spot prints its payout at both
  // ends, to the side to use. ANY SEVEN, for example, fills txtSeven1 from "Left" and txtSeven2
  // from "Right".
  const struct {
    ui::Text *R::*field;
    const char *bet;
    const char *child;
  } captions[] = {{&R::txtUpTown, "UPTOWN", nullptr},       {&R::txtDownTown, "DOWNTOWN", nullptr},
                  {&R::txtAllTown, "TOWNALL", nullptr},     {&R::txtHardWays4, "HARD 2-2", nullptr},
                  {&R::txtHardWays10, "HARD 5-5", nullptr}, {&R::txtHardWays8, "HARD 4-4", nullptr},
                  {&R::txtHardWays6, "HARD 3-3", nullptr},  {&R::txtSeven1, "ANY SEVEN", "Left"},
                  {&R::txtSeven2, "ANY SEVEN", "Right"},    {&R::txtCraps2, "HOP 1-1", nullptr},
                  {&R::txtCraps12, "HOP 6-6", nullptr},     {&R::txtCraps3, "HOP 1-2", nullptr},
                  {&R::txtCraps11, "HOP 5-6", nullptr},     {&R::txtAnyCraps1, "ANY CRAPS", "Left"},
                  {&R::txtAnyCraps2, "ANY CRAPS", "Right"}};
  int i = 0;
  // Makes a spare text only when one is called for; the shared counter keeps the names apart as
  // Rule0, Rule1 and so on.
  const auto spare = [&] { return Lettering(hidden, "Rule" + std::to_string(i++), "", 0, 0, 10, 10, 10); };
  for (const auto &c : captions) {
    ui::Text *text = Caption(layout, c.bet, c.child);
    rules->*c.field = text != nullptr ? text : spare();
  }
  // The field's ends are pictures that carry their payout, refreshed from the board's own.
  rules->txtFieldTwo = spare();
  rules->txtFieldTwelve = spare();
  rules->ComeBarDice = FindPart<ui::Image>(layout, "DontPassBarDice");
  rules->DcBarDice = FindPart<ui::Image>(layout, "DontComeBarDice");
  return rules;
}

// The puck strip under a layout: a puck per point number and the puck off, one lit.
InGame_DisplayHistory_PuckStatus *PuckStrip(platform::GameObject *parent, const std::vector<int> &points) {
  // Each marker takes 66 units and there is one more than there are points: six points give 120 +
  // 7 * 66 = 582, ten give 846. The strip's top is 150 + 546 + 14 = 710, just under the small
  // layout.
  const float size = 54, gap = 12;
  const float width = 120 + static_cast<float>(points.size() + 1) * (size + gap);
  platform::GameObject *strip = Place(parent, "PuckStrip", kLayoutX, kLayoutY + kBoardH * kScale + 14, width, 66);
  Picture(strip, "Back", "button_rounded", 0, 0, width, 66, kStrip);
  Lettering(strip, "Caption", "PUCK", 14, 0, 96, 66, 20, true, kCaption, ui::TextAnchor::MiddleLeft);
  auto *puck = strip->AddComponent<InGame_DisplayHistory_PuckStatus>();
  // Makes a dim square with its label and, on the same spot, a lit puck that starts hidden; only
  // the lit one is returned. Slot 0 starts at x 110 and slot 3 at 308.
  const auto marker = [&](std::size_t i, const std::string &label) {
    const float x = 110 + static_cast<float>(i) * (size + gap);
    auto *dim = Picture(strip, "Mark" + label, "button_rounded", x, 6, size, size, ui::Color(1, 1, 1, 0.12f));
    Lettering(dim->gameObject(), "Number", label, 0, 0, size, size, 20, true, ui::Color(1, 1, 1, 0.5f));
    // The lit marker is a puck lying on its number.
    platform::GameObject *lit = Picture(strip, "Puck" + label, label == "OFF" ? "puck_off" : "puck_on", x, 6, size,
                                        size)
                                    ->gameObject();
    if (label != "OFF")
      Lettering(lit, "Number", label, 0, size * 0.62f, size, size * 0.38f, 14, true, ui::Color(0.05f, 0.05f, 0.05f));
    lit->SetActive(false);
    return lit;
  };
  // The off puck has its own field and takes the first slot, so the points begin at slot 1 and are
  // stored with their number for lookup.
  puck->puckOff = marker(0, "OFF");
  for (std::size_t i = 0; i < points.size(); ++i)
    puck->_tablePucks.push_back({marker(i + 1, std::to_string(points[i])), points[i]});
  return puck;
}

// Makes a button 76 x 72, which sits centred in the 100 high top bar. The picture must accept the
// pointer, or the button on it could not be tapped.
Btn_Simple_Button *Arrow(platform::GameObject *parent, const std::string &name, const char *glyph, float x) {
  auto *image = Picture(parent, name, "button_rounded", x, 14, 76, 72, ui::Color(0.93f, 0.79f, 0.38f, 1));
  image->raycastTarget = true;
  platform::GameObject *object = image->gameObject();
  object->AddComponent<ui::Button>();
  auto *button = object->AddComponent<Btn_Simple_Button>();
  button->PlaySound = true;
  button->txt_Label = Lettering(object, "Glyph", glyph, 0, 0, 76, 72, 34, true, ui::Color(0.1f, 0.08f, 0.04f));
  return button;
}

// The bar is 1648 - 44 - 96 = 1508 wide, so it ends at 1530 and leaves 118 units free at the
// window's right. The parts inside are placed from the band's own corner.
InGame_DisplayHistory_TopBar *TopBar(platform::GameObject *panel) {
  const float w = kW - 44 - 96;
  platform::GameObject *band = Place(panel, "TopBar", 22, 22, w, 100);
  auto *back = band->AddComponent<ui::Image>();
  back->sprite = "button_rounded";
  back->color = kStrip;
  auto *bar = band->AddComponent<InGame_DisplayHistory_TopBar>();
  bar->backgroundOutline = band->AddComponent<ui::Outline>();
  bar->backgroundOutline->effectDistance = {2, -2};
  bar->_LeftBtn = Arrow(band, "Newer", "\u25C0", 12);
  // Puts a small caption over a large empty value and returns the value, which the history fills
  // in. The two need different object names, hence the suffix on the caption.
  const auto field = [&](const char *caption, float x, float width) {
    Lettering(band, std::string(caption) + "Caption", caption, x, 12, width, 26, 17, false, kCaption);
    return Lettering(band, caption, "", x, 38, width, 50, 34, true);
  };
  bar->_shooter = field("SHOOTER", 110, 150);
  bar->_rolls = field("ROLL", 270, 110);
  // The dice faces and the puck below are only starting pictures; the bar keeps pointers to them
  // so they can be changed for the roll on view.
  bar->_dice1 = Picture(band, "Dice1", "dice_red_1", 400, 20, 60, 60);
  bar->_dice2 = Picture(band, "Dice2", "dice_red_1", 470, 20, 60, 60);
  bar->_dice = Lettering(band, "Total", "", 536, 10, 86, 80, 52, true);
  Lettering(band, "PuckCaption", "PUCK", 636, 12, 90, 26, 17, false, kCaption);
  bar->_puck = Picture(band, "Puck", "puck_off", 654, 38, 54, 54);
  Lettering(band, "ResultCaption", "RESULT", 760, 12, 360, 26, 17, false, kCaption);
  bar->_roundChange = Lettering(band, "Result", "", 760, 38, 360, 50, 38, true);
  auto *warning = Picture(band, "Warning", "label_dark", 1130, 28, 200, 44, ui::Color(0.75f, 0.15f, 0.12f, 1));
  Lettering(warning->gameObject(), "Text", "NO RECORD", 0, 0, 200, 44, 20, true);
  bar->_warning = warning->gameObject();
  bar->_warning->SetActive(false);
  // The right arrow starts at 1508 - 88 = 1420 and ends 12 units before the band's edge, matching
  // the 12 units left of the first arrow.
  bar->_RightBtn = Arrow(band, "Older", "\u25B6", w - 88);
  return bar;
}

// Builds one row, 400 x 46, for the recycling list; the texts are empty until the row is bound.
// Name and result are measured from the column's width, so they shift with kListW.
platform::GameObject *LeaderboardRow(platform::GameObject *parent) {
  platform::GameObject *object = Place(parent, "LeaderboardRow", 0, 0, kListW - 8, kRowH);
  auto *row = object->AddComponent<InGame_DisplayHistory_LeaderboardShow>();
  row->_Background_Row_Rank = object->AddComponent<ui::Image>();
  row->btn = object->AddComponent<ui::Button>();
  row->_iconImage = Picture(object, "Rank", "dice_red_blank", 8, 6, 34, 34);
  row->_icon = Lettering(row->_iconImage->gameObject(), "Number", "", 0, 0, 34, 34, 16, true);
  row->_username =
      Lettering(object, "Name", "", 52, 0, kListW - 210, kRowH, 20, true, ui::Color::white(), ui::TextAnchor::MiddleLeft);
  row->_balance = Lettering(object, "Result", "", kListW - 160, 0, 144, kRowH, 20, true, ui::Color::white(),
                            ui::TextAnchor::MiddleRight);
  // As none of these takes the pointer, a tap lands on the background image, which shares its
  // object with the button.
  for (ui::Graphic *g : {static_cast<ui::Graphic *>(row->_iconImage), static_cast<ui::Graphic *>(row->_icon),
                         static_cast<ui::Graphic *>(row->_username), static_cast<ui::Graphic *>(row->_balance)})
    g->raycastTarget = false;
  return object;
}

// Carries the shared side parts from SidePanels to the loop that fills both tabs. It only points
// at them and owns nothing.
struct Side {
  platform::GameObject *group = nullptr;
  platform::GameObject *privatePanel = nullptr;
  ui::Text *privateNet = nullptr;
  ui::Text *userOn = nullptr;
  LazyLoadScrollList *list = nullptr;
};

// Builds the side column once for both layouts. The height is 930 - 150 - 160 = 620; the heading
// takes 84 of it, so the leaderboard runs from y 234 to 770.
Side SidePanels(platform::GameObject *panel, InGame_DisplayHistory_Leaderboard *leaderboard) {
  Side side;
  const float top = kLayoutY, height = kH - top - 160;
  Lettering(panel, "BetsOfCaption", "BETS OF", kListX, top, kListW, 26, 17, false, kCaption, ui::TextAnchor::MiddleLeft);
  side.userOn = Lettering(panel, "UserOn", "", kListX, top + 26, kListW, 40, 28, true, ui::Color::white(),
                          ui::TextAnchor::MiddleLeft);

  const float boardTop = top + 84;
  side.group = Place(panel, "LeaderboardGroup", kListX, boardTop, kListW, height - 84);
  Picture(side.group, "Back", "", 0, 0, kListW, height - 84, kStrip);
  Lettering(side.group, "Title", "LEADERBOARD AT THIS ROLL", 12, 6, kListW - 24, 36, 18, true, kCaption,
            ui::TextAnchor::MiddleLeft);
  // Takes off the heading and 50 more for the title and the margin: 620 - 84 - 50 = 486, which
  // from y 46 ends 4 units above the group's bottom.
  const float viewH = height - 84 - 50;
  // The template is stored on the leaderboard before the list is made, since the list is built
  // with a reference to that stored copy.
  leaderboard->RowTemplate = CellPrototype([](platform::GameObject *parent) { return LeaderboardRow(parent); });
  RecyclableScrollRect *view = VerticalList(side.group, 4, 46, kListW - 8, viewH, leaderboard->RowTemplate);
  // The cover and then the loading text are added after the list, so they are drawn over its rows.
  // Both stay hidden until a load shows them.
  platform::GameObject *cover = Fill(side.group, "Cover");
  cover->AddComponent<ui::Image>()->color = ui::Color(0, 0, 0, 0.35f);
  platform::GameObject *loading = Place(side.group, "Loading", 0, 46, kListW, 40);
  Lettering(loading, "Text", "Loading...", 0, 0, kListW, 40, 18, true, kPrint);
  cover->SetActive(false);
  loading->SetActive(false);

  // The list lives with the leaderboard, which hosts its fetches.
  side.list = &leaderboard->LeaderboardList;
  side.list->_recyclableScrollRect = view;
  side.list->CoverScreenLoading = cover;
  side.list->LoadingScreen = loading;
  side.list->MainController = leaderboard;

  // Stands at the same place as the leaderboard group and starts hidden, so the two should not be
  // shown together.
  side.privatePanel = Place(panel, "PrivateNet", kListX, boardTop, kListW, 150);
  Picture(side.privatePanel, "Back", "", 0, 0, kListW, 150, kStrip);
  Lettering(side.privatePanel, "Caption", "YOUR NET AT THIS ROLL", 16, 14, kListW - 32, 30, 18, true, kCaption,
            ui::TextAnchor::MiddleLeft);
  side.privateNet = Lettering(side.privatePanel, "Net", "NIL", 16, 56, kListW - 32, 70, 46, true);
  side.privatePanel->SetActive(false);
  return side;
}

} // namespace

// Puts the window together and wires it to the history. Without the history, the dialog's
// container or the board panel it stops before adding parts, though GrowDialog has already been
// called. The history's Leaderboard has to be set beforehand.
void BuildTableRollDetail(TableScreen &screen, const ModalScene &dialogs) {
  UIManager *hub = screen.hub;
  auto *history = hub != nullptr ? hub->gameObject()->GetComponent<DisplayHistoryData>() : nullptr;
  ModalBehaviour *window = GrowDialog(dialogs, "ModalTVELMORA", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (history == nullptr || panel == nullptr || screen.boardPanel == nullptr)
    return;
  // The rolls tab stays uncovered: a tap on its rows steps the view or closes it.
  const float clear = (kScreenW - kSideW) / kScreenW;
  // The background ends at (1920 - 240) / 1920 = 0.875 of the screen's width, so it does not catch
  // taps meant for the side tabs.
  if (platform::GameObject *background = window->BackgroundObject.get())
    ui::RectOf(background)->set_anchorMax({clear, 1});
  // Shifting a centred 1648 wide window by -120 makes it span x 16 to 1664, short of the tabs at
  // 1680.
  ui::RectOf(panel)->set_anchoredPosition({-kSideW / 2, 0});
  if (ui::Text *title = window->TitleText.get())
    title->gameObject()->SetActive(false);

  InGame_DisplayHistory_TopBar *bar = TopBar(panel);
  auto *leaderboard = history->Leaderboard;
  leaderboard->inRollData = history->InRollData;
  const Side side = SidePanels(panel, leaderboard);

  platform::GameObject *spare = ui::CreateUIObject("SpareRules", panel);
  spare->SetActive(false);
  const struct {
    historyTab *tab;
    const char *name;
    platform::GameObject *layout;
    std::vector<int> points;
  } layouts[] = {{&history->tradLables, "Traditional", screen.traditional, {4, 5, 6, 8, 9, 10}},
                 {&history->CraplessLables, "Crapless", screen.crapless, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}}};
  // Each pass builds one layout's own view and links it to its tab together with the shared bar
  // and side panels. A change made to a shared part through one tab therefore shows under the
  // other as well.
  for (const auto &l : layouts) {
    platform::GameObject *view = Fill(panel, std::string(l.name) + "History");
    platform::GameObject *small = SmallLayout(screen, view, "Layout", l.layout);
    historyTab &tab = *l.tab;
    tab.modalGameEvent = window;
    tab.LayoutView = view;
    tab.BetsLocations = small;
    tab.TableRules = Rules(small, spare);
    tab.Puck = PuckStrip(view, l.points);
    tab.TopBar = bar;
    tab.Leaderboard_Group_Panel = side.group;
    tab.Leaderboard_Private_Panel = side.privatePanel;
    tab.txt_PrivateNet = side.privateNet;
    tab.txt_UserOn = side.userOn;
    tab.LeaderboardLoading = side.list;
    // Only the traditional view starts visible. The views overlap, so switching layouts means
    // hiding one and showing the other.
    view->SetActive(l.tab == &history->tradLables);
  }
  // The crapless payouts of 2, 3, 11 and 12 are its boxes' payout texts.
  if (InGame_DisplayHistory_CraplessTableInfo *info = history->CraplessInfo) {
    // BetsLocations is set in the loop above, so this lookup has to come after it.
    platform::GameObject *small = history->CraplessLables.BetsLocations;
    const std::pair<ui::Text *InGame_DisplayHistory_CraplessTableInfo::*, const char *> payouts[] = {
        {&InGame_DisplayHistory_CraplessTableInfo::payout2, "Payout2"},
        {&InGame_DisplayHistory_CraplessTableInfo::payout3, "Payout3"},
        {&InGame_DisplayHistory_CraplessTableInfo::payout11, "Payout11"},
        {&InGame_DisplayHistory_CraplessTableInfo::payout12, "Payout12"}};
    for (const auto &[field, name] : payouts) {
      ui::Text *found = FindPart<ui::Text>(small, name);
      // A payout box that is not found gets a hidden text instead, so the four fields can be
      // written without a test for null.
      info->*field = found != nullptr ? found : Lettering(spare, name, "", 0, 0, 10, 10, 10);
    }
  }
  if (history->InRollData != nullptr) {
    // Sits at the small layout's top left corner and is created after the views, so it is drawn
    // over them while a record loads.
    platform::GameObject *loading = Place(panel, "RecordLoading", kLayoutX, kLayoutY, 300, 40);
    Lettering(loading, "Text", "Loading...", 0, 0, 300, 40, 20, true, kPrint, ui::TextAnchor::MiddleLeft);
    loading->SetActive(false);
    history->InRollData->LoadingScreen = loading;
  }
}

} // namespace velmora::app
