/*
 * Plays a dice roll on the table, either as two flying dice or as a still result strip.
 * PlayAnimation picks the mode and hands it the callback; the mode's routine then drives the
 * view's small setters and tweens, and reports when its part is over. A roll is a start part
 * followed by an end part, and the mode counts as playing between them, so the dice stay in the
 * strip until the end part or a forced stop. Both modes share the strip, and the default mode also
 * switches the dice between physics at rest and tweens in flight.
 */
#include "round/InGame_DiceRolling_AnimationController.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/CheckDiceCollision.h"
#include "round/InGame_DiceAnimation_Default.h"
#include "round/InGame_DiceAnimation_Turbo.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"
#include "ui/TableMoneyFormat.h"

using platform::ui::Vector2;
using platform::ui::Vector3;
using Tovarin::InGame::DiceAnimations::DiceAnim;
using Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
using Tovarin::InGame::DiceAnimations::DiceAnimationType;

namespace {

// Stands in for the palette's green while no spriteEdit exists.
constexpr platform::ui::Color kGreen{0.18f, 0.75f, 0.3f, 1};

// The face is clamped before it is used as an index, so with six or more palette entries the
// lookup stays in range: 9 becomes 6 and reads entry 5. With no palette or a short one the sprite
// name is built instead, here "dice_red_6".
std::string RedDie(int face) {
  face = std::clamp(face, 1, 6);
  const spriteEdit *palette = spriteEdit::ins;
  if (palette != nullptr && palette->Red_Dices.size() >= 6)
    return palette->Red_Dices[static_cast<std::size_t>(face - 1)];
  return "dice_red_" + std::to_string(face);
}

platform::ui::RectTransform *RectOf(platform::GameObject *object) {
  return object != nullptr ? platform::ui::RectOf(object) : nullptr;
}

Vector2 WorldOf(const platform::ui::Graphic *graphic) {
  if (graphic == nullptr)
    return {};
  const Vector3 at = graphic->rectTransform()->position();
  return {at.x, at.y};
}

} // namespace

// The view.

void InGame_DiceRolling_AnimationController::Start() {
  for (const auto &mode : {TurboAnim, DefaultAnim}) {
    if (!mode)
      continue;
    // Attach has to come first: ResetDice reaches the dice and the strip through the mode's view
    // and does nothing without one.
    mode->Attach(this);
    mode->ResetDice();
  }
}

void InGame_DiceRolling_AnimationController::PlayAnimation(const Settings &AnimationSettings, Mode AnimType,
                                                           InGame_DiceAnimations_Template::Finished OnEnd,
                                                           Part AnimS, bool ResetPrev) {
  // A mode is still marked playing after its start part. An end part asked on the same mode
  // without ResetPrev therefore skips this stop, which would send the dice back off the screen
  // before they could finish.
  if (CurrentAnim != nullptr && CurrentAnim->IsPlayingAnim &&
      (ResetPrev || CurrentAnim->AnimType != AnimType))
    CurrentAnim->ForceStopAnimation();
  // If the requested mode is not set, CurrentAnim keeps the mode last played and the part runs on
  // that one; it is null just when no mode has been picked before.
  if (AnimType == Mode::Default && DefaultAnim)
    CurrentAnim = DefaultAnim.get();
  else if (AnimType == Mode::Turbo && TurboAnim)
    CurrentAnim = TurboAnim.get();
  if (CurrentAnim == nullptr) {
    // A view without its modes still answers, so a presentation never waits on it.
    platform::Debug::LogError("The dice view has no animation for this mode");
    if (OnEnd)
      OnEnd(AnimationSettings, AnimS);
    return;
  }
  // Attached again so that a mode assigned after Start has its view too.
  CurrentAnim->Attach(this);
  CurrentAnim->PlayDiceAnimation(AnimationSettings, std::move(OnEnd), AnimS);
}

void InGame_DiceRolling_AnimationController::StopAllAnim() {
  if (CurrentAnim != nullptr && CurrentAnim->IsPlayingAnim)
    CurrentAnim->ForceStopAnimation();
}

