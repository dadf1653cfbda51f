#pragma once
// The tip toast at a table: who tipped how much, to whom, with the tip's message, coloured by size and
// held longer for bigger tips. A group table's admin moves on with the skip button.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/ui/Geometry.h"
#include "social/Toast_Base.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
}
class Shiny_ButtonWithEvent;

struct TippedClassInformation {
  std::string WhoTipped;
  float HowMuch = 0;
  std::string SpecialMessage;
  std::string tipReceiver;
};

class ToastTipsGroup_Manager : public Toast_Base {
public:
  // A flood of tips cannot pile up behind an admin's skip button.
  static constexpr std::size_t MaxWaiting = 20;

  std::deque<TippedClassInformation> Queue;
  platform::GameObject *Main_Obj = nullptr;
  platform::ui::Text *txt_Title = nullptr;
  platform::ui::Text *txt_WhoTipped = nullptr;
  platform::ui::Text *txt_TippedMessage = nullptr;
  platform::ui::Image *img_WhoTipped = nullptr;
  platform::ui::Image *img_TippedMessage = nullptr;
  Shiny_ButtonWithEvent *btnSkip = nullptr;
  platform::ui::Color bg_Under300, bg_Under600, bg_Over600;

  void Start() override;
  // Tips of nothing or less are no tips.
  virtual void EnqueueToast(const std::string &FromWho, int TipeAmount, const std::string &SpecialMessage,
                            const std::string &TipReceiver);
  // The current round serves a group table's admin.
  bool IsAdmin() const;
  void OnSkip();

protected:
  bool HasQueued() const override { return !Queue.empty(); }
  platform::Routine ShowNext() override;
  void Hide() override;
  std::vector<platform::ui::Text *> FadedTexts() const override { return {txt_WhoTipped, txt_TippedMessage}; }
};
