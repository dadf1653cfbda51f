/*
 * Builds by code just enough of a table for dice and chip effects to run without the app scene or
 * a server. The constructor makes the table's components first, then the board, whose spots
 * register with the hub, the dice state and a lookup by name, and last the presentation, followed
 * by one frame. A test then sets stakes, results, dice and puck directly and inspects the effect
 * chips, sprites and sounds. Some rules are static values in betsCalculation, so the destructor
 * resets them for the next test.
 */
#pragma once
// A small table scene for the dice view and the chip effects: a 1920 x 1080 canvas (one unit a pixel)
// with the felt, a board of labelled spots made with the board's own view factory (the bars, the line
// bets, the field, number boxes with their come spots, place bets and the hop board's button), the
// dice area and the effect layer above the board with the presentation built into them, and the
// table's hub, dice state, rules, palette and a sound bank that records what it plays.
//
//   PresentationWorld w;
//   ObjectDetails *field = w.Named("FIELD");
//   w.Stake(field, 10);
//   field->BetResult = 10;
//   w.Roll(5, 6);
//   const float wait = w.effect()->SetWinLoseAnimChip();

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RoundPresentationObjects.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/core/Time.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/render/UIRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/AnimationTimings.h"
#include "round/DiceManager.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "round/ResultEffect.h"
#include "session/Tables.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

namespace presentation_world {

// Takes the place of the sound bank and notes each one-shot with its game time, so tests can check
// when a clip was due. An empty clip is noted with an empty name and so still counts as an entry.
struct RecordingChipSounds : SoundManager {
  std::vector<std::pair<double, std::string>> played; // game time, clip name
  void playForOneShot(const Clip &clip, float /*volume*/) override {
    played.emplace_back(platform::Time::time(), clip ? clip->name() : "");
  }
  int Count(const std::string &name) const {
    int n = 0;
    for (const auto &p : played)
      n += p.second == name ? 1 : 0;
    return n;
  }
};

class PresentationWorld {
public:
  // `crapless` also changes the board, from six number boxes to ten; `wholeUnits` goes into the
  // table record as payout_whole.
  struct Options {
    bool crapless = false;
    bool wholeUnits = true;
  };

  // This constructor stands in for a default argument of Options{}, which common compilers reject
  // here because the nested struct's member initialisers are not ready until the outer class is
  // complete.
  PresentationWorld() : PresentationWorld(Options{}) {}
  explicit PresentationWorld(Options options) {
    auto &scene = world.scene();
    auto *table = scene.CreateObject("Table");
    hub = table->AddComponent<UIManager>();
    stats = table->AddComponent<InGame_PlayerStatistics>();
    hub->GameStatistic = stats;
    dice = table->AddComponent<DiceManager>();
    rules = table->AddComponent<BettingRules>();
    palette = table->AddComponent<spriteEdit>();
    sounds = table->AddComponent<RecordingChipSounds>();
    // The crapless choice is kept twice, in the hub's table record and in the static flag, and the
    // two must agree.
    Tables record;
    record.id = "T1";
    record.crapless = options.crapless;
    record.payout_whole = options.wholeUnits;
    hub->CurrentTableDetail = record;
    betsUtilities::betsCalculation::isCrapless = options.crapless;
    stats->SetBankroll(5000);

    canvasObject = platform::ui::CreateUIObject(scene, "Canvas");
    canvasObject->AddComponent<platform::ui::Canvas>();
    auto *felt = Stretched("Felt", canvasObject);
    auto *feltImage = felt->AddComponent<platform::ui::Image>();
    // The shift makes room for the alpha byte and 0xFF makes it opaque: 0x123456 would become
    // 0x123456FF.
    feltImage->color = platform::ui::Color::FromRgba32(platform::render::kFeltColor << 8 | 0xFF);
    // The felt covers the whole canvas, so it must not take pointer hits.
    feltImage->raycastTarget = false;
    board = Stretched("Board", canvasObject);
    BuildBoard(options.crapless);
    // These layers follow the board as later siblings, which puts dice and flying chips in front
    // of the spots.
    diceArea = Stretched("DiceArea", canvasObject);
    effectLayer = Stretched("EffectLayer", canvasObject);
    presentation = velmora::app::BuildRoundPresentation(diceArea, effectLayer);
    // One frame runs here so that the new components are started before a test uses them.
    world.Frame();
  }

