/*
 * Queues two kinds of toast as bools and shows them through the base class's queue routine. An
 * offline toast polls the socket while it is up and puts itself back in the queue when the socket
 * is still closed after the fade, so it repeats until the link returns or the button is pressed.
 * The button acts on the kind last shown.
 */
#include "social/ToastAdminGroup_Manager.h"

#include <algorithm>

#include "lobby/InMenu_Server_Manager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "session/CurrentTable.h"
#include "session/TSocketManager.h"
#include "table/UIManager.h"

namespace {
bool SocketOpen() { return TSocketManager::ins != nullptr && TSocketManager::ins->SocketOpen(); }
} // namespace

void ToastAdminGroup_Manager::Start() {
  Bind(btnLeave, [this] { OnButton(); });
  Hide();
}

void ToastAdminGroup_Manager::ShowToastWithID(bool inactivity) {
  // The optional equals false only while an offline toast is running; empty, it equals neither
  // kind. Enqueue covers the other half, an offline toast still waiting.
  if (!inactivity && running_ == false)
    return;
  Enqueue(inactivity);
}

void ToastAdminGroup_Manager::Enqueue(bool inactivity) {
  if (!inactivity && std::find(Queue.begin(), Queue.end(), false) != Queue.end())
    return;
  Queue.push_back(inactivity);
  StartQueue();
}

platform::Routine ToastAdminGroup_Manager::ShowNext() {
  isInactive = Queue.front();
  Queue.pop_front();
  running_ = isInactive;
  if (txt != nullptr)
    txt->text = isInactive ? InactivityMessage : Message;
  if (btn_txt != nullptr)
    btn_txt->text = isInactive ? InactivityButtonMessage : ButtonMessage;
  Show(txt, img, true);
  SetAlpha(0);
  co_await Fade(true, MessageAppearTime);
  // With the default times an offline toast checks the socket at 0 and 1 s, fades from 2 s, and a
  // cycle takes about 2.8 s with both fades.
  for (int count = 0; count < MessageDuration; ++count) {
    if (SocketOpen()) {
      // The link is back: the toast stays up until pressed, and only a waiting inactivity toast
      // (the idle check raises it once) is kept.
      Queue.erase(std::remove(Queue.begin(), Queue.end(), false), Queue.end());
      CancelInvoke();
      running_.reset();
      co_return;
    }
    co_await platform::WaitForSeconds(1);
  }
  co_await Fade(false, MessageDisappearTime);
  Hide();
  // Enqueue's StartQueue does nothing here, as the queue routine is still marked as showing; that
  // routine's own loop picks the new entry up.
  running_.reset();
  if (!SocketOpen())
    Enqueue(false);
}

void ToastAdminGroup_Manager::Hide() { Show(txt, img, false); }

void ToastAdminGroup_Manager::OnButton() {
  // Read before the stop, which restarts the queue, and the next toast overwrites isInactive.
  const bool offline = !isInactive;
  StopCurrentToast();
  const bool atTable = InMenu_Server_Manager::ins != nullptr &&
                       InMenu_Server_Manager::ins->gameState == ServerGameState::InGame;
  if (offline && atTable) {
    if (TSocketManager::ins != nullptr)
      TSocketManager::ins->SocketRejoinTableID = velmora::session::CurrentTableId();
    if (UIManager::ins != nullptr)
      UIManager::ins->SetbacktoMenu(true);
  }
  CancelInvoke();
}
