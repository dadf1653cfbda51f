#pragma once
// An on/off widget: a left click flips it (unless its group keeps the last one on), its graphic
// shows while it is on, and onValueChanged reports each change.

#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup *group() const { return group_.get(); }
  void set_group(ToggleGroup *group);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Keeps the graphic in step with the value, however either was set.
  void LateUpdate() override;
  void OnPointerClick(PointerEventData &data) override;

private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
};

} // namespace platform::ui
