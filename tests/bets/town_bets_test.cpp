/*
 * Plays town bets through restores, wins, server records and removals, checking each spot's status
 * and chips against the money on the table and in the rack. A stake goes in through `SetUpTown`
 * with a spot, and a win is reported by `SetAllTown`, `SetDownTOwn` or `SetUpTown` without
 * arguments. `checkEveryWin` then reads the three lists of a record and either keeps the round
 * running, locking spots without a stake, or ends it and clears all three. The logic finds the
 * spots and the bonus panel through the hub, so they have to be stored there before its methods
 * can act on them.
 */
#include "BetBoardFixture.h"

#include "bets/BetsStatus_Scriptable_Town.h"
#include "bets/townBets.h"
#include "table/InGame_TableBonusBet.h"

#include <optional>
#include <vector>

namespace {

using S = Bet_Status;
using Velmora::Type::TownBets;
using List = std::optional<std::vector<int>>;

// Notes each call and then passes it on, so a test can count the updates and still see the real
// icons change.
class RecordingBonusBet : public InGame_TableBonusBet {
public:
  void SetTownIcons(const std::optional<std::vector<int>> &numbers) override {
    calls.push_back(numbers);
    InGame_TableBonusBet::SetTownIcons(numbers);
  }
  std::vector<std::optional<std::vector<int>>> calls;
};

// The three town spots with their real drawing, the town logic and the bonus-bet panel.
class TownBetsTest : public BetBoardTest {
protected:
  // The base set-up comes first, because it provides the hub that the spots and the panel are
  // stored in.
  void SetUp() override {
    BetBoardTest::SetUp();
    // The three spots share this one behaviour object, while status and chips belong to each spot.
    auto town = std::make_shared<BetsStatus_Scriptable_Town>();
    all = hub->townAll = Spot(SpotOf("TOWNALL", "TOWNALL", Board_ID::HopTab, town));
    up = hub->upTown = Spot(SpotOf("UPTOWN", "UPTOWN", Board_ID::HopTab, town));
    down = hub->downTown = Spot(SpotOf("DOWNTOWN", "DOWNTOWN", Board_ID::HopTab, town));
    logic = world.scene().CreateObject("town")->AddComponent<townBets>();
    bonus = world.scene().CreateObject("bonus")->AddComponent<RecordingBonusBet>();
    hub->GameBonusBet = bonus;
    world.Frame();
  }

  // A won spot still shows its chips, but they are no longer on the table.
  void ExpectTownMoney(const char *when = "") const {
    int onTable = 0;
    for (const auto *spot : spots)
      if (StatusOf(spot) != S::WIN)
        onTable += spot->GetTotalChipValue();
    EXPECT_EQ(OnTable(), onTable) << when;
    // The rack starts at 1000, and a won stake counts as returned to it. With a won 5 and a
    // running 10, the table holds 10 and the rack 990.
    EXPECT_EQ(Rack(), 1000 - onTable) << when;
  }

  // The lists are optional because a list that is missing and one that is empty are different
  // inputs, and both are tested.
  static TownBets Record(List townAll, List upTown, List downTown) {
    TownBets t;
    t.TOWNALL = std::move(townAll);
    t.UPTOWN = std::move(upTown);
    t.DOWNTOWN = std::move(downTown);
    return t;
  }
  // The value repeated is of no importance: the tests that use this depend on the number of
  // entries.
  static std::vector<int> Entries(int n) { return std::vector<int>(static_cast<std::size_t>(n), 4); }

