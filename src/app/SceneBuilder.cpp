#include "app/SceneBuilder.h"

#include "app/RoundPlayObjects.h"
#include "app/ServerLinkObjects.h"
#include "app/StartUpScene.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildScene(platform::Scene &scene) {
  // The managers and panels join here as their subsystems are built.
  scene.CreateObject("Main");
  BuildServerLink(scene);
  BuildRoundPlay(scene);

  auto *canvas = platform::ui::CreateUIObject(scene, "Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  // The table's felt under everything, stretched over the whole canvas.
  auto *felt = platform::ui::CreateUIObject(scene, "Felt", canvas);
  auto *rt = platform::ui::RectOf(felt);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  auto *image = felt->AddComponent<platform::ui::Image>();
  image->color = platform::ui::Color::FromRgba32(platform::render::kFeltColor << 8 | 0xFF);
  image->raycastTarget = false;

  // The dialogs draw above everything else of the canvas.
  BuildModalScene(canvas);
  BuildStartUp(scene, canvas);
}

} // namespace velmora::app
