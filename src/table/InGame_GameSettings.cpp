/*
 * Carries the table settings between the stored preferences, the panel's widgets and the sound
 * manager. LoadData reads the preferences and pushes them outward, and the change handlers bring
 * the player's moves back into memory and storage. The chosen options are also kept in stickCalls_
 * and dealerHelp_, so the getters answer even without widgets. The selecting_ flag separates
 * selections made by code from the player's own, which are stored by the handlers.
 */
#include "table/InGame_GameSettings.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "table/SoundManager.h"

namespace {

// SaveData stores floats under these keys, while LoadData reads StickCalls and DealerHelp as
// integers, so just the first three settings suit SaveData.
const char *KeyOf(InGame_GameSettings::LoadSetting setting) {
  switch (setting) {
  case InGame_GameSettings::LoadSetting::GameSound:
    return "GameSound";
  case InGame_GameSettings::LoadSetting::StickCallSound:
    return "StickCallSound";
  case InGame_GameSettings::LoadSetting::DiceSound:
    return "DiceSound";
  case InGame_GameSettings::LoadSetting::StickCalls:
    return "StickCalls";
  default:
    return "DealerHelp";
  }
}

void ShowGroup(Toggle_Controller *group, bool shown) {
  if (group == nullptr)
    return;
  if (shown)
    group->Show();
  else
    group->Hide();
}

} // namespace

void InGame_GameSettings::Start() {
  // Loading comes before the handlers are bound. With hideAll true the load returns early, so the
  // other two arguments have no effect here.
  LoadData(true, false, true);
  if (diceOutSound != nullptr)
    diceOutSound->onValueChanged.AddListener([this](float v) { ChangesDiceOut(v); });
  if (stickCallSound != nullptr)
    stickCallSound->onValueChanged.AddListener([this](float v) { ChangesStickCalls(v); });
  if (gameSound != nullptr)
    gameSound->onValueChanged.AddListener([this](float v) { ChangesGameSound(v); });
  if (stickCalls != nullptr)
    stickCalls->ToggleEvent([this](int id) { stickCallsChanged(id); });
  if (dealerHelp != nullptr)
    dealerHelp->ToggleEvent([this](int id) { dealerHelpChanged(id); });
}

void InGame_GameSettings::LoadData(bool guestMode, bool isAdmin, bool hideAll) {
  // Sets both groups alike; the end of this method narrows that for guests and for players who are
  // not admins.
  SetInteractive(!hideAll);
  const float game = platform::PlayerPrefs::GetFloat("GameSound", 0.5f);
  const float calls = platform::PlayerPrefs::GetFloat("StickCallSound", 0.5f);
  const float diceOut = platform::PlayerPrefs::GetFloat("DiceSound", 0.5f);
  for (auto [slider, value] : {std::pair{gameSound, game}, {stickCallSound, calls}, {diceOutSound, diceOut}})
    if (slider != nullptr)
      slider->SetValueWithoutNotify(value);
  // Applied as if each slider had moved; storing what was just read would change nothing but put the
  // defaults into preferences a sign-out has just emptied.
  if (SoundManager *sounds = SoundManager::instance) {
    // The slider's own value is preferred to the stored one, so the volume agrees with what the
    // slider shows.
    sounds->diceoutVol = diceOutSound != nullptr ? diceOutSound->value() : diceOut;
    sounds->stickcallsVol = stickCallSound != nullptr ? stickCallSound->value() : calls;
    sounds->gamesoundsVol = gameSound != nullptr ? gameSound->value() : game;
  }

  // Nothing stored counts as 0, Full calls. Outside guest mode a stored value beyond 0 to 2, such
  // as 5, is ignored and the current set stays.
  const int stored = platform::PlayerPrefs::GetInt("StickCalls", 0);
  if (txtGameSetTitle != nullptr)
    txtGameSetTitle->SetActive(!hideAll);
  // Leaves before any option is chosen, so stickCalls_ and dealerHelp_ keep the values they had.
  if (hideAll) {
    ShowGroup(dealerHelp, false);
    ShowGroup(stickCalls, false);
    return;
  }
  ShowGroup(dealerHelp, true);
  ShowGroup(stickCalls, true);
  // A practice table's set and switch live in memory only: the stored ones are the player's.
  if (guestMode)
    SetStickCalls(1, false);
  else if (stored >= 0 && stored <= 2)
    SetStickCalls(stored, true);
  if (guestMode)
    SetDealerHelp(false, false);
  else
    SetMsg(platform::PlayerPrefs::GetInt("DealerHelp", 0) != 0);

  // A guest may change the stick calls but not dealer help, a player who is not an admin the
  // reverse, and an admin keeps both from the first SetInteractive call.
  if (guestMode) {
    SetInteractive(false);
    SetStickCallsInteractive(true);
  } else if (!isAdmin) {
    SetStickCallsInteractive(false);
  }
}