  ObjectDetails *all = nullptr;
  ObjectDetails *up = nullptr;
  ObjectDetails *down = nullptr;
  townBets *logic = nullptr;
  RecordingBonusBet *bonus = nullptr;
};

// The steps build on each other: each one starts from the statuses and money the last one left, so
// they cannot be reordered.
TEST_F(TownBetsTest, ARoundFromRestoreThroughWinsToTheEndByFullLists) {
  // The last argument makes the restored bet Contracted, which means that it stays up until it
  // wins or the round ends.
  logic->SetUpTown(all, 10, true);
  logic->SetUpTown(up, 5, true);
  EXPECT_EQ(StatusOf(all), S::Contracted);
  EXPECT_EQ(all->myChipValueWithoutVig, 10);
  EXPECT_EQ(OnTable(), 15);

  // None of the lists is full, so the round is running: the two stakes stay as they are and the
  // empty down-town locks.
  logic->checkEveryWin(Record(std::vector<int>{4, 5}, std::vector<int>{8}, std::vector<int>{2}));
  EXPECT_EQ(StatusOf(down), S::LOCKED) << "an empty spot cannot be staked during the round";
  EXPECT_EQ(StatusOf(all), S::Contracted);
  EXPECT_EQ(StatusOf(up), S::Contracted);
  ExpectTownMoney("restored");

  logic->SetUpTown();
  EXPECT_EQ(StatusOf(up), S::WIN);
  EXPECT_EQ(up->myChipValueWithoutVig, 5) << "the chips stay shown";
  EXPECT_EQ(OnTable(), 10);
  // A different amount is offered on purpose. Had the restore gone through, the spot would show 25
  // and the table would count a stake that was already won.
  logic->SetUpTown(up, 25, true);
  EXPECT_EQ(StatusOf(up), S::WIN) << "a restore of a won spot changes nothing";
  EXPECT_EQ(up->myChipValueWithoutVig, 5);
  ExpectTownMoney("up-town won");

  logic->SetAllTown();
  // Town-all is won and up-town's list is full, so a single missing entry for down-town, 11 of 12,
  // is all that keeps the round open.
  logic->checkEveryWin(Record(Entries(6), Entries(6), Entries(11)));
  EXPECT_EQ(StatusOf(all), S::WIN) << "a locked down-town needs 12 entries";
  EXPECT_EQ(StatusOf(down), S::LOCKED);
  ExpectTownMoney("town-all won");

  logic->checkEveryWin(Record(Entries(6), Entries(6), Entries(12)));
  for (auto *spot : {all, up, down}) {
    EXPECT_EQ(StatusOf(spot), S::ON) << spot->BetName;
    EXPECT_EQ(spot->GetTotalChipValue(), 0) << spot->BetName;
  }
  EXPECT_EQ(OnTable(), 0);
  EXPECT_EQ(Rack(), 1000);
  ExpectTownMoney("round over");
}

// What each of the three spots and lists needs to end the round.
TEST_F(TownBetsTest, TheRoundEndsOnlyWhenAllThreeAreDone) {
  struct Case {
    S allStatus;
    int allEntries;
    S upStatus;
    int upEntries;
    S downStatus;
    int downEntries;
    bool over;
  };
  // Town-all and up-town need 6 entries even when they are won or locked. Down-town's list counts
  // when that spot is locked, where it needs 12; once won, even 0 entries will do. A Contracted
  // spot keeps the round open however full the lists are.
  const Case cases[] = {
      {S::WIN, 6, S::WIN, 5, S::WIN, 0, false},        {S::WIN, 6, S::WIN, 6, S::WIN, 0, true},
      {S::WIN, 6, S::LOCKED, 6, S::WIN, 0, true},      {S::WIN, 6, S::LOCKED, 5, S::WIN, 20, false},
      {S::WIN, 6, S::WIN, 6, S::LOCKED, 11, false},    {S::WIN, 6, S::WIN, 6, S::LOCKED, 12, true},
      {S::WIN, 6, S::Contracted, 6, S::WIN, 0, false}, {S::WIN, 6, S::WIN, 6, S::Contracted, 12, false},
      {S::WIN, 5, S::WIN, 6, S::WIN, 0, false},        {S::LOCKED, 6, S::WIN, 6, S::WIN, 0, true},
      {S::Contracted, 6, S::WIN, 6, S::WIN, 0, false},
  };
  // Brings a spot to a status the way play would: a locked one has no stake, and the others are
  // restored with 5 and then, if needed, reported as won through the method for that spot.
  auto put = [&](ObjectDetails *spot, S status) {
    if (status == S::LOCKED) {
      spot->Status_Controller.Set_BetStatus(S::LOCKED);
      return;
    }
    logic->SetUpTown(spot, 5, true);
    if (status == S::WIN)
      (spot == all ? logic->SetAllTown() : spot == up ? logic->SetUpTown() : logic->SetDownTOwn());
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "town-all " << static_cast<int>(c.allStatus) << "/" << c.allEntries
                                    << ", up " << static_cast<int>(c.upStatus) << "/" << c.upEntries
                                    << ", down " << static_cast<int>(c.downStatus) << "/" << c.downEntries);
    put(all, c.allStatus);
    put(up, c.upStatus);
    put(down, c.downStatus);
    logic->checkEveryWin(Record(Entries(c.allEntries), Entries(c.upEntries), Entries(c.downEntries)));
    // When the round goes on, each spot must keep exactly the status it was given, so the check
    // itself may not win or unlock anything.
    EXPECT_EQ(StatusOf(all), c.over ? S::ON : c.allStatus);
    EXPECT_EQ(StatusOf(up), c.over ? S::ON : c.upStatus);
    EXPECT_EQ(StatusOf(down), c.over ? S::ON : c.downStatus);
    ExpectTownMoney();
    // Takes the stakes off before the next row uses the same spots again.
    logic->LoseAllTown();
    ExpectTownMoney("cleared");
  }
}

