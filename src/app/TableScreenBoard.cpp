// The board panel's printed layouts and their spots. Coordinates are canvas units from the top-left
// corner of the part's parent (the board panel is 1680 x 876): the main layout takes x 16..1196, the
// centre and town column x 1216..1664, the board buttons the row at y 786.

#include "app/TableScreenBoard.h"

#include <string>
#include <vector>

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/CraplessRules.h"
#include "bets/DoubleObjectDetailHolder.h"
#include "bets/ObjectDetails.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "table/InGame_TableOutline.h"
#include "table/UIManager.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app::table_screen {

namespace ui = platform::ui;

namespace {

// The main layout is 1180 units wide and the column 448, ending at x 1664. Each point box is cut
// into a top strip, a middle and a bottom strip; a strip is 23% of 290, or 66.7 units, which
// leaves 156.6 for the middle.
constexpr float kMainLeft = 16, kMainRight = 1196, kColumnLeft = 1216, kColumnWidth = 448;
constexpr float kBoxesTop = 10, kBoxHeight = 290, kStrip = kBoxHeight * 0.23f;
// Alpha 0 draws nothing, while the image still gives its object a rect to tap.
const ui::Color kTransparent{1, 1, 1, 0};

// The hardway, one-roll and hop cells pass an object name, the dice faces such as "3-3"; the other
// spots leave it empty. Spots of one kind are handed the same behaviour object, as all the place
// spots get b.place, so anything changed in it shows at each of them.
BetSpotSetup Setup(const std::string &betName, Board_ID id,
                   std::shared_ptr<BetsStatus_ScriptableObject> behaviour,
                   const std::string &objectName = "") {
  BetSpotSetup setup;
  setup.objectName = objectName;
  setup.betName = betName;
  setup.boardId = id;
  setup.behaviour = std::move(behaviour);
  return setup;
}

// A cell word over its spot: a chip sits a little below the middle.
SpotLook CellLook(const std::string &word, float chip = 48) {
  SpotLook look;
  look.word = word;
  look.chip = {0.5f, 0.5f};
  look.chipSize = chip;
  return look;
}

// An odds cell: its word printed faintly, lit while odds can be taken on its bet.
SpotLook OddsLook() {
  // Returned by value, so a caller can adjust its own copy, as LineBets does with the chip size,
  // without touching the other odds cells. The caption carries the same word as the print and
  // starts hidden; its rect runs from 0.3 to 0.7 of the height, so it lies centred over the faint
  // word.
  SpotLook look = CellLook("ODDS");
  look.wordColor = platform::ui::Color(kPrint.r, kPrint.g, kPrint.b, 0.4f);
  look.caption = true;
  look.captionText = "ODDS";
  look.captionRect = {0, 0.3f, 1, 0.4f};
  look.captionSize = 12.8f;
  look.captionShown = false;
  look.captionColor = kOddsOpen;
  return look;
}

// An area that takes a second tap rect, as the pass line does up the layout's left side.
void ExtraTapArea(ObjectDetails *spot, float x, float y, float w, float h) {
  // The rect is measured from the spot's own corner, so a negative y reaches above the spot. The
  // area is a child of the spot, and going first among its children keeps it behind the chip and
  // lettering.
  auto *area = Place(spot->gameObject(), "TapArea", x, y, w, h)->AddComponent<ui::Image>();
  area->color = kTransparent;
  area->gameObject()->SetAsFirstSibling();
}

// What PointBoxes needs from a finished box: the box itself for the layout's list, and the place
// and buy spots for the group bets. The other spots are reached through the box's own arrays.
struct BoxSpots {
  BoardData *box = nullptr;
  ObjectDetails *place = nullptr;
  ObjectDetails *buy = nullptr;
};

// One point box with its spots at their places, its payout text and the puck's place on it.
BoxSpots PointBox(Board &board, platform::GameObject *layout, platform::GameObject *print, int number,
                  int firstNumber, float x, float w, bool crapless) {
  // The name and the id both come from the point number. The cast relies on the Board_ID values of
  // the point boxes being the numbers themselves, so box 4 has the id whose value is 4;
  // renumbering that enum would break it.
  const std::string n = std::to_string(number);
  const auto id = static_cast<Board_ID>(number);
  const Behaviours &b = board.behaviours;
  platform::GameObject *object = Place(layout, n, x, kBoxesTop, w, kBoxHeight);
  // The print is a child of the print layer and the spots are children of the box object. The
  // picture therefore needs the box's x and top, while everything placed on the box object counts
  // from the box's own corner.
  Picture(print, "Box" + n, std::string(crapless ? "print_box_crapless_" : "print_box_traditional_") + n, x,
          kBoxesTop, w, kBoxHeight, kPrint);
  auto *box = object->AddComponent<BoardData>();
  // This is the first number of the row, not the box's own: 4 for every traditional box and 2 for
  // every crapless one.
  box->BoardIndex = firstNumber;

  const float middle = kBoxHeight - 2 * kStrip;
  // Spot and object go into the two arrays at the same index, so one BoardData place finds both. A
  // crapless box has no don't come cells, and this function leaves those two places unset there.
  const auto at = [&](std::size_t place, ObjectDetails *spot) {
    box->mineAllObj_Scripts[place] = spot;
    box->mineAllObj[place] = spot->gameObject();
  };
  // A traditional box is about 164.3 wide and has three cells a strip, each about 54.8; a crapless
  // box is 112.6 wide and has two of 56.3. The cells stay nearly the same size on both layouts.
  const int cells = crapless ? 2 : 3;
  const float cell = w / static_cast<float>(cells);
  const auto top = [&](int i) { return std::pair{cell * static_cast<float>(i) + 2, 2.0f}; };
  // Cells start 2 units in from the strip's edges and are 4 smaller each way, so neighbours stand
  // 4 apart. The bottom strip's cells begin at 290 - 66.7 + 2 = 225.3.
  const auto bottom = [&](int i) {
    return std::pair{cell * static_cast<float>(i) + 2, kBoxHeight - kStrip + 2};
  };
  const float cw = cell - 4, ch = kStrip - 4;

  BoxSpots spots;
  spots.box = box;
  ObjectDetails *lay = nullptr, *buy = nullptr;
  // The traditional top strip reads DC, DC odds, LAY, with BUY as the third cell of the bottom
  // strip. Without a don't side, the crapless top strip has room for LAY and BUY, and its bottom
  // strip holds only the two come cells.
  if (!crapless) {
    auto [dx, dy] = top(0);
    auto *dc = Spot(object, Setup("DC " + n, id, b.dontCome), dx, dy, cw, ch, CellLook("DC"));
    auto [ox, oy] = top(1);
    auto *dcOdds = Spot(object, Setup("DC " + n + " ODDS", id, b.dontComeOdds), ox, oy, cw, ch, OddsLook());
    LinkOdds(dc, dcOdds);
    at(BoardData::DontCome, dc);
    at(BoardData::DontComeOdds, dcOdds);
    auto [lx, ly] = top(2);
    lay = Spot(object, Setup("LAY " + n, id, b.lay), lx, ly, cw, ch, CellLook("LAY"));
    auto [bx, by] = bottom(2);
    buy = Spot(object, Setup("BUY " + n, id, b.buy), bx, by, cw, ch, CellLook("BUY"));
  } else {
    auto [lx, ly] = top(0);
    lay = Spot(object, Setup("LAY " + n, id, b.lay), lx, ly, cw, ch, CellLook("LAY"));
    auto [bx, by] = top(1);
    buy = Spot(object, Setup("BUY " + n, id, b.buy), bx, by, cw, ch, CellLook("BUY"));
  }
  at(BoardData::Lay, lay);
  at(BoardData::Buy, buy);

  // "PUT" is a small caption in the cell's left half, hidden until something shows it.
  SpotLook comeLook = CellLook("COME");
  comeLook.caption = true;
  comeLook.captionText = "PUT";
  comeLook.captionRect = {0, 0.02f, 0.5f, 0.3f};
  comeLook.captionSize = 11;
  comeLook.captionShown = false;
  auto [cx, cy] = bottom(0);
  auto *come = Spot(object, Setup("COME " + n, id, b.come), cx, cy, cw, ch, comeLook);
  auto [ox, oy] = bottom(1);
  auto *comeOdds = Spot(object, Setup("COME " + n + " ODDS", id, b.comeOdds), ox, oy, cw, ch, OddsLook());
  LinkOdds(come, comeOdds);
  at(BoardData::Come, come);
  at(BoardData::ComeOdds, comeOdds);

  // The place spot fills the whole middle between the strips. Its chip stays left of the payout
  // text, which starts 46% across the box; the larger share on the narrower crapless box keeps the
  // chip's point about 28 units in, against 32 on the traditional one.
  SpotLook placeLook;
  placeLook.chip = {crapless ? 0.26f : 0.2f, 0.74f};
  placeLook.chipSize = 50;
  auto *place = Spot(object, Setup("PLACE " + n, id, b.place), 2, kStrip + 2, w - 4, middle - 4, placeLook);
  at(BoardData::Place, place);
  // Real layouts quote the place payouts on the box; the crapless set-up writes 2, 3, 11 and 12.
  const char *payout = number == 4 || number == 10 ? "9:5" : number == 5 || number == 9 ? "7:5" : "7:6";
  // The payout is lettered on the print layer, so its position adds the box's x and top. The box
  // keeps the pointer because the text can be rewritten after the build.
  box->PayoutTxt = Lettering(print, "Payout" + n, payout, x + w * 0.46f, kBoxesTop + kStrip + middle * 0.66f,
                             w * 0.5f, 24, 17, true, kPrint, ui::TextAnchor::MiddleRight);
  // Each box has a puck picture of its own, just under the top strip's left end and hidden at
  // first. It is separate from the puck that PuckHome makes.
  box->Puckimg = Picture(object, "Puck", "puck_on", 4, kStrip + 4, 46, 46);
  box->Puckimg->gameObject()->SetActive(false);

  spots.place = place;
  spots.buy = buy;
  return spots;
}

DoubleObjectDetailHolder AcrossEntry(const BoxSpots &spots, int number);

// A layout's row of point boxes from `left` to the main area's right edge, in number order; each box's
// place and buy spots join the group bets' list.
void PointBoxes(Board &board, platform::GameObject *layout, platform::GameObject *print,
                const std::vector<int> &numbers, float left, bool crapless, std::vector<BoardData *> &boxes,
                std::vector<DoubleObjectDetailHolder> &across) {
  // The gaps come off first and the boxes share the rest: from 180, (1196 - 180 - 5 * 6) / 6 is
  // about 164.3; from 16, (1196 - 16 - 9 * 6) / 10 is 112.6. The last box thus ends at the main
  // area's right edge.
  const float gap = 6, count = static_cast<float>(numbers.size());
  const float width = (kMainRight - left - gap * (count - 1)) / count;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const BoxSpots spots = PointBox(board, layout, print, numbers[i], numbers.front(),
                                    left + static_cast<float>(i) * (width + gap), width, crapless);
    // Both lists grow together in number order. They are appended to and never cleared here, so
    // building a layout twice into the same lists would double the entries.
    boxes.push_back(spots.box);
    across.push_back(AcrossEntry(spots, numbers[i]));
  }
}

