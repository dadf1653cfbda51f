/*
 * Checks for the A key at each Update and places the sample under the spawn point, if one is set.
 */
#include "social/Chat_SampleMessageSpawner.h"

#include "platform/ui/Input.h"

void Chat_SampleMessageSpawner::Update() {
  if (SpawnPoint != nullptr && platform::ui::Input::GetKeyDown(platform::ui::KeyCode::A))
    platform::Instantiate(SampleMessage, SpawnPoint);
}
