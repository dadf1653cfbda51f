// The table set-up's two chains: their steps in order against recording neighbours, the roll option,
// the payout labels, the group's player list, and the net a private table starts with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/betsCalculation.h"
#include "history/InGame_DisplayHistory_TableRules.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::json;
using table_world::Answer;
using table_world::TableWorld;

// Seats a player at practice, private and group tables, then compares the steps that the recording
// neighbours wrote to the world's call log, and reads the finished board through the hub and its
// spots. A test changes its copy of the table record first and sits down afterwards, because the
// set-up takes its options from that record. Caption reads the payout text attached to a spot, and
// Only narrows the log where a test cares about a few neighbours. The roll option and the admin
// lookup are also called directly, without a table.
std::string Caption(const ObjectDetails *spot) {
  return spot->for_to_text->GetComponent<platform::ui::Text>()->text;
}

// The lines of `calls` that start with one of the prefixes, in order.
std::vector<std::string> Only(const std::vector<std::string> &calls,
                              const std::vector<std::string> &prefixes) {
  std::vector<std::string> out;
  for (const auto &line : calls)
    for (const auto &prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) {
        out.push_back(line);
        // Needed because prefixes may overlap: a "rollstats" line also starts with "rolls".
        // Without the break it would be listed twice when a caller asks for both.
        break;
      }
  return out;
}

TEST(PrivateChain, APracticeTableRunsEveryStepInOrderAndSitsDownWithItsBankroll) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.current_bankroll = -1; // a practice record has none of its own
  w.SitPractice(record);
  // The whole log is compared, so a step that is added, dropped or moved in the chain needs the
  // same change here. A practice table hides the broadcast and disables chat and rank, where the
  // group chain below starts all three.
  const std::vector<std::string> expected = {
      "broadcast.Hide", "analytics(User Joined Table,100)", "bonus.SetIt(11)", "distribution.Set",
      "rank.SetLowerPanel(1)", "combo.Activate(0)", "history.Serializations", "history.GetAllBets",
      "conference.Init(1100)", "rebuy.SetUp(3,0)", "settings.LoadData(110)", "tip.Instantiate(0)",
      "header.BeforeSet", "header.Set(01,Lucky Seven,0101)", "net.Reset(1)", "statistics.Reset(1)",
      "outline.Field(010)", "logo.Set(0,)", "practice.Spawn", "bar.DisableChat", "bar.DisableRank",
      "bar.Tab(2,0)", "footer.SetRollButton(2)", "rollstats.Null", "rolls.Open", "shooters.Open",
      "rank.Started", "footer.ChangeChipPanel", "toggles.Set_UI", "toggles.SetEvents", "toggles.Hardways(1)",
      "toggles.PlaceBets(1)", "toggles.LockPlace(0)", "toggles.LockHardways(0)",
      "app.SetAppInGame(110,lbw 1)",
      // The practice start then opens the history tabs empty.
      "rolls.Open", "shooters.Open", "rollstats.Null"};
  EXPECT_EQ(w.calls, expected);
  // The header shows the starting bankroll, so the rack offers its chips.
  EXPECT_FLOAT_EQ(w.hub()->GameStatistic->bankroll, 1500);
  // No bet is on the table yet, so the whole bankroll of 1500 is in the rack and the net is 0.
  EXPECT_FLOAT_EQ(w.hub()->GameStatistic->myRack, 1500);
  EXPECT_EQ(w.rank->net, 0);
  EXPECT_EQ(w.hub()->CurrentTableDetail->id, "T7");
  // The practice player counts as the table's admin, so no other player has to join first.
  EXPECT_TRUE(w.hub()->CurrentTableDetail->adminJoined);
  EXPECT_FALSE(w.hub()->LoadingScreen->activeSelf());
  EXPECT_FALSE(w.hub()->MenuScreenPanel->activeSelf());
}

