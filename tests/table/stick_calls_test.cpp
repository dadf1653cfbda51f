// The stickman's calls: which entry of which list each roll plays and what its caption says, under every
// table kind; the call's length from its file; the caption's outline by the player's result; the
// dice-out calls.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioSink.h"
#include "round/GameManager.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/StickCallChooser.h"

namespace {

using namespace Tovarin::GameManager::Sound;
using Tovarin::InGame::DiceAnimations::RollSound;
using table_world::TableWorld;

// Which of the two long forms of the calls a row belongs to; the turbo calls have a test and
// tables of their own.
enum class Set { Full, Short };
// Easy means two different dice, Hard a pair. Any is for totals where the difference has no say: 2
// and 12 are pairs by nature, and an odd total can't be one.
enum class Dice { Any, Easy, Hard };
// Any is for numbers that are called alike on both kinds of table.
enum class Kind { Any, Traditional, Crapless };

// Indices by table: [bar 12][field triple] for the 2 and the 12, the same four for every other number.
using Indices = std::array<int, 4>;
// Fills the four table variants with one index, for calls that neither the barred number nor the
// field payout changes.
constexpr Indices Same(int i) { return {i, i, i, i}; }

// One expected call. The first four fields say which rolls and tables the row covers; the rest
// give the entry and the caption with the puck off, with it on another number, and with it on this
// very number.
struct Row {
  Set set;
  int total;
  Dice dice;
  Kind kind;
  // The positions are double field, triple field, then the same two with the 12 barred. For a 2 on
  // a full traditional table {0, 3, 1, 4} thus means entry 1 for a double field with bar 12, and
  // entry 4 for a triple one.
  Indices off;
  const char *offCaption;
  Indices on;
  const char *onCaption;       // for the 2 and 12: with the field paying double
  const char *onCaptionTriple; // nullptr: as onCaption
  // Made points have entries behind the ordinary ones, such as 27 to 40 in the full set. A number
  // that can't be a point on that kind of table has -1 here and no point caption.
  int point;                   // -1: no point check, a point made calls as the puck on
  const char *pointCaption;
};

// The calls as the stickman's tables give them.
const Row kRows[] = {
    {Set::Full, 2, Dice::Any, Kind::Traditional, {0, 3, 1, 4}, "2 craps, line away", {0, 3, 1, 4},
     "2, double the field", "2, triple the field", -1, nullptr},
    {Set::Full, 2, Dice::Any, Kind::Crapless, {2, 5, 2, 5}, "2 craps, mark the two", {2, 5, 2, 5},
     "2, double the field", "2, triple the field", 27, "Winner, 2, pay the line"},
    {Set::Full, 3, Dice::Any, Kind::Traditional, Same(6), "3 craps, line away", Same(6), "3, single the field",
     nullptr, -1, nullptr},
    {Set::Full, 3, Dice::Any, Kind::Crapless, Same(7), "3 craps, mark the three", Same(7),
     "3, single the field", nullptr, 28, "Winner, 3, pay the line"},
    {Set::Full, 4, Dice::Easy, Kind::Any, Same(8), "4 easy, mark the four", Same(8), "4, 3-1 four", nullptr, 29,
     "Winner, 4 easy, pay the line"},
    {Set::Full, 4, Dice::Hard, Kind::Any, Same(9), "4 hard, mark the four", Same(9), "4, hard four", nullptr,
     30, "Winner, 4 hard, pay the line"},
    {Set::Full, 5, Dice::Any, Kind::Any, Same(10), "5, five is the point", Same(10), "5, no field five",
     nullptr, 31, "Winner, 5, pay the line"},
    {Set::Full, 6, Dice::Easy, Kind::Any, Same(11), "6 easy, mark the six", Same(11), "6, easy six", nullptr,
     32, "Winner, 6 easy, pay the line"},
    {Set::Full, 6, Dice::Hard, Kind::Any, Same(12), "6 hard, mark the six", Same(12), "6, hard six", nullptr,
     33, "Winner, 6 hard, pay the line"},
    {Set::Full, 7, Dice::Any, Kind::Any, Same(13), "7 winner, pay the line", Same(13), "7 out, line away",
     nullptr, -1, nullptr},
    {Set::Full, 8, Dice::Easy, Kind::Any, Same(14), "8 easy, mark the eight", Same(14), "8, easy eight",
     nullptr, 34, "Winner, 8 easy, pay the line"},
    {Set::Full, 8, Dice::Hard, Kind::Any, Same(15), "8 hard, mark the eight", Same(15), "8, hard eight",
     nullptr, 35, "Winner, 8 hard, pay the line"},
    {Set::Full, 9, Dice::Any, Kind::Any, Same(16), "9, nine is the point", Same(16), "9, center field",
     nullptr, 36, "Winner, 9, pay the line"},
    {Set::Full, 10, Dice::Easy, Kind::Any, Same(17), "10 easy, mark the ten", Same(17), "10, ten easy",
     nullptr, 37, "Winner, 10 easy, pay the line"},
    {Set::Full, 10, Dice::Hard, Kind::Any, Same(18), "10 hard, mark the ten", Same(18), "10, a hard ten",
     nullptr, 38, "Winner, 10 hard, pay the line"},
    {Set::Full, 11, Dice::Any, Kind::Traditional, Same(19), "Yo 11, pay the line", Same(19),
     "11, single the field", nullptr, -1, nullptr},
    {Set::Full, 11, Dice::Any, Kind::Crapless, Same(20), "Yo 11, mark the eleven", Same(20),
     "11, single the field", nullptr, 39, "Yo 11, pay the line"},
    {Set::Full, 12, Dice::Any, Kind::Traditional, {21, 24, 22, 25}, "12 craps, line away", {21, 24, 22, 25},
     "12, double the field", "12, triple the field", -1, nullptr},
    {Set::Full, 12, Dice::Any, Kind::Crapless, {23, 26, 23, 26}, "12 craps, mark the twelve", {23, 26, 23, 26},
     "12, double the field", "12, triple the field", 40, "Winner, 12, pay the line"},

    {Set::Short, 2, Dice::Any, Kind::Traditional, Same(0), "2 craps, line away", {0, 15, 0, 15},
     "2, double the field", "2, triple the field", -1, nullptr},
    {Set::Short, 2, Dice::Any, Kind::Crapless, Same(15), "2 craps, mark the two", {0, 15, 0, 15},
     "2, double the field", "2, triple the field", 17, "Winner, 2, pay the line"},
    {Set::Short, 3, Dice::Any, Kind::Traditional, Same(1), "3 craps, line away", Same(1), "3, single the field",
     nullptr, -1, nullptr},
    {Set::Short, 3, Dice::Any, Kind::Crapless, Same(16), "3 craps, mark the three", Same(1),
     "3, single the field", nullptr, 18, "Winner, 3, pay the line"},
    {Set::Short, 4, Dice::Easy, Kind::Any, Same(2), "4 easy, mark the four", Same(2), "4, 3-1 four", nullptr, 19,
     "Winner, 4 easy, pay the line"},
    {Set::Short, 4, Dice::Hard, Kind::Any, Same(3), "4 hard, mark the four", Same(3), "4, hard four", nullptr,
     20, "Winner, 4 hard, pay the line"},
    {Set::Short, 5, Dice::Any, Kind::Any, Same(4), "5, five is the point", Same(4), "5, no field five", nullptr,
     21, "Winner, 5, pay the line"},
    {Set::Short, 6, Dice::Easy, Kind::Any, Same(5), "6 easy, mark the six", Same(5), "6, easy six", nullptr, 22,
     "Winner, 6 easy, pay the line"},
    {Set::Short, 6, Dice::Hard, Kind::Any, Same(6), "6 hard, mark the six", Same(6), "6, hard six", nullptr, 23,
     "Winner, 6 hard, pay the line"},
    {Set::Short, 7, Dice::Any, Kind::Any, Same(7), "7 winner, pay the line", Same(7), "7 out, line away",
     nullptr, -1, nullptr},
    {Set::Short, 8, Dice::Easy, Kind::Any, Same(8), "8 easy, mark the eight", Same(8), "8, easy eight", nullptr,
     24, "Winner, 8 easy, pay the line"},
    {Set::Short, 8, Dice::Hard, Kind::Any, Same(9), "8 hard, mark the eight", Same(9), "8, hard eight", nullptr,
     25, "Winner, 8 hard, pay the line"},
    {Set::Short, 9, Dice::Any, Kind::Any, Same(10), "9, nine is the point", Same(10), "9, center field",
     nullptr, 26, "Winner, 9, pay the line"},
    {Set::Short, 10, Dice::Easy, Kind::Any, Same(11), "10 easy, mark the ten", Same(11), "10, ten easy",
     nullptr, 27, "Winner, 10 easy, pay the line"},
    {Set::Short, 10, Dice::Hard, Kind::Any, Same(12), "10 hard, mark the ten", Same(12), "10, a hard ten",
     nullptr, 28, "Winner, 10 hard, pay the line"},
    {Set::Short, 11, Dice::Any, Kind::Traditional, Same(13), "Yo 11, pay the line", Same(13), "Yo, yo eleven",
     nullptr, -1, nullptr},
    {Set::Short, 11, Dice::Any, Kind::Crapless, Same(17), "Yo 11, mark the eleven", Same(13), "Yo, yo eleven",
     nullptr, 29, "Yo 11, pay the line"},
    {Set::Short, 12, Dice::Any, Kind::Traditional, Same(14), "12 craps, line away", {14, 16, 14, 16},
     "12, double the field", "12, triple the field", -1, nullptr},
    {Set::Short, 12, Dice::Any, Kind::Crapless, Same(18), "12 craps, mark the twelve", {14, 16, 14, 16},
     "12, double the field", "12, triple the field", 30, "Winner, 12, pay the line"},
};

// Decides whether a row covers a roll. The rows are meant not to overlap, so their order in the
// table has no influence on the result.
bool Matches(const Row &row, Set set, int d1, int d2, bool crapless) {
  if (row.set != set || row.total != d1 + d2)
    return false;
  // 3+1 is turned away by a Hard row and 2+2 by an Easy one; a row with Any passes both.
  if ((row.dice == Dice::Easy && d1 == d2) || (row.dice == Dice::Hard && d1 != d2))
    return false;
  // Comparing the two booleans covers both kinds at once: a Traditional row gives false on the
  // left and so matches when crapless is false.
  return row.kind == Kind::Any || (row.kind == Kind::Crapless) == crapless;
}

// Spells out the full combination for a failure message; with thousands of combinations in one
// test, the bare numbers would not say which one went wrong.
std::string Describe(Set set, int d1, int d2, const CallTableKind &t, int puck) {
  return std::string(set == Set::Full ? "Full" : "Short") + " " + std::to_string(d1) + "+" +
         std::to_string(d2) + (t.crapless ? " crapless" : " traditional") + (t.barTwelve ? " bar12" : " bar2") +
         (t.doubleTwo ? " 2x2" : " 3x2") + (t.doubleTwelve ? " 2x12" : " 3x12") + " puck " + std::to_string(puck);
}

// Walks 2 sets, 16 table kinds, 36 rolls and 3 puck positions, 3456 calls in all, and compares
// each with the row that covers it.
TEST(StickCalls, EveryRollUnderEveryTableKindPicksItsEntryAndCaption) {
  for (Set set : {Set::Full, Set::Short})
    for (int bits = 0; bits < 16; ++bits) {
      // The four bits of the counter are the four yes-or-no properties of a table, so 0 to 15
      // gives every mix of them.
      const CallTableKind table{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
      for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
          // Looks through all the rows instead of stopping at the first hit, because a second
          // match would mean that the expected table contradicts itself.
          const Row *row = nullptr;
          for (const Row &r : kRows)
            if (Matches(r, set, d1, d2, table.crapless)) {
              ASSERT_EQ(row, nullptr) << "two rows for " << Describe(set, d1, d2, table, 0);
              row = &r;
            }
          // A roll without a row is an error in the table too, and the pointer is used right
          // below, so the test must stop here.
          ASSERT_NE(row, nullptr) << Describe(set, d1, d2, table, 0);
          const int total = d1 + d2;
          // For totals from 3 to 11 the flag picked here makes no difference: their rows repeat
          // one index four times and have no triple caption.
          const bool isDouble = total == 2 ? table.doubleTwo : table.doubleTwelve;
          // A triple field adds 1 and a barred 12 adds 2. A 12 on a full traditional table with
          // both has variant 3 of {21, 24, 22, 25}, which is entry 25.
          const std::size_t variant = (isDouble ? 0 : 1) + (table.barTwelve ? 2 : 0);
          // The triple wording applies with the puck on; the puck-off caption is the same for both
          // field payouts.
          const char *onCaption = !isDouble && row->onCaptionTriple ? row->onCaptionTriple : row->onCaption;
          // Puck off; on for another number; on for this one.
          for (int puck : {0, total == 6 ? 8 : 6, total}) {
            // The third puck position is the total itself, even for a 7 or for a 2 on a
            // traditional table, where no point can stand. Such a roll must fall back to the
            // ordinary puck-on call.
            const CallRoll roll{d1, d2, puck != 0, puck};
            const StickCall call = set == Set::Full ? FullCall(roll, table) : ShortCall(roll, table);
            // With the puck on 4, a full 2+2 takes entry 30, "Winner, 4 hard, pay the line"; with
            // the puck on 6 it takes entry 9, "4, hard four".
            const bool pointMade = puck == total && row->point >= 0;
            const int index = puck == 0 ? row->off[variant] : pointMade ? row->point : row->on[variant];
            const char *caption = puck == 0 ? row->offCaption : pointMade ? row->pointCaption : onCaption;
            // The list follows the puck alone: a made point is taken from the On list as well,
            // under its higher index.
            const CallList list = set == Set::Full ? (puck ? CallList::FullOn : CallList::FullOff)
                                                   : (puck ? CallList::ShortOn : CallList::ShortOff);
            const std::string what = Describe(set, d1, d2, table, puck);
            EXPECT_EQ(call.list, list) << what;
            EXPECT_EQ(call.index, index) << what;
            EXPECT_EQ(call.caption, caption) << what;
          }
        }
    }
}

// The turbo set has no table kind to look at. The puck tells a winning seven from a losing one,
// and for other totals all three puck positions must give the same call.
TEST(StickCalls, TurboLooksOnlyAtTheDiceAndAtThePuckForASeven) {
  // Indexed by the total. Slots 0 and 1 can't be rolled, and the 7 is filled in below because it
  // depends on the puck. The pairs 1+1 and 6+6 stay in this table, as they are not called hard.
  const std::pair<const char *, int> easy[] = {{"", -1},         {"", -1},         {"2, craps", 0},  {"3, craps", 1},
                                               {"4, easy", 2},   {"fever, 5", 4},  {"6, easy", 5},   {"", -1},
                                               {"8, easy", 9},   {"It's a ninner 9", 11}, {"10, easy", 12},
                                               {"Yo, 11", 14},   {"12, craps", 15}};
  // Holds the pairs from 4 to 10 in steps of two, so (total - 4) / 2 finds them: 2+2 gives 0 and
  // 5+5 gives 3.
  const std::pair<const char *, int> hard[] = {{"4, hard", 3}, {"6, hard", 6}, {"8, hard", 10}, {"10, hard", 13}};
  for (int d1 = 1; d1 <= 6; ++d1)
    for (int d2 = 1; d2 <= 6; ++d2)
      for (int puck : {0, 4, d1 + d2}) {
        const int total = d1 + d2;
        const StickCall call = TurboCall({d1, d2, puck != 0, puck});
        std::pair<const char *, int> expected = easy[total];
        // The seven has to be settled first, since the easy table has just a filler for it: entry
        // 7 with the puck on, entry 8 with it off.
        if (total == 7)
          expected = puck ? std::pair{"7, out", 7} : std::pair{"7, winner", 8};
        else if (d1 == d2 && total >= 4 && total <= 10)
          expected = hard[(total - 4) / 2];
        EXPECT_EQ(call.list, CallList::Turbo);
        EXPECT_EQ(call.index, expected.second) << d1 << "+" << d2 << " puck " << puck;
        EXPECT_EQ(call.caption, expected.first) << d1 << "+" << d2 << " puck " << puck;
      }
}

// Checking the sum would not be enough. 7+1 adds up to 8 and -2+6 to 4, both possible totals and
// here even equal to the puck's number, so each die has to be checked by itself.
TEST(StickCalls, ADieOutsideOneToSixCallsNothing) {
  for (const CallRoll roll : {CallRoll{0, 3, false, 0}, CallRoll{7, 1, true, 8}, CallRoll{-2, 6, true, 4}}) {
    // All three choosers must answer with index -1 and an empty caption, which stands for no call.
    for (const StickCall &call : {FullCall(roll, {}), ShortCall(roll, {}), TurboCall(roll)}) {
      EXPECT_EQ(call.index, -1);
      EXPECT_EQ(call.caption, "");
    }
  }
}

// An entry can exist in a list although no roll leads to it, for instance a made point in an Off
// list. It still needs a caption, and takes the one the sister list has at that index.
TEST(StickCalls, EveryEntrySaysACaptionAndAnUnreachedOneSaysTheOtherListsCaption) {
  for (CallList list : {CallList::FullOn, CallList::FullOff, CallList::ShortOn, CallList::ShortOff, CallList::Turbo})
    for (int i = 0; i < CallListLength(list); ++i)
      EXPECT_FALSE(CallListCaption(list, i).empty()) << CallClipName(list, i);
  // The Off lists never reach a point made.
  EXPECT_EQ(CallListCaption(CallList::FullOff, 27), "Winner, 2, pay the line");
  EXPECT_EQ(CallListCaption(CallList::ShortOff, 30), "Winner, 12, pay the line");
  // The same index is worded by its list: entry 1 reads as a come-out roll in the Off list and as
  // a field call in the On list below.
  EXPECT_EQ(CallListCaption(CallList::FullOff, 1), "2 craps, line away");
  EXPECT_EQ(CallListCaption(CallList::FullOn, 1), "2, double the field");
  // The clip name is built from the list's name and the index padded to two digits, which is how a
  // played sound can be matched to its entry.
  EXPECT_EQ(CallClipName(CallList::ShortOff, 7), "CallShortOff07");
}

// A table scene whose sound bank plays into a recording sink.
struct CallWorld {
  // Members are built in the order they stand here. The sink and the backend come before the table
  // so that its sounds go to the recording, and as destruction runs backwards, the backend is
  // still in place while the table is torn down.
  std::shared_ptr<platform::audio::RecordingAudioSink> sink = std::make_shared<platform::audio::RecordingAudioSink>();
  platform::audio::ScopedAudioBackend audio{sink};
  TableWorld w;
  // These three are read from the singletons, so they must stand after w, which sets the scene up.
  Game_SoundsCalls *calls = GameManager::ins->CallManager;
  InGame_Message_Manager *message = GameManager::ins->Message;
  SoundManager *sounds = SoundManager::instance;