// A Contracted bet holds a round open while there are entries, but three lists without entries
// mean that no round is running, so it is taken down as well.
TEST_F(TownBetsTest, EmptyOrMissingListsEndTheRoundEvenWithAContractedBet) {
  const TownBets records[] = {Record(std::vector<int>{}, std::vector<int>{}, std::vector<int>{}),
                              Record(std::nullopt, std::nullopt, std::nullopt),
                              Record(std::vector<int>{}, std::nullopt, std::vector<int>{})};
  for (const auto &record : records) {
    logic->SetUpTown(all, 10, true);
    // Placed without the contract flag, so that each record meets a Contracted stake, an ordinary
    // one and a locked spot together.
    logic->SetUpTown(up, 5, false);
    down->Status_Controller.Set_BetStatus(S::LOCKED);
    logic->checkEveryWin(record);
    for (auto *spot : {all, up, down})
      EXPECT_EQ(StatusOf(spot), S::ON) << spot->BetName;
    EXPECT_EQ(OnTable(), 0);
    EXPECT_EQ(Rack(), 1000) << "the stakes went back to the rack";
  }
}

// One list is present, so the round is running, and the two missing ones count as 0 entries.
// Up-town is won but would need 6, so nothing ends and the spots without a stake lock.
TEST_F(TownBetsTest, MissingListsCountAsEmptyWhileTheRoundRuns) {
  logic->SetUpTown(up, 5, true);
  logic->SetUpTown();
  logic->checkEveryWin(Record(Entries(6), std::nullopt, std::nullopt));
  EXPECT_EQ(StatusOf(up), S::WIN);
  EXPECT_EQ(StatusOf(all), S::LOCKED);
  EXPECT_EQ(StatusOf(down), S::LOCKED);
  ExpectTownMoney();

  // Here the record itself is missing, which differs from a record whose lists are all missing:
  // that one would end the round and unlock the spots.
  logic->checkEveryWin(std::nullopt);
  EXPECT_EQ(StatusOf(all), S::LOCKED) << "no record changes nothing";
}