  // The body runs before the members are destroyed, so the tweens stop while their targets still
  // exist.
  ~PresentationWorld() {
    platform::tween::KillAll();
    betsUtilities::betsCalculation::isCrapless = false;
    betsUtilities::betsCalculation::PuckValue = 0;
  }

  ResultEffect *effect() const { return presentation.effect; }
  InGame_DiceRolling_AnimationController *view() const { return presentation.dice; }
  // An unknown name throws from at() instead of giving null, so a misspelt spot fails at once.
  ObjectDetails *Named(const std::string &name) const { return spots.at(name); }

  // One more spot, away from the others.
  ObjectDetails *Add(const std::string &name, float x = 1660, float y = 200) {
    // The spot is registered like those of the board. A second one without coordinates lands on
    // the same place, and a repeated name replaces the earlier spot in `spots`.
    return MakeSpot(name, x, y, 200, 100);
  }
  // A stake the server puts on the spot.
  void Stake(ObjectDetails *spot, int amount, float commission = 0) {
    MinMax::DirectlySetChipToIt(spot, amount, Bet_Modifier_From::Server);
    // The commission is written on each call, so staking again without one clears the old value.
    spot->VigValue = commission;
  }
  // A bet on the spot of that name whose roll booked `result`, as the chip effects find it.
  ObjectDetails *Booked(const std::string &name, int stake, float result, float commission = 0) {
    ObjectDetails *spot = Named(name);
    Stake(spot, stake, commission);
    spot->BetResult = result;
    return spot;
  }
  void Roll(int die1, int die2) {
    // Only the two faces are stored: no roll starts and no result is worked out.
    dice->number = die1;
    dice->number1 = die2;
  }
  void SetPuck(int point) {
    // The point is held in three places that must agree. 0 takes the puck off, so SetPuck(6) turns
    // the toggle on and SetPuck(0) turns it off.
    dice->PuckNumber = point;
    betsUtilities::betsCalculation::PuckValue = point;
    rules->puckToggle.isOn = point != 0;
  }

  // This is the pivot's position, which for a spot is its middle: FIELD at (260, 320), 1140 by
  // 140, gives (830, 390).
  static platform::ui::Vector3 At(const platform::GameObject *object) {
    return platform::ui::RectOf(object)->position();
  }
  // The effect chips alive now, by name.
  platform::GameObject *EffectChip(const std::string &name) const {
    // A destroyed chip can still be listed among the children, so it is skipped. If two live chips
    // share the name, the first is returned.
    for (auto *child : effectLayer->children())
      if (child->name() == name && !child->destroyed())
        return child;
    return nullptr;
  }
  // The result is empty both when the chip has no value object and when its text is empty.
  static std::string ValueOf(platform::GameObject *chip) {
    auto *value = ResultEffect::ChipValueOf(chip);
    return value != nullptr ? value->GetComponent<platform::ui::Text>()->text : "";
  }
  static std::string SpriteOf(platform::GameObject *chip) {
    auto *image = ResultEffect::ChipImageOf(chip);
    return image != nullptr ? image->GetComponent<platform::ui::Image>()->sprite : "";
  }

  // The frame as the window would show it, written to `path` (under build/tests when run by ctest).
  void Snapshot(const std::string &path) {
    platform::render::FrameBuffer frame(1920, 1080);
    frame.Clear(0xFF000000u);
    platform::render::UIRenderer().Draw(world.scene(), frame);
    // A failed write ends this helper only; the calling test carries on, marked as failed.
    ASSERT_TRUE(frame.WritePng(path)) << path;
  }