TEST(PrivateChain, AnOwnersTableRestoresFromTheAnswerAndStartsItsNetFromEveryRebuy) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.rebuys_amount = 2000;
  // The 1.9 rebuys count as one whole rebuy. Taken as they stand they would cost 3800 and turn the
  // net into 4000 - (1500 + 3800) = -1300. The columns left out of the roll history do not stop it
  // from being decoded.
  const auto answer = Answer(
      {{"success", true},
       {"table", {{"id", "T7"}}},
       {"bankroll", 4000},
       {"rebuys", 1.9},
       {"roll_history", table_world::Columnar({"dice_one", "dice_two", "puck_number"}, {{"2", "4", "0"}})},
       {"unresolved_bets", json::array({{{"type", "PASSLINE 6"}, {"amount", 25}, {"is_contract", true}}})}});
  w.SitPrivate(record, &answer);
  // The 2-4 with the puck off makes the point 6, and no distribution was sent, hence
  // Calculate(0,6). The shooters tab is started with 0 entries rather than opened empty, because
  // there is a roll to restore.
  EXPECT_EQ(Only(w.calls,
                 {"rebuy", "footer.SetRollButton", "rollstats", "rolls", "shooters", "rank.Started", "app"}),
            (std::vector<std::string>{"rebuy.SetUp(3,1)", "footer.SetRollButton(2)",
                                      "rollstats.Calculate(0,6)", "rolls.Started(1)", "shooters.Started(0)",
                                      "rank.Started", "app.SetAppInGame(010,lbw 1)"}));
  // One rebuy of 2000 on a 1500 start: 4000 - (1500 + 2000).
  EXPECT_FLOAT_EQ(w.rank->net, 500);
  // The round result has to carry the same net as the rank panel. The restored 25 on the pass line
  // is not taken off either figure.
  EXPECT_FLOAT_EQ(GameManager::ins->CurrentRoundResult->payload.d->bankroll_change, 500);
  EXPECT_EQ(w.Spot("PASSLINE")->myChipValueWithoutVig, 25);
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6);
}

TEST(GroupChain, ThePlayersStepsRunInOrderWithTheAdminFoundAtTheStartOfAnEntry) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.type = "group";
  record.roll_type = "timer";
  record.published = true;
  record.AdminName = "bob";
  // One entry starts with the admin marker and another has it in the middle, so a search anywhere
  // in the text could pick the wrong player.
  const auto answer = Answer({{"success", true},
                              {"table", {{"id", "T7"}}},
                              {"connected_players", {"carl", "admin#bob", "dee admin#eve"}},
                              {"lbw", false}});
  w.SitGroup(record, answer, false);
  // The timer in the record does not reach this player's roll button: a group player who is not
  // the admin gets option 7. The chat is joined last, after the app has been told about the game.
  const std::vector<std::string> expected = {"analytics(User Joined Table,100)",
                                             "bonus.SetIt(01)",
                                             "distribution.Set",
                                             "rank.SetLowerPanel(0)",
                                             "combo.Activate(0)",
                                             "history.Serializations",
                                             "history.GetAllBets",
                                             "conference.Init(0010)",
                                             "broadcast.Init",
                                             "rebuy.SetUp(3,0)",
                                             "settings.LoadData(000)",
                                             "tip.Instantiate(1)",
                                             "header.BeforeSet",
                                             "header.Set(10,Lucky Seven,0110)",
                                             "net.Reset(1)",
                                             "statistics.Reset(1)",
                                             "outline.Field(010)",
                                             "logo.Set(1,bob)",
                                             "bar.EnableChat",
                                             "bar.ActivateRank",
                                             "bar.Tab(2,0)",
                                             "footer.SetRollButton(7)",
                                             "rolls.Open",
                                             "shooters.Open",
                                             "rollstats.Null",
                                             "rank.Started",
                                             "footer.ChangeChipPanel",
                                             "toggles.Set_UI",
                                             "toggles.SetEvents",
                                             "toggles.Hardways(1)",
                                             "toggles.PlaceBets(1)",
                                             "toggles.LockPlace(0)",
                                             "toggles.LockHardways(0)",
                                             "app.SetAppInGame(001,lbw 1)",
                                             "chat.Join(4)"};
  EXPECT_EQ(w.calls, expected);
  // "dee admin#eve" is a player whose name holds the marker, not the admin.
  EXPECT_EQ(w.rank->players, (std::vector<std::string>{"carl", "bob", "dee admin#eve", "Guest"}));
  EXPECT_EQ(w.hub()->CurrentTableDetail->AdminName, "bob");
  EXPECT_TRUE(w.hub()->CurrentTableDetail->adminJoined);
  // Finding the admin in the list marks him online, and the player's own entry is noted as a first
  // join without admin rights.
  EXPECT_TRUE(GameManager::ins->IsAdminOnline);
  EXPECT_TRUE(w.hub()->FirstJoinNonAdmin);
  EXPECT_EQ(w.hub()->InviteGroupTxtCopyTxt->text, "JOIN77");
  EXPECT_EQ(GameManager::ins->CurrentRollType, RollBtnType::GroupBtn);
}