DoubleObjectDetailHolder AcrossEntry(const BoxSpots &spots, int number) {
  DoubleObjectDetailHolder entry;
  entry.PlaceBet = spots.place;
  entry.BuyBet = spots.buy;
  entry.HasBuyBet = spots.buy != nullptr;
  // The 6 and 8 pay 7:6 on a place bet, so stakes that divide by 6 pay in whole units: 5 * 1.2 =
  // 6, which wins 7. The other numbers keep the plain amount.
  entry.Multiply = number == 6 || number == 8 ? 1.2f : 1.0f;
  entry.Index = number;
  return entry;
}

// The line bets' spots of a layout: its come band, field, pass line and pass-line odds.
struct LineSpots {
  // Both layouts share LineBets but keep the results in different owners, the hub for the
  // traditional layout and the CraplessRules for the other. The spots are collected here and then
  // written out through references.
  ObjectDetails *come = nullptr, *field = nullptr, *passLine = nullptr, *passOdds = nullptr;
  ui::Image *fieldLeft = nullptr, *fieldRight = nullptr;

  void Into(ObjectDetails *&comeBar, ObjectDetails *&fieldBar, ObjectDetails *&passLineBar,
            ObjectDetails *&passLineOdds) const {
    comeBar = come;
    fieldBar = field;
    passLineBar = passLine;
    passLineOdds = passOdds;
  }
  // Left is the field's 2 and right its 12.
  void FieldEnds(ui::Image *&left, ui::Image *&right) const {
    left = fieldLeft;
    right = fieldRight;
  }
};