  // Gives the hub the table record without sitting down. The entries expected in the tests depend
  // on this kind of table.
  CallWorld() {
    Tables table = TableWorld::TableRecord(); // traditional, bar 12, field double on 2, triple on 12
    w.hub()->CurrentTableDetail = table;
  }
  // Fills in the settings of one roll. They say whether the puck is on but not where it stands, so
  // a test that needs a point has to set the number in DiceManager. A net of 0 stands for neither
  // win nor loss.
  static Game_SoundsCalls::Settings Roll(int d1, int d2, bool puckOn, RollSound set, float net = 0) {
    Game_SoundsCalls::Settings s;
    s.DiceNumber1 = d1;
    s.DiceNumber2 = d2;
    s.IsPuckOn = puckOn;
    s.RollSound = set;
    s.WinLoss = net;
    return s;
  }
};

// The sizes match the highest index the choosers return plus one: 40, 30 and 15 lead to 41, 31 and
// 16. A shorter list would be read past its end by the last calls.
TEST(StickCalls, TheBuildSpeaksEveryEntryOfEveryList) {
  CallWorld c;
  for (auto [list, size] : {std::pair{&c.sounds->Clips_FullCallsOn, 41}, {&c.sounds->Clips_FullCallsOff, 41},
                            {&c.sounds->Clips_ShortCallsOn, 31}, {&c.sounds->Clips_ShortCallsOff, 31},
                            {&c.sounds->Clips_TurboCalls, 16}}) {
    ASSERT_EQ(static_cast<int>(list->size()), size);
    for (const auto &clip : *list) {
      // The clip is used in the next lines, so an empty slot has to end the test here.
      ASSERT_TRUE(clip);
      EXPECT_FALSE(clip->silent()) << clip->name();
      // A clip has to be audible and have a real duration, because its length is what PlayCall
      // hands back.
      EXPECT_GT(clip->length(), 0.3f) << clip->name();
    }
  }
  for (const auto *clip : {&c.sounds->DiceOutONClip, &c.sounds->DiceOutOFFClip, &c.sounds->DiceOutTurboClip,
                           &c.sounds->NoMoreBetsClip, &c.sounds->ChipsSelectionClip, &c.sounds->DiceRollClip,
                           &c.sounds->ChipsWinClip, &c.sounds->CountDownClip, &c.sounds->TipSound})
    EXPECT_FALSE((*clip)->silent()) << (*clip)->name();
}

// The triple checked is what a call yields: the sound in the sink, the length and caption
// returned, and the text shown in the message line.
TEST(StickCalls, ACallPlaysItsFileOnTheMusicSourceAndGivesItsLengthAndCaption) {
  CallWorld c;
  c.sounds->stickcallsVol = 0.4f;
  // Traditional, bar 12, double field, puck off, 1+1.
  const auto [length, caption] = c.calls->PlayCall(CallWorld::Roll(1, 1, false, RollSound::Full, 0.01f), true);
  EXPECT_EQ(caption, "2 craps, line away");
  // 1+1 with the puck off at a double field and bar 12 has variant 2 of {0, 3, 1, 4}, which is
  // entry 1. The length returned must be that very clip's.
  EXPECT_FLOAT_EQ(length, c.sounds->Clips_FullCallsOff[1]->length());
  ASSERT_EQ(c.sink->played.size(), 1u);
  EXPECT_EQ(c.sink->played[0].clip, "CallFullOff01");
  EXPECT_FLOAT_EQ(c.sink->played[0].volume, 0.4f);
  // The call goes through the music source and leaves the chips source idle, so chip sounds don't
  // share a source with the stickman.
  EXPECT_TRUE(c.sounds->MusicSource->isPlaying());
  EXPECT_FALSE(c.sounds->ChipsSource->isPlaying());
  EXPECT_EQ(c.message->shownText, "2 craps, line away");
  EXPECT_EQ(c.message->onMessage, InGame_MessageType::RoundResult);

  // Turbo 3+4 by the roll's puck.
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(3, 4, true, RollSound::Turbo), false).second, "7, out");
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(3, 4, false, RollSound::Turbo), false).second, "7, winner");
  // Any other set plays nothing.
  const std::size_t played = c.sink->played.size();
  // The value 3 has no list here. The result is a length of 0 and an empty caption, the sink gets
  // nothing new, and the caption still on screen from before is cleared.
  const auto none = c.calls->PlayCall(CallWorld::Roll(3, 4, false, static_cast<RollSound>(3)), true);
  EXPECT_EQ(none.first, 0);
  EXPECT_EQ(none.second, "");
  EXPECT_EQ(c.sink->played.size(), played);
  EXPECT_EQ(c.message->shownText, "");
}

