/*
 * Runs the chip animations of one roll. SetWinLoseAnimChip clears the totals, places hidden
 * collection chips, then walks the dice state's spots once: losing stacks leave, winning spots get
 * a win chip in flight, and the amounts are summed by side of the layout. Only after that walk are
 * the totals complete, so the collection chips are handed to delayed MoveTotal routines at the
 * end. Chips made here are recorded in made_ by reference and go either by timer or through
 * EndEffects. Nothing here blocks: tweens, timers and routines run on while the caller waits the
 * returned seconds.
 */
#include "round/ResultEffect.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PuckState.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/AnimationTimings.h"
#include "round/DiceManager.h"
#include "session/CurrentTable.h"
#include "session/ProtocolLog.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

using platform::GameObject;
using platform::ui::Vector3;

namespace {

constexpr const char *kDestroyChip = "DestroyEffectChip";

bool Has(const std::string &name, const char *word) { return name.find(word) != std::string::npos; }

// The hop board's bets, except the four hops that count as ordinary bets.
bool IsHopBoardBet(const std::string &name) {
  // These four must be ruled out first, because their names contain HOP as well and would pass the
  // test below.
  for (const char *ordinary : {"HOP 1-1", "HOP 6-6", "HOP 2-1", "HOP 6-5"})
    if (Has(name, ordinary))
      return false;
  return Has(name, "HOP") || Has(name, "HORN") || Has(name, "3 WAY CRAPS") || Has(name, "WORLD BET") ||
         Has(name, "C&E");
}

// A missing object or rect gives the origin, so callers can add offsets without a null check of
// their own.
Vector3 PositionOf(const GameObject *object) {
  const auto *rect = object != nullptr ? platform::ui::RectOf(object) : nullptr;
  return rect != nullptr ? rect->position() : Vector3{};
}

Vector3 PositionOf(const ObjectDetails *spot) {
  return PositionOf(spot != nullptr ? spot->gameObject() : nullptr);
}

// With no table record the table counts as not crapless.
bool Crapless() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && table->crapless;
}

void PlayChipsWin() {
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShot(sounds->ChipsWinClip, sounds->gamesoundsVol);
}

} // namespace

const ChipEffectTimings &ResultEffect::Timings() const {
  // The fallback is static because a reference to it is returned. Routines call Timings() again
  // after a wait instead of keeping the reference, since the instance may have changed by then.
  static const ChipEffectTimings defaults;
  return AnimationTimings::ins != nullptr ? *AnimationTimings::ins : defaults;
}

platform::ui::Vector2 ResultEffect::ScreenSize() const {
  const platform::ui::Canvas *canvas =
      platform::ui::Canvas::RootOf(ParentObj != nullptr ? ParentObj : gameObject());
  // The fallback is the size the offsets are written for, so without a canvas they keep a scale of
  // 1.
  return canvas != nullptr ? canvas->size() : platform::ui::Vector2{1920, 1080};
}

std::string ResultEffect::ChipText(float amount) { return BettingRules::NumberFormat(amount); }

GameObject *ResultEffect::ChipImageOf(GameObject *chip) {
  return chip != nullptr && !chip->children().empty() ? chip->children().front() : nullptr;
}

GameObject *ResultEffect::ChipValueOf(GameObject *chip) {
  GameObject *image = ChipImageOf(chip);
  return image != nullptr && !image->children().empty() ? image->children().front() : nullptr;
}

void ResultEffect::GetChipColor(float amount, GameObject *chip) const {
  GameObject *imageObject = ChipImageOf(chip);
  auto *image = imageObject != nullptr ? imageObject->GetComponent<platform::ui::Image>() : nullptr;
  if (image == nullptr)
    return;
  const std::size_t band = ObjectDetails::ChipBand(amount);
  const spriteEdit *palette = spriteEdit::ins;
  // A band beyond the palette's sprites, or no palette at all, falls back to the sprite the spots
  // choose for the amount.
  image->sprite = palette != nullptr && band < palette->ChipsSprite.size()
                      ? palette->ChipsSprite[band]
                      : ObjectDetails::ChipSprite(amount);
}

