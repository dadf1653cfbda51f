/*
 * Runs a dialog window from queued request to close. FrameStep polls the queue and takes a request
 * when no dialog is open; reveal fills the texts and schedules fadeIn, which reports Opened at its
 * end. HideMessage only marks the close and schedules fadeOut, whose completion reports Closed,
 * frees the open flags and resets the window. The request pointer stays set until that reset, so
 * events raised during the close still reach it.
 */
#include "ui/ModalBehaviour_Simple.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UIObject.h"
#include "ui/Modal.h"
#include "ui/ModalQueueBehaviour.h"

namespace tw = platform::tween;
using UIModal::EventType;

namespace {
// Invoke and CancelInvoke share these keys, which lets each fade cancel a pending call of the
// other.
constexpr const char *kFadeIn = "fadeIn";
constexpr const char *kFadeOut = "fadeOut";

void SetActive(const platform::Ref<platform::GameObject> &object, bool active) {
  if (auto *o = object.get())
    o->SetActive(active);
}
} // namespace

// The queue's flag is shared, so a dialog in one window holds back FrameStep in the others.
// HideMessage tests _isOpen instead, so a window showing nothing ignores a close.
bool ModalBehaviour_Simple::isOpen() const {
  return (ModalQueueBehaviour::ModalQueue && ModalQueueBehaviour::ModalQueue->isOpen) || _isOpen;
}

void ModalBehaviour_Simple::set_isOpen(bool open) {
  if (ModalQueueBehaviour::ModalQueue)
    ModalQueueBehaviour::ModalQueue->isOpen = open;
  _isOpen = open;
}

void ModalBehaviour_Simple::Awake() {
  // Taken once as the resting place; reveal puts the panel back there at each opening.
  if (auto *panel = platform::ui::RectOf(ModalContainer.get()))
    SavedPosition = panel->localPosition();
  if (!cg)
    cg = GetComponent<platform::ui::CanvasGroup>();
}

UIModal::Type ModalBehaviour_Simple::KindFromName() const {
  std::string name = gameObject()->name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Searching again from the start also catches a match formed by an erase: "momodaldal" becomes
  // "modal", then empty.
  for (auto at = name.find("modal"); at != std::string::npos; at = name.find("modal"))
    name.erase(at, 5);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  // A name that matches no kind makes the window a CONFIRM one.
  return UIModal::ParseType(name).value_or(UIModal::Type::CONFIRM);
}

void ModalBehaviour_Simple::ModalInit() {
  ModalType = KindFromName();
  if (ModalContainer)
    StartStep();
}

void ModalBehaviour_Simple::StartStep() {
  // Repeated here because Start reaches this method without ModalInit, and reset needs the kind to
  // find its queue.
  ModalType = KindFromName();
  // ModalInit and Start can both lead here and add this listener twice; the second call in one
  // click is stopped by the confirmed test in ConfirmHandler.
  if (auto *confirm = buttonConfirm.get())
    confirm->onClick.AddListener([this] { ConfirmHandler(); });
  if (auto *cancel = buttonCancel.get()) {
    cancel->ResetEvents();
    cancel->btnClicked.Add(this, [this](bool right) { CancelHandler(right); });
  } else {
    platform::Debug::LogError("Dialog window '" + gameObject()->name() + "' has no cancel button");
  }
  reset();
}

void ModalBehaviour_Simple::FrameStep() {
  auto *queue = ModalQueueBehaviour::ModalQueue;
  // Only the window registered for the kind may take its requests, so another window with the same
  // kind leaves the queue alone.
  const auto registered = ModalQueueBehaviour::modalBehaviours.find(ModalType);
  if (!queue || registered == ModalQueueBehaviour::modalBehaviours.end() || registered->second != this)
    return;
  auto *waiting = ModalQueueBehaviour::Queue(ModalType);
  if (!waiting || waiting->empty() || isOpen() || !ModalQueueBehaviour::IsNext(ModalType))
    return;
  if (auto *message = queue->Dequeue(ModalType))
    InstantiateModalMessage(message);
}

void ModalBehaviour_Simple::InstantiateModalMessage(ModalMessage *message) {
  // Set before Opening is raised, otherwise the request would miss that event.
  modalMessage = message;
  onEvent(EventType::Opening);
  ShowMessage();
}

void ModalBehaviour_Simple::reveal() {
  // Set first, because HideMessage in the catch below does nothing while _isOpen is false.
  set_isOpen(true);
  try {
    if (auto *panel = platform::ui::RectOf(ModalContainer.get()))
      panel->set_localPosition(SavedPosition);
    updateUIText();
    Invoke(kFadeIn, 0, [this] { fadeIn(); });
  } catch (const std::exception &e) {
    platform::Debug::LogError(std::string("Dialog failed to open: ") + e.what());
    HideMessage();
  }
}