  // Declared first and so destroyed last of the members. The raw pointers below refer to objects
  // in its scene and own nothing.
  TestWorld world;
  UIManager *hub = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  spriteEdit *palette = nullptr;
  RecordingChipSounds *sounds = nullptr;
  platform::GameObject *canvasObject = nullptr;
  platform::GameObject *board = nullptr;
  platform::GameObject *diceArea = nullptr;
  platform::GameObject *effectLayer = nullptr;
  velmora::app::RoundPresentation presentation;
  std::map<std::string, ObjectDetails *> spots;
  std::map<int, BoardData *> boxes;

private:
  // Anchors in the parent's opposite corners with no extra size make the object cover its parent
  // and follow it when it is resized.
  static platform::GameObject *Stretched(const std::string &name, platform::GameObject *parent) {
    auto *object = platform::ui::CreateUIObject(name, parent);
    auto *rt = platform::ui::RectOf(object);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    return object;
  }

  // A labelled spot whose lower-left corner is at (x, y) in canvas units.
  ObjectDetails *MakeSpot(const std::string &name, float x, float y, float w, float h,
                          platform::GameObject *parent = nullptr) {
    BetSpotSetup setup;
    setup.betName = name;
    setup.behaviour = behaviour_;
    // The factory's own label is turned off because one is added below.
    setup.withLabel = false;
    ObjectDetails *spot = MakeBetSpot(parent != nullptr ? parent : board, setup);
    auto *rt = platform::ui::RectOf(spot->gameObject());
    // With both anchors in one point, the size delta is the plain size and does not depend on the
    // parent.
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({w, h});
    // Position refers to the pivot, so half the size is added to the corner: PASS ODDS at (1420,
    // 70), 200 by 130, is placed at (1520, 135). Size and pivot are set first, since the position
    // relies on them.
    rt->set_position({x + w / 2, y + h / 2, 0});
    spot->GetComponent<platform::ui::Image>()->color = platform::ui::Color(1, 1, 1, 0.07f);
    auto *label = platform::ui::CreateUIObject("Label", spot->gameObject());
    auto *labelRect = platform::ui::RectOf(label);
    // The label is a strip 30 high along the top edge, 4 units below it, and as wide as the spot.
    labelRect->set_anchorMin({0, 1});
    labelRect->set_anchorMax({1, 1});
    labelRect->set_pivot({0.5f, 1});
    labelRect->set_sizeDelta({0, 30});
    labelRect->set_anchoredPosition({0, -4});
    auto *text = label->AddComponent<platform::ui::Text>();
    text->text = name;
    text->fontSize = 20;
    text->color = platform::ui::Color(0.88f, 0.9f, 0.78f, 1);
    text->alignment = platform::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // As the first child the label lies behind the chips, so a stake stays visible on a small
    // spot.
    label->SetAsFirstSibling();
    platform::ui::RectOf(spot->ParentObj)->set_sizeDelta({64, 64});
    platform::ui::RectOf(spot->ChipsImg->gameObject())->set_sizeDelta({60, 60});
    auto *amount = platform::ui::RectOf(spot->ChipsValue->gameObject());
    amount->set_sizeDelta({120, 28});
    amount->set_anchoredPosition({0, -44});
    spot->ChipsValue->fontSize = 22;
    spot->ChipsValue->color = platform::ui::Color::white();
    // The map serves Named(), while `dice->objs` is the list the table's own code holds; a spot
    // missing from it would be known to the tests alone.
    spots[name] = spot;
    dice->objs.push_back(spot);
    return spot;
  }

