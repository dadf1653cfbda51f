#include "platform/ui/EventSystem.h"

#include "platform/core/Application.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask2D.h"

using namespace platform::ui;

namespace {

// Records every pointer event it hears, with the positions it was given.
class Recorder : public platform::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
  struct Entry {
    std::string what;
    PointerButton button;
    Vector2 position;
    Vector2 press;
    Vector2 delta;
  };
  std::vector<Entry> log;
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto &e : log)
      out.push_back(e.what);
    return out;
  }

  void Note(const char *what, const PointerEventData &d) {
    log.push_back({what, d.button, d.position, d.pressPosition, d.delta});
  }
  void OnPointerDown(PointerEventData &d) override { Note("down", d); }
  void OnPointerUp(PointerEventData &d) override { Note("up", d); }
  void OnPointerClick(PointerEventData &d) override { Note("click", d); }
  void OnPointerEnter(PointerEventData &d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData &d) override { Note("exit", d); }
  void OnBeginDrag(PointerEventData &d) override { Note("begin", d); }
  void OnDrag(PointerEventData &d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData &d) override { Note("end", d); }
  void OnDrop(PointerEventData &d) override { Note("drop", d); }
  void OnScroll(PointerEventData &d) override { Note("scroll", d); }
};

struct Clicks {
  int left = 0;
  std::vector<PointerButton> buttons;
  void Watch(Button *b) {
    b->onClick.AddListener([this] { ++left; });
    b->onPointerClick.AddListener([this](const PointerEventData &d) { buttons.push_back(d.button); });
  }
};

Button *MakeButton(const char *name, platform::GameObject *parent, float x, float y, float w, float h) {
  auto *object = UiWorld::ImageBox(name, parent, x, y, w, h);
  return object->AddComponent<Button>();
}

} // namespace

TEST(EventSystem, ClicksReportTheirButton) {
  UiWorld ui;
  Button *button = MakeButton("Button", ui.canvas_object, 100, 100, 200, 80);
  Clicks clicks;
  clicks.Watch(button);

  ui.Click(150, 120, 1);
  ui.Click(150, 120, 3);
  ui.Click(150, 120, 2);
  EXPECT_EQ(clicks.left, 1); // onClick hears the left button only
  EXPECT_EQ(clicks.buttons, (std::vector{PointerButton::Left, PointerButton::Right, PointerButton::Middle}));

  // Released elsewhere: no click.
  ui.Down(150, 120);
  ui.Up(500, 500);
  ui.world.Frame();
  // Pressed elsewhere and released on it: no click either.
  ui.Down(500, 500);
  ui.Up(150, 120);
  ui.world.Frame();
  EXPECT_EQ(clicks.left, 1);

  // From code, and not while it cannot be used.
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(clicks.left, 2);
  button->interactable = false;
  EXPECT_FALSE(button->Press());
  ui.Click(150, 120);
  EXPECT_EQ(clicks.left, 2);
  EXPECT_EQ(clicks.buttons.size(), 3u);
}

TEST(EventSystem, RaycastsStopAtTheTopmostTargetThroughGroups) {
  UiWorld ui;
  Button *below = MakeButton("Below", ui.canvas_object, 0, 0, 400, 400);
  Clicks below_clicks;
  below_clicks.Watch(below);

  // A non-interactable button on top still takes the ray: the one below hears nothing.
  Button *top = MakeButton("Top", ui.canvas_object, 0, 0, 200, 200);
  Clicks top_clicks;
  top_clicks.Watch(top);
  top->interactable = false;
  ui.Click(100, 100);
  EXPECT_EQ(top_clicks.left + below_clicks.left, 0);
  ui.Click(300, 300); // outside the top one
  EXPECT_EQ(below_clicks.left, 1);

  // A hidden object blocks nothing; neither does a graphic that is no raycast target.
  top->gameObject()->SetActive(false);
  ui.Click(100, 100);
  EXPECT_EQ(below_clicks.left, 2);
  top->gameObject()->SetActive(true);
  top->GetComponent<Image>()->raycastTarget = false;
  ui.Click(100, 100);
  EXPECT_EQ(below_clicks.left, 3);

  // A panel over everything blocks through its group until the group lets rays pass.
  auto *panel = UiWorld::Box("Panel", ui.canvas_object, 0, 0, 1920, 1080);
  auto *group = panel->AddComponent<CanvasGroup>();
  UiWorld::ImageBox("Shade", panel, 0, 0, 1920, 1080);
  Button *inner = MakeButton("Inner", panel, 1000, 0, 100, 100);
  Clicks inner_clicks;
  inner_clicks.Watch(inner);
  ui.Click(300, 300);
  EXPECT_EQ(below_clicks.left, 3);
  group->blocksRaycasts = false;
  ui.Click(300, 300);
  ui.Click(1050, 50); // the group's own buttons pass rays through as well
  EXPECT_EQ(below_clicks.left, 4);
  EXPECT_EQ(inner_clicks.left, 0);

  // A non-interactable group keeps the ray but disables the buttons under it.
  group->blocksRaycasts = true;
  group->interactable = false;
  ui.Click(1050, 50);
  EXPECT_EQ(inner_clicks.left, 0);
  EXPECT_FALSE(inner->IsInteractable());
  // A nested group cannot switch back on what its parent switched off, unless it ignores parents.
  auto *own = inner->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_FALSE(inner->IsInteractable());
  own->ignoreParentGroups = true;
  ui.Click(1050, 50);
  EXPECT_EQ(inner_clicks.left, 1);
  EXPECT_EQ(below_clicks.left, 4);
}

