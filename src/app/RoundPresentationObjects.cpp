#include "app/RoundPresentationObjects.h"

#include <memory>
#include <string>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/AnimationTimings.h"
#include "round/CheckDiceCollision.h"
#include "round/GameEvents.h"
#include "round/GameManager.h"
#include "round/InGame_DiceAnimation_Default.h"
#include "round/InGame_DiceAnimation_Turbo.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "round/ResultEffect.h"

using platform::GameObject;
using namespace platform::ui;

namespace velmora::app {
namespace {

constexpr float kDie = 96; // a die, on the strip and in flight
constexpr float kStripW = 540, kStripH = 132;
constexpr float kEffectChip = 72;

// A rect of that size whose centre sits at (x, y) from the parent's anchor point.
GameObject *Placed(const std::string &name, GameObject *parent, Vector2 anchor, float x, float y, float w,
                   float h) {
  auto *object = CreateUIObject(name, parent);
  auto *rt = RectOf(object);
  rt->set_anchorMin(anchor);
  rt->set_anchorMax(anchor);
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta({w, h});
  rt->set_anchoredPosition({x, y});
  return object;
}

Image *Picture(GameObject *object, const std::string &sprite) {
  auto *image = object->AddComponent<Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

platform::physics::BoxCollider2D *Wall(GameObject *object, Vector2 size) {
  auto *wall = object->AddComponent<platform::physics::BoxCollider2D>();
  wall->size = size;
  wall->isTrigger = true;
  return wall;
}

InGame_DiceRolling_AnimationController *BuildDiceView(GameObject *diceArea) {
  auto *root = CreateUIObject("DiceView", diceArea);
  auto *rt = RectOf(root);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  auto *view = root->AddComponent<InGame_DiceRolling_AnimationController>();

  // The result strip: the two faces on its left, the net on its right.
  auto *strip = Placed("ResultStrip", root, {0.5f, 0.5f}, 0, 0, kStripW, kStripH);
  view->TurboPanel = strip;
  view->Background_Turbo = Picture(strip, "dice_result_strip");
  const float faceY = 0, face1X = -kStripW / 2 + 22 + kDie / 2, face2X = face1X + kDie + 16;
  view->Die1_Turbo = Picture(Placed("Die1", strip, {0.5f, 0.5f}, face1X, faceY, kDie, kDie), "dice_red_1");
  view->Die2_Turbo = Picture(Placed("Die2", strip, {0.5f, 0.5f}, face2X, faceY, kDie, kDie), "dice_red_1");
  const float netLeft = face2X + kDie / 2 + 14, netRight = kStripW / 2 - 22;
  auto *netObject =
      Placed("Net", strip, {0.5f, 0.5f}, (netLeft + netRight) / 2, 0, netRight - netLeft, kStripH - 24);
  auto *net = netObject->AddComponent<Text>();
  net->fontSize = 60;
  net->fontStyle = FontStyle::Bold;
  net->alignment = TextAnchor::MiddleCenter;
  net->wrap = false;
  net->raycastTarget = false;
  view->RoundResult_Turbo = net;
  strip->SetActive(false);

  // The walls of the dice area and the trigger that makes the left one solid.
  auto *left = Placed("LeftWall", root, {0, 0.5f}, 0, 0, 8, 1080);
  view->leftCollider = Wall(left, {8, 1080});
  auto *middle = Placed("MiddleWall", root, {0.5f, 0.5f}, 0, 0, 1920, 8);
  view->colliderMiddleScreen = Wall(middle, {1920, 8});
  auto *catcher = Placed("DiceCatcher", root, {0, 0.5f}, 40, 0, 60, 1080);
  Wall(catcher, {60, 1080});
  catcher->AddComponent<CheckDiceCollision>()->View = view;

  // The dice draw over the strip they land on.
  const auto die = [&](const std::string &name, Image *&face, platform::physics::Rigidbody2D *&body,
                       platform::physics::BoxCollider2D *&box) {
    auto *object = Placed(name, root, {0.5f, 0.5f}, 0, 0, kDie, kDie);
    face = Picture(object, "dice_red_1");
    body = object->AddComponent<platform::physics::Rigidbody2D>();
    box = object->AddComponent<platform::physics::BoxCollider2D>();
    box->size = {kDie, kDie};
    return object;
  };
  view->Dice1 = die("Dice1", view->Die1, view->dice1_Rb, view->Dice1_BoxCollider);
  view->Dice2 = die("Dice2", view->Die2, view->dice2_Rb, view->Dice2_BoxCollider);
  view->dice1clone = Placed("Dice1Home", root, {0.5f, 0.5f}, 0, 0, kDie, kDie);
  view->dice2clone = Placed("Dice2Home", root, {0.5f, 0.5f}, 0, 0, kDie, kDie);

  view->DefaultAnim = std::make_shared<InGame_DiceAnimation_Default>();
  view->TurboAnim = std::make_shared<InGame_DiceAnimation_Turbo>();
  return view;
}

} // namespace

GameObject *MakeEffectChip(GameObject *parent) {
  // Made in the middle of the layer; the effects put each chip where it shows.
  auto *chip = Placed("EffectChip", parent, {0.5f, 0.5f}, 0, 0, kEffectChip, kEffectChip);
  auto *image = Placed("Chip", chip, {0.5f, 0.5f}, 0, 0, kEffectChip, kEffectChip);
  Picture(image, "chip_1");
  // The value above the chip (a spot writes its stake below its own), on a dark tag drawn under it so
  // it reads over the felt, the board and other chips.
  auto *valueObject = Placed("Value", image, {0.5f, 0.5f}, 0, kEffectChip / 2 + 18, 60, 34);
  auto *tag = valueObject->AddComponent<Image>();
  tag->sprite = "button_rounded";
  tag->color = Color(0.04f, 0.05f, 0.06f, 0.78f);
  tag->raycastTarget = false;
  auto *value = valueObject->AddComponent<Text>();
  value->fontSize = 28;
  value->fontStyle = FontStyle::Bold;
  value->alignment = TextAnchor::MiddleCenter;
  value->color = Color::white();
  value->wrap = false;
  value->raycastTarget = false;
  return chip;
}

RoundPresentation BuildRoundPresentation(GameObject *diceArea, GameObject *effectLayer, GameManager *game) {
  platform::Scene &scene = diceArea->scene();
  platform::Scene::Construction construction(scene);
  RoundPresentation out;
  out.dice = BuildDiceView(diceArea);

  auto *holder = scene.CreateObject("RoundPresentation");
  out.events = holder->AddComponent<GameEvents>();
  out.timings = holder->AddComponent<AnimationTimings>();
  out.effect = holder->AddComponent<ResultEffect>();
  out.effect->ParentObj = effectLayer;
  out.effect->ChipObj = MakeEffectChip;
  // Lost chips go to the dealer's side at the top of the table.
  out.effect->LoseEffectTo = Placed("LoseEffectTo", effectLayer, {0.5f, 1}, 0, -40, 10, 10);

  if (game == nullptr)
    if (GameObject *object = scene.Find("GameManager"); object != nullptr)
      game = object->GetComponent<GameManager>();
  if (game != nullptr)
    game->DiceAnimationController = out.dice;
  return out;
}

} // namespace velmora::app