// By the time a call is played the board may have moved on, so the puck flag in the settings
// decides and not the switch. The board is set to the opposite to bring any mix-up to light.
TEST(StickCalls, TheCallFollowsTheRollsPuckWhateverTheBoardShows) {
  CallWorld c;
  // The roll was thrown with the puck on 6; the board's switch already shows it off.
  BettingRules::ins->puckToggle.isOn = false;
  // The number is still needed for made points: with it on 6, 1+1 is an ordinary puck-on call
  // while 2+4 wins the point.
  DiceManager::ins->PuckNumber = 6;
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(1, 1, true, RollSound::Short), false).second, "2, double the field");
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(2, 4, true, RollSound::Short), false).second,
            "Winner, 6 easy, pay the line");
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(3, 4, true, RollSound::Full), false).second, "7 out, line away");
  // And the other way round: thrown with the puck off while the board shows it on.
  BettingRules::ins->puckToggle.isOn = true;
  // The number is still 6 and the switch is on, yet 3+3 must not be called a winner, because the
  // roll itself was thrown with the puck off.
  EXPECT_EQ(c.calls->PlayCall(CallWorld::Roll(3, 3, false, RollSound::Short), false).second,
            "6 hard, mark the six");
}

// The sign of the net picks the colour, however small the amount: 0.01 is already a win, and
// exactly 0 takes the neutral colour.
TEST(StickCalls, TheCaptionIsOutlinedByThePlayersResult) {
  CallWorld c;
  const DisplayHistoryData &palette = *DisplayHistoryData::ins;
  const std::pair<float, platform::ui::Color> cases[] = {
      {0.01f, palette.GreenColorWin}, {-5, palette.RedColorLose}, {0, palette.BotsColor}};
  auto *view = c.message->Messages.at(0);
  // The first message view is expected to be the one for round results; the checks below would
  // otherwise look at an outline that PlayCall does not touch.
  ASSERT_EQ(view->type, InGame_MessageType::RoundResult);
  ASSERT_NE(view->selfOutline, nullptr);
  for (auto [net, colour] : cases) {
    // The caption stays the same for all three nets, so the outline is the one thing that tells
    // them apart.
    c.calls->PlayCall(CallWorld::Roll(2, 2, false, RollSound::Short, net), true);
    EXPECT_TRUE(view->selfOutline->enabled()) << net;
    EXPECT_EQ(view->selfOutline->effectColor, colour) << net;
    EXPECT_EQ(view->message->text, "4 hard, mark the four");
  }
  // If the two colours were equal, the checks in the loop could not tell a win from a draw.
  EXPECT_NE(palette.GreenColorWin, palette.BotsColor);
}

