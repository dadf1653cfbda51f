// Sends any pointer sequence (moves, presses and releases at any point, on or far off the screen) through
// the event system over a board of spots holding stakes, with betting opening and closing at any time.
// After every frame the money is consistent and no stake is negative; once the pointer is up, no drag
// is left in progress.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BettingRules.h"
#include "bets/DragAndDropCell.h"
#include "bets/DragandDropManager.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "platform/core/Engine.h"
#include "platform/render/InputEvent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

using Behaviour = std::shared_ptr<BetsStatus_ScriptableObject>;
// Each call makes a fresh behaviour behind the base pointer, so no two spots share one.
template <class T> Behaviour Make() { return std::make_shared<T>(); }

// Built once and kept for all inputs, so whatever one input changes has to be put back at the
// start of the next. The event system is owned here; the other pointers refer to objects the
// constructor makes in the scene.
struct Board : FuzzTable {
  std::unique_ptr<platform::ui::EventSystem> events;
  platform::ui::Canvas *canvas = nullptr;
  InGame_BetsController *gate = nullptr;
  UndoLastMove *undo = nullptr;
  DragandDropManager *manager = nullptr;
  std::vector<ObjectDetails *> spots;

  // The anchors are fractions of the parent. With no size delta and no offset the rectangle is
  // exactly the part between them: {0.1, 0.2} to {0.9, 0.9} covers 80% of the parent's width and
  // 70% of its height.
  static void Stretch(platform::GameObject *object, platform::ui::Vector2 low, platform::ui::Vector2 high) {
    auto *rect = platform::ui::RectOf(object);
    rect->set_anchorMin(low);
    rect->set_anchorMax(high);
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
  }

