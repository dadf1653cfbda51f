#include "platform/ui/EventSystem.h"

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

bool Contains(const GameObject *ancestor, const GameObject *object) {
  for (const GameObject *g = object; g; g = g->parent())
    if (g == ancestor)
      return true;
  return false;
}

} // namespace

EventSystem::EventSystem(Engine &engine, Scene &scene) : engine_(engine), scene_(scene), previous_(current_) {
  current_ = this;
  Input::Reset();
  for (int i = 0; i < 3; ++i)
    buttons_[i].data.button = static_cast<PointerButton>(i);
  engine_.AddHook(FramePhase::Input, this, [this] { Process(); });
}

EventSystem::~EventSystem() {
  engine_.RemoveHooks(this);
  if (current_ == this)
    current_ = previous_;
}

std::optional<RaycastResult> EventSystem::Raycast(Vector2 screen) const {
  UpdateCanvases(scene_);
  return RaycastTop(scene_, screen);
}

void EventSystem::Process() {
  Input::BeginFrame();
  std::vector<render::InputEvent> events;
  events.swap(queue_);
  bool pointer_moved = false;
  for (const auto &e : events) {
    Handle(e);
    pointer_moved = pointer_moved || e.kind == render::InputEvent::PointerMove ||
                    e.kind == render::InputEvent::PointerDown || e.kind == render::InputEvent::PointerUp;
  }
  // Objects may move under a pointer that stands still.
  if (!pointer_moved && has_pointer_) {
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
    position = canvases.empty() ? Vector2(screen.x, -screen.y) : canvases.back()->ScreenToCanvas(screen);
  }
  has_pointer_ = true;
  screen_position_ = screen;
  current_hit_ = hit ? hit->gameObject : nullptr;
  Input::MoveMouse(screen);
  for (auto &state : buttons_) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    state.data.screenPosition = screen;
    state.data.pointerCurrentRaycast = current_hit_.get();
  }
  UpdateHover(current_hit_.get());
  for (auto &state : buttons_)
    if (state.pressed && state.data.delta != Vector2())
      ProcessDrag(state);
}

void EventSystem::Press(PointerButton button) {
  ButtonState &state = State(button);
  if (state.pressed)
    Release(button); // a lost release: finish the old press first
  PointerEventData &data = state.data;
  GameObject *hit = current_hit_.get();
  data.pressPosition = data.position;
  data.pressScreenPosition = data.screenPosition;
  data.delta = {};
  data.scrollDelta = {};
  data.dragging = false;
  data.eligibleForClick = true;

  if (GetEventHandler<ISelectHandler>(hit) != selected_.get())
    SetSelectedGameObject(nullptr);

  GameObject *pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto &h) { h.OnPointerDown(data); });
  if (!pressed)
    pressed = GetEventHandler<IPointerClickHandler>(hit);
  const double now = Time::unscaledTime();
  if (pressed && pressed == state.last_press.get() && now - state.last_click_time < doubleClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  state.last_click_time = now;
  state.last_press = pressed;
  data.pointerPress = pressed;
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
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
  GameObject *hit = current_hit_.get();
  if (GameObject *press = data.pointerPress.get())
    Execute<IPointerUpHandler>(press, [&](auto &h) { h.OnPointerUp(data); });
  GameObject *click_handler = GetEventHandler<IPointerClickHandler>(hit);
  if (GameObject *press = data.pointerPress.get(); press && press == click_handler && data.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](auto &h) { h.OnPointerClick(data); });
  if (data.dragging && data.pointerDrag.get())
    ExecuteHierarchy<IDropHandler>(hit, [&](auto &h) { h.OnDrop(data); });
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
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
  if (!data.dragging && (data.screenPosition - data.pressScreenPosition).magnitude() >= pixelDragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](auto &h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (!data.dragging)
    return;
  if (GameObject *press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
    Execute<IPointerUpHandler>(press, [&](auto &h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
  }
  if ((drag = data.pointerDrag.get()))
    Execute<IDragHandler>(drag, [&](auto &h) { h.OnDrag(data); });
}

void EventSystem::Scroll(Vector2 delta) {
  PointerEventData &data = State(PointerButton::Left).data;
  data.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(current_hit_.get(), [&](auto &h) { h.OnScroll(data); });
  data.scrollDelta = {};
}

void EventSystem::UpdateHover(GameObject *target) {
  GameObject *old = hovered_.get();
  if (old == target)
    return;
  PointerEventData &data = State(PointerButton::Left).data;
  GameObject *common = nullptr;
  if (old && target)
    for (GameObject *g = old; g; g = g->parent())
      if (Contains(g, target)) {
        common = g;
        break;
      }
  hovered_ = target;
  for (GameObject *g = old; g && g != common; g = g->parent())
    Execute<IPointerExitHandler>(g, [&](auto &h) { h.OnPointerExit(data); });
  data.pointerEnter = target;
  for (GameObject *g = target; g && g != common; g = g->parent())
    Execute<IPointerEnterHandler>(g, [&](auto &h) { h.OnPointerEnter(data); });
}

void EventSystem::SetSelectedGameObject(GameObject *object) {
  // A selection change made by a select or deselect handler would interleave the two; refuse it.
  if (selecting_ || object == selected_.get())
    return;
  selecting_ = true;
  GameObject *old = selected_.get();
  selected_ = object;
  if (old)
    Execute<IDeselectHandler>(old, [](auto &h) { h.OnDeselect(); });
  if (object)
    Execute<ISelectHandler>(object, [](auto &h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::Deliver(const render::InputEvent &e) {
  GameObject *target = selected_.get();
  if (!target)
    return;
  if (e.kind == render::InputEvent::KeyDown)
    Execute<IKeyboardHandler>(target, [&](auto &h) { h.OnKeyDown(KeyCodeFromSdl(e.key), e.modifiers); });
  else
    Execute<IKeyboardHandler>(target, [&](auto &h) { h.OnTextInput(e.text); });
}

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform &rect, Vector2 screen) {
  if (!rect.gameObject())
    return std::nullopt;
  const Canvas *root = nullptr;
  for (const GameObject *g = rect.gameObject(); g; g = g->parent())
    if (auto *c = g->GetComponent<Canvas>())
      root = c;
  if (!root)
    return std::nullopt;
  return rect.InverseTransformPoint(root->ScreenToCanvas(screen));
}

} // namespace platform::ui
