#pragma once
// The bet board on a 1920 x 1080 canvas with the world's event system, the drag-and-drop manager and a
// board panel over the middle of the screen, so that pointer sequences reach real spot objects.

#include <memory>
#include <string>

#include "BetBoardFixture.h"
#include "bets/DragAndDropCell.h"
#include "bets/DragAndDropItem.h"
#include "bets/DragandDropManager.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

class DragBoardTest : public BetBoardTest {
protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    platform::ui::Screen::SetSize(1920, 1080);
    auto &scene = world.scene();
    auto *canvasObject = platform::ui::CreateUIObject(scene, "Canvas");
    canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    events = std::make_unique<platform::ui::EventSystem>(world.engine(), scene);
    board->SetParent(canvasObject);
    Stretch(board, {0, 0}, {1, 1});
    // The board panel: anything outside the middle 80% x 70% of the screen is off the board.
    auto *panel = platform::ui::CreateUIObject("BoardPanel", canvasObject);
    Stretch(panel, {0.1f, 0.2f}, {0.9f, 0.9f});
    hub->GameBoardPanel = panel;
    hub->ChipMoveSpeed = 400; // 800 canvas units a second on the way back
    layer = platform::ui::CreateUIObject("DragLayer", canvasObject);
    Stretch(layer, {0, 0}, {1, 1});
    manager = scene.CreateObject("dragAndDrop")->AddComponent<DragandDropManager>();
    manager->WhereToSpawn = layer;
  }

  void TearDown() override {
    events.reset();
    BetBoardTest::TearDown();
  }

  static void Stretch(platform::GameObject *object, platform::ui::Vector2 low, platform::ui::Vector2 high) {
    auto *rect = platform::ui::RectOf(object);
    rect->set_anchorMin(low);
    rect->set_anchorMax(high);
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
  }

  // A spot with its drag parts, centred at (x, y) on the canvas; its chip image is 40 units wide.
  ObjectDetails *DragSpot(BetSpotSetup setup, float x, float y) {
    ObjectDetails *spot = Spot(std::move(setup));
    auto *rect = platform::ui::RectOf(spot->gameObject());
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0, 0});
    rect->set_anchoredPosition({x, y});
    spot->ChipsImg->rectTransform()->set_sizeDelta({40, 40});
    DragAndDropCell::AddTo(spot);
    world.Frame();
    return spot;
  }
  template <class Behaviour>
  ObjectDetails *DragSpot(const std::string &betName, Board_ID id, float x, float y) {
    return DragSpot(SpotOf("", betName, id, std::make_shared<Behaviour>()), x, y);
  }

  DragAndDropItem *ItemOf(const ObjectDetails *spot) const {
    return spot->ChipsImg->GetComponent<DragAndDropItem>();
  }

  // Input at canvas points, handled in the next frame's input phase.
  void Pointer(platform::render::InputEvent::Kind kind, platform::ui::Vector2 at) {
    platform::render::InputEvent e;
    e.kind = kind;
    const auto screen = canvas->CanvasToScreen(at);
    e.x = screen.x;
    e.y = screen.y;
    e.button = 1;
    events->Queue(e);
  }
  // Presses at `from`, drags past the threshold and on to `to` over a few frames, and releases there.
  void Drag(platform::ui::Vector2 from, platform::ui::Vector2 to) {
    using K = platform::render::InputEvent;
    Pointer(K::PointerMove, from);
    Pointer(K::PointerDown, from);
    world.Frame();
    Pointer(K::PointerMove, from + platform::ui::Vector2(30, 0));
    world.Frame();
    Pointer(K::PointerMove, to);
    world.Frame();
    Pointer(K::PointerUp, to);
    world.Frame();
  }
  void Tap(platform::ui::Vector2 at) {
    using K = platform::render::InputEvent;
    Pointer(K::PointerMove, at);
    Pointer(K::PointerDown, at);
    Pointer(K::PointerUp, at);
    world.Frame();
  }

  platform::ui::Canvas *canvas = nullptr;
  std::unique_ptr<platform::ui::EventSystem> events;
  platform::GameObject *layer = nullptr;
  DragandDropManager *manager = nullptr;
};