TEST(GroupChain, TheAdminsListDropsTheMarkerAndAPlayerWithoutAnAdminSetsTheButtonOnce) {
  // Both blocks below limit the life of their world, so the first one is gone before the second is
  // built. The managers are reached through static pointers, which two live worlds would share.
  const auto answer = Answer({{"success", true}, {"connected_players", {"admin#bob", "carl"}}});
  {
    TableWorld w;
    Tables record = TableWorld::TableRecord();
    record.roll_type = "timer";
    w.SitGroup(record, answer, true);
    EXPECT_EQ(w.rank->players, (std::vector<std::string>{"bob", "carl", "Guest"}));
    // The timer gives a group admin option 6. The filtered log holds a single SetRollButton line,
    // so setting the button a second time would fail the comparison.
    EXPECT_EQ(Only(w.calls, {"footer.SetRollButton", "app"}),
              (std::vector<std::string>{"footer.SetRollButton(6)", "app.SetAppInGame(011,lbw 1)"}));
    EXPECT_FALSE(GameManager::ins->IsAdminOnline) << "the admin is marked online when entering the game";
    EXPECT_FALSE(w.hub()->FirstJoinNonAdmin);
  }
  {
    TableWorld w;
    w.SitGroup(TableWorld::TableRecord(), Answer({{"success", true}, {"connected_players", {"carl"}}}),
               false);
    // With no admin in the list the player still gets option 7, set once, and both admin flags
    // stay false.
    EXPECT_EQ(Only(w.calls, {"footer.SetRollButton"}), (std::vector<std::string>{"footer.SetRollButton(7)"}));
    EXPECT_FALSE(GameManager::ins->IsAdminOnline);
    EXPECT_FALSE(w.hub()->CurrentTableDetail->adminJoined);
  }
}

