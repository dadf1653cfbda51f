/*
 * Draws one kind of dealer message by switching its object on, filling in the text and, where
 * asked, scheduling a sound through Invoke.
 */
#include "table/InGame_Message_UIShow.h"

#include "table/SoundManager.h"

void InGame_Message_UIShow::ShowMessage(bool useDefault, const std::string &text) {
  if (_message != nullptr)
    _message->SetActive(true);
  if (message != nullptr)
    message->text = useDefault ? defaultMessage : text;
  // A view is reused between messages, so an outline from an earlier one must not carry over; a
  // caller wanting an outline enables it after this call.
  if (selfOutline != nullptr)
    selfOutline->set_enabled(false);
  // Each showing schedules its own sound, also when the view was already up.
  if (PlayPlaceYourBetsSound)
    Invoke("PlayPlaceYourBetsSoundF", 1.0, [this] { PlayPlaceYourBetsSoundF(); });
}

void InGame_Message_UIShow::HideMessage() {
  if (_message != nullptr)
    _message->SetActive(false);
}

void InGame_Message_UIShow::PlayPlaceYourBetsSoundF() {
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShot(sounds->ChipsSelectionClip, sounds->gamesoundsVol);
}