void InGame_GameSettings::SetInteractive(bool on) {
  stickCallsInteractive_ = on;
  for (Toggle_Controller *group : {stickCalls, dealerHelp})
    if (group != nullptr) {
      group->SetInter(on);
      ShowInteractive(group, on);
    }
}

void InGame_GameSettings::SetStickCallsInteractive(bool interactive) {
  stickCallsInteractive_ = interactive;
  if (stickCalls == nullptr)
    return;
  stickCalls->SetInter(interactive);
  ShowInteractive(stickCalls, interactive);
  stickCalls->Show();
}

// Changes just the look; SetInter governs the input. The group must not be null, but a missing
// panel or CanvasGroup merely leaves it undimmed.
void InGame_GameSettings::ShowInteractive(Toggle_Controller *group, bool on) {
  if (platform::GameObject *panel = group->mainPanel.get())
    if (auto *look = panel->GetComponent<platform::ui::CanvasGroup>())
      look->alpha = on ? 1.0f : 0.45f;
}

void InGame_GameSettings::Select(Toggle_Controller *group, int id) {
  if (group == nullptr)
    return;
  // The flag makes the option handlers return early if Set_To calls them. Without it, a guest's
  // Short calls could be stored over the player's own choice. It covers callbacks made during
  // Set_To, not later ones.
  selecting_ = true;
  group->Set_To(id);
  selecting_ = false;
}

void InGame_GameSettings::SetStickCalls(int value, bool store) {
  stickCalls_ = value;
  Select(stickCalls, value);
  if (store)
    platform::PlayerPrefs::SetInt("StickCalls", value);
}

void InGame_GameSettings::SetDealerHelp(bool on, bool store) {
  // The option index and the preference run opposite ways: turning help on gives option 0 but
  // stores 1.
  dealerHelp_ = on ? 0 : 1;
  Select(dealerHelp, dealerHelp_);
  if (store)
    platform::PlayerPrefs::SetInt("DealerHelp", on ? 1 : 0);
}

void InGame_GameSettings::SaveData(LoadSetting setting, float value) {
  platform::PlayerPrefs::SetFloat(KeyOf(setting), value);
}

void InGame_GameSettings::SaveDataI(const char *key, int value) { platform::PlayerPrefs::SetInt(key, value); }

// The value is stored even when there is no sound manager, and a later LoadData applies it.
void InGame_GameSettings::ChangesDiceOut(float value) {
  if (SoundManager::instance != nullptr)
    SoundManager::instance->diceoutVol = value;
  SaveData(LoadSetting::DiceSound, value);
}

void InGame_GameSettings::ChangesStickCalls(float value) {
  if (SoundManager::instance != nullptr)
    SoundManager::instance->stickcallsVol = value;
  SaveData(LoadSetting::StickCallSound, value);
}

void InGame_GameSettings::ChangesGameSound(float value) {
  if (SoundManager::instance != nullptr)
    SoundManager::instance->gamesoundsVol = value;
  SaveData(LoadSetting::GameSound, value);
}

void InGame_GameSettings::stickCallsChanged(int id) {
  // Selections made from code store as their operation says, not here.
  if (selecting_ || id < 0 || id > 2)
    return;
  stickCalls_ = id;
  platform::PlayerPrefs::SetInt("StickCalls", id);
}

void InGame_GameSettings::dealerHelpChanged(int id) {
  if (selecting_ || id < 0 || id > 1)
    return;
  // Keeps the option index in memory and stores its inverse, so option 1 is saved as 0.
  dealerHelp_ = id;
  platform::PlayerPrefs::SetInt("DealerHelp", id == 0 ? 1 : 0);
}