TEST(EventSystem, ClippingViewportsLimitHits) {
  UiWorld ui;
  auto *viewport = UiWorld::Box("Viewport", ui.canvas_object, 100, 100, 200, 200);
  viewport->AddComponent<RectMask2D>();
  Button *button = MakeButton("Row", viewport, 0, 150, 200, 100); // its top half sticks out
  Clicks clicks;
  clicks.Watch(button);
  ui.Click(200, 330);
  EXPECT_EQ(clicks.left, 0);
  ui.Click(200, 270);
  EXPECT_EQ(clicks.left, 1);
}

TEST(EventSystem, DragSequenceWithPositions) {
  UiWorld ui;
  auto *chip = UiWorld::ImageBox("Chip", ui.canvas_object, 100, 100, 100, 100);
  auto *rec = chip->AddComponent<Recorder>();
  auto *target = UiWorld::ImageBox("Spot", ui.canvas_object, 600, 100, 100, 100);
  auto *drop = target->AddComponent<Recorder>();

  ui.Down(150, 150);
  ui.Move(155, 150); // under the drag threshold: no drag yet
  ui.world.Frame();
  EXPECT_EQ(rec->Names(), (std::vector<std::string>{"enter", "down"}));
  ui.Move(200, 150);
  ui.Move(650, 160);
  ui.Up(650, 160);
  ui.world.Frame();
  EXPECT_EQ(rec->Names(),
            (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "drag", "up", "end"}));
  const auto &begin = rec->log[2];
  EXPECT_EQ(begin.position, Vector2(200, 150));
  EXPECT_EQ(begin.press, Vector2(150, 150));
  EXPECT_EQ(begin.delta, Vector2(45, 0));
  EXPECT_EQ(rec->log[5].position, Vector2(650, 160));
  EXPECT_EQ(rec->log[5].delta, Vector2(450, 10));
  EXPECT_EQ(rec->log[7].position, Vector2(650, 160)); // released over another object: no click
  // The spot heard the pointer arrive and the drop.
  EXPECT_EQ(drop->Names(), (std::vector<std::string>{"enter", "drop"}));
}

TEST(EventSystem, DragHandledAboveTheButtonCancelsItsClick) {
  UiWorld ui;
  auto *list = UiWorld::ImageBox("List", ui.canvas_object, 0, 0, 500, 500);
  auto *rec = list->AddComponent<Recorder>();
  Button *row = MakeButton("Row", list, 0, 0, 500, 100);
  Clicks clicks;
  clicks.Watch(row);
  ui.Down(100, 50);
  ui.Move(100, 90);
  ui.Up(100, 90);
  ui.world.Frame();
  EXPECT_EQ(clicks.left, 0);
  EXPECT_FALSE(row->IsPressed());
  const auto names = rec->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "end"), 1);
}

TEST(EventSystem, ScrollGoesToTheNearestHandler) {
  UiWorld ui;
  auto *list = UiWorld::ImageBox("List", ui.canvas_object, 0, 0, 500, 500);
  auto *rec = list->AddComponent<Recorder>();
  UiWorld::ImageBox("Row", list, 0, 0, 500, 100);
  platform::render::InputEvent wheel;
  wheel.kind = platform::render::InputEvent::Wheel;
  wheel.x = 50;
  wheel.y = 1000;
  wheel.dy = -2;
  ui.events->Queue(wheel);
  ui.world.Frame();
  ASSERT_EQ(rec->Names().back(), "scroll");
}