// Turbo has one call of its own, and its row shows it is used although the puck is on. Otherwise
// the puck chooses between the coming-out call and the hands-high one.
TEST(DiceOut, TheThreeCallsPlayOnTheMusicSourceAtTheDiceOutVolume) {
  CallWorld c;
  c.sounds->diceoutVol = 0.3f;
  struct Case {
    bool turbo;
    bool puckOn;
    const char *caption;
    const char *clip;
  };
  const Case cases[] = {{false, false, "Dice are out, we're coming out", "DiceOutOFF"},
                        {false, true, "Dice are out, hands high", "DiceOutON"},
                        {true, true, "Dice out", "DiceOutTurbo"}};
  for (const Case &k : cases) {
    // Unlike the calls for a roll, this one is made before the dice are thrown, so the puck is
    // read from the board's switch.
    BettingRules::ins->puckToggle.isOn = k.puckOn;
    const float length = c.calls->PlayDiceAreOut(k.turbo);
    ASSERT_FALSE(c.sink->played.empty());
    // The sink keeps the sounds of the earlier cases, so the newest one is at the back.
    const auto &played = c.sink->played.back();
    EXPECT_EQ(played.clip, k.clip);
    EXPECT_FLOAT_EQ(played.volume, 0.3f);
    const SoundManager::Clip &clip =
        k.turbo ? c.sounds->DiceOutTurboClip : k.puckOn ? c.sounds->DiceOutONClip : c.sounds->DiceOutOFFClip;
    EXPECT_FLOAT_EQ(length, clip->length());
    EXPECT_GT(length, 0.3f);
    EXPECT_EQ(c.message->shownText, k.caption);
    EXPECT_TRUE(c.message->Active);
  }
  EXPECT_TRUE(c.sounds->MusicSource->isPlaying());
  EXPECT_FALSE(c.sounds->ChipsSource->isPlaying());
}