  void BuildBoard(bool crapless) {
    const std::vector<int> numbers =
        crapless ? std::vector<int>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12} : std::vector<int>{4, 5, 6, 8, 9, 10};
    // The row starts at 260, so ten boxes of 150 end at 1760 and six of 200 at 1460, both within
    // the 1920 wide canvas.
    const float boxW = crapless ? 150 : 200;
    float x = 260;
    for (int number : numbers) {
      const std::string n = std::to_string(number);
      auto *object = world.scene().CreateObject(n, board);
      auto *box = object->AddComponent<BoardData>();
      box->BoardIndex = numbers.front();
      // Each number gets a column of four spots, from the bottom up: odds at 650, come at 760,
      // place at 880 and DC at 990. They are 10 units narrower than the box, which leaves a gap to
      // the next column.
      box->mineAllObj_Scripts[BoardData::Come] = MakeSpot("COME " + n, x, 760, boxW - 10, 110, board);
      box->mineAllObj_Scripts[BoardData::ComeOdds] =
          MakeSpot("COME " + n + " ODDS", x, 650, boxW - 10, 100, board);
      box->mineAllObj_Scripts[BoardData::Place] = MakeSpot("PLACE " + n, x, 880, boxW - 10, 110, board);
      box->mineAllObj_Scripts[BoardData::DontCome] = MakeSpot("DC " + n, x, 990 - 0, boxW - 10, 70, board);
      // The position in this list depends on the table: index 0 is the box for 4, or for 2 when
      // crapless. `boxes` finds a box by its number instead.
      hub->TradPointObjs.push_back(box);
      boxes[number] = box;
      x += boxW;
    }
    // The hub finds the bars through these pointers, and the tests find the same objects by the
    // names given here.
    hub->ComeBar = MakeSpot("COME", 260, 480, 900, 150);
    hub->DontComeBar = MakeSpot("DC", 1170, 480, 230, 150);
    hub->FieldBar = MakeSpot("FIELD", 260, 320, 1140, 140);
    hub->DontPassLineBar = MakeSpot("DON'T PASS", 260, 215, 1140, 90);
    hub->PassLineBar = MakeSpot("PASSLINE", 260, 70, 1140, 130);
    hub->PassLineOdds = MakeSpot("PASS ODDS", 1420, 70, 200, 130);
    // These four have no pointer in the hub and are reached through `spots` or `dice->objs`.
    MakeSpot("HOP 2-5", 1440, 480, 200, 110);
    MakeSpot("HORN BET", 1660, 480, 200, 110);
    MakeSpot("HOP 1-1", 1440, 360, 200, 100);
    MakeSpot("HARD 4", 1660, 360, 200, 100);
    // The button is not a bet spot, so it does not go through MakeSpot and is in neither `spots`
    // nor `dice->objs`. The hub's pointer, set at the end, leads to it.
    auto *opener = platform::ui::CreateUIObject("HopsAndProps", board);
    auto *openerRect = platform::ui::RectOf(opener);
    openerRect->set_anchorMin({0, 0});
    openerRect->set_anchorMax({0, 0});
    openerRect->set_sizeDelta({240, 70});
    openerRect->set_position({1650, 640, 0});
    auto *openerImage = opener->AddComponent<platform::ui::Image>();
    openerImage->sprite = "button_rounded";
    openerImage->color = dice->tmp;
    auto *openerLabel = platform::ui::CreateUIObject("Label", opener);
    auto *openerLabelRect = platform::ui::RectOf(openerLabel);
    openerLabelRect->set_anchorMin({0, 0});
    openerLabelRect->set_anchorMax({1, 1});
    openerLabelRect->set_sizeDelta({0, 0});
    auto *openerText = openerLabel->AddComponent<platform::ui::Text>();
    openerText->text = "HOPS & PROPS";
    openerText->fontSize = 24;
    openerText->fontStyle = platform::ui::FontStyle::Bold;
    openerText->alignment = platform::ui::TextAnchor::MiddleCenter;
    // The label covers the whole button, so it leaves pointer hits to the image beneath.
    openerText->raycastTarget = false;
    hub->OpenHopBetsHalf = opener;
  }

  // One behaviour object is shared by the spots. Its initialiser runs before the constructor's
  // body, so it is ready when BuildBoard makes the first spot.
  std::shared_ptr<BetsStatus_ScriptableObject> behaviour_ = std::make_shared<BetsStatus_Scriptable_Basic>();
};

} // namespace presentation_world