// Lays out the bands both layouts share, from the heights given. It sets the come band, the field
// and the pass strip but leaves the space between field and pass line alone: on the traditional
// layout 560 to 656, where the don't pass goes.
LineSpots LineBets(Board &board, platform::GameObject *layout, platform::GameObject *print, float comeTop,
                   float comeHeight, float fieldTop, float fieldHeight, float passBottom) {
  const Behaviours &b = board.behaviours;
  LineSpots spots;
  const float bandLeft = 106, bandWidth = kMainRight - bandLeft;
  // The pass strip is placed from the bottom up: 766 gives a top of 656 on the traditional layout,
  // 730 gives 620 on the crapless one.
  const float passStrip = 110, passTop = passBottom - passStrip;

  // One picture holds the whole L of the pass line, from the come band's top to the strip's
  // bottom. It is added first so that the come, field and odds prints lie over it.
  Picture(print, "PassLinePrint", "print_pass_line", kMainLeft, comeTop, kMainRight - kMainLeft,
          passBottom - comeTop, kPrint);
  SpotLook passLook;
  passLook.chip = {0.22f, 0.5f};
  passLook.chipSize = 54;
  spots.passLine = Spot(layout, Setup("PASSLINE", Board_ID::Passline, b.passLine), kMainLeft, passTop,
                        1000 - kMainLeft, passStrip, passLook);
  // The upright arm of the pass line, 80 wide at the far left, clear of the bands that begin at
  // 106. On the traditional layout it starts 346 units above the strip, at the come band's top.
  ExtraTapArea(spots.passLine, 0, -(passTop - comeTop), 80, passTop - comeTop);
  Picture(print, "PassOddsPrint", "print_frame", 1010, passTop + 6, 180, passStrip - 12, kPrint);
  SpotLook passOddsLook = OddsLook();
  passOddsLook.chipSize = 52;
  // HardWays is also the id of many spots that are no hardway, such as pass odds, come and field,
  // so the id alone does not tell a hardway bet; the bet name and behaviour do.
  spots.passOdds = Spot(layout, Setup("PASS ODDS", Board_ID::HardWays, b.passOdds), 1010, passTop + 6, 180,
                        passStrip - 12, passOddsLook);
  LinkOdds(spots.passLine, spots.passOdds);

  Picture(print, "ComePrint", "print_come", bandLeft, comeTop, bandWidth, comeHeight, kPrint);
  SpotLook comeLook;
  comeLook.chip = {0.84f, 0.5f};
  comeLook.chipSize = 54;
  // The open come band, named "COME" and run by comeBar. The come cells in the boxes are separate
  // spots with the number in their names, such as "COME 4", and use the come behaviour.
  spots.come = Spot(layout, Setup("COME", Board_ID::HardWays, b.comeBar), bandLeft, comeTop, bandWidth,
                    comeHeight, comeLook);

  Picture(print, "FieldPrint", "print_field", bandLeft, fieldTop, bandWidth, fieldHeight, kPrint);
  // Each end picture is inset 6 units at top and bottom, so a field 130 high gives ends of 118.
  const float endWidth = 140, endHeight = fieldHeight - 12;
  spots.fieldLeft =
      Picture(print, "FieldTwo", "field_2_double", bandLeft + 6, fieldTop + 6, endWidth, endHeight, kPrint);
  spots.fieldRight = Picture(print, "FieldTwelve", "field_12_triple", kMainRight - 6 - endWidth, fieldTop + 6,
                             endWidth, endHeight, kPrint);
  SpotLook fieldLook;
  fieldLook.chip = {0.8f, 0.7f};
  fieldLook.chipSize = 54;
  spots.field = Spot(layout, Setup("FIELD", Board_ID::HardWays, b.field), bandLeft, fieldTop, bandWidth,
                     fieldHeight, fieldLook);
  return spots;
}

