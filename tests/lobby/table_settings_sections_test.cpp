/*
 * Tests the sections of the table settings form on their own, without a server or the lobby. A
 * test opens the form with defaults or with a stored record, presses options as a player would,
 * and reads the result back through Get_Data, which gives either a record or a warning. The record
 * is turned into JSON and compared field by field or as whole text. The clock and time zone are
 * fixed first, because publishing dates are worked out from today's local midnight. A first frame
 * has to run before the form is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "app/TableSettingsScreen.h"
#include "lobby/InMenu_TableSettings.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/UIObject.h"
#include "session/WireJson.h"
#include "table/UIMFTable.h"

namespace {

// 2026-03-10 12:00:00 UTC, a Tuesday; the tests read local time as UTC.
constexpr std::int64_t kNow = 1773144000;

// Builds the form alone on a test canvas, at 1400 by 900, with the clock held at kNow. Call Start
// before using the controls.
struct Sections {
  UiWorld ui;
  InMenu_TableSettings_Controller *c = nullptr;
  Sections() {
    setenv("TZ", "UTC", 1);
    tzset();
    // Set before the sections are built, so no part of them can read the real clock. The source is
    // static, which is why the destructor clears it.
    UIMFTable::NowSource = [] { return kNow; };
    platform::Scene::Construction construction(ui.world.scene());
    platform::GameObject *screen = platform::ui::CreateUIObject("Settings", ui.canvas_object);
    c = BuildTableSettingsSections(screen, 1400, 900);
  }
  ~Sections() { UIMFTable::NowSource = nullptr; }
  void Start() { ui.world.Frame(); }
  void Name(const std::string &name) { c->GeneralSettings->TableName->field->set_text(name); }
  // As the player presses an option.
  static void Press(Toggle_Controller *group, int id) {
    // Goes through the group's own handler, so whatever is linked to the option also runs. That is
    // what lets one press rewrite other sections.
    group->OnToggleInteracted(group->Toggles[static_cast<std::size_t>(id)].get(), id, false, false);
  }
  // For forms expected to be valid. If a warning comes back, the check fails and, with no record,
  // the result is a null JSON value. The ordered type keeps keys in written order, so comparing
  // dumps also checks the order of fields.
  nlohmann::ordered_json Body() {
    auto [record, warning] = c->Get_Data();
    EXPECT_EQ(warning, "");
    return record ? nlohmann::ordered_json::parse(velmora::wire::ToJsonText(*record)) : nlohmann::ordered_json();
  }
};

// The full text a new table must send, with the keys in wire order. Only the type, timer, rebuy
// limit and bot settings vary; any other default that changes has to be changed here too.
std::string DefaultsBody(const std::string &type, int timer, int rebuysMax, const std::string &bots) {
  return R"({"name":"Friday Dice","type":")" + type + R"(","starting_bankroll":1500,"timer":)" +
         std::to_string(timer) +
         R"(,"bet_max":5000,"bet_min":15,"max_hops":250,"x_odds_410":3,"x_odds_59":4,"xOdds68":5,)"
         R"("max_odds":5000,"easy_way":15,"hard_way":30,"field_amount_two":2,"field_amount_twelve":3,)"
         R"("roll_type":"button","crapless":false,"payout_matrix_TO":true,"town_bets_payout_low":true,)"
         R"("crapless_payout":false,"payout_whole":true,"vig_lay_before":true,"vig_buy_before":false,)"
         R"("bar_twelve":true,"buy5and9":false,"town_bets_allowed":true,"rebuys_enabled":true,"rebuys_max":)" +
         std::to_string(rebuysMax) +
         R"(,"rebuys_amount":1500,"put_bets":false,"player_compare":false,"timer_pause":false,"bots":"C",)"
         R"("buylay_min":false,"bot_settings":)" +
         bots + R"(,"published":false,"published_url":"","published_date":0})";
}

TEST(TableSettingsSections, NewTableDefaultsGiveTheExactBody) {
  struct Case {
    std::string type;
    int timer, rebuysMax;
  };
  // The two types differ in their defaults: a private table has timer 0 and a rebuy limit of
  // 100000, a group table has timer 10 and a limit of 1.
  for (const Case &k : {Case{"private", 0, 100000}, Case{"group", 10, 1}}) {
    SCOPED_TRACE(k.type);
    Sections s;
    s.Start();
    s.c->Open_Default(k.type, true);
    s.Name("Friday Dice");
    const nlohmann::ordered_json body = s.Body();
    ASSERT_TRUE(body.is_object());
    // The bot settings are copied from the result into the expected text, so their content is not
    // compared. The test only asks that they are an object.
    const std::string bots = body["bot_settings"].dump();
    EXPECT_TRUE(body["bot_settings"].is_object());
    EXPECT_EQ(body.dump(), DefaultsBody(k.type, k.timer, k.rebuysMax, bots));
  }
}

// Several things can be wrong at once, but one warning is returned. The name is checked first,
// then the publishing address, then the bet limits.
TEST(TableSettingsSections, WarningsComeInOrder) {
  struct Case {
    std::string name;
    bool badLimits, publishWithoutAddress;
    std::string warning;
  };
  Sections s;
  s.Start();
  auto *g = s.c->GeneralSettings.get();
  // Each warning gets its own short text, so the answer shows which check spoke.
  g->Warning_TableNameMissing = "missing";
  g->Warning_TableNameTooShort = "short";
  g->Warning_TableNameTooLong = "long";
  s.c->MinMax->WarningMinMax = "limits";
  s.c->Live->Warning_PublishURLMissing = "address";
  // Names of 3 to 20 letters pass: "ab" is short, "abc" and twenty x's are accepted, and
  // twenty-one are too long. The first row has all three faults and must report only the name.
  const Case cases[] = {
      {"", true, true, "missing"},
      {"ab", false, false, "short"},
      {"abc", false, false, ""},
      {std::string(20, 'x'), false, false, ""},
      {std::string(21, 'x'), false, false, "long"},
      {"\xC3\xA9t\xC3\xA9", false, false, ""}, // three letters, six bytes
      {"Good name", true, true, "address"},
      {"Good name", true, false, "limits"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name + " / " + k.warning);
    // The form is shared by all rows, and opening it with defaults clears the limits and the
    // publish switch left by the row before.
    s.c->Open_Default("group", true);
    s.Name(k.name);
    // A minimum of 250 over a maximum of 100. Get_ValueID turns an amount into the slider position
    // that Set_It takes.
    if (k.badLimits) {
      s.c->MinMax->_MinimumBet->Set_It(s.c->MinMax->_MinimumBet->Get_ValueID(250));
      s.c->MinMax->_MaximumBet->Set_It(s.c->MinMax->_MaximumBet->Get_ValueID(100));
    }
    // Switches publishing on and leaves the address empty.
    if (k.publishWithoutAddress)
      Sections::Press(s.c->Live->_Publish.get(), 0);
    auto [record, warning] = s.c->Get_Data();
    EXPECT_EQ(warning, k.warning);
    // A record and a warning exclude each other, so a caller can test either one.
    EXPECT_EQ(record.has_value(), k.warning.empty());
  }
}

// Changing the play type writes a whole set of values into the odds, limits, payout and bonus
// sections. Going back must restore the usual set and not leave the other one behind.
TEST(TableSettingsSections, PlayTypeSwitchRewritesTheLinkedSections) {
  Sections s;
  s.Start();
  s.c->Open_Default("group", false);
  s.Name("Bubbles");
  // Option 2 lowers the stakes: bankroll 500, bets from 1 to 100, and every odds limit 2 with a
  // maximum of 500.
  Sections::Press(s.c->GeneralSettings->TableType.get(), 2);
  nlohmann::ordered_json b = s.Body();
  EXPECT_EQ(b["payout_whole"], false);
  for (const char *key : {"x_odds_410", "x_odds_59", "xOdds68"})
    EXPECT_EQ(b[key], 2) << key;
  EXPECT_EQ(b["max_odds"], 500);
  EXPECT_EQ(b["starting_bankroll"], 500);
  EXPECT_EQ(b["bet_min"], 1);
  EXPECT_EQ(b["bet_max"], 100);
  EXPECT_EQ(b["vig_buy_before"], false);
  EXPECT_EQ(b["vig_lay_before"], false);
  EXPECT_EQ(b["field_amount_twelve"], 2);
  EXPECT_EQ(b["buy5and9"], true);

  // Option 0 brings back the new table defaults, for example 3 and 5 for the odds and 15 to 5000
  // for the bets, though nothing but the type was pressed.
  Sections::Press(s.c->GeneralSettings->TableType.get(), 0);
  b = s.Body();
  EXPECT_EQ(b["x_odds_410"], 3);
  EXPECT_EQ(b["xOdds68"], 5);
  EXPECT_EQ(b["max_odds"], 5000);
  EXPECT_EQ(b["starting_bankroll"], 1500);
  EXPECT_EQ(b["bet_min"], 15);
  EXPECT_EQ(b["bet_max"], 5000);
  EXPECT_EQ(b["vig_lay_before"], true);
  EXPECT_EQ(b["field_amount_twelve"], 3);
  EXPECT_EQ(b["buy5and9"], false);

  // Crapless shows its payout question on its first option.
  Sections::Press(s.c->GeneralSettings->TableType.get(), 1);
  EXPECT_TRUE(s.c->GeneralSettings->CraplessPayout->mainPanel->activeSelf());
  b = s.Body();
  EXPECT_EQ(b["crapless"], true);
  EXPECT_EQ(b["crapless_payout"], false);
}

// Some options change what other controls show and hold. Here the payout wording relabels the hop
// payouts, and switching town bets off hides their payout choice.
TEST(TableSettingsSections, MatrixAndTownBetsHandlers) {
  Sections s;
  s.Start();
  s.c->Open_Default("group", false);
  s.Name("Handlers");
  auto *p = s.c->Payouts.get();
  // This press relabels the hop options and also moves the choice to the second one, so the saved
  // pair is 16 and 31. The first option then stands for 15/30 in the new wording.
  Sections::Press(p->_payoutMatrix.get(), 1);
  EXPECT_EQ(p->_HopsPay->Toggles[0]->Label->text, "15/30 FOR 1");
  nlohmann::ordered_json b = s.Body();
  EXPECT_EQ(b["payout_matrix_TO"], false);
  EXPECT_EQ(b["easy_way"], 16);
  EXPECT_EQ(b["hard_way"], 31);
  Sections::Press(p->_HopsPay.get(), 0);
  EXPECT_EQ(s.Body()["hard_way"], 30);
  // Going back changes the labels to "TO 1" and the choice returns to the first option, 15/30.
  Sections::Press(p->_payoutMatrix.get(), 0);
  EXPECT_EQ(p->_HopsPay->Toggles[1]->Label->text, "16/31 TO 1");
  EXPECT_EQ(p->_HopsPay->Get_Value(), 0);

  auto *bonus = s.c->BonusBets.get();
  // The payout is pressed while town bets are still on. After they are switched off the choice is
  // hidden, and the low payout is saved as false, though a new table starts with true.
  Sections::Press(bonus->_townBetsPayout.get(), 0);
  Sections::Press(bonus->_townBets.get(), 1);
  EXPECT_FALSE(bonus->_townBetsPayout->mainPanel->activeSelf());
  b = s.Body();
  EXPECT_EQ(b["town_bets_allowed"], false);
  EXPECT_EQ(b["town_bets_payout_low"], false);
}

// A record with many values away from the new table defaults, so that a field lost between opening
// and saving shows up as a difference. Two values have no matching control position on purpose.
CreateTables StoredGroupTable() {
  CreateTables r;
  r.name = "Stored";
  r.type = "group";
  r.starting_bankroll = 2500;
  r.timer = 20;
  r.bet_min = 25;
  r.bet_max = 10000;
  r.max_hops = 500;
  r.x_odds_410 = 7; // no option stands for it
  r.x_odds_59 = 10;
  r.xOdds68 = 20;
  r.max_odds = 15000;
  r.easy_way = 16;
  r.hard_way = 31;
  r.field_amount_two = 3;
  r.field_amount_twelve = 2;
  r.roll_type = "manual";
  r.crapless = true;
  r.crapless_payout = true;
  r.payout_whole = true;
  r.payout_matrix_TO = false;
  r.vig_buy_before = true;
  r.vig_lay_before = false;
  r.bar_twelve = false;
  r.buy5and9 = true;
  r.put_bets = true;
  r.town_bets_allowed = true;
  r.town_bets_payout_low = false;
  r.rebuys_enabled = true;
  r.rebuys_max = 100000;
  r.rebuys_amount = 1234; // off the slider list
  r.buylay_min = true;
  r.bots = "X";
  r.player_compare = true;
  return r;
}

TEST(TableSettingsSections, OpenAndSaveKeepEveryField) {
  Sections s;
  s.Start();
  CreateTables stored = StoredGroupTable();
  // The first argument says whether the player may publish.
  s.c->Open(true, "group", stored);
  // No option stands for 7, so the control rests on option 8, whose own value is 1000. The save
  // must still give the stored 7, so the stored value has to be kept beside the control.
  EXPECT_EQ(s.c->OddsRule->_OddsOn410->Get_Value(), 8);
  EXPECT_EQ(s.c->BonusBets->_NumberOfRebuys->Get_Value(), 6);
  // The bankroll slider of a stored table is locked, but its 2500 is still read into the saved
  // record.
  EXPECT_FALSE(s.c->MinMax->_StartingBankroll->slider->interactable);
  nlohmann::ordered_json b = s.Body();
  // The expected text is written by the same routine as the result, so both have the same key
  // order and the dumps can be compared directly.
  nlohmann::ordered_json expected = nlohmann::ordered_json::parse(velmora::wire::ToJsonText(stored));
  // Fields no control holds are those of a fresh record.
  expected["bots"] = "C";
  expected["player_compare"] = false;
  EXPECT_EQ(b.dump(), expected.dump());

  // Once the player moves the control, its own value counts.
  Sections::Press(s.c->OddsRule->_OddsOn410.get(), 2);
  EXPECT_EQ(s.Body()["x_odds_410"], 3);
  // Option 8 now gives its own 1000. The stored 7 is gone once the player has pressed something,
  // even if the same option is chosen again.
  Sections::Press(s.c->OddsRule->_OddsOn410.get(), 8);
  EXPECT_EQ(s.Body()["x_odds_410"], 1000);
}

// Two stored fields, the switch and the limit, share one control with a single choice. Each row
// gives the stored pair, the option it opens on and what is saved from it.
TEST(TableSettingsSections, RebuyChoices) {
  struct Case {
    std::string type;
    bool enabled;
    int max;
    int option;
    bool savedEnabled;
    int savedMax, savedAmount;
  };
  // Option 6 stands for 100000 and option 3 for 3. For a group table, a switch that is off or a
  // limit of 0 opens on option 0 and saves off, 0 and 0. A private table ignores the stored pair:
  // off and 0 open on option 6 and save as on with 100000.
  const Case cases[] = {
      {"group", true, 100000, 6, true, 100000, 1500}, {"group", true, 3, 3, true, 3, 1500},
      {"group", false, 3, 0, false, 0, 0},            {"group", true, 0, 0, false, 0, 0},
      {"private", false, 0, 6, true, 100000, 1500},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.type + " " + std::to_string(k.max) + (k.enabled ? " on" : " off"));
    Sections s;
    s.Start();
    CreateTables r = StoredGroupTable();
    r.type = k.type;
    r.rebuys_enabled = k.enabled;
    r.rebuys_max = k.max;
    // Replaces the odd 1234 of the stored record, so the saved amount is one the slider can show.
    r.rebuys_amount = 1500;
    s.c->Open(false, k.type, r);
    EXPECT_EQ(s.c->BonusBets->_NumberOfRebuys->Get_Value(), k.option);
    const nlohmann::ordered_json b = s.Body();
    EXPECT_EQ(b["rebuys_enabled"], k.savedEnabled);
    EXPECT_EQ(b["rebuys_max"], k.savedMax);
    EXPECT_EQ(b["rebuys_amount"], k.savedAmount);
  }
}

TEST(TableSettingsSections, PublishingOpensAndSaves) {
  constexpr std::int64_t kDay = 86400;
  // kNow is noon, 43200 s into the day, so this gives 1773100800. Taking the remainder works as
  // local midnight because the time zone is UTC.
  const std::int64_t todayMidnight = kNow - kNow % kDay;
  struct Case {
    const char *what;
    std::int64_t date;
    int dayOption;
    bool switchOn;
  };
  // The first date is three days on at 20:30 and opens on day option 3. The second is two days ago
  // at 21:00; no option reaches back, so the day control rests on 0, today.
  const Case cases[] = {
      {"three days ahead", todayMidnight + 3 * kDay + 20 * 3600 + 30 * 60, 3, true},
      {"an earlier day stays published", todayMidnight - 2 * kDay + 21 * 3600, 0, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Sections s;
    s.Start();
    CreateTables r = StoredGroupTable();
    r.type = "published";
    r.published = true;
    r.published_url = "https://live.example/t1";
    r.published_date = k.date;
    s.c->Open(true, "published", r);
    auto *pub = s.c->Live.get();
    // Option 0 of the switch means that publishing is on.
    EXPECT_EQ(pub->_Publish->Get_Value() == 0, k.switchOn);
    EXPECT_EQ(pub->PublishDate->Get_Value(), k.dayOption);
    nlohmann::ordered_json b = s.Body();
    EXPECT_EQ(b["type"], "published");
    EXPECT_EQ(b["published"], true);
    EXPECT_EQ(b["published_url"], "https://live.example/t1");
    // Until a time control is moved, the stored date is saved as it was. Rebuilding it from the
    // controls would turn the second case into today.
    EXPECT_EQ(b["published_date"], k.date);
    // A time the player picks replaces the stored one.
    pub->PublishHour->Set_It(9);
    b = s.Body();
    // The new date comes from the day option, the chosen hour and the stored minutes. The first
    // case becomes three days on at 09:30, and the second moves from two days ago to today at
    // 09:00.
    EXPECT_EQ(b["published_date"], todayMidnight + k.dayOption * kDay + 9 * 3600 +
                                       (k.date % 3600) / 60 * 60);
  }

  {
    // Opened by someone without publishing rights: the switch is hidden, the publishing kept.
    Sections s;
    s.Start();
    CreateTables r = StoredGroupTable();
    r.published = true;
    r.published_url = "https://live.example/t3";
    r.published_date = todayMidnight + kDay;
    // The player may not publish, yet the stored type here is "group" with publishing on. Saving
    // must not clear what this player cannot see.
    s.c->Open(false, "group", r);
    EXPECT_FALSE(s.c->Live->PublishURL->mainPanel->activeSelf());
    const nlohmann::ordered_json b = s.Body();
    EXPECT_EQ(b["published"], true);
    EXPECT_EQ(b["published_url"], "https://live.example/t3");
    EXPECT_EQ(b["published_date"], todayMidnight + kDay);
  }

  // Not a publisher on a new table: the fields are hidden and a group table saves it unpublished.
  Sections s;
  s.Start();
  s.c->Open_Default("group", false);
  s.Name("Plain");
  EXPECT_FALSE(s.c->Live->PublishURL->mainPanel->activeSelf());
  nlohmann::ordered_json b = s.Body();
  EXPECT_EQ(b["published"], false);
  EXPECT_EQ(b["published_url"], "");
  EXPECT_EQ(b["published_date"], 0);

  // Switching publishing on shows an empty address at today 21:00.
  s.c->Open_Default("group", true);
  s.Name("Going live");
  Sections::Press(s.c->Live->_Publish.get(), 0);
  EXPECT_TRUE(s.c->Live->PublishURL->mainPanel->activeSelf());
  // Needed before the save: with publishing on and no address, Get_Data gives a warning and no
  // record.
  s.c->Live->PublishURL->field->set_text("https://live.example/t2");
  b = s.Body();
  EXPECT_EQ(b["published_date"], todayMidnight + 21 * 3600);
}

} // namespace