// Turning the sound off silences playback but must not change what the callers get back, since
// they go on using the caption and the length.
TEST(SoundBank, OneShotsStaySilentWhileSoundIsOffTheTipSoundToo) {
  CallWorld c;
  // Set below one half on purpose: the tip sound is raised to 0.5, while a plain use of this
  // volume would give 0.2.
  c.sounds->gamesoundsVol = 0.2f;
  c.sounds->playForOneShotSpecial(c.sounds->TipSound);
  ASSERT_EQ(c.sink->played.size(), 1u);
  EXPECT_FLOAT_EQ(c.sink->played[0].volume, 0.5f); // at least half loud
  c.sounds->isSoundEnabled = false;
  c.sounds->playForOneShotSpecial(c.sounds->TipSound);
  c.sounds->playForOneShotDiceOut(c.sounds->DiceOutONClip, 1);
  // Neither the tip sound nor the dice-out call adds to the sink, so the count is still the one
  // from before the switch.
  EXPECT_EQ(c.sink->played.size(), 1u);
  // Captions and lengths still come.
  const auto call = c.calls->PlayCall(CallWorld::Roll(5, 6, false, RollSound::Full), true);
  EXPECT_EQ(call.second, "Yo 11, pay the line");
  // The length comes from the clip and not from playback, so anything timed by it runs the same
  // with the sound off.
  EXPECT_GT(call.first, 0.3f);
  EXPECT_EQ(c.sink->played.size(), 1u);
}

} // namespace