// Returns the rect of the puck, not of its home, since the puck is the part that moves.
ui::RectTransform *PuckHome(platform::GameObject *layout, float x, float y) {
  // The puck's home; the puck itself moves to a box and back.
  platform::GameObject *home = Place(layout, "PuckHome", x, y, 60, 60);
  platform::GameObject *puck = Fill(home, "Puck");
  auto *image = puck->AddComponent<ui::Image>();
  image->sprite = "puck_off";
  // The puck must not take the pointer: the crapless home at (116, 340) lies over the come band,
  // and a tap there has to reach the come spot.
  image->raycastTarget = false;
  return ui::RectOf(puck);
}

} // namespace

// The board's panel, hub and rules must be set beforehand, as they are used unchecked; only the
// table outline may be missing. The layout is left active, unlike the crapless one.
void BuildTraditionalLayout(Board &board) {
  UIManager *hub = board.hub;
  const Behaviours &b = board.behaviours;
  platform::GameObject *layout = Fill(board.panel, "TraditionalBoard");
  hub->TraditionalBoard = layout;
  // The printed layout comes first, so it leads the draw order and settles into the background layer.
  platform::GameObject *print = Fill(layout, "Print");

  Picture(print, "DontComePrint", "print_dont_come", kMainLeft, kBoxesTop, 150, 220, kPrint);
  // Bar_DCTraditional is the barred dice of the don't come, and Bar_ComeTraditional below is,
  // despite its name, the one on the don't pass. Both start as a barred 12.
  hub->Bar_DCTraditional =
      Picture(print, "DontComeBarDice", "bar_12", kMainLeft + 20, kBoxesTop + 118, 110, 40);
  SpotLook dcLook;
  dcLook.chip = {0.5f, 0.86f};
  dcLook.chipSize = 52;
  hub->DontComeBar =
      Spot(layout, Setup("DC", Board_ID::HardWays, b.dcBar), kMainLeft, kBoxesTop, 150, 220, dcLook);

  // Starting at 180 leaves the don't come box, 16 to 166, its place at the left. The place and buy
  // spots go to the board's betting rules, while the crapless row fills the list of its own rules.
  PointBoxes(board, layout, print, {4, 5, 6, 8, 9, 10}, 180, false, hub->TradPointObjs,
             board.rules->betAcrossListForPlace);

  const LineSpots lines = LineBets(board, layout, print, 310, 110, 430, 130, 766);
  lines.Into(hub->ComeBar, hub->FieldBar, hub->PassLineBar, hub->PassLineOdds);
  if (hub->TableOutline != nullptr)
    lines.FieldEnds(hub->TableOutline->_traditional_leftField, hub->TableOutline->_traditional_rightField);

  // The don't pass runs from 570 to 646, in the room LineBets leaves, with 10 units to the field
  // above and to the pass line below.
  Picture(print, "DontPassPrint", "print_dont_pass", 106, 570, 894, 76, kPrint);
  hub->Bar_ComeTraditional = Picture(print, "DontPassBarDice", "bar_12", 106 + 894 * 0.78f, 580, 120, 56);
  SpotLook dpLook;
  dpLook.chip = {0.08f, 0.5f};
  dpLook.chipSize = 52;
  hub->DontPassLineBar =
      Spot(layout, Setup("DON'T PASS", Board_ID::DP, b.dontPass), 106, 570, 894, 76, dpLook);
  Picture(print, "DontPassOddsPrint", "print_frame", 1010, 570, 186, 76, kPrint);
  SpotLook dpOddsLook = OddsLook();
  hub->DontPasslineOdds =
      Spot(layout, Setup("DP ODDS", Board_ID::HardWays, b.dpOdds), 1010, 570, 186, 76, dpOddsLook);
  LinkOdds(hub->DontPassLineBar, hub->DontPasslineOdds);

  board.rules->puckToggle.rect = PuckHome(layout, kMainLeft + 45, 238);
}