void ModalBehaviour_Simple::fadeIn() {
  // A close asked before the fade-in began wins: cancelling it here would leave the dialog open.
  if (closing_)
    return;
  CancelInvoke(kFadeOut);
  if (auto *outline = BackgroundOutline.get())
    outline->set_enabled(false);
  auto *group = cg.get();
  if (group) {
    group->blocksRaycasts = true;
    group->alpha = 0;
  }
  SetActive(ModalContainer, true);
  SetActive(BackgroundObject, true);
  auto opened = [this] {
    if (auto *g = cg.get())
      g->blocksRaycasts = true;
    onEvent(EventType::Opened);
    if (auto *outline = BackgroundOutline.get())
      outline->set_enabled(true);
  };
  auto seq = tw::NewSequence();
  if (group)
    seq.Append(tw::DOFade(group, 1, kFadeInSeconds).SetEase(tw::Ease::OutQuad));
  else
    seq.AppendInterval(kFadeInSeconds);
  if (auto *rect = platform::ui::RectOf(gameObject()))
    seq.Join(tw::DOPunchScale(rect, {0.025f, 0.025f, 0}, kFadeInSeconds, 1, 1));
  seq.SetTarget(this);
  seq.OnComplete(opened);
  // Kept so that fadeOut can stop a fade-in still running.
  fade_ = seq;
}

void ModalBehaviour_Simple::HideMessage() {
  // A close asked again, or after the dialog began closing, must not touch the next dialog.
  if (!_isOpen || closing_)
    return;
  closing_ = true;
  Invoke(kFadeOut, kHideDelaySeconds, [this] { fadeOut(); });
}

void ModalBehaviour_Simple::fadeOut() {
  CancelInvoke(kFadeIn);
  CancelInvoke(kFadeOut);
  fade_.Kill();
  auto *group = GetComponent<platform::ui::CanvasGroup>();
  if (!group)
    group = cg.get();
  if (auto *outline = BackgroundOutline.get())
    outline->set_enabled(false);
  auto closed = [this] {
    if (auto *outline = BackgroundOutline.get())
      outline->set_enabled(true);
    // The order matters: Closed needs the request that reset detaches, and the window must be done
    // reporting before the cleared flag lets another dialog open.
    auto finish = [this] {
      onEvent(EventType::Closed);
      set_isOpen(false);
      reset();
    };
    if (confirmed) {
      // A confirmed close takes about 0.7 seconds from HideMessage (0.1 delay, 0.1 fade, 0.5
      // pause), a plain one about 0.2. The window counts as open throughout, and stopping its
      // routines during the pause would keep it from ever finishing.
      Modal::Invoke(
          this,
          [this, finish] {
            onEvent(EventType::OK);
            finish();
          },
          kConfirmPauseSeconds);
    } else {
      finish();
    }
  };
  if (group) {
    group->blocksRaycasts = true;
    group->alpha = 1;
    fade_ = tw::DOFade(group, 0, kFadeOutSeconds).SetEase(tw::Ease::OutQuad).OnComplete(closed);
  } else {
    // With nothing to fade, an empty tween supplies the same duration and completion call.
    fade_ = tw::Value(
                0, 1, kFadeOutSeconds, [](float) {}, this)
                .OnComplete(closed);
  }
}

// Clears only this window's open flag, not the queue's, so a window starting up does not release a
// dialog shown by another.
void ModalBehaviour_Simple::reset() {
  SetActive(ModalContainer, false);
  // The background stays up while another dialog of this kind waits to open.
  auto *waiting = ModalQueueBehaviour::Queue(ModalType);
  if (!waiting || waiting->empty())
    SetActive(BackgroundObject, false);
  if (auto *panel = platform::ui::RectOf(ModalContainer.get()))
    panel->set_localScale({1, 1, 1});
  if (auto *rect = platform::ui::RectOf(gameObject()))
    rect->set_localScale({1, 1, 1});
  modalMessage = nullptr;
  confirmed = false;
  _isOpen = false;
  closing_ = false;
}

void ModalBehaviour_Simple::onEvent(UIModal::EventType event, const std::optional<ModalArgs> &args) {
  static const ModalArgs none;
  ModalOutcome.Raise(event);
  // Listeners of ModalOutcome hear the event first; with no request attached they are the only
  // ones.
  if (auto *message = modalMessage)
    message->onEvent(event, args ? *args : none);
}

void ModalBehaviour_Simple::ConfirmHandler() {
  // A dialog already closing as cancelled or hidden must not report YES on top of that.
  if (confirmed || closing_)
    return;
  onEvent(EventType::YES);
  // A YES callback that itself calls HideMessage still ends as confirmed, because the flag is read
  // only when the fade ends.
  confirmed = true;
  HideMessage();
}

void ModalBehaviour_Simple::CancelHandler(bool /*right*/) {
  // After a confirm the dialog is already closing as confirmed; a late cancel must not turn it.
  if (closing_)
    return;
  confirmed = false;
  Modal::PlayUndo();
  HideMessage();
  onEvent(EventType::Cancelled);
}

// The queue keeps a registry of windows by kind, so it has to be told when one is destroyed.
void ModalBehaviour_Simple::OnDestroy() { ModalQueueBehaviour::WindowGone(this); }