  // The spot starts in the first frame; its position and chip size are set after that, so its own
  // start cannot overwrite them. The second frame runs the newly added drag cell. Both anchors sit
  // at the parent's corner, so x and y count from there.
  void DragSpot(platform::GameObject *board, const std::string &name, Board_ID id, Behaviour behaviour,
                float x, float y) {
    BetSpotSetup setup;
    setup.objectName = setup.betName = name;
    setup.boardId = id;
    setup.behaviour = std::move(behaviour);
    ObjectDetails *spot = MakeBetSpot(board, setup);
    engine.Frame();
    auto *rect = platform::ui::RectOf(spot->gameObject());
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0, 0});
    rect->set_anchoredPosition({x, y});
    // The input aims up to 40 units to each side of a spot, so with a chip of 40 by 40 some
    // presses hit it and others land just beside it.
    spot->ChipsImg->rectTransform()->set_sizeDelta({40, 40});
    DragAndDropCell::AddTo(spot);
    engine.Frame();
    spots.push_back(spot);
  }

  Board() {
    platform::ui::Screen::SetSize(1920, 1080);
    scene.CreateObject("dice")->AddComponent<DiceManager>();
    scene.CreateObject("rules")->AddComponent<BettingRules>();
    auto *game = scene.CreateObject("game")->AddComponent<GameManager>();
    gate = scene.CreateObject("gate")->AddComponent<InGame_BetsController>();
    game->BetsController = gate;
    undo = scene.CreateObject("undo")->AddComponent<UndoLastMove>();
    Tables table;
    // The stakes drawn later run from 1 to 200: one of 3 is under this minimum, and three of 200
    // gathered on one spot, 600 in all, are over the maximum.
    table.bet_min = 5;
    table.bet_max = 500;
    table.max_hops = 100;
    hub->CurrentTableDetail = table;

    auto *canvasObject = platform::ui::CreateUIObject(scene, "Canvas");
    canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    events = std::make_unique<platform::ui::EventSystem>(engine, scene);
    auto *board = platform::ui::CreateUIObject("board", canvasObject);
    Stretch(board, {0, 0}, {1, 1});
    auto *panel = platform::ui::CreateUIObject("BoardPanel", canvasObject);
    Stretch(panel, {0.1f, 0.2f}, {0.9f, 0.9f});
    hub->GameBoardPanel = panel;
    hub->ChipMoveSpeed = 400;
    auto *layer = platform::ui::CreateUIObject("DragLayer", canvasObject);
    Stretch(layer, {0, 0}, {1, 1});
    manager = scene.CreateObject("dragAndDrop")->AddComponent<DragandDropManager>();
    manager->WhereToSpawn = layer;

    // Six spots with five different behaviours, so a chip dragged from one to another can meet
    // different betting rules.
    DragSpot(board, "FIELD", Board_ID::HopTab, Make<BetsStatus_Basic_Field>(), 500, 500);
    DragSpot(board, "ANY SEVEN", Board_ID::HopTab, Make<BetsStatus_Scriptable_Basic>(), 900, 500);
    DragSpot(board, "PLACE 6", Board_ID::Six, Make<BetsStatus_Scriptable_Basic_Place>(), 700, 300);
    DragSpot(board, "BUY 4", Board_ID::Four, Make<BetsStatus_Scriptable_Basic_Puck_Buy>(), 1100, 300);
    DragSpot(board, "DON'T PASS", Board_ID::DP, Make<BetsStatus_Scriptable_Basic>(), 1100, 700);
    DragSpot(board, "HOP 1-2", Board_ID::HopTab, Make<BetsStatus_Basic_Hop>(), 1300, 500);
  }

  // The clock moves first, so that the frame sees the time as already passed.
  void Frame(double seconds = 1.0 / 60) {
    clock->AdvanceSeconds(seconds);
    engine.Frame();
  }

  // Chips and commission are tested for a minus sign separately, because the sum can hide one: 10
  // chips with a commission of -2 still total 8. While a button is held a drag is legitimate, so
  // that test is skipped.
  void Check(int step, bool pressed) const {
    long long sum = 0;
    bool negative = false;
    for (const auto *spot : spots) {
      sum += spot->GetTotalChipValue();
      negative = negative || spot->myChipValueWithoutVig < 0 || spot->VigValue < 0;
    }
    CheckTableMoney(sum, negative, step, "pointer");
    if (!pressed && manager->IsDragged) {
      std::fprintf(stderr, "step %d: a drag is in progress with the pointer up\n", step);
      std::abort();
    }
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static Board board;
  FuzzedDataProvider in(data, size);
  using Kind = platform::render::InputEvent::Kind;

  // Every input starts with the pointer up, betting open and stakes on the spots.
  board.gate->SetGameToAllowUserBets();
  for (auto *spot : board.spots) {
    spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
    MinMax::PutBetDown(spot, false);
  }
  // Adding the negated total brings the bets to zero. This follows the clearing of the spots, so
  // whatever that did to the bets and the bankroll is overwritten before new stakes go on.
  board.stats->ModifyBets(-board.stats->getBets());
  board.stats->SetBankroll(static_cast<float>(in.ConsumeIntegralInRange(0, 3000)));
  for (auto *spot : board.spots)
    if (in.ConsumeBool())
      MinMax::AddAmountChip(spot, in.ConsumeIntegralInRange(1, 200), Bet_Modifier_From::Game, false, false,
                            false, false);
  board.undo->New_Round();

  // The buttons held down, one bit each.
  unsigned held = 0;
  // An input has at most 64 steps and ends sooner when its bytes run out. An empty one takes no
  // step, but still goes through the releases and the final check.
  for (int step = 0; in.remaining_bytes() > 0 && step < 64; ++step) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
    case 1:
    case 2: {
      platform::render::InputEvent e;
      e.kind =
          in.PickValueInArray({Kind::PointerMove, Kind::PointerMove, Kind::PointerDown, Kind::PointerUp});
      // Button 1 comes up in about 60% of events (half, plus a fifth of the other half), so
      // presses and releases of the same button often pair up.
      e.button = in.ConsumeBool() ? 1 : in.ConsumeIntegralInRange(0, 4);
      if (in.ConsumeBool()) {
        // Near a spot, so that presses meet chips.
        const ObjectDetails *spot =
            board.spots[in.ConsumeIntegralInRange<std::size_t>(0, board.spots.size() - 1)];
        const auto p = spot->RectTrans->position();
        const auto screen = board.canvas->CanvasToScreen(
            {p.x + in.ConsumeIntegralInRange(-40, 40), p.y + in.ConsumeIntegralInRange(-40, 40)});
        e.x = screen.x;
        e.y = screen.y;
      } else {
        e.x = in.ConsumeFloatingPointInRange(-1e6f, 1e6f);
        e.y = in.ConsumeFloatingPointInRange(-1e6f, 1e6f);
      }
      // Button 1 sets the mask to binary 10. Pressing a button that is already down leaves the
      // mask as it was.
      if (e.kind == Kind::PointerDown)
        held |= 1u << e.button;
      board.events->Queue(e);
      // A queued release takes effect in a frame, so one runs before the bit is cleared; otherwise
      // the check below would find a drag still open with no button held. If another button is
      // still down, the mask stays nonzero and drags remain allowed.
      if (e.kind == Kind::PointerUp && (held & (1u << e.button)) != 0) {
        board.Frame();
        held &= ~(1u << e.button);
      }
      break;
    }
    // Betting may open or close here in the middle of a drag.
    case 3:
      if (in.ConsumeBool())
        board.gate->SetGameToAllowUserBets();
      else
        board.gate->SetGameToNotAllowUserBets();
      break;
    case 4:
      board.undo->RepeatLastMove();
      break;
    default:
      // Frames last from 1 ms to half a second, so movement is also tried in large jumps.
      board.Frame(in.ConsumeIntegralInRange(1, 500) / 1000.0);
      break;
    }
    board.Check(step, held != 0);
  }
  // Every button goes up and the chips find their places.
  for (int button = 0; button <= 4; ++button) {
    // All five buttons are released, whether held or not, so the mask need not be consulted.
    platform::render::InputEvent up;
    up.kind = Kind::PointerUp;
    up.button = button;
    board.events->Queue(up);
  }
  // The first frame handles the releases. The rest, 2 seconds in all, let moving chips arrive,
  // which also leaves the shared board quiet for the next input.
  for (int i = 0; i < 120; ++i)
    board.Frame();
  board.Check(-1, false);
  return 0;
}
