/*
 * Pins how session records travel as JSON: what reading accepts and fills in, and which keys,
 * order and number forms writing produces. Reading goes through ParseRecord, whose optional is
 * empty when the text does not fit the record; writing goes through WriteValue, whose ordered
 * result lets key order and dumped text be compared exactly. Two tests run MyBets::AddOrUpdate
 * with and without a DiceManager in place, and the last one calls ParseDate and FormatDate
 * directly. Changing a field's name, place, default or type in a record therefore shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "round/DiceManager.h"
#include "session/Acks.h"
#include "session/CreateTables.h"
#include "session/GenericMessage.h"
#include "session/Leaderboard.h"
#include "session/MyBets.h"
#include "session/ProtocolLog.h"
#include "session/Requests.h"
#include "session/Root.h"
#include "session/TableRoot.h"
#include "session/Tables.h"
#include "session/WireJson.h"
#include "support/DeepJson.h"
#include "support/TestWorld.h"

namespace {

using namespace Velmora::Type;
using velmora::wire::Json;
using velmora::wire::OrderedJson;
using velmora::wire::ParseRecord;
using velmora::wire::ReadRecord;
using velmora::wire::WriteValue;

// Lists the top-level keys only, in written order. Nested records are not walked, which is why
// BotData2 has a key list of its own besides the records that contain it.
std::vector<std::string> Keys(const OrderedJson &j) {
  std::vector<std::string> keys;
  for (const auto &item : j.items())
    keys.push_back(item.key());
  return keys;
}

// The flag has three states: a missing key keeps the default false, an explicit null clears it to
// no value, and true or false is taken as sent. Code that reads it must not treat no value and
// false as the same thing by accident.
TEST(SessionRecord, PublisherFlagIsFalseWhenAbsentAndNoValueWhenNull) {
  const auto absent = ParseRecord<Root>(R"({"token": "abcdefgh", "screen_name": "ann", "extra": [1]})");
  // ASSERT rather than EXPECT, because the lines below dereference the optional, which is
  // undefined when it is empty.
  ASSERT_TRUE(absent.has_value());
  EXPECT_EQ(absent->is_publisher, std::optional<bool>(false));
  EXPECT_EQ(absent->token, "abcdefgh");
  EXPECT_FALSE(absent->publisher.has_value());

  const auto null = ParseRecord<Root>(R"({"is_publisher": null, "email": null})");
  ASSERT_TRUE(null.has_value());
  EXPECT_EQ(null->is_publisher, std::nullopt);
  // A plain text has no empty state besides the empty string, so null is accepted here and ends up
  // as one.
  EXPECT_EQ(null->email, "");

  const auto signIn = ParseRecord<Root>(R"({"success": true, "token": "t"})");
  ASSERT_TRUE(signIn.has_value());
  // success is held as text in Root: a JSON flag is turned into "true", a text such as "yes" is
  // kept as sent, and a number makes the whole record unreadable.
  EXPECT_EQ(signIn->success, "true");
  EXPECT_EQ(ParseRecord<Root>(R"({"success": "yes"})").value().success, "yes");
  EXPECT_FALSE(ParseRecord<Root>(R"({"success": 1})").has_value());

  const auto publisher = ParseRecord<Root>(R"({"is_publisher": true, "publisher": {"twitch_url": "t"}})");
  ASSERT_TRUE(publisher.has_value());
  EXPECT_EQ(publisher->is_publisher, std::optional<bool>(true));
  EXPECT_EQ(publisher->publisher->twitch_url, "t");
}

// One record mixes the cases: null gives 0 for the plain number timer and no value for the
// optional rebuys_complete, while the optional shooter_number and roll_number, absent from the
// text, hold their default 0. The unknown key is skipped without making the record unreadable.
TEST(TableRecord, AbsentKeysKeepDefaultsAndNullEmptiesOnlyWhatMayBeEmpty) {
  const auto t = ParseRecord<Tables>(R"({"id": "t1", "bet_min": 5, "timer": null, "roll_type": null,
      "rebuys_complete": null, "town_bets": {"UPTOWN": [4, 5]}, "start_date": "2024-03-01T18:30:00.250Z",
      "connected_players": ["ann", {"x": 1}], "unknown": {"deep": true}})");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->id, "t1");
  EXPECT_EQ(t->bet_min, 5);
  EXPECT_EQ(t->timer, 0);
  EXPECT_EQ(t->roll_type, ""); // matches none of the roll types
  EXPECT_EQ(t->rebuys_complete, std::nullopt);
  EXPECT_EQ(t->shooter_number, std::optional<double>(0));
  EXPECT_EQ(t->roll_number, std::optional<double>(0));
  ASSERT_TRUE(t->town_bets.has_value());
  // Absence exists on two levels: town_bets itself may be missing, and inside it each list may be.
  // Here UPTOWN was sent and TOWNALL was not, so only the latter has no value.
  EXPECT_EQ(t->town_bets->UPTOWN, (std::optional<std::vector<int>>{{4, 5}}));
  EXPECT_EQ(t->town_bets->TOWNALL, std::nullopt);
  // Trailing zeros of the fraction are dropped on writing, so .250 comes back as .25.
  EXPECT_EQ(velmora::wire::FormatDate(t->start_date), "2024-03-01T18:30:00.25Z");
  // The date field is not an optional, so a date that was not sent is recognised by comparing with
  // MinDate.
  EXPECT_EQ(t->last_active_date, velmora::wire::MinDate());
  // This list takes a text and an object side by side. The list of the same name in TableJoinAck
  // is stricter and refuses an element that is not a text.
  EXPECT_EQ(t->connected_players.size(), 2u);
  EXPECT_FALSE(t->bot_settings.has_value());
}

TEST(TableRecord, CreateBodyCopiesTheSettingsAndCutsTheBankroll) {
  Tables t;
  t.name = "Friday";
  t.starting_bankroll = 1000.75f;
  t.bet_max = 500;
  t.bots = "X";
  t.crapless = true;
  t.published_date = 1700000000;
  const CreateTables body(t);
  // The bankroll is a float in Tables and a whole number in the create body. The fraction is cut,
  // not rounded: 1000.75 gives 1000, and -7.9 below gives -7, towards zero.
  EXPECT_EQ(body.starting_bankroll, 1000);
  EXPECT_EQ(body.bet_max, 500);
  EXPECT_EQ(body.bots, "X");
  EXPECT_TRUE(body.crapless);
  EXPECT_EQ(body.published_date, 1700000000);
  t.starting_bankroll = -7.9f;
  EXPECT_EQ(CreateTables(t).starting_bankroll, -7);
  // 1e12 does not fit a 32-bit int, and a plain cast of such a float is undefined in C++. The
  // conversion has to stop at the largest int, 2147483647.
  t.starting_bankroll = 1e12f;
  EXPECT_EQ(CreateTables(t).starting_bankroll, 2147483647);

  EXPECT_EQ(CreateTables().bots, "C");
  const OrderedJson written = WriteValue(CreateTables());
  // Keys are exact strings with mixed styles, such as xOdds68 beside x_odds_59, so tidying one up
  // changes what is sent. The order is pinned as well, and it differs from that of Tables:
  // buylay_min, for one, comes right after bots here.
  const std::vector<std::string> order = {"name",
                                          "type",
                                          "starting_bankroll",
                                          "timer",
                                          "bet_max",
                                          "bet_min",
                                          "max_hops",
                                          "x_odds_410",
                                          "x_odds_59",
                                          "xOdds68",
                                          "max_odds",
                                          "easy_way",
                                          "hard_way",
                                          "field_amount_two",
                                          "field_amount_twelve",
                                          "roll_type",
                                          "crapless",
                                          "payout_matrix_TO",
                                          "town_bets_payout_low",
                                          "crapless_payout",
                                          "payout_whole",
                                          "vig_lay_before",
                                          "vig_buy_before",
                                          "bar_twelve",
                                          "buy5and9",
                                          "town_bets_allowed",
                                          "rebuys_enabled",
                                          "rebuys_max",
                                          "rebuys_amount",
                                          "put_bets",
                                          "player_compare",
                                          "timer_pause",
                                          "bots",
                                          "buylay_min",
                                          "bot_settings",
                                          "published",
                                          "published_url",
                                          "published_date"};
  EXPECT_EQ(Keys(written), order);
  // A body built without a table still carries a full set of default bot settings, not null or a
  // missing key.
  EXPECT_EQ(written["bot_settings"], WriteValue(BotData2{}));
  EXPECT_EQ(written["name"], "");

  // A table's own bot settings travel in its body.
  t.bot_settings.emplace();
  t.bot_settings->ic_enabled = true;
  t.bot_settings->m3_xodds = 2.5;
  const OrderedJson changed = WriteValue(CreateTables(t));
  // Filling in settings changes values only; the set of keys and their order stay as in the
  // default body.
  EXPECT_EQ(Keys(changed), order);
  EXPECT_EQ(changed["bot_settings"]["ic_enabled"], true);
  EXPECT_EQ(changed["bot_settings"]["m3_xodds"], 2.5);
}

// A field left out of a record's list would be neither read nor written; the keys pin every list.
TEST(WireRecords, EveryFieldIsWrittenUnderItsKeyInOrder) {
  // The records are default-constructed, so this also shows that a field without a value keeps its
  // key: Root's publisher is empty and is still listed. A new field needs an entry here at the
  // position where it is written.
  const struct {
    const char *record;
    OrderedJson written;
    std::vector<std::string> keys;
  } cases[] = {
      {"Root",
       WriteValue(Root{}),
       {"token", "success", "first_name", "last_name", "screen_name", "email", "chip_color", "phone",
        "address_1", "address_2", "city", "state", "country", "zip_code", "friend_secret", "id",
        "is_publisher", "publisher", "bot_settings"}},
      {"Tables",
       WriteValue(Tables{}),
       {"name",
        "id",
        "type",
        "table_status",
        "sync_id",
        "user_id",
        "join_code",
        "town_bets",
        "crapless_payout",
        "starting_bankroll",
        "rebuys_enabled",
        "rebuys_max",
        "rebuys_amount",
        "rebuys_complete",
        "timer",
        "bet_max",
        "bet_min",
        "max_hops",
        "x_odds_410",
        "x_odds_59",
        "xOdds68",
        "max_odds",
        "easy_way",
        "hard_way",
        "field_amount_two",
        "field_amount_twelve",
        "roll_type",
        "crapless",
        "payout_matrix_TO",
        "town_bets_payout_low",
        "payout_whole",
        "vig_lay_before",
        "vig_buy_before",
        "bar_twelve",
        "buy5and9",
        "town_bets_allowed",
        "put_bets",
        "player_compare",
        "timer_pause",
        "bots",
        "bot_settings",
        "no_of_players",
        "start_date",
        "last_active_date",
        "current_bankroll",
        "isTableAdmin",
        "payout_schedule",
        "AdminName",
        "AdminTableId",
        "screen_name",
        "buylay_min",
        "shooter_number",
        "roll_number",
        "total_players",
        "published_date",
        "published",
        "published_url",
        "adminJoined",
        "puck_is_on",
        "connected_players"}},
      {"BotData2",
       WriteValue(BotData2{}),
       {"ic_on",      "ic_5",        "ic_68",       "ic_f",         "m3_num",    "m3_flat",
        "m3_xodds",   "ab10_box",    "ab10_lay",    "ab10_unit",    "ab10_on",   "p68_init",
        "p68_pp",     "p68_8",       "p68_6",       "p68_on",       "lux_init",  "lux_num",
        "lux_on",     "dpp_init",    "dpp_incr",    "dpp_num",      "dpp_h7",    "dpp_h11",
        "ic_enabled", "lux_enabled", "p68_enabled", "ab10_enabled", "m3_enabled"}},
      {"GenericMessageData",
       WriteValue(GenericMessageData{}),
       {"async_id",
        "sync_id",
        "user_id",
        "table_id",
        "message_id",
        "screen_name",
        "is_liveTable",
        "bankroll",
        "bankroll_change",
        "roll",
        "bets_result",
        "bets_new",
        "bets_unparsedResult",
        "bets_unparseNew",
        "town_bets",
        "full_call",
        "full_roll",
        "ts",
        "message",
        "jsonData",
        "messageType",
        "from"}},
      {"TableJoinAck",
       WriteValue(TableJoinAck{}),
       {"success", "message", "user_id", "table_id", "sync_id", "table", "bankroll", "screen_name",
        "connected_players", "roll_history", "roll_distribution", "shooters", "rebuys", "unresolved_bets",
        "ts", "lbw"}},
      {"MyBetsDataAck",
       WriteValue(MyBetsDataAck{}),
       {"success", "message", "user_id", "table_id", "sync_id", "bets_accepted", "bets_rejected", "ts"}},
      {"TableRoll",
       WriteValue(TableRoll{}),
       {"dice_one", "dice_two", "puck_number", "shooter_number", "roll_number", "bankroll_change", "color"}},
      {"BetDataWithEverything",
       WriteValue(BetDataWithEverything{}),
       {"result", "bet_type", "amount", "bet_amount", "place_number", "place_number2", "is_contracted"}},
      {"TableRoot1",
       WriteValue(TableRoot1{}),
       {"bankroll", "connected_players", "is_connected", "id", "table_id", "screen_name", "table", "is_admin",
        "roll_number", "rebuys_complete", "total_players", "published"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Keys(c.written), c.keys) << c.record;
}

// Rows differ in what they leave out, so each optional is seen both with and without a value. The
// nested table is read as a full Tables record.
TEST(TableRecord, ListRowWithoutBankrollHasNone) {
  const auto list = ParseRecord<TableRoot>(R"({"success": true, "TableList": [
      {"id": "r1", "table": {"id": "t1"}}, {"bankroll": 250.5, "rebuys_complete": 2}]})");
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->TableList.size(), 2u);
  // bankroll has no default, so a row that never had one can be told from a bankroll of 0.
  // rebuys_complete, two lines down, does hold 0 when absent.
  EXPECT_EQ(list->TableList[0].bankroll, std::nullopt);
  EXPECT_EQ(list->TableList[0].table->id, "t1");
  EXPECT_EQ(list->TableList[0].rebuys_complete, std::optional<int>(0));
  // 250.5 is exactly representable as a float, so comparing for equality is sound here.
  EXPECT_EQ(list->TableList[1].bankroll, std::optional<float>(250.5f));
  EXPECT_FALSE(list->TableList[1].table.has_value());
}

// A value of the wrong type makes the record unreadable as a whole, never half-read.
TEST(WireRecords, WrongTypesMakeTheRecordUnreadable) {
  // Each text is read as TableJoinAck, and an error inside the nested table must fail the outer
  // record too. The numeric rows sit just past a limit: 3000000000 is above the int maximum of
  // 2147483647, and 1e39 is above the float maximum of about 3.4e38. A null element is refused,
  // although null in place of a whole list can be read as an empty list.
  const struct {
    const char *what;
    const char *json;
  } cases[] = {
      {"text for a flag", R"({"success": "true"})"},
      {"number for a text", R"({"success": true, "table_id": 12})"},
      {"fraction for a whole number", R"({"table": {"bet_max": 2.5}})"},
      {"whole number beyond 32 bits", R"({"table": {"bet_max": 3000000000}})"},
      {"flag as a number", R"({"table": {"crapless": 1}})"},
      {"text for a number", R"({"bankroll": "100"})"},
      {"a list that is an object", R"({"unresolved_bets": {"type": "FIELD"}})"},
      {"a list element of the wrong type", R"({"connected_players": ["ann", 7]})"},
      {"a null list element", R"({"unresolved_bets": [null]})"},
      {"a record that is a list", R"({"table": [1]})"},
      {"a date that is no date", R"({"table": {"start_date": "yesterday"}})"},
      {"a float beyond single precision", R"({"bankroll": 1e39})"},
      {"town numbers as texts", R"({"table": {"town_bets": {"UPTOWN": ["4"]}}})"},
      {"not an object", R"([])"},
      {"not JSON", R"({"success": tru)"},
  };
  for (const auto &c : cases)
    EXPECT_FALSE(ParseRecord<TableJoinAck>(c.json).has_value()) << c.what;
  // A payload kept as raw JSON is copied later: text nested past the bound is refused, with the reason.
  std::string why;
  EXPECT_FALSE(ParseRecord<TableJoinAck>(R"({"success": true, "roll_history": )" + DeepJson() + "}", &why));
  EXPECT_EQ(why, "nested deeper than 128 levels");

  const auto ok =
      ParseRecord<TableJoinAck>(R"({"success": true, "table": {"bet_max": 25.0}, "bankroll": 7})");
  ASSERT_TRUE(ok.has_value());
  // What counts is the value, not how it is spelled: 25.0 has no fraction and fits an int, while
  // 2.5 above is refused. In the other direction, the whole number 7 is accepted for the float
  // bankroll.
  EXPECT_EQ(ok->table->bet_max, 25);
  EXPECT_EQ(ok->bankroll, 7.0f);
}

TEST(WireRecords, JoinAckKeepsItsDefaultsAndTheCompactPayloadsAsJson) {
  const auto ack = ParseRecord<TableJoinAck>(R"({"success": true, "table_id": "t1",
      "connected_players": ["admin#ann", "bob"], "roll_history": {"m": ["a", "b"], "v": "1|2"},
      "unresolved_bets": [{"type": "PLACE 6", "amount": 12, "is_contract": true}]})");
  ASSERT_TRUE(ack.has_value());
  // lbw was not sent, so true is its default; a record that lacks the key must not read as false.
  EXPECT_TRUE(ack->lbw);
  // The "admin#" prefix stays in the entry; reading does not split or strip it, so whoever uses
  // the names has to deal with it.
  EXPECT_EQ(ack->connected_players, (std::vector<std::string>{"admin#ann", "bob"}));
  // roll_history is kept as raw JSON, so its inner keys are looked up by name and are not checked
  // against a record when the ack is read.
  EXPECT_EQ(ack->roll_history["v"], "1|2");
  // An absent raw payload is JSON null, not an empty object or list, so test with is_null before
  // looking inside.
  EXPECT_TRUE(ack->shooters.is_null());
  ASSERT_EQ(ack->unresolved_bets.size(), 1u);
  EXPECT_EQ(ack->unresolved_bets[0].amount, 12);
  EXPECT_TRUE(ack->unresolved_bets[0].is_contract);
}

TEST(ServerEvent, DataDefaultsAndAbsentOrNullListsAreEmpty) {
  const auto msg = ParseRecord<GenericMessage>(R"({"a": "round.results", "ts": 1.5,
      "d": {"bankroll": 990.5, "bets_unparsedResult": null, "sync_id": null, "messageType": 6,
            "roll": {"dice_one": 3, "dice_two": 4, "color": "RR"}}})");
  ASSERT_TRUE(msg.has_value());
  ASSERT_TRUE(msg->d.has_value());
  const GenericMessageData &d = *msg->d;
  EXPECT_EQ(msg->a, "round.results");
  // Null and absent both give an empty list: the first of these two was sent as null, the second
  // not at all. Loops over them need no check beforehand.
  EXPECT_TRUE(d.bets_unparsedResult.empty());
  EXPECT_TRUE(d.bets_unparseNew.empty());
  EXPECT_EQ(d.sync_id, "");
  EXPECT_EQ(d.bankroll, 990.5f);
  // The type travels as a number, and 6 is bets_failed. Inserting or reordering enumerators would
  // change the meaning of messages on the wire.
  EXPECT_EQ(d.messageType, MessageType::bets_failed);
  EXPECT_EQ(d.roll->dice_two, 4);
  // town_bets is a plain member here, reached with a dot and always present, whereas in Tables it
  // is an optional. Only the lists inside it can be missing.
  EXPECT_FALSE(d.town_bets.TOWNALL.has_value());

  const auto bare = ParseRecord<GenericMessage>(R"({"a": "bets.open"})");
  ASSERT_TRUE(bare.has_value());
  // An event without "d" is still a valid message, so d must be checked before it is dereferenced.
  EXPECT_FALSE(bare->d.has_value());
}

TEST(Commands, PayloadsCarryEveryField) {
  // Two rows show more than plain copying. RollDice with 3 and 0 writes 0 for both dice, so one
  // zero die clears the pair, while 3 and 5 are written as given. In the private message, jsonData
  // is JSON carried as text, so its quotes are escaped and it does not become a nested object.
  const struct {
    OrderedJson written;
    const char *json;
  } cases[] = {
      {WriteValue(GenericPlaceRequest{"t1", "s1"}), R"({"table_id":"t1","sync_id":"s1"})"},
      {WriteValue(GenericPlaceRequestNoMoreBets{"t1", "s1", true, false}),
       R"({"table_id":"t1","sync_id":"s1","full_call":true,"full_roll":false})"},
      {WriteValue(RollDice("t1", "s1", 3, 5)),
       R"({"table_id":"t1","sync_id":"s1","dice_one":3,"dice_two":5})"},
      {WriteValue(RollDice("t1", "s1", 3, 0)),
       R"({"table_id":"t1","sync_id":"s1","dice_one":0,"dice_two":0})"},
      {WriteValue(GenericKickUserRequest{"t1", "bob"}), R"({"table_id":"t1","screen_name":"bob"})"},
      {WriteValue(GenericUserSendPrivateMessage{"t1", "bob", "", R"({"a":1})", MessageType::bets_done}),
       R"({"table_id":"t1","to":"bob","message":"","jsonData":"{\"a\":1}","messageType":5})"},
      {WriteValue(GenericUserSendTableMessage{"t1", "hi", "", MessageType::Chatting}),
       R"({"table_id":"t1","message":"hi","jsonData":"","messageType":0})"},
  };
  // Comparing the dumped text pins key order, compact spacing and number forms together; comparing
  // parsed values would miss the spacing.
  for (const auto &c : cases)
    EXPECT_EQ(c.written.dump(), c.json);
}

TEST(Commands, MyBetsWritesEachBetWithTheKeysOfItsShape) {
  MyBets request;
  request.table_id = "t1";
  request.sync_id = "s1";
  // The list holds pointers to bets of different classes, and each must be written by its actual
  // class. Writing them all as BetData would lose place_number, place_number2 and is_contract.
  request.bets.push_back(std::make_shared<BetData>("Field", 5));
  request.bets.push_back(std::make_shared<BetDataWithContracted>("Come", 10, true));
  request.bets.push_back(std::make_shared<BetDataWith_OnePlaceNumber_AndContracted>("PassLine", 10, 6, true));
  request.bets.push_back(std::make_shared<BetDataWithTwoPlaceNumber>("Hop", 2, 1, 4));
  const std::string json = WriteValue(request).dump();
  // user_id was never set and is written as null, not left out. Within a bet, type and bet_amount
  // come first and the keys of its own shape follow.
  EXPECT_EQ(json, R"({"table_id":"t1","sync_id":"s1","user_id":null,"bets":[{"type":"Field","bet_amount":5},)"
                  R"({"type":"Come","bet_amount":10,"is_contract":true},)"
                  R"({"type":"PassLine","bet_amount":10,"place_number":6,"is_contract":true},)"
                  R"({"type":"Hop","bet_amount":2,"place_number":1,"place_number2":4}]})");

  // Reading it back keeps every shape.
  const auto back = ParseRecord<MyBets>(json);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->bets.size(), 4u);
  EXPECT_EQ(WriteValue(*back).dump(), json);
  // The matching dump shows that no key was lost; the cast shows that the Hop bet also came back
  // as the class with two place numbers, which code that downcasts relies on.
  EXPECT_NE(dynamic_cast<BetDataWithTwoPlaceNumber *>(back->bets[3].get()), nullptr);
}

TEST(Commands, AddOrUpdateFindsTheSameRecordNotAnEqualOne) {
  TestWorld world;
  auto *dice = world.scene().CreateObject("dice")->AddComponent<DiceManager>();
  // Adding the component is what registers the instance; the steps below assume that ins points at
  // this object.
  ASSERT_EQ(DiceManager::ins, dice);
  auto held = std::make_shared<BetDataWithOnePlaceNumber>("Place", 10, 6);
  dice->MyBets.bets.push_back(held);

  MyBets building;
  building.AddOrUpdate(std::make_shared<BetDataWithOnePlaceNumber>("Place", 10, 6)); // equal, not the same
  // Identity decides, not contents: a separate object with the same type, stake and number as the
  // held bet is still a new bet and is appended.
  EXPECT_EQ(building.bets.size(), 1u);

  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, and both it and IsOn are static. They must be
  // put back before the test ends, or later logging would write into a vector that no longer
  // exists.
  Velmora::Debug::SetSink([&lines](const std::string &line) { lines.push_back(line); });
  Velmora::Debug::IsOn = true;
  auto changed = held; // the same object, with a new stake
  // changed, held and the list entry share one object, so the list already shows 30 before
  // AddOrUpdate runs. The call must recognise the record and not append it a second time.
  changed->bet_amount = 30;
  dice->MyBets.AddOrUpdate(changed);
  Velmora::Debug::IsOn = false;
  Velmora::Debug::ResetSink();
  EXPECT_EQ(dice->MyBets.bets.size(), 1u);
  EXPECT_EQ(dice->MyBets.bets[0]->bet_amount, 30);
  const std::string bet = R"({"type":"Place","bet_amount":30,"place_number":6})";
  // Both halves of the first line show a stake of 30, because the new and the existing bet are the
  // same object. The old stake of 10 is no longer available to log.
  EXPECT_EQ(lines, (std::vector<std::string>{"new bet " + bet + "  existing bet " + bet, "Add or update"}));
}

TEST(Commands, AddOrUpdateWithoutDiceManagerAppends) {
  // Guards the precondition: a DiceManager left behind by an earlier test would send this one down
  // the other path.
  ASSERT_EQ(DiceManager::ins, nullptr);
  MyBets building;
  building.AddOrUpdate(std::make_shared<BetData>("Field", 5));
  // A null bet is ignored, so the count below stays at 1 and writing the list never meets an empty
  // pointer from here.
  building.AddOrUpdate(nullptr);
  EXPECT_EQ(building.bets.size(), 1u);
}

TEST(Leaderboard, CloneKeepsAnAbsentWinLossAndFloatsAreWrittenShort) {
  const auto board = ParseRecord<PlayerListLeaderBoard>(
      R"({"leaderboard": [{"rank": 1, "screen_name": "ann", "bankroll": 0.1, "win_loss": null}], "total_players": 3})");
  ASSERT_TRUE(board.has_value());
  const Player copy = board->leaderboard[0].Clone();
  // The missing result must survive the copy as no value; turning it into 0 would show a player as
  // having broken even.
  EXPECT_EQ(copy.win_loss, std::nullopt);
  EXPECT_EQ(copy.screen_name, "ann");
  EXPECT_EQ(board->total_players, 3);
  // 0.1 has no exact float form, and widened to double it would print as 0.10000000149011612. The
  // writer must use the shortest digits that give the same float. A whole float keeps its decimal
  // part, as in rebuys 0.0.
  EXPECT_EQ(WriteValue(copy).dump(),
            R"({"rank":1,"screen_name":"ann","bankroll":0.1,"win_loss":null,)"
            R"("rebuys":0.0,"is_connected":false,"is_watchingBroadcast":false,"is_bot":false})");
}

TEST(Dates, ReadAndWriteTheServersIsoForms) {
  // Offsets are folded into UTC: 20:30 at +02:00 becomes 18:30Z, and 18:30 at -0130 becomes
  // 20:00Z. A missing time means midnight, missing seconds mean 0, and a fraction is cut to six
  // digits. The row for the year 1 is written without a Z. With an offset of +01:00, 00:30 on that
  // day would fall on the day before and is refused.
  const struct {
    const char *text;
    const char *written; // nullptr: refused
  } cases[] = {
      {"2024-03-01T18:30:00Z", "2024-03-01T18:30:00Z"},
      {"2024-03-01T18:30:00.123456789Z", "2024-03-01T18:30:00.123456Z"},
      {"2024-03-01T20:30:00+02:00", "2024-03-01T18:30:00Z"},
      {"2024-03-01T18:30:00-0130", "2024-03-01T20:00:00Z"},
      {"2024-03-01 18:30", "2024-03-01T18:30:00Z"},
      {"2024-02-29", "2024-02-29T00:00:00Z"},
      {"1969-12-31T23:59:59.5Z", "1969-12-31T23:59:59.5Z"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2023-02-29", nullptr},
      {"0001-01-01T00:30:00+01:00", nullptr}, // before the first writable date
      {"2024-13-01", nullptr},
      {"2024-03-01T25:00:00Z", nullptr},
      {"2024-03-01T18:30:00Zjunk", nullptr},
      {"", nullptr},
  };
  for (const auto &c : cases) {
    // The 1969 row lies half a second before the Unix epoch. In a count from the epoch it is
    // negative, so splitting off the seconds must round down, giving 23:59:59 plus .5; rounding
    // towards zero would land on midnight.
    const auto date = velmora::wire::ParseDate(c.text);
    if (c.written == nullptr) {
      EXPECT_FALSE(date.has_value()) << c.text;
    } else {
      // ASSERT leaves the whole test, so a date refused by mistake also skips the rows after it;
      // the next line needs a value to dereference.
      ASSERT_TRUE(date.has_value()) << c.text;
      EXPECT_EQ(velmora::wire::FormatDate(*date), c.written) << c.text;
    }
  }
}

} // namespace