void InGame_DiceRolling_AnimationController::SetDicesTo(int dice1, int dice2) {
  if (Die1 != nullptr)
    Die1->sprite = RedDie(dice1);
  if (Die2 != nullptr)
    Die2->sprite = RedDie(dice2);
}

void InGame_DiceRolling_AnimationController::SetTurboDicesTo(int dice1, int dice2) {
  if (Die1_Turbo != nullptr)
    Die1_Turbo->sprite = RedDie(dice1);
  if (Die2_Turbo != nullptr)
    Die2_Turbo->sprite = RedDie(dice2);
}

void InGame_DiceRolling_AnimationController::SetTurboPanel(bool On, bool DicesOn) {
  if (TurboPanel != nullptr)
    TurboPanel->SetActive(On);
  for (platform::ui::Image *face : {Die1_Turbo, Die2_Turbo})
    if (face != nullptr)
      face->gameObject()->SetActive(DicesOn);
}

// A net of zero keeps the white colour and an empty text, which clears what the previous roll left
// on the strip. The plus sign is added by hand; for a loss the formatted number carries its own
// minus.
void InGame_DiceRolling_AnimationController::SetWinAndBackgroundTurbo(float net) {
  const spriteEdit *palette = spriteEdit::ins;
  platform::ui::Color colour = palette != nullptr ? palette->whiteColor : platform::ui::Color::white();
  std::string text;
  if (net > 0) {
    colour = palette != nullptr ? palette->greenColor : kGreen;
    text = "+" + platform::FormatNumber(net, TableMoneyFormat());
  } else if (net < 0) {
    colour = palette != nullptr ? palette->redColor : spriteEdit::kRed;
    text = platform::FormatNumber(net, TableMoneyFormat());
  }
  if (Background_Turbo != nullptr)
    Background_Turbo->color = colour;
  if (RoundResult_Turbo != nullptr) {
    RoundResult_Turbo->color = colour;
    RoundResult_Turbo->text = text;
    // A long amount ("+12,345.00") shrinks to stay on one line inside the strip.
    if (netFontSize_ == 0)
      netFontSize_ = RoundResult_Turbo->fontSize;
    // Each net starts again from the scene's size, otherwise one long amount would leave all later
    // ones small.
    RoundResult_Turbo->fontSize = netFontSize_;
    const float room = RoundResult_Turbo->rectTransform()->rect().width;
    // Shrinks in steps of 2 and stops at the least size even if the text is still too wide: from
    // 30 it tries 28, 26 and so on down to 20.
    while (RoundResult_Turbo->fontSize > kLeastNetFontSize && RoundResult_Turbo->preferredWidth() > room)
      RoundResult_Turbo->fontSize -= 2;
  }
}

void InGame_DiceRolling_AnimationController::SetDicesTransformPosition(Vector2 dice1Pos, Vector2 dice2Pos,
                                                                       bool StopAnim) {
  for (auto [die, at] : {std::pair{Dice1, dice1Pos}, std::pair{Dice2, dice2Pos}}) {
    auto *rect = RectOf(die);
    if (rect == nullptr)
      continue;
    // A tween still running on the die would go on writing its own position over the one set here.
    if (StopAnim)
      platform::tween::Kill(rect);
    rect->set_position({at.x, at.y, rect->position().z});
  }
}

void InGame_DiceRolling_AnimationController::SetDicesScale(Vector3 dice1Scale, Vector3 dice2Scale) {
  if (auto *rect = RectOf(Dice1))
    rect->set_localScale(dice1Scale);
  if (auto *rect = RectOf(Dice2))
    rect->set_localScale(dice2Scale);
}

void InGame_DiceRolling_AnimationController::SetDicesRGAndColliders(bool Reset) {
  for (auto *body : {dice1_Rb, dice2_Rb}) {
    if (body == nullptr)
      continue;
    // Speed and spin are cleared in both directions, since a kinematic body also keeps moving at
    // its last velocity and would drift against the tween.
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    body->bodyType =
        Reset ? platform::physics::RigidbodyType2D::Dynamic : platform::physics::RigidbodyType2D::Kinematic;
  }
  for (auto *box : {Dice1_BoxCollider, Dice2_BoxCollider})
    if (box != nullptr)
      box->set_enabled(Reset);
}

