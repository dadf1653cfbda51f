#pragma once

#include <string>
#include <string_view>

#include "platform/store/Preferences.h"

namespace platform {

// Static access to the game's current preference store, so code far from the application's
// wiring can read and write player prefs. The facade does not own the store: whoever calls
// Use() keeps it alive until it calls Use(nullptr) or Use(another).
// With no store set, getters return their defaults, HasKey/Dirty return false, setters and
// deletes do nothing, and Save/SaveIfDirty return false (nothing was persisted).
class PlayerPrefs {
public:
  PlayerPrefs() = delete;

  static void Use(Preferences *store);
  static Preferences *Current();

  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string def = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static bool SaveIfDirty();
  static bool Dirty();
};

} // namespace platform
