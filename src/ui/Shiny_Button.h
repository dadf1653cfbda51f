#pragma once
// The game's animated button: grows and recolours on hover, punches on click and may lock itself
// for a while after a click or when shown. Subclasses put their action in Clicked.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class Shiny_Button : public platform::Component,
                     public platform::ui::IPointerClickHandler,
                     public platform::ui::IPointerEnterHandler,
                     public platform::ui::IPointerExitHandler {
public:
  bool InvokeOnPress = true;
  bool hasDelay = false;
  float delay = 0.5f;
  bool HaveDelayOnEnable = false;
  bool Interactive = true;
  bool HasRightClickAnim = false;
  float TimeClick = 0.2f;
  platform::tween::Ease EaseStyleClick = platform::tween::Ease::OutQuad;
  platform::ui::Vector3 XScaleClick{0.1f, 0.1f, 0};
  int VribatingClick = 1;
  float ElasticyClick = 1;
  float TimeIn = 0.1f;
  platform::tween::Ease EaseStyleIn = platform::tween::Ease::OutQuad;
  platform::ui::Vector3 ScaleIn{1.05f, 1.05f, 1};
  float TimeOut = 0.1f;
  platform::tween::Ease EaseStyleOut = platform::tween::Ease::OutQuad;
  platform::ui::Vector3 ScaleOut{1, 1, 1};
  // The object's own image when left unset.
  platform::Ref<platform::ui::Image> SelfImg;
  platform::Ref<platform::ui::RectTransform> SelfTransform;
  platform::ui::Color NormalColor = platform::ui::Color::white();
  platform::ui::Color HoveredColor{0.85f, 0.85f, 0.85f, 1};

  void Start() override { StartStep(); }
  void OnEnable() override { ShownStep(); }
  void OnDestroy() override { DestroyedStep(); }
  void OnDisable() override { HiddenStep(); }
  void OnPointerClick(platform::ui::PointerEventData &data) override { ClickStep(data); }
  void OnPointerEnter(platform::ui::PointerEventData &) override { PointerEnterStep(); }
  void OnPointerExit(platform::ui::PointerEventData &) override { PointerLeaveStep(); }

  virtual void StartStep();
  virtual void ShownStep();
  virtual void DestroyedStep();
  virtual void HiddenStep();
  virtual void ClickStep(const platform::ui::PointerEventData &data);
  virtual void PointerEnterStep();
  virtual void PointerLeaveStep();
  virtual void Clicked(bool /*isRightClick*/) {}

  // The target of the delayed unlock.
  void SetInteractiveToTrue() { Interactive = true; }

private:
  void LockFor(double seconds);
  platform::ui::Image *Img();
};
