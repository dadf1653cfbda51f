/*
 * Passes table events on to the user's scorer and to event listeners. Awake looks the scorer up on
 * its own object; without one, the spawn calls do nothing.
 */
#include "history/AllMangerOn.h"

#include "history/PlayerAIManager.h"

void AllMangerOn::Awake() {
  platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins);
  aiManager = gameObject()->GetComponent<PlayerAIManager>();
  if (aiManager != nullptr && SpawnPlayer)
    aiManager->set_enabled(true);
}

void AllMangerOn::SetSpawn() {
  if (aiManager != nullptr)
    aiManager->SetIt();
}

void AllMangerOn::SetRollEvent(int Number) {
  if (RollNumberEvent.Count() > 0)
    RollNumberEvent.Raise(Number);
}

void AllMangerOn::SetInstantiateEvent() {
  if (aiManager != nullptr)
    aiManager->SetIt();
}

void AllMangerOn::SetItDBFunction(const BotData2 &data) {
  if (SetItDB.Count() > 0)
    SetItDB.Raise(data);
}