void ResultEffect::ShowAmount(GameObject *chip, float amount) const {
  if (chip == nullptr)
    return;
  if (GameObject *value = ChipValueOf(chip))
    if (auto *text = value->GetComponent<platform::ui::Text>()) {
      text->text = ChipText(amount);
      // The tag under the value is as wide as the value: digits of a bold face are about 0.7 of the
      // font size wide, its separators about 0.38 (counted, not laid out: a roll makes many chips).
      float width = 0;
      // At font size 20 the text 1,250 counts as 4 x 14 + 7.6 = 63.6, and the tag becomes 81.6
      // wide with its margin. The lower bound of 1.3 times the height keeps the tag of a short
      // value wider than it is tall.
      for (char c : text->text)
        width += text->fontSize * (c == '.' || c == ',' ? 0.38f : 0.7f);
      auto *rect = platform::ui::RectOf(value);
      rect->set_sizeDelta({std::max(width + 18, rect->sizeDelta().y * 1.3f), rect->sizeDelta().y});
    }
  GetChipColor(amount, chip);
}

GameObject *ResultEffect::MakeChip(const std::string &name, bool active, std::optional<Vector3> at) {
  // Without a template or a parent no chip is made. Callers get null and still add up their
  // totals.
  GameObject *chip = ChipObj && ParentObj != nullptr ? platform::Instantiate(ChipObj, ParentObj) : nullptr;
  if (chip == nullptr)
    return nullptr;
  chip->set_name(name);
  if (at)
    platform::ui::RectOf(chip)->set_position(*at);
  // Activation comes after placing, so a visible chip does not first appear at the template's
  // position.
  chip->SetActive(active);
  // Chips destroyed by their timers leave empty references behind; dropping them here keeps the
  // list from growing roll after roll.
  std::erase_if(made_, [](const platform::Ref<GameObject> &old) { return !old; });
  made_.emplace_back(chip);
  return chip;
}

void ResultEffect::DestroyLater(GameObject *chip, double seconds) {
  if (chip == nullptr)
    return;
  // The timer holds a reference, not a bare pointer, because the chip may be gone before it fires.
  // The timers share one name so that EndEffects can cancel them with a single call.
  Invoke(kDestroyChip, seconds, [chip = platform::Ref<GameObject>(chip)] {
    if (chip)
      platform::Destroy(chip.get());
  });
}

void ResultEffect::FlyOn(GameObject *chip, Vector3 first, Vector3 to) {
  auto *rect = chip != nullptr ? platform::ui::RectOf(chip) : nullptr;
  if (rect == nullptr)
    return;
  const ChipEffectTimings &t = Timings();
  // These five steps add up to the time SetWinLoseAnimChip returns for a roll with wins and no
  // losses, so a change to the sequence needs the same change there.
  auto flight = platform::tween::NewSequence();
  flight.AppendInterval(t.winchip_move_start_delay)
      .Append(platform::tween::DOMove(rect, first, t.winchip_movetoparent_time))
      .AppendInterval(t.winchip_stayinparent_delay)
      .Append(platform::tween::DOMove(rect, to, t.winchip_moveto_time))
      .AppendInterval(t.winchip_stay_time);
}

void ResultEffect::StackGoesTo(ObjectDetails *spot, Vector3 to) {
  // The spot must not be null here. The stack moved is the spot's own object and is not in made_,
  // so EndEffects does not destroy it.
  auto *stack = spot->ParentObj != nullptr ? platform::ui::RectOf(spot->ParentObj) : nullptr;
  if (stack == nullptr)
    return;
  const ChipEffectTimings &t = Timings();
  auto away = platform::tween::NewSequence();
  away.AppendInterval(t.chip_move_start_delay)
      .Append(platform::tween::DOMove(stack, to, t.chip_moveto_time))
      .AppendInterval(t.chip_stay_time)
      .Append(platform::tween::DOScale(stack, 0.0f, t.chip_disappear_time));
}

void ResultEffect::LoseAnimEffect(ObjectDetails *spot) {
  auto *stack =
      spot != nullptr && spot->ParentObj != nullptr ? platform::ui::RectOf(spot->ParentObj) : nullptr;
  if (stack == nullptr || LoseEffectTo == nullptr)
    return;
  // The house takes the chips: their amount goes with them unread, so stacks meeting there stay clean.
  if (spot->ChipsValue != nullptr)
    spot->ChipsValue->set_enabled(false);
  platform::tween::DOMove(stack, PositionOf(LoseEffectTo), Timings().lose_animation_timing);
}

