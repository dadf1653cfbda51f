/*
 * Turns queued window input into calls on UI components, through a hook that runs Process in the
 * engine's Input phase. Handle sorts the events; a pointer event first goes through MovePointer,
 * which refreshes the hit, positions, hover and running drags that Press, Release and Scroll then
 * rely on. Each mouse button keeps its own press, click and drag state between events, while keys
 * and text go to the selected object. Handlers may destroy objects, so targets are held as Ref and
 * read again between calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

KeyCode MouseKey(PointerButton b) {
  return b == PointerButton::Left    ? KeyCode::Mouse0
         : b == PointerButton::Right ? KeyCode::Mouse1
                                     : KeyCode::Mouse2;
}

// The window numbers its buttons 1 left, 2 middle, 3 right, unlike PointerButton. Further buttons
// give no value, so they move the pointer but press nothing.
std::optional<PointerButton> ButtonOf(int window_button) {
  switch (window_button) {
  case 1:
    return PointerButton::Left;
  case 2:
    return PointerButton::Middle;
  case 3:
    return PointerButton::Right;
  default:
    return std::nullopt;
  }
}

} // namespace

EventSystem::EventSystem(Engine &engine, Scene &scene) : engine_(engine), scene_(scene) {
  live_.push_back(this);
  Input::Reset();
  // PointerButton values double as indexes here, and each slot's data carries its own button so
  // that handlers can tell a left click from the others.
  for (int i = 0; i < 3; ++i)
    buttons_[i].data.button = static_cast<PointerButton>(i);
  engine_.AddHook(FramePhase::Input, this, [this] { Process(); });
}

EventSystem::~EventSystem() {
  // The hook captures this, so it must be gone before the object is.
  engine_.RemoveHooks(this);
  // Input is shared by all event systems. When a new one is created before the old is destroyed,
  // live_ is not empty here and the new one's key state survives.
  std::erase(live_, this);
  // Keys held or pressed in this world must not read as held in the next one.
  if (live_.empty())
    Input::Reset();
}

std::optional<RaycastResult> EventSystem::Raycast(Vector2 screen) const {
  // Hits are tested against rects, so canvases and layout have to be current first.
  UpdateCanvases(scene_);
  return RaycastTop(scene_, screen);
}

void EventSystem::Process() {
  Input::BeginFrame();
  std::vector<render::InputEvent> events;
  // Taking the queue whole keeps the loop valid if a handler queues more input; that waits for the
  // next Process.
  events.swap(queue_);
  bool pointer_moved = false;
  for (const auto &e : events) {
    Handle(e);
    pointer_moved = pointer_moved || e.kind == render::InputEvent::PointerMove ||
                    e.kind == render::InputEvent::PointerDown || e.kind == render::InputEvent::PointerUp;
  }
  // Objects may move under a pointer that stands still.
  if (!pointer_moved && has_pointer_) {
    // Only the hit and the hover are renewed. The pointer has not moved, so positions, deltas and
    // drags stay as they are.
    auto hit = Raycast(screen_position_);
    current_hit_ = hit ? hit->gameObject : nullptr;
    UpdateHover(current_hit_.get());
  }
}

void EventSystem::Handle(const render::InputEvent &e) {
  using K = render::InputEvent;
  switch (e.kind) {
  case K::PointerMove:
    MovePointer({e.x, e.y});
    break;
  case K::PointerDown:
    MovePointer({e.x, e.y});
    if (auto b = ButtonOf(e.button))
      Press(*b);
    break;
  case K::PointerUp:
    MovePointer({e.x, e.y});
    if (auto b = ButtonOf(e.button))
      Release(*b);
    break;
  case K::Wheel:
    MovePointer({e.x, e.y});
    Scroll({e.dx, e.dy});
    break;
  case K::KeyDown:
    // Recorded before delivery, so a handler that asks Input already finds the key down.
    Input::Press(KeyCodeFromSdl(e.key));
    Deliver(e);
    break;
  case K::KeyUp:
    Input::Release(KeyCodeFromSdl(e.key));
    break;
  case K::TextInput:
    Input::Type(e.text);
    Deliver(e);
    break;
  case K::FocusGained:
  case K::FocusLost:
    Application::FocusChanged.Raise(e.kind == K::FocusGained);
    break;
  case K::Minimized:
  case K::Restored:
    // A window restored from maximised was never paused.
    if (paused_ != (e.kind == K::Minimized)) {
      paused_ = e.kind == K::Minimized;
      Application::PauseChanged.Raise(paused_);
    }
    break;
  case K::Quit:
  case K::Resized:
    break;
  }
}

void EventSystem::MovePointer(Vector2 screen) {
  auto hit = Raycast(screen);
  Vector2 position;
  if (hit) {
    position = hit->position;
  } else {
    const auto canvases = Canvas::RootCanvases(scene_);
    // Off every graphic, the position is in the space of the canvas drawn last. With no canvas at
    // all y is just negated, (100, 50) becoming (100, -50), so up is still positive.
    position = canvases.empty() ? Vector2(screen.x, -screen.y) : canvases.back()->ScreenToCanvas(screen);
  }
  has_pointer_ = true;
  screen_position_ = screen;
  current_hit_ = hit ? hit->gameObject : nullptr;
  Input::MoveMouse(screen);
  for (auto &state : buttons_) {
    // The delta is in canvas units and must be taken before the position is replaced: from (100,
    // 100) to (130, 90) it is (30, -10).
    state.data.delta = position - state.data.position;
    state.data.position = position;
    state.data.screenPosition = screen;
    state.data.pointerCurrentRaycast = current_hit_.get();
  }
  UpdateHover(current_hit_.get());
  // A second loop, so that drag handlers run only once every button's data and the hover are up to
  // date.
  for (auto &state : buttons_)
    if (state.pressed && state.data.delta != Vector2())
      ProcessDrag(state);
}

void EventSystem::Press(PointerButton button) {
  ButtonState &state = State(button);
  if (state.pressed)
    Release(button); // a lost release: finish the old press first
  PointerEventData &data = state.data;
  data.pressPosition = data.position;
  data.pressScreenPosition = data.screenPosition;
  data.delta = {};
  data.scrollDelta = {};
  data.dragging = false;
  data.eligibleForClick = true;
  data.useDragThreshold = true;

  // Pressing outside the selected object clears the selection, while a press on one of its
  // children keeps it. This comes before the pointer-down handlers, which may select something
  // new.
  if (GetEventHandler<ISelectHandler>(current_hit_.get()) != selected_.get())
    SetSelectedGameObject(nullptr);

  Ref<GameObject> pressed =
      ExecuteHierarchy<IPointerDownHandler>(current_hit_.get(), [&](auto &h) { h.OnPointerDown(data); });
  // An object that handles clicks but not presses is still remembered as pressed, since Release
  // clicks only what pointerPress holds.
  if (!pressed)
    pressed = GetEventHandler<IPointerClickHandler>(current_hit_.get());
  const double now = Time::unscaledTime();
  // Counted from press to press on one object: three quick ones give 1, 2, 3, and a different
  // object or a wait of doubleClickSeconds starts again at 1. Unscaled time keeps this independent
  // of the game's time scale.
  if (pressed && pressed.get() == state.last_press.get() && now - state.last_click_time < doubleClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  state.last_click_time = now;
  state.last_press = pressed;
  data.pointerPress = pressed;
  // Only a candidate for now; ProcessDrag starts the drag. The handler told next may clear
  // useDragThreshold to have it start with the first movement.
  data.pointerDrag = GetEventHandler<IDragHandler>(current_hit_.get());
  if (GameObject *drag = data.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(drag, [&](auto &h) { h.OnInitializePotentialDrag(data); });
  state.pressed = true;
  Input::Press(MouseKey(button));
}

void EventSystem::Release(PointerButton button) {
  ButtonState &state = State(button);
  if (!state.pressed)
    return;
  PointerEventData &data = state.data;
  // Handlers may destroy objects at once, so the hit is read afresh through its reference each time.
  if (GameObject *press = data.pointerPress.get())
    Execute<IPointerUpHandler>(press, [&](auto &h) { h.OnPointerUp(data); });
  // A click needs the release to land on the object that was pressed, or on a child whose clicks
  // go to it. The order is up, click, drop, end of drag.
  GameObject *click_handler = GetEventHandler<IPointerClickHandler>(current_hit_.get());
  if (GameObject *press = data.pointerPress.get(); press && press == click_handler && data.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](auto &h) { h.OnPointerClick(data); });
  if (data.dragging && data.pointerDrag.get())
    ExecuteHierarchy<IDropHandler>(current_hit_.get(), [&](auto &h) { h.OnDrop(data); });
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  // The dragging flag and pointerDrag are cleared only after this call, so drop and end-drag
  // handlers can still read them.
  if (GameObject *drag = data.pointerDrag.get(); drag && data.dragging)
    Execute<IEndDragHandler>(drag, [&](auto &h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  state.pressed = false;
  Input::Release(MouseKey(button));
}

void EventSystem::ProcessDrag(ButtonState &state) {
  PointerEventData &data = state.data;
  GameObject *drag = data.pointerDrag.get();
  if (!drag)
    return;
  // Measured from the press in screen pixels, so slow movement adds up and the canvas scale plays
  // no part: from (100, 100) to (106, 108) is 10 pixels, enough for a threshold of 10.
  if (!data.dragging &&
      (!data.useDragThreshold ||
       (data.screenPosition - data.pressScreenPosition).magnitude() >= pixelDragThreshold)) {
    Execute<IBeginDragHandler>(drag, [&](auto &h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (!data.dragging)
    return;
  // Once something else is dragged, such as a list around a pressed button, the pressed object
  // gets its pointer-up early and no click follows. An object that is both pressed and dragged
  // keeps its press.
  if (GameObject *press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
    Execute<IPointerUpHandler>(press, [&](auto &h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
  }
  // Read again, as the handlers above may have destroyed the dragged object.
  if ((drag = data.pointerDrag.get()))
    Execute<IDragHandler>(drag, [&](auto &h) { h.OnDrag(data); });
}

// Borrows the left button's data to carry the wheel movement, and clears it afterwards so that
// later left-button events do not show it.
void EventSystem::Scroll(Vector2 delta) {
  PointerEventData &data = State(PointerButton::Left).data;
  data.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(current_hit_.get(), [&](auto &h) { h.OnScroll(data); });
  data.scrollDelta = {};
}

void EventSystem::UpdateHover(GameObject *target) {
  // Hovering covers the target and all its ancestors. Moving from one button to another in the
  // same panel exits the first and enters the second, while the panel stays entered.
  std::vector<GameObject *> chain;
  for (GameObject *g = target; g; g = g->parent())
    chain.push_back(g);
  const auto entered = [this](const GameObject *g) {
    return std::any_of(entered_.begin(), entered_.end(),
                       [g](const Ref<GameObject> &e) { return e.get() == g; });
  };
  // The lists are taken first: a handler may change or destroy the hierarchy.
  std::vector<Ref<GameObject>> exits, enters;
  for (const auto &e : entered_)
    if (GameObject *g = e.get(); g && std::find(chain.begin(), chain.end(), g) == chain.end())
      exits.push_back(e);
  for (GameObject *g : chain)
    if (!entered(g))
      enters.emplace_back(g);
  if (exits.empty() && enters.empty() && hovered_.get() == target)
    return;
  // The new state is stored before any handler runs, so it stands whatever they do to the
  // hierarchy.
  entered_.assign(chain.begin(), chain.end());
  hovered_ = target;
  PointerEventData &data = State(PointerButton::Left).data;
  for (auto &g : exits)
    if (g)
      Execute<IPointerExitHandler>(g.get(), [&](auto &h) { h.OnPointerExit(data); });
  // Set between the two loops: exit handlers still see the previous target, enter handlers the new
  // one.
  data.pointerEnter = hovered_.get();
  for (auto &g : enters)
    if (g)
      Execute<IPointerEnterHandler>(g.get(), [&](auto &h) { h.OnPointerEnter(data); });
}

void EventSystem::SetSelectedGameObject(GameObject *object) {
  // A selection change made by a select or deselect handler would interleave the two; refuse it.
  if (selecting_ || object == selected_.get())
    return;
  selecting_ = true;
  GameObject *old = selected_.get();
  // Stored before the handlers run, so OnDeselect already finds the new selection in place.
  selected_ = object;
  if (old)
    Execute<IDeselectHandler>(old, [](auto &h) { h.OnDeselect(); });
  if (object)
    Execute<ISelectHandler>(object, [](auto &h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::Deliver(const render::InputEvent &e) {
  GameObject *target = selected_.get();
  // With nothing selected the event reaches no component, though Input has recorded it.
  if (!target)
    return;
  if (e.kind == render::InputEvent::KeyDown)
    Execute<IKeyboardHandler>(target, [&](auto &h) { h.OnKeyDown(KeyCodeFromSdl(e.key), e.modifiers); });
  else
    Execute<IKeyboardHandler>(target, [&](auto &h) { h.OnTextInput(e.text); });
}

// No value means the rect has no game object or no canvas above it. A point outside the rect still
// gives coordinates, so this is no hit test.
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform &rect, Vector2 screen) {
  if (!rect.gameObject())
    return std::nullopt;
  const Canvas *root = Canvas::RootOf(rect.gameObject());
  if (!root)
    return std::nullopt;
  return rect.InverseTransformPoint(root->ScreenToCanvas(screen));
}

} // namespace platform::ui