// Builds the ten-number layout, which has no don't come or don't pass. Its line spots, group-bet
// list and puck switch hang on a CraplessRules component on the layout itself, so the traditional
// ones are not overwritten.
void BuildCraplessLayout(Board &board) {
  UIManager *hub = board.hub;
  platform::GameObject *layout = Fill(board.panel, "CraplessBoard");
  hub->CraplessBoard = layout;
  platform::GameObject *print = Fill(layout, "Print");
  // Added before the boxes and lines because both write straight into it.
  CraplessRules *rules = layout->AddComponent<CraplessRules>();

  PointBoxes(board, layout, print, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, kMainLeft, true, hub->CrapsObjs,
             rules->betAcrossListForPlace);
  const LineSpots lines = LineBets(board, layout, print, 310, 120, 440, 150, 730);
  lines.Into(rules->ComeBar, rules->FieldBar, rules->PassLineBar, rules->PassLineOdds);
  if (hub->TableOutline != nullptr)
    lines.FieldEnds(hub->TableOutline->_crapless_leftField, hub->TableOutline->_crapless_rightField);
  // The crapless layout keeps its own puck switch, which the set-up puts in the betting rules.
  auto *holder = layout->AddComponent<CraplessPuck>();
  // The rules keep a plain pointer into this component, so the two must live equally long; sitting
  // on the same object ties them together.
  holder->toggle.rect = PuckHome(layout, 116, 340);
  rules->puckToggle = &holder->toggle;
  // Hidden only after everything is wired, which leaves the traditional layout as the one showing
  // at first.
  layout->SetActive(false);
}

