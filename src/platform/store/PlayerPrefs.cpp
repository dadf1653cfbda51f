/*
 * Forwards static preference calls to whichever store was last given to Use. Each call looks up
 * the pointer anew, so a change of store takes effect with the next call, and values and the dirty
 * state stay in the store itself. The pointer is not locked here.
 */
#include "platform/store/PlayerPrefs.h"

#include <utility>

namespace platform {
namespace {

// Returns a reference to the pointer, so that Use can assign through it.
Preferences *&Slot() {
  static Preferences *slot = nullptr;
  return slot;
}

} // namespace

void PlayerPrefs::Use(Preferences *store) { Slot() = store; }

Preferences *PlayerPrefs::Current() { return Slot(); }

int PlayerPrefs::GetInt(std::string_view key, int def) {
  Preferences *p = Current();
  return p != nullptr ? p->GetInt(key, def) : def;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (Preferences *p = Current())
    p->SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
  Preferences *p = Current();
  return p != nullptr ? p->GetFloat(key, def) : def;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (Preferences *p = Current())
    p->SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string def) {
  Preferences *p = Current();
  // The move happens only in the branch with a store, so def is still intact when it is returned
  // directly.
  return p != nullptr ? p->GetString(key, std::move(def)) : def;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (Preferences *p = Current())
    p->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Preferences *p = Current();
  return p != nullptr && p->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (Preferences *p = Current())
    p->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  if (Preferences *p = Current())
    p->DeleteAll();
}

bool PlayerPrefs::Save() {
  Preferences *p = Current();
  return p != nullptr && p->Save();
}

bool PlayerPrefs::SaveIfDirty() {
  Preferences *p = Current();
  // A store with nothing to save answers true, so false means a failed save or no store.
  return p != nullptr && p->SaveIfDirty();
}

bool PlayerPrefs::Dirty() {
  Preferences *p = Current();
  return p != nullptr && p->Dirty();
}

} // namespace platform