TEST(EventSystem, KeysHeldDownAndUpThisFrame) {
  UiWorld ui;
  ui.Key(SDLK_RETURN, true);
  ui.world.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  ui.Key(SDLK_RETURN, true); // a repeat while held
  ui.world.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::anyKey());
  ui.Key(SDLK_RETURN, false);
  ui.world.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::anyKey());
  ui.world.Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
  // Down and up within one frame: both seen, not held.
  ui.Key(SDLK_a, true);
  ui.Key(SDLK_a, false);
  ui.world.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  // Mouse buttons count as keys.
  ui.Down(10, 10, 3);
  ui.world.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::anyKey());
}

TEST(EventSystem, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  UiWorld ui;
  Button *button = MakeButton("Button", ui.canvas_object, 0, 0, 100, 100);
  int after = 0;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  button->onPointerClick.AddListener([&](const PointerEventData &) { ++after; });
  ui.Click(50, 50);
  ASSERT_EQ(ui.world.Errors().size(), 1u);
  EXPECT_NE(ui.world.Errors()[0].find("boom"), std::string::npos);
  // The listener after the throwing one was cut off with it; the next click works again.
  button->onClick.RemoveAllListeners();
  ui.Click(50, 50);
  EXPECT_EQ(after, 1);
}

TEST(EventSystem, HandlersMayDestroyWhatTheyHandleAtOnce) {
  UiWorld ui;
  Button *close = MakeButton("Close", ui.canvas_object, 0, 0, 100, 100);
  close->onClick.AddListener([close] { platform::DestroyImmediate(close->gameObject()); });
  auto *hover = UiWorld::ImageBox("Hover", ui.canvas_object, 200, 0, 100, 100);
  auto *rec = hover->AddComponent<Recorder>();
  rec->log.reserve(16);
  ui.Click(50, 50);
  EXPECT_EQ(ui.world.scene().Find("Canvas/Close"), nullptr);
  ui.Move(250, 50);
  ui.world.Frame();
  platform::DestroyImmediate(hover);
  ui.Move(50, 50);
  ui.Click(250, 50);
  ui.world.Frame();
  EXPECT_TRUE(ui.world.Errors().empty());
}

TEST(EventSystem, ColourTintFollowsHoverPressAndInteractable) {
  UiWorld ui;
  Button *button = MakeButton("Button", ui.canvas_object, 0, 0, 100, 100);
  Graphic *g = button->targetGraphic.get();
  ASSERT_EQ(g, button->GetComponent<Image>());
  EXPECT_EQ(g->tintColor, button->colors.normalColor);
  ui.Move(50, 50);
  ui.world.Frame();
  EXPECT_EQ(g->tintColor, button->colors.highlightedColor);
  ui.Down(50, 50);
  ui.world.Frame();
  EXPECT_EQ(g->tintColor, button->colors.pressedColor);
  ui.Up(50, 50);
  ui.world.Frame();
  button->interactable = false;
  ui.world.Frame();
  EXPECT_EQ(g->tintColor, button->colors.disabledColor);
  button->transition = Selectable::Transition::None;
  ui.world.Frame();
  EXPECT_EQ(g->tintColor, Color::white());
}

TEST(EventSystem, TheCanvasDrawnLastTakesTheRay) {
  UiWorld ui;
  auto *overlay = CreateUIObject("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = 5;
  Button *top = MakeButton("Top", overlay, 0, 0, 100, 100);
  Button *below = MakeButton("Below", ui.canvas_object, 0, 0, 100, 100); // made later, sorted lower
  Clicks top_clicks, below_clicks;
  top_clicks.Watch(top);
  below_clicks.Watch(below);
  ui.Click(50, 50);
  EXPECT_EQ(top_clicks.left, 1);
  EXPECT_EQ(below_clicks.left, 0);
  overlay->SetActive(false);
  ui.Click(50, 50);
  EXPECT_EQ(below_clicks.left, 1);
}

namespace {

// A chip stack's image the way a bet board drags it: carried on a layer above the board while
// dragged, letting the pointer through to the spots beneath, and put back under its spot after.
class CarriedChip : public platform::Component,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
  platform::GameObject *layer = nullptr;
  void OnBeginDrag(PointerEventData &) override {
    home_ = gameObject()->parent();
    GetComponent<Image>()->raycastTarget = false;
    gameObject()->SetParent(layer);
  }
  void OnDrag(PointerEventData &d) override { RectOf(gameObject())->set_position(Vector3(d.position)); }
  void OnEndDrag(PointerEventData &) override {
    gameObject()->SetParent(home_);
    GetComponent<Image>()->raycastTarget = true;
  }

private:
  platform::GameObject *home_ = nullptr;
};

long Count(const std::vector<std::string> &names, const char *what) {
  return std::count(names.begin(), names.end(), what);
}

} // namespace