void BuildPropositions(Board &board) {
  UIManager *hub = board.hub;
  const Behaviours &b = board.behaviours;
  // The panel for the spots and the print have the same rect, so one pair of coordinates places a
  // picture and its spot in both.
  platform::GameObject *panel = Place(board.panel, "PropsPanel", kColumnLeft, 134, kColumnWidth, 628);
  // The centre's print goes right after the felt, ahead of every spot of the board.
  platform::GameObject *print = Place(board.panel, "PropsPrint", kColumnLeft, 134, kColumnWidth, 628);
  // Index 1 counts on the felt being the panel's first child.
  print->SetSiblingIndex(1);
  Picture(print, "Frame", "print_panel", 0, 0, kColumnWidth, 628, kPrint);

  // Adds two empty texts at the band's ends and hands them back through the pointers for the hub
  // to fill. They move to the front of the child order so that chips draw over them.
  const auto sideLabels = [](ObjectDetails *spot, float w, float h, ui::Text **left, ui::Text **right) {
    *left =
        Lettering(spot->gameObject(), "Left", "", 8, 0, 76, h, 15, true, kPrint, ui::TextAnchor::MiddleLeft);
    *right = Lettering(spot->gameObject(), "Right", "", w - 84, 0, 76, h, 15, true, kPrint,
                       ui::TextAnchor::MiddleRight);
    for (ui::Text *label : {*left, *right})
      label->gameObject()->SetAsFirstSibling();
  };
  const float inner = kColumnWidth - 20;
  Picture(print, "AnySevenPrint", "print_any_seven", 10, 10, inner, 56, kPrint);
  SpotLook bandLook;
  bandLook.chip = {0.76f, 0.5f};
  bandLook.chipSize = 46;
  hub->AnySevenBar =
      Spot(panel, Setup("ANY SEVEN", Board_ID::HardWays, b.basic), 10, 10, inner, 56, bandLook);
  sideLabels(hub->AnySevenBar, inner, 56, &hub->label_AnySevenLeft, &hub->label_AnySevenRight);

  struct Hard {
    int number;
    float x, y;
  };
  // Two cells and a gap of 6 fill the inner width: (428 - 6) / 2 = 211, so the second column
  // starts at 227 and ends at 438.
  const float hw = (inner - 6) / 2;
  // The top row is 6 and 10, the lower one 8 and 4. TableHardWays2 fills in this order, not by
  // number, so an index into it is not a sorted place.
  for (const Hard &h : {Hard{6, 10, 74}, Hard{10, 16 + hw, 74}, Hard{8, 10, 176}, Hard{4, 16 + hw, 176}}) {
    // A hardway is a pair, so half the number is each die: 6 gives "3-3" and the bet name "HARD
    // 3-3". The total itself is kept in myHopeValue.
    const std::string faces = std::to_string(h.number / 2) + "-" + std::to_string(h.number / 2);
    Picture(print, "Hard" + std::to_string(h.number) + "Print", "print_hard_" + std::to_string(h.number), h.x,
            h.y, hw, 94, kPrint);
    SpotLook look;
    look.chip = {0.86f, 0.38f};
    look.chipSize = 46;
    look.caption = true;
    look.captionRect = {0, 0.7f, 1, 0.28f};
    look.captionSize = 16;
    auto *spot =
        Spot(panel, Setup("HARD " + faces, Board_ID::HardWays, b.hardway, faces), h.x, h.y, hw, 94, look);
    spot->myHopeValue = h.number;
    hub->TableHardWays2.push_back(spot);
  }

  // One row of the one-roll table: the total, its two dice and the hub member that receives the
  // spot.
  struct OneRoll {
    int total;
    int a, b;
    ObjectDetails *UIManager::*field;
  };
  const float ow = (inner - 12) / 4;
  // The member names do not follow the totals: OneRollbar2 holds 12, OneRollbar3 holds 3 and
  // OneRollbar4 holds 11.
  const OneRoll rolls[] = {{2, 1, 1, &UIManager::OneRollbar1},
                           {3, 1, 2, &UIManager::OneRollbar3},
                           {11, 5, 6, &UIManager::OneRollbar4},
                           {12, 6, 6, &UIManager::OneRollbar2}};
  for (std::size_t i = 0; i < 4; ++i) {
    const OneRoll &r = rolls[i];
    const float x = 10 + static_cast<float>(i) * (ow + 4);
    const std::string faces = std::to_string(r.a) + "-" + std::to_string(r.b);
    Picture(print, "OneRoll" + std::to_string(r.total) + "Print", "print_oneroll_" + std::to_string(r.total),
            x, 278, ow, 100, kPrint);
    SpotLook look;
    look.chip = {0.5f, 0.56f};
    look.chipSize = 40;
    look.caption = true;
    look.captionRect = {0, 0.74f, 1, 0.24f};
    look.captionSize = 13;
    auto *spot = Spot(panel, Setup("HOP " + faces, Board_ID::HardWays, b.hop, faces), x, 278, ow, 100, look);
    spot->myHopeValue = r.total;
    hub->*r.field = spot;
    // These four join the same list as the hop board's cells, so the list's order depends on which
    // builder runs first. They have "HOP" names too, but the HardWays id instead of HopTab.
    hub->HopBetsObjs.push_back(spot);
  }

  SpotLook smallLook;
  smallLook.chip = {0.5f, 0.74f};
  smallLook.chipSize = 42;
  Picture(print, "HornPrint", "print_horn", 10, 386, 96, 80, kPrint);
  hub->HornBets = Spot(panel, Setup("HORN BET", Board_ID::HardWays, b.horn), 10, 386, 96, 80, smallLook);
  // This array and highNumbers below are read by the same index and must stay in the same order.
  ObjectDetails *UIManager::*highs[] = {&UIManager::HornHigh2, &UIManager::HornHigh3, &UIManager::HornHigh11,
                                        &UIManager::HornHigh12};
  const int highNumbers[] = {2, 3, 11, 12};
  for (std::size_t i = 0; i < 4; ++i) {
    const float x = 110 + static_cast<float>(i) * 82;
    const std::string n = std::to_string(highNumbers[i]);
    Picture(print, "HornHigh" + n + "Print", "print_horn_high_" + n, x, 386, 78, 80, kPrint);
    hub->*highs[i] =
        Spot(panel, Setup("HORN HIGH " + n, Board_ID::HardWays, b.specialHorn), x, 386, 78, 80, smallLook);
  }
  // Three cells with gaps of 4 fill the row: (428 - 8) / 3 = 140, at x 10, 154 and 298. World and
  // C&E share the twoM behaviour, while three-way craps uses basic, like any seven and any craps.
  const float tw = (inner - 8) / 3;
  Picture(print, "WorldPrint", "print_world", 10, 474, tw, 80, kPrint);
  hub->WorldBets = Spot(panel, Setup("WORLD BET", Board_ID::HardWays, b.twoM), 10, 474, tw, 80, smallLook);
  Picture(print, "ThreeWayPrint", "print_three_way", 14 + tw, 474, tw, 80, kPrint);
  hub->ThreewayCraps =
      Spot(panel, Setup("3 WAY CRAPS", Board_ID::HardWays, b.basic), 14 + tw, 474, tw, 80, smallLook);
  Picture(print, "CEPrint", "print_ce", 18 + 2 * tw, 474, tw, 80, kPrint);
  hub->C_EBet = Spot(panel, Setup("C&E", Board_ID::HardWays, b.twoM), 18 + 2 * tw, 474, tw, 80, smallLook);

  Picture(print, "AnyCrapsPrint", "print_any_craps", 10, 562, inner, 56, kPrint);
  hub->AnyCrapsBar =
      Spot(panel, Setup("ANY CRAPS", Board_ID::HardWays, b.basic), 10, 562, inner, 56, bandLook);
  sideLabels(hub->AnyCrapsBar, inner, 56, &hub->label_AnyCrapsLeft, &hub->label_AnyCrapsRight);
}