void ResultEffect::CheckCome() {
  isComeMatched = false;
  const DiceManager *dice = DiceManager::ins;
  const UIManager *hub = UIManager::ins;
  if (dice == nullptr || hub == nullptr || !velmora::puck::IsOn())
    return;
  const int n = dice->RolledDiceNumber();
  // Outside crapless a roll such as 3 or 11 ends here with no match. A 7 passes this test and is
  // left to the position lookup below.
  if (!Crapless() && (n < 4 || n > 10))
    return;
  if (hub->TradPointObjs.empty() || hub->TradPointObjs.front() == nullptr || hub->ComeBar == nullptr)
    return;
  const int position = BoardData::PositionOf(n, hub->TradPointObjs.front()->BoardIndex);
  if (position < 0 || static_cast<std::size_t>(position) >= hub->TradPointObjs.size())
    return;
  const BoardData *box = hub->TradPointObjs[static_cast<std::size_t>(position)];
  const ObjectDetails *come = box != nullptr ? box->mineAllObj_Scripts[BoardData::Come] : nullptr;
  // Only equal stakes match: 25 on the number and 25 on the come bar do, 25 and 10 do not. Two
  // stakes of zero are equal as well.
  if (come != nullptr && come->myChipValueWithoutVig == hub->ComeBar->myChipValueWithoutVig)
    isComeMatched = true;
  // A roll of the point itself overrides the comparison, so its come stake is treated as taken
  // off.
  if (n == velmora::puck::Point())
    isComeMatched = false;
}

