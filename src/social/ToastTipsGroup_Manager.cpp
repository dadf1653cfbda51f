/*
 * Shows tips one after another, filling the labels and the background colour from the queued entry
 * and holding bigger tips longer. EnqueueToast filters tips, plays the sound for the receiver and
 * starts the queue. For a group table's admin ShowNext ends without fading out and holds the
 * queue, which then goes on only through StopCurrentToast, called by the skip button.
 */
#include "social/ToastTipsGroup_Manager.h"

#include <algorithm>

#include "bets/BetSounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "social/ChatText.h"
#include "table/SoundManager.h"

namespace {
// Cleaning comes before escaping, so nothing it cuts can split an escape sequence.
std::string Shown(const std::string &text, int count) {
  return platform::ui::EscapeRichText(chat_text::Clean(text, count));
}
} // namespace

void ToastTipsGroup_Manager::Start() {
  Bind(btnSkip, [this] { OnSkip(); });
  Hide();
}

bool ToastTipsGroup_Manager::IsAdmin() const {
  const GameManager_State_Controller *controller =
      GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
  return controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group;
}

void ToastTipsGroup_Manager::EnqueueToast(const std::string &from, int amount, const std::string &message,
                                          const std::string &to) {
  // The tip on screen has already left the queue, so 20 can wait behind it; further ones are
  // dropped without a sound.
  if (amount <= 0 || Queue.size() >= MaxWaiting)
    return;
  Queue.push_back({from, static_cast<float>(amount), message, to});
  // The sound plays when the tip arrives, even if its toast must wait its turn.
  if (GameManager::ins != nullptr && to == GameManager::ins->Get_UserScreenName() &&
      SoundManager::instance != nullptr)
    SoundManager::instance->playForOneShotSpecial(SoundManager::instance->TipSound);
  StartQueue();
}

platform::Routine ToastTipsGroup_Manager::ShowNext() {
  // A copy, since pop_front destroys the entry while the routine still needs it across its waits.
  const TippedClassInformation tip = Queue.front();
  Queue.pop_front();
  const int coins = static_cast<int>(tip.HowMuch);
  if (txt_Title != nullptr)
    txt_Title->text = "New Tip for " + Shown(tip.tipReceiver, chat_text::kMaxName);
  if (txt_WhoTipped != nullptr)
    txt_WhoTipped->text =
        "<b>" + std::to_string(coins) + "cc From " + Shown(tip.WhoTipped, chat_text::kMaxName) + " </b>";
  if (txt_TippedMessage != nullptr)
    txt_TippedMessage->text = Shown(tip.SpecialMessage, chat_text::kMaxLine);
  // The limits belong to the higher colour: 299 takes bg_Under300, 300 takes bg_Under600 and 600
  // takes bg_Over600.
  if (img_TippedMessage != nullptr)
    img_TippedMessage->color = tip.HowMuch < 300 ? bg_Under300 : tip.HowMuch < 600 ? bg_Under600 : bg_Over600;
  if (Main_Obj != nullptr)
    Main_Obj->SetActive(true);
  SetAlpha(0);
  co_await Fade(true, MessageAppearTime);
  // Whole seconds: 150 coins hold 2.5 s, so 3.
  const float hold = MessageDuration + std::clamp(tip.HowMuch / 300.0f, 0.0f, 3.0f);
  // The extra time stops growing at 900 coins: 2 + 3 = 5 s with the default duration.
  for (int count = 0; count < hold; ++count)
    co_await platform::WaitForSeconds(1);
  // Leaving isShowingToast set keeps newly arriving tips from starting a second routine over the
  // held toast.
  if (IsAdmin()) {
    holdQueue_ = true;
    co_return;
  }
  co_await Fade(false, MessageDisappearTime);
  Hide();
}

void ToastTipsGroup_Manager::Hide() {
  if (Main_Obj != nullptr)
    Main_Obj->SetActive(false);
}

void ToastTipsGroup_Manager::OnSkip() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  StopCurrentToast();
}
