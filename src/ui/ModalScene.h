#pragma once
// The dialog layer of the game's scene: the queue object with one window per dialog kind the game
// raises (each carrying its variant and layout), and the fixed-dialog holder wired to them.

#include "platform/scene/GameObject.h"
#include "round/DiceManager.h"
#include "ui/HouseEdgePanelTexts.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

struct ModalScene {
  ModalQueueBehaviour *queue = nullptr;
  ModalContainerBehaviour *holder = nullptr;
  // The HOUSEEDGE window's rows, for `InGame_BetAnalysis::UsePanel`.
  HouseEdgePanelTexts houseEdgePanel;
  // The MANUAL ROLL window's picker, for `DiceManager::UsePicker`.
  ManualRollPicker rollPicker;
};

// Builds under `canvas` (a full-screen UI object); call it where it draws above the table.
ModalScene BuildModalScene(platform::GameObject *canvas);