void BuildTownArea(Board &board) {
  UIManager *hub = board.hub;
  platform::GameObject *area = Place(board.panel, "TownArea", kColumnLeft, 10, kColumnWidth, 114);
  hub->AtsScreenObj = area;
  Picture(area, "Frame", "print_panel", 0, 0, kColumnWidth, 114, kPrint);
  struct Town {
    const char *bet;
    const char *print;
    ObjectDetails *UIManager::*field;
  };
  const Town towns[] = {{"UPTOWN", "print_town_up", &UIManager::upTown},
                        {"DOWNTOWN", "print_town_down", &UIManager::downTown},
                        {"TOWNALL", "print_town_all", &UIManager::townAll}};
  // Three cells with gaps of 4 and margins of 8: (448 - 24) / 3 is about 141.3, so the last one
  // ends at 440.
  const float w = (kColumnWidth - 24) / 3;
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = 8 + static_cast<float>(i) * (w + 4);
    Picture(area, std::string(towns[i].bet) + "Print", towns[i].print, x, 7, w, 100, kPrint);
    SpotLook look;
    look.chip = {0.5f, 0.56f};
    look.chipSize = 42;
    look.caption = true;
    look.captionRect = {0, 0.78f, 1, 0.2f};
    look.captionSize = 14;
    hub->*towns[i].field =
        Spot(area, Setup(towns[i].bet, Board_ID::HardWays, board.behaviours.town), x, 7, w, 100, look);
  }
  // What shows in the area's place at tables without town bets.
  hub->ATSlogo = Picture(board.panel, "TownLogo", "ats_logo", kColumnLeft + 40, 17, 100, 100)->gameObject();
  hub->NoAtsTxt =
      Lettering(board.panel, "NoTownBets", "NO TOWN BETS", kColumnLeft + 150, 17, 280, 100, 26)->gameObject();
  // Both belong to the board panel and not to the town area, so hiding the area does not hide
  // them. They start off because the area starts on.
  hub->ATSlogo->SetActive(false);
  hub->NoAtsTxt->SetActive(false);
}

namespace {

// The label argument is for buttons whose caption the hub must reach later, as with Repeat and the
// hop button; the others leave it null and their text is not handed out.
Shiny_ButtonWithEvent *BoardButton(platform::GameObject *parent, const std::string &name,
                                   const std::string &caption, float x, float y, float w, float h,
                                   ui::Text **label = nullptr) {
  Shiny_ButtonWithEvent *button =
      ShinyBox(parent, name, x, y, w, h, ui::Color(0.93f, 0.79f, 0.38f, 1), ui::Color(1, 0.88f, 0.55f, 1));
  button->HasRightClickAnim = true;
  ui::Text *text =
      Lettering(button->gameObject(), "Caption", caption, 0, 0, w, h, 22, true, ui::Color(0.1f, 0.08f, 0.04f));
  if (label != nullptr)
    *label = text;
  return button;
}

} // namespace

// The buttons start below the hop board, whose lower edge is at 776, and the hop button stands in
// the next column, so an open hop board covers none of them.
void BuildBoardButtons(Board &board) {
  UIManager *hub = board.hub;
  hub->Btn_RepeatLastBet =
      BoardButton(board.panel, "RepeatLastBet", "Repeat", kMainLeft, 790, 190, 56, &hub->RepeatBtnTxt);
  hub->UndoLastBet = BoardButton(board.panel, "UndoLastBet", "Undo", kMainLeft + 200, 790, 190, 56);
  hub->AllBetsDown = BoardButton(board.panel, "AllBetsDown", "Take Down", kMainLeft + 400, 790, 190, 56);
  Shiny_ButtonWithEvent *open = BoardButton(board.panel, "OpenHopBetsHalf", "HOPS & PROPS  0", kColumnLeft,
                                            776, kColumnWidth, 56, &hub->txt_OpenHopBetsHalf);
  hub->OpenHopBetsHalf = open->gameObject();
}

