#pragma once
// What the menu's and the table's toasts share: a first-in first-out queue shown one toast at a time
// by one routine, and the linear fade of the toast's canvas group together with its texts.

#include <functional>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class CanvasGroup;
class Text;
} // namespace platform::ui
class Shiny_ButtonWithEvent;

class Toast_Base : public platform::Component {
public:
  platform::ui::CanvasGroup *bg = nullptr;
  // The queue routine runs (or, for a group admin's tip, a toast waits for its skip).
  bool isShowingToast = false;
  float MessageDuration = 2;
  float MessageAppearTime = 0.3f;
  float MessageDisappearTime = 0.5f;

  // Ends the toast on screen and goes on with the queue.
  virtual void StopCurrentToast();

protected:
  virtual bool HasQueued() const = 0;
  // Takes the first queued toast and shows it to its end.
  virtual platform::Routine ShowNext() = 0;
  virtual void Hide() = 0;
  virtual std::vector<platform::ui::Text *> FadedTexts() const = 0;

  void StartQueue();
  // The toast's one button handler.
  void Bind(Shiny_ButtonWithEvent *button, std::function<void()> pressed);
  static void Show(platform::ui::Text *text, platform::GameObject *image, bool shown);
  platform::Routine Fade(bool in, float duration);
  void SetAlpha(float alpha);
  // Set by ShowNext to end the queue with the toast left on screen and isShowingToast still set.
  bool holdQueue_ = false;

private:
  platform::Routine QueueRoutine();
};