float ResultEffect::SetWinLoseAnimChip() {
  const ChipEffectTimings &t = Timings();
  const UIManager *hub = UIManager::ins;
  const DiceManager *dice = DiceManager::ins;
  const int n = dice != nullptr ? dice->RolledDiceNumber() : 0;

  isComeMatched = false;
  comeAmount = comeXAmount = dcAmount = dcXAmount = comebarchip = hopAmount = hopwinAmount = hoploseAmount =
      0;
  // Offsets are written for 1920 x 1080 and scaled per axis: on a canvas 2560 wide, w is 1.333 and
  // hopspawnOffset becomes 80.
  const platform::ui::Vector2 screen = ScreenSize();
  const float w = screen.x / 1920, h = screen.y / 1080;
  hopspawnOffset = 60 * w;
  Offset = -120 * h;
  xPos = 30 * w;
  yPos = 30 * h;
  xPosComeX = -120 * w;
  const float halfWidth = static_cast<float>(static_cast<int>(screen.x) / 2);
  const Vector3 bottomMiddle{halfWidth, -20, 0};

  const bool crapless = Crapless();
  const Vector3 comeBar = PositionOf(hub != nullptr ? hub->ComeBar : nullptr);
  const Vector3 dontComeBar = PositionOf(hub != nullptr ? hub->DontComeBar : nullptr);
  Vector3 hopButton = PositionOf(hub != nullptr ? hub->OpenHopBetsHalf : nullptr);
  hopButton.z = 0;
  // Collection chips start inactive because their amounts are not known until the loop below has
  // run. Those whose total stays at zero are never shown.
  const auto place = [this](const char *name, Vector3 at) { return MakeChip(name, false, at); };
  ComeChip = place("ComeChip", comeBar);
  ComeXChip = place("ComeXChip", comeBar + Vector3{xPosComeX, 0, 0});
  // On a crapless table both don't-side chips get the same place beside the come bar, which is why
  // their totals are merged further down. Otherwise they sit on opposite sides of the don't-come
  // bar, Offset being negative.
  DCChip =
      place("DCChip", crapless ? comeBar + Vector3{xposCome, 0, 0} : dontComeBar + Vector3{0, Offset, 0});
  DCXChip =
      place("DCXChip", crapless ? comeBar + Vector3{xposCome, 0, 0} : dontComeBar - Vector3{0, Offset, 0});
  HopWinChip = place("HopWinChip", hopButton + Vector3{hopspawnOffset, 0, 0});
  HopLoseChip = place("HopLoseChip", hopButton - Vector3{hopspawnOffset, 0, 0});
  ComeChipObj = place("ComeChipObj", comeBar);
  // This has to run before the loop, which reads isComeMatched to decide whether a come stake
  // stays on its number.
  CheckCome();

  const Vector3 comeChipAt = PositionOf(ComeChip.get());
  const Vector3 dcChipAt = PositionOf(DCChip.get());
  // A roll of 6 gives "COME 6" and "COME 6 ODDS". They are compared whole, so come bets on other
  // numbers do not take that branch.
  const std::string comePoint = "COME " + std::to_string(n);
  const std::string comePointOdds = comePoint + " ODDS";
  // Without footer toggles bets count as working, and no odds are cleared as off.
  const bool betsWorking = hub == nullptr || hub->FooterToggles == nullptr || hub->FooterToggles->isBetsOn();
  bool lossSeen = false, winSeen = false;
  const std::vector<ObjectDetails *> spots = dice != nullptr ? dice->objs : std::vector<ObjectDetails *>{};
  for (ObjectDetails *spot : spots) {
    if (spot == nullptr)
      continue;
    const std::string &name = spot->BetName;
    // Odds that are off while the puck is on get cleared after a delay. The spot still goes
    // through the result tests below.
    if (name == comePointOdds && velmora::puck::IsOn() && !betsWorking)
      StartRoutine(OffComeXOddsAnim(spot));
    // The sign of BetResult picks the case: negative is a loss, zero gets no effect, and a
    // positive value is the amount won.
    if (spot->BetResult < 0) {
      if (IsHopBoardBet(name))
        hoploseAmount += static_cast<float>(spot->myChipValueWithoutVig);
      LoseAnimEffect(spot);
      lossSeen = true;
      continue;
    }
    if (spot->BetResult <= 0)
      continue;
    winSeen = true;
    const float result = spot->BetResult;
    const float stake = static_cast<float>(spot->myChipValueWithoutVig);
    // The win shows on its bet, then moves beside the stake and on to its side's chip.
    const Vector3 chipImage =
        PositionOf(spot->ChipsImg != nullptr ? spot->ChipsImg->gameObject() : spot->gameObject());
    const Vector3 onSpot = chipImage + Vector3{xPos, yPos, 0};
    GameObject *win = MakeChip(name + "_" + ChipText(result), true, chipImage);
    if (win != nullptr) {
      // ShowAmount also colours the chip, so the second call must follow it to take the colour
      // from the win without the vig. With a result of 95 and a vig of 5, the chip is labelled for
      // 100 but coloured for 95.
      ShowAmount(win, result + spot->VigValue);
      GetChipColor(result, win);
      DestroyLater(win, t.win_animation_total_timing);
    }
    const Vector3 comeTakenOff = comeChipAt + Vector3{xPosComeX, 0, 0};
    // On a 7 the come bar's stake travels together with its win, so one chip shows both: a stake
    // of 10 that wins 10 adds 20 to comebarchip and nothing to comeAmount.
    if (name == "COME" && n == 7) {
      StackGoesTo(spot, comeChipAt);
      FlyOn(win, onSpot, comeChipAt);
      comebarchip += result + stake;
    } else if (name == comePoint || name == comePointOdds) {
      // When the come bar holds the same stake, the stack stays on the number and only the
      // winnings travel. Otherwise the stack leaves for the ComeXChip place and its stake is
      // counted in comeXAmount.
      if (!isComeMatched) {
        StackGoesTo(spot, comeTakenOff);
        comeXAmount += stake;
      }
      FlyOn(win, onSpot, comeChipAt);
      comeAmount += result;
    } else if (Has(name, "LAY") || Has(name, "DC")) {
      if (spot->VigImage != nullptr)
        spot->VigImage->gameObject()->SetActive(false);
      // A DC win on 2 or 3 leaves the stack where it is and adds no stake to dcXAmount; the
      // winnings still fly.
      if (name == "DC" && (n == 2 || n == 3)) {
        Velmora::Debug::Error("DC won");
      } else {
        StackGoesTo(spot, PositionOf(DCXChip.get()));
        dcXAmount += stake;
      }
      FlyOn(win, onSpot, dcChipAt);
      // The vig is added so that the total agrees with the amount written on the win chip.
      dcAmount += result + spot->VigValue;
    } else if (Has(name, "FIELD") || Has(name, "PASSLINE") || Has(name, "DON'T PASS") ||
               Has(name, "PASS ODDS") || Has(name, "DP ODDS")) {
      // These wins fly straight to the bottom of the screen and join no total. No MoveTotal will
      // sound for them, so each starts its own delayed sound.
      FlyOn(win, onSpot, Vector3{halfWidth + Offset, -20, 0});
      StartRoutine(playWineffect());
    } else if (IsHopBoardBet(name)) {
      // A hop-board win chip stays on its spot until its timer ends. The stakes and wins are
      // summed here and shown as one pair of chips after the loop.
      hopAmount += stake;
      hopwinAmount += result;
    } else {
      // Other wins gather on the come side, and their stakes stay on the table.
      FlyOn(win, onSpot, comeChipAt);
      comeAmount += result;
    }
  }

  if (hoploseAmount > 0 && HopLoseChip) {
    GameObject *chip = HopLoseChip.get();
    ShowAmount(chip, hoploseAmount);
    chip->SetActive(true);
    // The target lies 60 units above the top edge, so the lost hop chip jumps off the screen.
    platform::tween::DOJump(platform::ui::RectOf(chip), {halfWidth, screen.y + 60, 0}, 1, 1, t.hoplose_time)
        .SetDelay(t.hoplose_delay);
  }
  if (hopwinAmount > 0) {
    if (GameObject *stakes = HopWinChip.get()) {
      ShowAmount(stakes, hopAmount);
      stakes->SetActive(true);
    }
    if (GameObject *paid = MakeChip(ChipText(hopwinAmount), true, PositionOf(HopWinChip.get()))) {
      ShowAmount(paid, hopwinAmount);
      FlyOn(paid, PositionOf(HopWinChip.get()) + Vector3{xPos, yPos, 0}, comeChipAt);
      DestroyLater(paid, t.win_animation_total_timing);
    }
    // The paid hop chip lands on the come chip, so its amount has to be in comeAmount before
    // MoveTotal is started below.
    comeAmount += hopwinAmount;
  }
  // The stakes chip outlives the paid chip by 0.3 seconds. The timer is set even without a hop
  // win, so the hidden chip is removed too.
  DestroyLater(HopWinChip.get(), t.win_animation_total_timing + 0.3);
  if (crapless) {
    // The don't side gathers on one chip there: its winnings join the stakes taken off and move once.
    dcXAmount += dcAmount;
    dcAmount = 0;
  }
  for (auto [amount, chip] : {std::pair{comeAmount, ComeChip.get()}, std::pair{dcAmount, DCChip.get()},
                              std::pair{comeXAmount, ComeXChip.get()}, std::pair{dcXAmount, DCXChip.get()},
                              std::pair{comebarchip, ComeChipObj.get()}})
    if (amount > 0 && chip != nullptr)
      StartRoutine(MoveTotal(amount, chip));
  for (GameObject *chip :
       {ComeChip.get(), DCChip.get(), HopLoseChip.get(), ComeXChip.get(), DCXChip.get(), ComeChipObj.get()})
    DestroyLater(chip, t.chip_destroy_time);

  // A roll with both losses and wins waits the loss time, whatever the length of the win flights.
  if (lossSeen)
    return t.lose_animation_timing + 2;
  if (!winSeen)
    return 0;
  return t.winchip_move_start_delay + t.winchip_movetoparent_time + t.winchip_stayinparent_delay +
         t.winchip_moveto_time + t.winchip_stay_time;
}