// Takes world positions, as WorldOf gives them; MoveDicesToLocal takes positions relative to the
// dice's parent. Each die keeps its own z.
void InGame_DiceRolling_AnimationController::MoveDicesTo(Vector2 dice1, Vector2 dice2, float Duration) {
  for (auto [die, at] : {std::pair{Dice1, dice1}, std::pair{Dice2, dice2}})
    if (auto *rect = RectOf(die))
      platform::tween::DOMove(rect, {at.x, at.y, rect->position().z}, Duration);
}

void InGame_DiceRolling_AnimationController::MoveDicesToLocal(Vector2 dice1, Vector2 dice2, float Duration) {
  for (auto [die, at] : {std::pair{Dice1, dice1}, std::pair{Dice2, dice2}})
    if (auto *rect = RectOf(die))
      platform::tween::DOLocalMove(rect, {at.x, at.y, rect->localPosition().z}, Duration);
}

// The markers' local positions are used as the dice's own, which puts the dice on the markers only
// while both have the same parent.
void InGame_DiceRolling_AnimationController::ResetDicePosition(float duration) {
  const auto local = [](platform::GameObject *marker) {
    auto *rect = RectOf(marker);
    return rect != nullptr ? Vector2{rect->localPosition().x, rect->localPosition().y} : Vector2{};
  };
  MoveDicesToLocal(local(dice1clone), local(dice2clone), duration);
}

void InGame_DiceRolling_AnimationController::SizeDicesTo(float Size, float Duration) {
  for (auto *die : {Dice1, Dice2})
    if (auto *rect = RectOf(die))
      platform::tween::DOScale(rect, Size, Duration);
}

Vector2 InGame_DiceRolling_AnimationController::ScreenSize() const {
  const platform::ui::Canvas *canvas = platform::ui::Canvas::RootOf(gameObject());
  return canvas != nullptr ? canvas->size() : Vector2{1920, 1080};
}

// The default mode.

void InGame_DiceAnimation_Default::CopyRoll(const DiceAnimationSettings &settings) {
  DiceRolledNumber1 = settings.DiceNumber1;
  DiceRolledNumber2 = settings.DiceNumber2;
  WinLoss = settings.WinLoss;
}

// The view is not checked because PlayDiceAnimation starts this routine only when there is one.
platform::Routine InGame_DiceAnimation_Default::StartPart() {
  InGame_DiceRolling_AnimationController *view = View();
  // CheckDiceCollision makes this wall solid when something enters it, so each roll opens it
  // again.
  if (view->leftCollider != nullptr)
    view->leftCollider->isTrigger = true;
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShot(sounds->DiceRollClip, sounds->gamesoundsVol);
  co_await platform::WaitForSeconds(DiceAfterFinishingRandmlyChangeTimer);
  // The larger face lands first.
  view->SetDicesTo(std::max(DiceRolledNumber1, DiceRolledNumber2),
                   std::min(DiceRolledNumber1, DiceRolledNumber2));
  // Physics goes off before the flight starts; dynamic bodies with live colliders would pull
  // against the tween.
  view->SetDicesRGAndColliders(false);
  view->MoveDicesTo(WorldOf(view->Die1_Turbo), WorldOf(view->Die2_Turbo),
                    DiceMovementTimer * DiceSpeedModifier);
  // The flight takes 0.5 * 0.25 = 0.125 s but the wait is the full 0.5 s, so the dice stand still
  // for 0.375 s before the strip appears.
  co_await platform::WaitForSeconds(DiceMovementTimer);
  // The flown dice stand in the strip's own faces.
  view->SetTurboPanel(true, false);
  view->SetWinAndBackgroundTurbo(WinLoss);
  Report(DiceAnim::Start);
}

