#include "app/SceneBuilder.h"

#include "app/JoinScreens.h"
#include "app/RoundPlayObjects.h"
#include "app/ServerLinkObjects.h"
#include "app/MenuScene.h"
#include "app/StartUpScene.h"
#include "app/TableScreen.h"
#include "app/Toasts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildScene(platform::Scene &scene) {
  // The managers and panels join here as their subsystems are built.
  scene.CreateObject("Main");
  BuildServerLink(scene);
  GameManager *game = BuildRoundPlay(scene);

  auto *canvas = platform::ui::CreateUIObject(scene, "Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  // The table screen under the dialogs, which draw above everything else of the canvas; start-up's
  // panels and the menu go between them.
  auto *table = platform::ui::CreateUIObject(scene, "TableScreen", canvas);
  auto *rect = platform::ui::RectOf(table);
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_sizeDelta({0, 0});
  const ModalScene dialogs = BuildModalScene(canvas);
  const TableScreen screen = BuildTableScreen(scene, table, dialogs, game);
  BuildStartUp(scene, canvas);
  BuildMenuScreen(scene, canvas);
  ConnectTableToMenu(screen, canvas);
  BuildJoinScreens(scene, canvas, screen);
  BuildToasts(scene, canvas);
}

} // namespace velmora::app
