#pragma once
// A dialog window: shows the requests of one kind, fading in with a small punch, and reports
// Opening, Opened, YES, Cancelled, OK and Closed to the request. Its kind comes from its object's
// name ("Modal" + kind name); it sits under the queue object, which registers it.

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Outline.h"
#include "ui/ModalMessage.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/UIModal.h"

class ModalBehaviour_Simple : public platform::Component {
public:
  static constexpr double kFadeInSeconds = 0.2;
  static constexpr double kHideDelaySeconds = 0.1;
  static constexpr double kFadeOutSeconds = 0.1;
  static constexpr double kConfirmPauseSeconds = 0.5;

  ModalMessage *modalMessage = nullptr;
  platform::Event<UIModal::EventType> ModalOutcome;
  UIModal::Type ModalType = UIModal::Type::CONFIRM;
  platform::Ref<platform::GameObject> BackgroundObject;
  platform::Ref<platform::GameObject> ModalContainer;
  platform::Ref<platform::ui::CanvasGroup> cg;
  platform::Ref<platform::ui::Outline> BackgroundOutline;
  platform::Ref<platform::ui::Button> buttonConfirm;
  platform::Ref<Shiny_ButtonWithEvent> buttonCancel;
  platform::ui::Vector3 SavedPosition;
  bool confirmed = false;
  bool _isOpen = false;

  // The queue's flag or this window's own; setting sets both.
  bool isOpen() const;
  void set_isOpen(bool open);
  // Between the close being asked and the dialog having closed.
  bool isClosing() const { return closing_; }

  void Awake() override;
  void Start() override { StartStep(); }
  void Update() override { FrameStep(); }
  void OnDestroy() override;

  virtual void ModalInit();
  virtual void updateUIText() {}
  virtual void StartStep();
  virtual void ShowMessage() { reveal(); }
  virtual void HideMessage();
  virtual void reveal();
  virtual void fadeIn();
  virtual void fadeOut();
  virtual void FrameStep();
  virtual void InstantiateModalMessage(ModalMessage *message);

  // A missing list reaches the request as an empty one.
  void onEvent(UIModal::EventType event, const std::optional<ModalArgs> &args = std::nullopt);

protected:
  // The kind parsed from the object's name: "modal" removed in any case, the rest upper-cased.
  UIModal::Type KindFromName() const;
  void ConfirmHandler();
  void CancelHandler(bool right);
  void reset();

private:
  bool closing_ = false;
  platform::tween::Tween fade_;
};
