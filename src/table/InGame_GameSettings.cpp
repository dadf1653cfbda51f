#include "table/InGame_GameSettings.h"

#include "platform/store/PlayerPrefs.h"

void InGame_GameSettings::SetStickCalls(int value) {
  stickCalls_ = value;
  platform::PlayerPrefs::SetInt("StickCalls", value);
}

bool InGame_GameSettings::GetMsgMode() const { return platform::PlayerPrefs::GetInt("DealerHelp", 0) == 1; }
