#pragma once
// Turns the window's input into UI events once a frame, in the engine's input phase: pointer
// down/up/click with their button, enter/exit, drag begin/drag/end and drop, scroll; the selected
// object hears keys and typed text; the Input facade learns which keys are held, down and up.
//
// A press that moves more than `pixelDragThreshold` screen pixels becomes a drag; a drag handled
// by another object than the press (a list under its buttons) cancels the press's click.

#include <array>
#include <optional>
#include <vector>

#include "platform/render/InputEvent.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Raycaster.h"

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace platform::ui {

class RectTransform;

class EventSystem {
public:
  EventSystem(Engine &engine, Scene &scene);
  ~EventSystem();
  EventSystem(const EventSystem &) = delete;
  EventSystem &operator=(const EventSystem &) = delete;

  // The newest live event system; null when there is none.
  static EventSystem *current() { return live_.empty() ? nullptr : live_.back(); }

  float pixelDragThreshold = 10.0f;
  // Presses of the same button on the same object this close together count up clickCount.
  double doubleClickSeconds = 0.3;

  // Input to handle at the next input phase, in order.
  void Queue(render::InputEvent event) { queue_.push_back(std::move(event)); }
  // Handles the queue now; the input phase calls it.
  void Process();

  GameObject *currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject *object);
  // Whether the pointer is over a UI object that stops rays.
  bool IsPointerOverGameObject() const { return hovered_.get() != nullptr; }
  GameObject *hoveredGameObject() const { return hovered_.get(); }
  std::optional<RaycastResult> Raycast(Vector2 screen) const;

private:
  struct ButtonState {
    PointerEventData data;
    bool pressed = false;
    Ref<GameObject> last_press;
    double last_click_time = -1e9;
  };

  void Handle(const render::InputEvent &event);
  void MovePointer(Vector2 screen);
  void Press(PointerButton button);
  void Release(PointerButton button);
  void Scroll(Vector2 delta);
  void ProcessDrag(ButtonState &state);
  void UpdateHover(GameObject *target);
  void Deliver(const render::InputEvent &event);
  ButtonState &State(PointerButton button) { return buttons_[static_cast<int>(button)]; }

  static inline std::vector<EventSystem *> live_; // in creation order

  Engine &engine_;
  Scene &scene_;
  std::vector<render::InputEvent> queue_;
  std::array<ButtonState, 3> buttons_;
  bool has_pointer_ = false;
  // The window was minimised and not yet shown again.
  bool paused_ = false;
  Vector2 screen_position_;
  Ref<GameObject> current_hit_;
  Ref<GameObject> hovered_;
  // The objects told of the pointer's entry and not yet of its exit, innermost first. Kept as told,
  // not re-derived from the hierarchy, which handlers may change (a dragged chip carried to
  // another layer) or cut (a hovered label destroyed).
  std::vector<Ref<GameObject>> entered_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

// A screen point in a rect's own space (relative to its pivot), through the rect's root canvas;
// nullopt when the rect is not on a canvas or collapsed.
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform &rect, Vector2 screen);

} // namespace platform::ui