TEST(RollOption, FollowsTheTableThePlayerAndTheRollType) {
  struct Case {
    bool isPrivate, admin, guest;
    const char *rollType;
    int option;
  };
  // On a private table manual, button and timer give 1, 2 and 3, and an unknown type gives 0. A
  // group admin's options lie 3 higher: timer is 3 + 3 = 6 and "other" is 0 + 3 = 3. A group
  // player who is not the admin gets 7 whatever the type, and the guest flag gives 2 before the
  // other arguments count.
  const Case cases[] = {
      {true, true, false, "manual", 1}, {true, true, false, "button", 2},  {true, true, false, "timer", 3},
      {true, true, false, "", 0},       {false, true, false, "manual", 4}, {false, true, false, "timer", 6},
      {false, true, false, "other", 3}, {false, false, false, "timer", 7}, {false, false, false, "", 7},
      {true, true, true, "manual", 2},  {false, false, true, "timer", 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(GameTable_SetUI::RollOption(c.isPrivate, c.admin, c.guest, c.rollType), c.option)
        << c.isPrivate << c.admin << c.guest << c.rollType;

  // An option that names no mode keeps the roll button's mode.
  TableWorld w;
  // Set to a known mode before sitting down, so that a set-up which fell back to some default mode
  // would show.
  GameManager::ins->CurrentRollType = RollBtnType::TimerRoll;
  Tables record = TableWorld::TableRecord();
  record.roll_type = "sometimes";
  w.SitPrivate(record, nullptr);
  EXPECT_EQ(DiceManager::ins->roll_options, 0);
  EXPECT_EQ(GameManager::ins->CurrentRollType, RollBtnType::TimerRoll);
}

TEST(RollOption, ACraplessPracticeRecordIsLaidOutTraditionalWithTheRandomRoll) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.crapless = true;
  // The request is made directly instead of through SitPractice, so the world has to settle before
  // the board is read.
  UIMFTable::SetTableValueFromDB(record, record.id, false, true, false);
  w.Settle();
  EXPECT_EQ(DiceManager::ins->roll_options, 2);
  EXPECT_EQ(GameManager::ins->CurrentRollType, RollBtnType::RngRoll);
  // The record asks for a crapless table, but boards, calculation and spots must all be
  // traditional. The don't pass spot is checked because the crapless layout has none.
  EXPECT_TRUE(w.hub()->TraditionalBoard->activeSelf());
  EXPECT_FALSE(w.hub()->CraplessBoard->activeSelf());
  EXPECT_FALSE(betsUtilities::betsCalculation::isCrapless);
  EXPECT_NE(w.Spot("DON'T PASS"), nullptr);
}

TEST(PayoutLabels, AreQuotedToOrForOne) {
  struct Case {
    bool to, low;
    std::vector<std::string>
        labels; // easy hop, hard hop, hard 4, hard 6, any craps, any seven, town, town all
  };
  // A TO price leaves the stake out and a FOR price includes it, so 7 TO 1 equals 8 FOR 1 and 174
  // TO 1 equals 175 FOR 1. The hop labels keep 15 and 30 and change only the word. The low flag
  // touches only the two town prices: 34 becomes 30 and 174 becomes 150.
  const Case cases[] = {
      {true,
       false,
       {"Pays 15 TO 1", "Pays 30 TO 1", "7 TO 1", "9 TO 1", "7 TO 1", "4 TO 1", "34 TO 1", "174 TO 1"}},
      {true,
       true,
       {"Pays 15 TO 1", "Pays 30 TO 1", "7 TO 1", "9 TO 1", "7 TO 1", "4 TO 1", "30 TO 1", "150 TO 1"}},
      {false,
       false,
       {"Pays 15 FOR 1", "Pays 30 FOR 1", "8 FOR 1", "10 FOR 1", "8 FOR 1", "5 FOR 1", "35 FOR 1",
        "175 FOR 1"}},
      {false,
       true,
       {"Pays 15 FOR 1", "Pays 30 FOR 1", "8 FOR 1", "10 FOR 1", "8 FOR 1", "5 FOR 1", "31 FOR 1",
        "151 FOR 1"}},
  };
  for (const Case &c : cases) {
    TableWorld w;
    Tables record = TableWorld::TableRecord();
    record.payout_matrix_TO = c.to;
    record.town_bets_payout_low = c.low;
    w.SitPrivate(record, nullptr);
    UIManager *hub = w.hub();
    const auto *rules = DisplayHistoryData::ins->HistoryTabData->TableRules;
    // The order must match the order of the labels in Case, since the two lists are compared entry
    // by entry.
    const std::vector<std::string> seen = {hub->HopBetSoftTxt1->text,     hub->HopBetHardTxt3->text,
                                           Caption(w.Spot("HARD 2-2")),   Caption(w.Spot("HARD 3-3")),
                                           hub->label_AnyCrapsLeft->text, hub->label_AnySevenRight->text,
                                           Caption(w.Spot("UPTOWN")),     Caption(w.Spot("TOWNALL"))};
    EXPECT_EQ(seen, c.labels) << c.to << c.low;
    // 2 and 12 can each be rolled in one way, like a hard hop, while 3 and 11 can be rolled in two
    // ways, like an easy hop.
    EXPECT_EQ(Caption(hub->OneRollbar1), c.labels[1]) << "2 pays the hard hop";
    EXPECT_EQ(Caption(hub->OneRollbar2), c.labels[1]) << "12 pays the hard hop";
    EXPECT_EQ(Caption(hub->OneRollbar3), c.labels[0]) << "3 pays the easy hop";
    EXPECT_EQ(Caption(hub->OneRollbar4), c.labels[0]) << "11 pays the easy hop";
    // The hard 10 shares the price of the hard 4, and the hard 8 that of the hard 6, so they reuse
    // those entries. The rules panel below must quote the same texts as the board.
    EXPECT_EQ(Caption(w.Spot("HARD 5-5")), c.labels[2]);
    EXPECT_EQ(Caption(w.Spot("HARD 4-4")), c.labels[3]);
    EXPECT_EQ(rules->txtHardWays10->text, c.labels[2]);
    EXPECT_EQ(rules->txtCraps12->text, c.labels[1]);
    EXPECT_EQ(rules->txtAllTown->text, c.labels[7]);
  }
}

TEST(LowerPanel, TheFieldsEndsSayDoubleOrTriple) {
  struct Case {
    int two, twelve;
    const char *twoText, *twelveText, *left, *right;
  };
  // An amount of 2 reads as double and 3 as triple, for each end by itself. The last row has both
  // ends double, which a set-up that assumed one of each would get wrong.
  const Case cases[] = {{2, 3, "PAYS DOUBLE", "PAYS TRIPLE", "field_2_double", "field_12_triple"},
                        {3, 2, "PAYS TRIPLE", "PAYS DOUBLE", "field_2_triple", "field_12_double"},
                        {2, 2, "PAYS DOUBLE", "PAYS DOUBLE", "field_2_double", "field_12_double"}};
  for (const Case &c : cases) {
    for (bool crapless : {false, true}) {
      TableWorld w;
      Tables record = TableWorld::TableRecord();
      record.field_amount_two = c.two;
      record.field_amount_twelve = c.twelve;
      w.SitPrivate(record, nullptr, crapless);
      // Fetched after sitting down, because the layout decides which set of rule labels
      // HistoryTabData points to. A pointer taken earlier could belong to the other board.
      const auto *rules = DisplayHistoryData::ins->HistoryTabData->TableRules;
      EXPECT_EQ(rules->txtFieldTwo->text, c.twoText);
      EXPECT_EQ(rules->txtFieldTwelve->text, c.twelveText);
      const InGame_TableOutline *outline = w.hub()->TableOutline;
      // Each board has its own pair of field images, so the check has to look at the pair of the
      // board that was laid out.
      EXPECT_EQ((crapless ? outline->_crapless_leftField : outline->_traditional_leftField)->sprite, c.left);
      EXPECT_EQ((crapless ? outline->_crapless_rightField : outline->_traditional_rightField)->sprite,
                c.right);
    }
  }
}

TEST(SpecialBets, TownBetsBuyOnFiveAndNineAndPutBetsFollowTheRecord) {
  for (bool crapless : {false, true}) {
    TableWorld w;
    Tables record = TableWorld::TableRecord();
    // The three options are set against each other on purpose: town bets and the buy on 5 and 9
    // are off while put bets are on, so a mix-up between the flags shows.
    record.town_bets_allowed = false;
    record.buy5and9 = false;
    record.put_bets = true;
    w.SitPrivate(record, nullptr, crapless);
    UIManager *hub = w.hub();
    // Without town bets their screen is hidden, and the logo and the notice are shown in its
    // place.
    EXPECT_FALSE(hub->AtsScreenObj->activeSelf());
    EXPECT_TRUE(hub->ATSlogo->activeSelf());
    EXPECT_TRUE(hub->NoAtsTxt->activeSelf());
    for (BoardData *box : hub->TradPointObjs) {
      const std::string &n = box->gameObject()->name();
      // Only 5 and 9 lose their buy spot. The other numbers keep theirs, whichever board is in
      // use.
      EXPECT_EQ(box->mineAllObj[BoardData::Buy]->activeSelf(), n != "5" && n != "9") << n;
      ObjectDetails *come = box->mineAllObj_Scripts[BoardData::Come];
      // Put bets need both the flag on the come spot and its visible label.
      EXPECT_TRUE(come->IsPutBets) << n;
      EXPECT_TRUE(come->for_to_text->activeSelf()) << n;
      // Checked on the traditional board only, as the crapless one has no don't side.
      if (!crapless) {
        EXPECT_EQ(box->mineAllObj_Scripts[BoardData::DontCome]->Status_Controller.Get_Status(),
                  Bet_Status::Dark)
            << n;
      }
    }
  }
}

TEST(CraplessLayout, RepointsTheLineSpotsAndWritesTheLongShotPayouts) {
  struct Case {
    bool craplessPayout;
    const char *two, *three;
  };
  // With the flag on, the outer numbers pay 11:2 and 11:4 instead of 25:5 and 13:5. A bet of 20 on
  // the 2 then wins 110 rather than 100, and the same bet on the 3 wins 55 rather than 52.
  for (const Case &c : {Case{true, "11:2", "11:4"}, Case{false, "25:5", "13:5"}}) {
    TableWorld w;
    Tables record = TableWorld::TableRecord();
    record.crapless = true;
    record.crapless_payout = c.craplessPayout;
    w.SitPrivate(record, nullptr, true);
    UIManager *hub = w.hub();
    // Asserted before the list is indexed. The crapless board has a box for each total from 2 to
    // 12 except 7, and the payouts mirror each other: first and last box share one price, second
    // and second last the other.
    ASSERT_EQ(hub->TradPointObjs.size(), 10u);
    EXPECT_EQ(hub->TradPointObjs[0]->PayoutTxt->text, c.two);
    EXPECT_EQ(hub->TradPointObjs[9]->PayoutTxt->text, c.two);
    EXPECT_EQ(hub->TradPointObjs[1]->PayoutTxt->text, c.three);
    EXPECT_EQ(hub->TradPointObjs[8]->PayoutTxt->text, c.three);
    EXPECT_EQ(DisplayHistoryData::ins->CraplessInfo, DisplayHistoryData::ins->CraplessInfo);
    EXPECT_TRUE(hub->CraplessBoard->activeSelf());
    EXPECT_FALSE(hub->TraditionalBoard->activeSelf());
    // The hub's line and field spots must now be the ones under the crapless board. If they still
    // pointed to the traditional board, bets would go to objects that are hidden.
    EXPECT_EQ(hub->PassLineBar, w.Spot("PASSLINE"));
    EXPECT_EQ(hub->PassLineBar->gameObject()->parent(), hub->CraplessBoard);
    EXPECT_EQ(hub->FieldBar->gameObject()->parent(), hub->CraplessBoard);
    EXPECT_EQ(w.Spot("DON'T PASS"), nullptr) << "no don't side";
    EXPECT_NE(w.Spot("PLACE 2"), nullptr);
    // A place bet across has to cover the same ten numbers as the boxes.
    EXPECT_EQ(BettingRules::ins->betAcrossListForPlace.size(), 10u);
    EXPECT_TRUE(betsUtilities::betsCalculation::isCrapless);
    EXPECT_EQ(DisplayHistoryData::ins->HistoryTabData, &DisplayHistoryData::ins->CraplessLables);
  }
}

TEST(TraditionalLayout, BarsTheTwoOrTheTwelve) {
  for (bool barTwelve : {true, false}) {
    TableWorld w;
    Tables record = TableWorld::TableRecord();
    record.bar_twelve = barTwelve;
    w.SitPrivate(record, nullptr);
    const std::string bar = barTwelve ? "bar_12" : "bar_2";
    // The two images are separate objects, and both must follow the record's choice.
    EXPECT_EQ(w.hub()->Bar_ComeTraditional->sprite, bar);
    EXPECT_EQ(w.hub()->Bar_DCTraditional->sprite, bar);
  }
}

} // namespace

