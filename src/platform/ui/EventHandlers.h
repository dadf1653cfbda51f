#pragma once
// The interfaces through which components receive pointer, selection and keyboard events. The
// event system gives an event to the first object from the hit upwards that has a component
// implementing its interface, and to each such component on that object.

#include <string>

#include "platform/ui/KeyCode.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

// A component that handles events only at times (a text with link listeners) says so here; while
// it does not, events pass on to the objects above it.
struct IOptionalHandler {
  virtual ~IOptionalHandler() = default;
  virtual bool HandlesEvents() const = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData &data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData &data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData &data) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData &data) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData &data) = 0;
};
// Told when a press may turn into a drag, before the threshold is crossed.
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData &data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData &data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData &data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData &data) = 0;
};
// Told on the object under the pointer when a drag ends there.
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData &data) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData &data) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// The selected object hears the keyboard: keys as they go down (repeats included) and typed text.
struct IKeyboardHandler {
  virtual ~IKeyboardHandler() = default;
  virtual void OnKeyDown(KeyCode key, int modifiers) = 0;
  virtual void OnTextInput(const std::string &text) = 0;
};

} // namespace platform::ui