TEST(EventSystem, EveryEntryEndsInOneExitWhenHandlersMoveOrDestroyWhatIsHovered) {
  UiWorld ui;
  auto *layer = UiWorld::Box("Layer", ui.canvas_object, 0, 0, 1920, 1080);
  auto *spot_a = UiWorld::ImageBox("SpotA", ui.canvas_object, 100, 100, 100, 100);
  auto *a = spot_a->AddComponent<Recorder>();
  auto *chip = UiWorld::ImageBox("Chip", spot_a, 0, 0, 100, 100);
  chip->AddComponent<CarriedChip>()->layer = layer;
  auto *spot_b = UiWorld::ImageBox("SpotB", ui.canvas_object, 600, 100, 100, 100);
  auto *b = spot_b->AddComponent<Recorder>();

  // The chip is carried off spot A onto spot B: A hears it leave, B hears it arrive, once each.
  ui.Down(150, 150);
  ui.Move(200, 150);
  ui.Move(650, 150);
  ui.world.Frame();
  EXPECT_EQ(Count(a->Names(), "enter"), 1);
  EXPECT_EQ(Count(a->Names(), "exit"), 1);
  EXPECT_EQ(Count(b->Names(), "enter"), 1);
  ui.Up(650, 150);
  ui.world.Frame();
  EXPECT_EQ(chip->parent(), spot_a);
  EXPECT_EQ(Count(b->Names(), "exit"), 0);

  // A hovered label destroyed under a still pointer: its spot stays entered and hears the exit.
  auto *label = UiWorld::ImageBox("Label", spot_b, 0, 0, 100, 100);
  ui.Move(660, 150);
  ui.world.Frame();
  platform::DestroyImmediate(label);
  ui.world.Frame();
  ui.Move(1000, 900);
  ui.world.Frame();
  EXPECT_EQ(Count(b->Names(), "enter"), 1);
  EXPECT_EQ(Count(b->Names(), "exit"), 1);
}

TEST(EventSystem, AButtonLockedWhileHoveredStillReportsThePointerLeaving) {
  UiWorld ui;
  Button *button = MakeButton("Button", ui.canvas_object, 0, 0, 100, 100);
  std::vector<std::string> heard;
  button->onPointerEnter.AddListener([&](const PointerEventData &) { heard.push_back("enter"); });
  button->onPointerExit.AddListener([&](const PointerEventData &) { heard.push_back("exit"); });
  ui.Move(50, 50);
  ui.world.Frame();
  button->interactable = false; // locked by its own click
  ui.Move(500, 500);
  ui.world.Frame();
  // Entering and leaving while locked reports nothing.
  ui.Move(50, 50);
  ui.world.Frame();
  ui.Move(500, 500);
  ui.world.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

TEST(EventSystem, KeyStateEndsWithItsWorld) {
  {
    UiWorld ui;
    ui.Key(SDLK_RETURN, true);
    ui.Down(10, 10);
    ui.world.Frame();
    ASSERT_TRUE(Input::GetKeyDown(KeyCode::Return));
  }
  TestWorld world;
  world.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::anyKey());
}

TEST(EventSystem, TheWindowsFocusAndMinimisingReachTheApplicationsListeners) {
  UiWorld ui;
  std::vector<std::string> heard;
  int key = 0;
  platform::Application::FocusChanged.Add(&key, [&](bool on) { heard.push_back(on ? "focus" : "blur"); });
  platform::Application::PauseChanged.Add(&key, [&](bool on) { heard.push_back(on ? "pause" : "resume"); });
  using K = platform::render::InputEvent;
  // A restore of a window that was never minimised (from maximised) resumes nothing; a second
  // minimise pauses once.
  for (K::Kind kind : {K::FocusLost, K::Restored, K::Minimized, K::Minimized, K::Restored, K::FocusGained}) {
    K e;
    e.kind = kind;
    ui.events->Queue(e);
  }
  ui.world.Frame();
  platform::Application::FocusChanged.Remove(&key);
  platform::Application::PauseChanged.Remove(&key);
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}
