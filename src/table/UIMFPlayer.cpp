/*
 * Carries a group table's join code in two steps: CopyGroupTableCode writes it into the invite
 * text, and ShareGroupDetail puts whatever that text holds on the clipboard, so the first has to
 * run before the second.
 */
#include "table/UIMFPlayer.h"

#include "bets/BetSounds.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Text.h"
#include "table/UIManager.h"

namespace {

// Gives the notice's parent, the object that is switched on and off, or null when the hub or the
// notice is absent.
platform::GameObject *CopiedNotice() {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->NotifyGroupTableIDCopied == nullptr)
    return nullptr;
  return hub->NotifyGroupTableIDCopied->parent();
}

} // namespace

void UIMFPlayer::CopyGroupTableCode() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->InviteGroupTxtCopyTxt == nullptr || !hub->CurrentTableDetail)
    return;
  hub->InviteGroupTxtCopyTxt->text = hub->CurrentTableDetail->join_code;
}

void UIMFPlayer::ShareGroupDetail() {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->InviteGroupTxtCopyTxt == nullptr)
    return;
  platform::ui::Clipboard::set_text(hub->InviteGroupTxtCopyTxt->text);
}

platform::Routine UIMFPlayer::NotifyGroupTableIDCopied() {
  if (platform::GameObject *notice = CopiedNotice())
    notice->SetActive(true);
  co_await platform::WaitForSeconds(2);
  // The hub may have gone with a reload in between; the notice is looked up again.
  if (platform::GameObject *notice = CopiedNotice())
    notice->SetActive(false);
}