void BuildHopBoard(Board &board) {
  UIManager *hub = board.hub;
  const float w = kMainRight - kMainLeft, h = 766;
  platform::GameObject *screen = Place(board.panel, "HopBetScreen", kMainLeft, 10, w, h);
  hub->HopBetScreen = screen;
  auto *frame = Picture(screen, "Frame", "print_panel", 0, 0, w, h, kPrint);
  // The open board takes the pointer between its cells, so no chip lands on the layout beneath.
  frame->raycastTarget = true;
  // The felt is made after the frame and then moved to the back, where it hides the layout beneath
  // without covering the frame.
  auto *backing = Picture(screen, "Backing", "felt", 0, 0, w, h);
  backing->gameObject()->SetAsFirstSibling();
  Lettering(screen, "Title", "HOPS", 24, 10, 300, 56, 40, true, kPrint, ui::TextAnchor::MiddleLeft);
  hub->CloseHopBets = BoardButton(screen, "CloseHopBets", "Close", w - 190, 14, 170, 50);

  // One column for each total from 4 to 10, so the index plus 4 is the total. These 17 pairs and
  // the four one-roll cells of BuildPropositions cover all 21 combinations of two dice once each.
  const std::vector<std::vector<std::pair<int, int>>> columns = {
      {{1, 3}, {2, 2}},         {{1, 4}, {2, 3}}, {{1, 5}, {2, 4}, {3, 3}}, {{1, 6}, {2, 5}, {3, 4}},
      {{2, 6}, {3, 5}, {4, 4}}, {{3, 6}, {4, 5}}, {{4, 6}, {5, 5}}};
  const float colWidth = (w - 48) / 7;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const float x = 24 + static_cast<float>(c) * colWidth;
    const int total = static_cast<int>(c) + 4;
    Lettering(screen, "Total" + std::to_string(total), std::to_string(total), x, 76, colWidth - 12, 50, 40,
              true);
    for (std::size_t r = 0; r < columns[c].size(); ++r) {
      const auto [a, b] = columns[c][r];
      const std::string faces = std::to_string(a) + "-" + std::to_string(b);
      // Rows are 152 apart and cells 140 high, so three rows end at 578, above the legend at 604.
      // A fourth row would run into it.
      const float y = 134 + static_cast<float>(r) * 152;
      Picture(screen, "Hop" + faces + "Print", "print_hop_" + std::to_string(a) + "_" + std::to_string(b), x,
              y, colWidth - 12, 140, kPrint);
      SpotLook look;
      look.chip = {0.5f, 0.76f};
      look.chipSize = 50;
      auto *spot = Spot(screen, Setup("HOP " + faces, Board_ID::HopTab, board.behaviours.hop, faces), x, y,
                        colWidth - 12, 140, look);
      // The total of the dice, so cells such as 2-6, 3-5 and 4-4 all carry 8; the faces in the
      // name tell them apart.
      spot->myHopeValue = a + b;
      hub->HopBetsObjs.push_back(spot);
    }
  }
  const float legend = 604;
  Lettering(screen, "EasyHops", "EASY HOPS", 40, legend, 220, 40, 22, true, kPrint,
            ui::TextAnchor::MiddleLeft);
  hub->HopBetSoftTxt1 =
      Lettering(screen, "EasyPays", "", 230, legend, 260, 40, 22, true, kPrint, ui::TextAnchor::MiddleLeft);
  Lettering(screen, "HardHops", "HARD HOPS (PAIRS)", 560, legend, 300, 40, 22, true, kPrint,
            ui::TextAnchor::MiddleLeft);
  hub->HopBetHardTxt3 =
      Lettering(screen, "HardPays", "", 850, legend, 260, 40, 22, true, kPrint, ui::TextAnchor::MiddleLeft);
  // The hub has a second pair of pay texts that this screen does not show. They are made tiny and
  // switched off, so the hub's pointers still lead to real texts.
  hub->HopBetSoftTxt2 = Lettering(screen, "EasyPaysShort", "", 0, 0, 10, 10, 10);
  hub->HopBetHardTxt4 = Lettering(screen, "HardPaysShort", "", 0, 0, 10, 10, 10);
  hub->HopBetSoftTxt2->gameObject()->SetActive(false);
  hub->HopBetHardTxt4->gameObject()->SetActive(false);
  Lettering(screen, "OneRolls", "2, 3, 11 and 12 are the one-roll bets in the middle of the layout", 40,
            legend + 60, w - 80, 36, 18, false, kPrint, ui::TextAnchor::MiddleLeft);
  // The board starts closed by a scale of zero, not by being inactive. Opening it therefore means
  // giving the scale back; activating the object would show nothing.
  ui::RectOf(screen)->set_localScale({0, 0, 0});
}

} // namespace velmora::app::table_screen