platform::Routine ResultEffect::MoveTotal(float amount, GameObject *chip) {
  // The chip can be destroyed during either wait, by its timer or by EndEffects, so it is held by
  // reference and tested after each one.
  const platform::Ref<GameObject> total = chip;
  // This equals the lifetime of the win chips, so the total appears as the single chips disappear.
  co_await platform::WaitForSeconds(Timings().win_animation_total_timing);
  if (!total)
    co_return;
  ShowAmount(total.get(), amount);
  total->SetActive(true);
  co_await platform::WaitForSeconds(Timings().totalchip_move_delay);
  if (!total)
    co_return;
  PlayChipsWin();
  const platform::ui::Vector2 screen = ScreenSize();
  platform::tween::DOMove(platform::ui::RectOf(total.get()),
                          {static_cast<float>(static_cast<int>(screen.x) / 2), -20, 0},
                          Timings().totalchip_move_time);
}

platform::Routine ResultEffect::OffComeXOddsAnim(ObjectDetails *spot) {
  // The spot may be gone when the two seconds are over, so a reference is kept instead of the
  // pointer.
  const platform::Ref<ObjectDetails> odds = spot;
  co_await platform::WaitForSeconds(2);
  if (odds)
    odds->ClearBetLater();
}

platform::Routine ResultEffect::playWineffect() {
  co_await platform::WaitForSeconds(Timings().win_animation_total_timing);
  PlayChipsWin();
}

void ResultEffect::EndEffects() {
  // Routines and timers stop before the chips are destroyed, so none of them acts on a chip
  // afterwards.
  StopAllRoutines();
  CancelInvoke(kDestroyChip);
  for (const auto &chip : made_)
    if (chip)
      platform::Destroy(chip.get());
  made_.clear();
}