TEST_F(TownBetsTest, AWonStakeLeavesTheTableExactlyOnce) {
  logic->SetUpTown(all, 10, true);
  logic->SetUpTown(up, 20, true);
  logic->SetUpTown(down, 30, true);
  ASSERT_EQ(OnTable(), 60);

  logic->SetAllTown();
  // The stake of 10 left the table with the first report. Taking it off again would leave 40 and
  // put 10 too much in the rack.
  logic->SetAllTown();
  EXPECT_EQ(OnTable(), 50) << "a second report of the same win";
  ExpectTownMoney("won twice");

  // Clears the chips still drawn on the won spot. Their 10 is no longer counted, so the table must
  // stay at 50.
  logic->LoseBetUpTown(all);
  EXPECT_EQ(OnTable(), 50) << "taking a won bet down leaves the other bets counted";
  EXPECT_EQ(all->GetTotalChipValue(), 0);
  ExpectTownMoney("won bet taken down");

  // Down-town's 30 leaves by winning and up-town's 20 by being taken down, so the last call must
  // count one of them and skip the other.
  logic->SetDownTOwn();
  logic->LoseAllTown();
  EXPECT_EQ(OnTable(), 0);
  EXPECT_EQ(Rack(), 1000);
  ExpectTownMoney("all taken down");
}

TEST_F(TownBetsTest, TownIconsFollowTheTownAllList) {
  auto *four = world.scene().CreateObject("icon4")->AddComponent<platform::ui::Image>();
  auto *five = world.scene().CreateObject("icon5")->AddComponent<platform::ui::Image>();
  bonus->townIcons.resize(2);
  bonus->townIcons[0]._circle = four;
  bonus->townIcons[0].icon_ID = 4;
  bonus->townIcons[1]._circle = five;
  bonus->townIcons[1].icon_ID = 5;
  const std::string on = bonus->townIcons[0].circleOn, off = bonus->townIcons[0].circleOff;

  // The 5 is in the list and the 4 is not, so one icon of each kind is checked; the 9 has no icon
  // here and must do no harm.
  logic->TownBetsSetIt(Record(std::vector<int>{5, 9}, std::nullopt, std::nullopt));
  EXPECT_EQ(four->sprite, off);
  EXPECT_EQ(five->sprite, on);

  // The 4 appears in the other two lists, which must not light its icon. The panel is not called
  // at all without a town-all list, so the count stays at 1.
  logic->TownBetsSetIt(Record(std::nullopt, std::vector<int>{4}, std::vector<int>{4}));
  logic->TownBetsSetIt(std::nullopt);
  EXPECT_EQ(bonus->calls.size(), 1u) << "a missing list leaves the icons as they were";
  EXPECT_EQ(five->sprite, on);
}

TEST_F(TownBetsTest, EveryOperationIsSafeWithoutSpotsPanelOrHub) {
  const TownBets record = Record(Entries(6), Entries(6), Entries(12));
  // Run twice, first with a hub whose spots and panel are null and then with no hub, since each
  // method has to pass both checks.
  auto runAll = [&] {
    logic->SetAllTown();
    logic->SetUpTown();
    logic->SetDownTOwn();
    logic->SetUpTown(nullptr, 5, true);
    logic->checkEveryWin(record);
    logic->checkEveryWin(Record(std::nullopt, std::nullopt, std::nullopt));
    logic->TownBetsSetIt(record);
    logic->LoseBetUpTown(nullptr);
    logic->LoseAllTown();
  };
  hub->townAll = hub->upTown = hub->downTown = nullptr;
  hub->GameBonusBet = nullptr;
  runAll();
  UIManager::ins = nullptr;
  runAll();
  // The hub is put back before the money is checked and the fixture is torn down.
  UIManager::ins = hub;
  ExpectTownMoney();
}

TEST_F(TownBetsTest, ALaterInstanceTakesTheSlot) {
  EXPECT_EQ(townBets::ins, logic);
  auto *later = world.scene().CreateObject("town2")->AddComponent<townBets>();
  EXPECT_EQ(townBets::ins, later);
  // Removing the later instance empties the slot; it does not go back to the first one, although
  // that still exists. The frame lets the removal take effect.
  platform::Destroy(later->gameObject());
  world.Frame();
  EXPECT_EQ(townBets::ins, nullptr);
}

} // namespace