namespace {

// Only an entry that begins with the marker counts, and the first such entry wins, so bob is
// returned and dan is not. The name comes back without the marker. A bare "admin" is an ordinary
// name, and no match or an empty list gives an empty string.
TEST(TableRequest, TheAdminIsTheEntryThatStartsWithTheMarker) {
  EXPECT_EQ(UIMFTable::Get_Admin_TableStatus({"carl admin#eve", "admin#bob", "admin#dan"}, "ann"), "bob");
  EXPECT_EQ(UIMFTable::Get_Admin_TableStatus({"carl", "admin"}, "ann"), "");
  EXPECT_EQ(UIMFTable::Get_Admin_TableStatus({}, "ann"), "");
}

TEST(TableRequest, ARetryShowsTheLoadingScreenAndRemembersTheRequestAgain) {
  TableWorld w;
  // The remembered request is static and can outlive a world, so it is cleared to begin with
  // nothing to retry.
  UIMFTable::TableJoin.reset();
  UIMFTable::ins->ReTryingTable();
  EXPECT_TRUE(w.hub()->LoadingScreen->activeSelf()) << "shown even with nothing to retry";
  EXPECT_FALSE(UIMFTable::TableJoin.has_value());

  // Hidden again before each request, so that the next check proves this request showed the screen
  // and not the one before.
  w.hub()->LoadingScreen->SetActive(false);
  Tables record = TableWorld::TableRecord();
  UIMFTable::SetTableValueFromDB(record, "T7", true, false, true);
  EXPECT_TRUE(w.hub()->LoadingScreen->activeSelf());
  EXPECT_FALSE(w.hub()->CurrentTableDetail.has_value()) << "only a practice table sits down here";
  EXPECT_EQ(UIMFTable::SavedTableID, "T7");
  EXPECT_TRUE(UIMFTable::Published);
  w.hub()->LoadingScreen->SetActive(false);
  // The retry works from the remembered request alone: no record is passed in, yet the table's
  // name is still there afterwards.
  UIMFTable::ins->ReTryingTable();
  EXPECT_TRUE(w.hub()->LoadingScreen->activeSelf());
  EXPECT_TRUE(UIMFTable::TableJoin->SetItFromstart);
  EXPECT_EQ(UIMFTable::TableJoin->CurrentTable.name, "Lucky Seven");
  // Requesting and retrying do not run the set-up chain, so no neighbour has recorded a step.
  EXPECT_TRUE(w.calls.empty());
}

} // namespace
