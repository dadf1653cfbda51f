#pragma once
// A stand-alone aid beside the chat: the A key spawns a sample message object under a spawn point.

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

class Chat_SampleMessageSpawner : public platform::Component {
public:
  platform::Prefab SampleMessage;
  platform::GameObject *SpawnPoint = nullptr;

  void Update() override;
};