platform::Routine InGame_DiceAnimation_Default::EndPart() {
  InGame_DiceRolling_AnimationController *view = View();
  // Written again because CopyRoll has taken the settings passed with this part, whose net may
  // differ from the start part's.
  view->SetWinAndBackgroundTurbo(WinLoss);
  co_await platform::WaitForSeconds(DiceEndAnimationTimer);
  const UIManager *hub = UIManager::ins;
  if (hub != nullptr && hub->VerticalBar != nullptr && hub->VerticalBar->IsOnRoll()) {
    // The 0.5 s trip home and the 0.4 s shrink both fit into the 0.5 s wait below; a longer tween
    // would be cut off by the reset in EndAnimation.
    view->ResetDicePosition(0.5f);
    view->SizeDicesTo(0.4f, 0.4f);
  }
  co_await platform::WaitForSeconds(DiceEndAnimationTimer);
  // The handle is cleared first because EndAnimation stops CurrentRoutine, which is this very
  // routine; Report must still run after it. The reset comes before the callback, so a new roll
  // started from inside the callback is not undone by it.
  CurrentRoutine = {};
  EndAnimation();
  Report(DiceAnim::End);
}

void InGame_DiceAnimation_Default::ResetDice() {
  InGame_DiceRolling_AnimationController *view = View();
  if (view == nullptr)
    return;
  view->SetTurboPanel(false, false);
  const Vector2 screen = view->ScreenSize();
  // On a 1920 x 1080 canvas screenHeight is half the height, 540, and the ratios are 2 and 1.8.
  // That gives posX -240 and posY 93.6, so the dice rest left of the screen at heights 633.6 and
  // 446.4.
  screenWidth = static_cast<int>(screen.x);
  screenHeight = static_cast<int>(screen.y) / 2;
  ratioHeight = screen.y / 600;
  ratioWidth = screen.x / 960;
  posX = -120 * ratioWidth;
  posY = 52 * ratioHeight;
  const float middle = static_cast<float>(screenHeight);
  view->SetDicesTransformPosition({posX, middle + posY}, {posX, middle - posY}, true);
  view->SetDicesScale({1, 1, 1}, {1, 1, 1});
  // The bodies turn dynamic only after the dice are back in place, with their old motion cleared.
  view->SetDicesRGAndColliders(true);
  for (auto *wall : {view->colliderMiddleScreen, view->leftCollider})
    if (wall != nullptr)
      wall->isTrigger = true;
}

// The turbo mode.

void InGame_DiceAnimation_Turbo::CopyRoll(const DiceAnimationSettings &settings) {
  DiceRolledNumber1 = settings.DiceNumber1;
  DiceRolledNumber2 = settings.DiceNumber2;
  winLoss = settings.WinLoss;
}

platform::Routine InGame_DiceAnimation_Turbo::StartPart() {
  InGame_DiceRolling_AnimationController *view = View();
  // Faces keep the order of the roll, unlike the default mode: 2 and 5 show as 2, 5 here and as 5,
  // 2 there. They are set before the strip is shown, so the previous roll's faces do not appear.
  view->SetTurboDicesTo(DiceRolledNumber1, DiceRolledNumber2);
  view->SetTurboPanel(true, true);
  view->SetWinAndBackgroundTurbo(winLoss);
  co_await platform::WaitForSeconds(TurboStartPanelDuration);
  // The strip stays up after this report, until the end part or a forced stop hides it.
  Report(DiceAnim::Start);
}

platform::Routine InGame_DiceAnimation_Turbo::EndPart() {
  co_await platform::WaitForSeconds(TurboEndPanelDuration);
  View()->SetTurboPanel(false, false);
  Report(DiceAnim::End);
}

// Hides just the strip, as this mode does not move the dice.
void InGame_DiceAnimation_Turbo::ResetDice() {
  if (InGame_DiceRolling_AnimationController *view = View())
    view->SetTurboPanel(false, false);
}

// The left wall's trigger.

void CheckDiceCollision::OnTriggerEnter2D(platform::physics::Collider2D * /*other*/) {
  // The wall stays solid from the first entry until the next default roll or dice reset makes it a
  // trigger again.
  if (InGame_DiceRolling_AnimationController *view = View.get();
      view != nullptr && view->leftCollider != nullptr)
    view->leftCollider->isTrigger = false;
}
