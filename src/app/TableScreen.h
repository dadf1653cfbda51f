#pragma once
// The table screen as the scene holds it: the hub and every component the table set-up and the bet
// board reach, the board panel with both craps layouts, the centre propositions, the town area and the
// hop board, the chip rack, and the bands the header, footer, side tabs and dealer banner fill.
//
// Canvas areas (1920 x 1080 reference, top-left origin): the header band "HeaderPanel" (0..84 high),
// the footer band "FooterPanel" (the bottom 120, with the chip rack "ChipRack" in its middle), the side
// band "SidePanel" (the right 240 between them) and the board panel "GameBoardPanel" (the rest). In the
// board panel: "TraditionalBoard" and "CraplessBoard", the centre "PropsPanel", the town area
// "TownArea", the board buttons, "HopBetScreen", "DiceArea" (where the dice view lands) and, above the
// board, "EffectLayer" (for the chip effects) and the drag layer. "DealerBanner" (over the board's
// middle, hidden) is where the dealer's messages go.

#include <vector>

#include "app/RoundPresentationObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "session/Tables.h"
#include "ui/ModalScene.h"

class BettingRules;
class DiceManager;
class GameManager;
class UIManager;

namespace velmora::app {

struct TableScreen {
  UIManager *hub = nullptr;
  GameManager *game = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  platform::GameObject *boardPanel = nullptr;
  platform::GameObject *traditional = nullptr;
  platform::GameObject *crapless = nullptr;
  platform::GameObject *hopBoard = nullptr;
  platform::GameObject *diceArea = nullptr;
  platform::GameObject *effectLayer = nullptr;
  platform::GameObject *header = nullptr;
  platform::GameObject *footer = nullptr;
  platform::GameObject *side = nullptr;
  platform::GameObject *dealerBanner = nullptr;
  RoundPresentation presentation;
};

// Builds the table screen under `root` (a full-screen UI object below the dialog layer) and hands the
// in-game manager its footer, message panel and call chooser. The managers claim their instances only
// once the build is done, so the builders wire everything through these pointers.
TableScreen BuildTableScreen(platform::Scene &scene, platform::GameObject *root, const ModalScene &dialogs,
                             GameManager *game);

// The practice tables of the lobby's cards: "Bubble", "Money" and "Strips".
std::vector<Tables> PracticeTables();

// The table screen sits beneath the menu: the menu root (start-up's "Menu") becomes the hub's lobby
// panel, on a felt of its own that hides the table while the player is in the menu, and the sign-in
// card's holder its sign-in screen.
void ConnectTableToMenu(const TableScreen &screen, platform::GameObject *canvas);

} // namespace velmora::app
