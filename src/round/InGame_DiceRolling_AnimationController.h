#pragma once
// The dice view of the table: two red dice resting off the left edge of the screen, the result strip
// (two face images and the player's net on a background coloured by it) and the two modes that play
// a roll on them. The in-game manager holds it as DiceAnimationController. Places on the screen are
// in canvas space (canvas units, y up), so every window size shows the dice where 1920 x 1080 does.

#include <memory>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/DiceAnimationTypes.h"
#include "round/InGame_DiceAnimations_Template.h"

class InGame_DiceRolling_AnimationController : public platform::Component {
public:
  using Settings = Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
  using Part = Tovarin::InGame::DiceAnimations::DiceAnim;
  using Mode = Tovarin::InGame::DiceAnimations::DiceAnimationType;

  // The dice start at rest.
  void Start() override;
  // Plays one part of a roll in that mode. With ResetPrev a playing mode is force-stopped first;
  // without it only one of another mode is.
  void PlayAnimation(const Settings &AnimationSettings, Mode AnimType,
                     InGame_DiceAnimations_Template::Finished OnEnd, Part AnimS, bool ResetPrev);
  // Force-stops a playing mode (its dice reset, no callback).
  void StopAllAnim();

  // The dice's faces, or the strip's, as the palette's red dice; each value held to 1..6.
  void SetDicesTo(int dice1, int dice2);
  void SetTurboDicesTo(int dice1, int dice2);
  void SetTurboPanel(bool On, bool DicesOn);
  // The net on the strip: "+20" on green, "-10" on red, nothing on white, in the table's money format.
  void SetWinAndBackgroundTurbo(float net);
  void SetDicesTransformPosition(platform::ui::Vector2 dice1Pos, platform::ui::Vector2 dice2Pos,
                                 bool StopAnim);
  void SetDicesScale(platform::ui::Vector3 dice1Scale, platform::ui::Vector3 dice2Scale);
  // Both bodies stopped; at rest (Reset) dynamic with their colliders on, in flight kinematic without.
  void SetDicesRGAndColliders(bool Reset);
  void MoveDicesTo(platform::ui::Vector2 dice1, platform::ui::Vector2 dice2, float Duration);
  void MoveDicesToLocal(platform::ui::Vector2 dice1, platform::ui::Vector2 dice2, float Duration);
  // Back to the home markers.
  void ResetDicePosition(float duration);
  void SizeDicesTo(float Size, float Duration);
  // The canvas's size in canvas units (1920 x 1080 without a canvas).
  platform::ui::Vector2 ScreenSize() const;

  platform::GameObject *Dice1 = nullptr;
  platform::GameObject *Dice2 = nullptr;
  platform::ui::Image *Die1 = nullptr;
  platform::ui::Image *Die2 = nullptr;
  platform::physics::Rigidbody2D *dice1_Rb = nullptr;
  platform::physics::Rigidbody2D *dice2_Rb = nullptr;
  platform::physics::BoxCollider2D *Dice1_BoxCollider = nullptr;
  platform::physics::BoxCollider2D *Dice2_BoxCollider = nullptr;
  // Markers of the dice's home places; their local positions are where the dice return.
  platform::GameObject *dice1clone = nullptr;
  platform::GameObject *dice2clone = nullptr;
  // The result strip.
  platform::GameObject *TurboPanel = nullptr;
  platform::ui::Image *Die1_Turbo = nullptr;
  platform::ui::Image *Die2_Turbo = nullptr;
  platform::ui::Text *RoundResult_Turbo = nullptr;
  platform::ui::Image *Background_Turbo = nullptr;
  // A wall at the left of the dice area and one across the middle.
  platform::physics::Collider2D *leftCollider = nullptr;
  platform::physics::Collider2D *colliderMiddleScreen = nullptr;

  std::shared_ptr<InGame_DiceAnimations_Template> DefaultAnim;
  std::shared_ptr<InGame_DiceAnimations_Template> TurboAnim;
  // The mode last played.
  InGame_DiceAnimations_Template *CurrentAnim = nullptr;

private:
  static constexpr float kLeastNetFontSize = 20;
  // The net's font size as the scene set it; a long net is written smaller.
  float netFontSize_ = 0;
};
