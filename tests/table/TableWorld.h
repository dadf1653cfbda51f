/*
 * Builds the app's scene in a test world, swaps the table set-up's neighbours for subclasses that
 * log their calls, and offers helpers to seat a player, click and draw. The recorders go in before
 * the first frame; that frame runs, and the list is then emptied, so `calls` starts with what the
 * test itself causes. Some overrides only log, which cuts off the real behaviour; others also call
 * the base class, so the screen still changes. The seating helpers hide the menu, call the table
 * set-up and let a short time pass.
 */
#pragma once
// The table screen as the app builds it, for table-screen tests: the app's scene (BuildScene) on a
// 1920 x 1080 screen with an event system, and recording stand-ins of the table set-up's neighbours,
// each appending one line per call to `calls`. The recording app manager only records the entry into
// round play, so a test sits down without a round starting.
//
//   TableWorld w;
//   w.SitPrivate(TableWorld::TableRecord(), &answer);
//   EXPECT_EQ(w.Spot("PASSLINE")->myChipValueWithoutVig, 25);

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SceneBuilder.h"
#include "bets/MainBetsRules.h"
#include "bets/ObjectDetails.h"
#include "history/AllMangerOn.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_RollDistribution.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "history/TabRollData.h"
#include "lobby/ReBuyNW.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/InputEvent.h"
#include "platform/render/UIRenderer.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Acks.h"
#include "session/AppManager.h"
#include "session/WireJson.h"
#include "social/BroadcastingPanel.h"
#include "social/ConferenceApp.h"
#include "social/InGame_Chat_Controller.h"
#include "support/TestWorld.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/GameTable_SetUI.h"
#include "table/InGame_Footer_ComboBtn.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/InGame_TableOutline.h"
#include "table/InGame_UserNet.h"
#include "table/SoundManager.h"
#include "table/UIMFTable.h"
#include "table/UIManager.h"

namespace table_world {

using Calls = std::vector<std::string>;

// Flags are joined without separators, so their order in a line is that of the Add call: guest
// false, admin true, group true and lbw false give "app.SetAppInGame(011,lbw 0)".
inline std::string Flag(bool b) { return b ? "1" : "0"; }

// Every recorder appends to the world's list.
struct Recording {
  // Null until TableWorld::Recorder sets it, just after the component is added. An override that
  // logs must therefore not run during AddComponent.
  Calls *calls = nullptr;
  void Add(std::string line) const { calls->push_back(std::move(line)); }
};

// Nothing is passed to the base, and the list of names is left out of the line.
struct RecApp : AppManager, Recording {
  void SetAppInGame(bool guest, bool admin, bool group, const std::vector<std::string> *, bool lbw) override {
    Add("app.SetAppInGame(" + Flag(guest) + Flag(admin) + Flag(group) + ",lbw " + Flag(lbw) + ")");
  }
};
// BeforeSet only logs, while Set also runs the real header code.
struct RecHeader : InGame_HeaderButtons, Recording {
  void BeforeSet() override { Add("header.BeforeSet"); }
  void Set(bool group, bool guest, const std::string &name, bool crapless, bool whole, bool live,
           bool admin) override {
    // Group true, guest false, the name "Lucky Seven", crapless false, whole true, live false and
    // admin true give "header.Set(10,Lucky Seven,0101)".
    Add("header.Set(" + Flag(group) + Flag(guest) + "," + name + "," + Flag(crapless) + Flag(whole) +
        Flag(live) + Flag(admin) + ")");
    InGame_HeaderButtons::Set(group, guest, name, crapless, whole, live, admin);
  }
};
// The base reset does not run, so this component's own state stays as it was.
struct RecNet : InGame_UserNet, Recording {
  void Reset(bool whole) override { Add("net.Reset(" + Flag(whole) + ")"); }
};
struct RecStatistics : InGame_PlayerStatistics, Recording {
  void Reset(bool whole) override {
    // Logged before the base call, so lines that the real reset causes come after this one.
    Add("statistics.Reset(" + Flag(whole) + ")");
    InGame_PlayerStatistics::Reset(whole);
  }
};
struct RecBonus : InGame_TableBonusBet, Recording {
  void SetIt(bool practice, bool allowed) override {
    Add("bonus.SetIt(" + Flag(practice) + Flag(allowed) + ")");
  }
};
struct RecDistribution : InGame_RollDistribution, Recording {
  void SetRollDistribution() override { Add("distribution.Set"); }
};
// The line for Started carries no values; the arguments are kept in `players` and `net` instead,
// which tests read through TableWorld::rank.
struct RecRank : RankTab_Core, Recording {
  void SetLowerPanel(bool isPrivate) override { Add("rank.SetLowerPanel(" + Flag(isPrivate) + ")"); }
  void Started(const std::vector<std::string> &names, float value) override {
    players = names;
    net = value;
    Add("rank.Started");
  }
  std::vector<std::string> players;
  float net = 0;
};
struct RecRolls : RollsTab_Core, Recording {
  void Open() override { Add("rolls.Open"); }
  void Started(const std::vector<Velmora::Type::TableRoll> &rolls) override {
    // Here the base runs first, so lines it causes come before this one. The line holds only the
    // number of rolls, not their contents.
    RollsTab_Core::Started(rolls);
    Add("rolls.Started(" + std::to_string(rolls.size()) + ")");
  }
};
struct RecShooters : ShooterTab_Core, Recording {
  void Open() override { Add("shooters.Open"); }
  void Started(const std::vector<ShooterStats_New> &shooters,
               const std::vector<Velmora::Type::TableRoll> &rolls) override {
    // The base gets both lists, but the line counts the shooters alone.
    ShooterTab_Core::Started(shooters, rolls);
    Add("shooters.Started(" + std::to_string(shooters.size()) + ")");
  }
};
struct RecRollData : TabRollData, Recording {
  void SetNullStats() override { Add("rollstats.Null"); }
  // Only the number of cells and the puck's value are logged; no statistics are worked out.
  void CalculateStats(const std::vector<DiceRollStats> &cells, int puck) override {
    Add("rollstats.Calculate(" + std::to_string(cells.size()) + "," + std::to_string(puck) + ")");
  }
};
struct RecPractice : AllMangerOn, Recording {
  void SetSpawn() override { Add("practice.Spawn"); }
};
struct RecRebuy : ReBuyNW, Recording {
  void SetUpRebuys(int max, int done) override {
    Add("rebuy.SetUp(" + std::to_string(max) + "," + std::to_string(done) + ")");
  }
};
struct RecSettings : InGame_GameSettings, Recording {
  void LoadData(bool guest, bool admin, bool hide) override {
    Add("settings.LoadData(" + Flag(guest) + Flag(admin) + Flag(hide) + ")");
  }
};
// Logs the flag and stops there, so no tipping controls are created by the base.
struct RecTip : Tip_Dealer_Modal, Recording {
  void Instantiate_Tipping(bool tipping) override { Add("tip.Instantiate(" + Flag(tipping) + ")"); }
};
struct RecConference : ConferenceApp, Recording {
  void Init_ConferenceObj(bool isPrivate, bool admin, bool live, bool publisher) override {
    Add("conference.Init(" + Flag(isPrivate) + Flag(admin) + Flag(live) + Flag(publisher) + ")");
  }
};
struct RecBroadcast : BroadcastingPanel, Recording {
  void InitializePanel() override { Add("broadcast.Init"); }
  void OnDisable() override { Add("broadcast.Hide"); }
};
struct RecChat : InGame_Chat_Controller, Recording {
  void JoinServer(int players) override { Add("chat.Join(" + std::to_string(players) + ")"); }
};
// Both overrides log first and then run the real footer code, which is why Record has to lend this
// component the built chip panels.
struct RecFooter : InGame_Footer_Manager, Recording {
  void SetRollButton(int option) override {
    Add("footer.SetRollButton(" + std::to_string(option) + ")");
    InGame_Footer_Manager::SetRollButton(option);
  }
  void ChangeChipPanel() override {
    Add("footer.ChangeChipPanel");
    InGame_Footer_Manager::ChangeChipPanel();
  }
};
// The two setters that switch toggles also call the base, so toggle state really changes. Set-up,
// event wiring and locking are only logged, so a test sees a lock as a line and not as a changed
// control.
struct RecToggles : InGame_Footer_Toggles, Recording {
  void Set_UI() override { Add("toggles.Set_UI"); }
  void SetEvents() override { Add("toggles.SetEvents"); }
  void SetHardwaysToggleTo(bool on) override {
    Add("toggles.Hardways(" + Flag(on) + ")");
    InGame_Footer_Toggles::SetHardwaysToggleTo(on);
  }
  void SetPlaceBetsToggleTo(bool on) override {
    Add("toggles.PlaceBets(" + Flag(on) + ")");
    InGame_Footer_Toggles::SetPlaceBetsToggleTo(on);
  }
  void SetLockedPlaceBets(bool on) override { Add("toggles.LockPlace(" + Flag(on) + ")"); }
  void SetLockedHardWaysTo(bool on) override { Add("toggles.LockHardways(" + Flag(on) + ")"); }
};
struct RecCombo : InGame_Footer_ComboBtn, Recording {
  void Activate(bool crapless) override { Add("combo.Activate(" + Flag(crapless) + ")"); }
};
struct RecLogo : InGame_Footer_PublisherLogo, Recording {
  void SetPublisherLogo(bool on, const std::string &name) override {
    Add("logo.Set(" + Flag(on) + "," + name + ")");
  }
};
struct RecBar : GameMenu_VerticalBar, Recording {
  void ChangeSubTab(int tab, bool sound) override {
    // The tab is really changed before the line is added; the chat and rank switches below only
    // log.
    GameMenu_VerticalBar::ChangeSubTab(tab, sound);
    Add("bar.Tab(" + std::to_string(tab) + "," + Flag(sound) + ")");
  }
  void DisableChat() override { Add("bar.DisableChat"); }
  void EnableChat() override { Add("bar.EnableChat"); }
  void DisableRank() override { Add("bar.DisableRank"); }
  void ActivateRank() override { Add("bar.ActivateRank"); }
};
// The base call works on this component's own field objects, which Record copies from the built
// outline.
struct RecOutline : InGame_TableOutline, Recording {
  void ChangeTableField(bool crapless, bool two, bool twelve) override {
    Add("outline.Field(" + Flag(crapless) + Flag(two) + Flag(twelve) + ")");
    InGame_TableOutline::ChangeTableField(crapless, two, twelve);
  }
};
struct RecLeaderboard : InGame_DisplayHistory_Leaderboard, Recording {
  void Serializations() override { Add("history.Serializations"); }
};
struct RecHistoryBets : InGame_DisplayHistory_Bets, Recording {
  void GetAllBets() override { Add("history.GetAllBets"); }
};

// A service backend and not a scene component, so it holds its own pointer to the list, which the
// TableWorld constructor sets before handing the backend over.
struct RecAnalytics final : platform::services::AnalyticsBackend {
  void Initialize() override {}
  void SetCustomUserId(const std::string &) override {}
  void NewDesignEvent(const std::string &event) override { calls->push_back("analytics(" + event + ")"); }
  void NewDesignEventWithValue(const std::string &event, float value) override {
    // The cast drops the fraction, so a value of 12.9 is logged as 12.
    calls->push_back("analytics(" + event + "," + std::to_string(static_cast<int>(value)) + ")");
  }
  Calls *calls = nullptr;
};

// The sounds played, by clip name, in `played`.
struct RecSounds : SoundManager {
  // A null clip is logged as an empty name, so the list keeps one entry per call. The volume
  // argument is ignored and nothing is played.
  void playForOneShot(const Clip &clip, float) override { played->push_back(clip ? clip->name() : ""); }
  std::vector<std::string> *played = nullptr;
};

class TableWorld {
public:
  // With `record` false the scene keeps its own components: `calls` then receives only analytics
  // lines, `sounds` stays empty and `rank` stays null.
  explicit TableWorld(bool record = true) {
    platform::ui::Screen::SetSize(1920, 1080);
    events = std::make_unique<platform::ui::EventSystem>(world.engine(), world.scene());
    if (record)
      Record();
    // The first frame runs with the recorders in place. What they log during it is start-up noise,
    // and it is thrown away on the next line.
    world.Frame();
    calls.clear();
    // Installed after that frame, so analytics events of the start-up do not reach the list.
    auto analytics = std::make_unique<RecAnalytics>();
    analytics->calls = &calls;
    platform::services::Analytics::UseBackend(std::move(analytics));
  }
  // The body runs while all members are still alive: the backend, which points at `calls`, is
  // taken out first, then each logged error becomes a test failure. A test that provokes an error
  // on purpose has to call world.ClearLog() before it ends.
  ~TableWorld() {
    platform::services::Analytics::UseBackend(nullptr);
    for (const auto &error : world.Errors())
      ADD_FAILURE() << "logged: " << error;
  }
  TableWorld(const TableWorld &) = delete;
  TableWorld &operator=(const TableWorld &) = delete;

  UIManager *hub() const { return UIManager::ins; }
  DiceManager *dice() const { return DiceManager::ins; }

  // A whole-unit traditional table with low minimums, so every chip of the rack is a legal bet.
  static Tables TableRecord() {
    // Each call returns a new record, so a test can change fields without affecting another.
    // Fields not set here keep the defaults of Tables.
    Tables t;
    t.id = "T7";
    t.sync_id = "S7";
    t.name = "Lucky Seven";
    t.type = "private";
    t.join_code = "JOIN77";
    t.starting_bankroll = 1500;
    t.current_bankroll = 1500;
    t.bet_min = 1;
    t.bet_max = 5000;
    t.max_hops = 500;
    t.x_odds_410 = 3;
    t.x_odds_59 = 4;
    t.xOdds68 = 5;
    t.max_odds = 5000;
    t.easy_way = 15;
    t.hard_way = 30;
    t.field_amount_two = 2;
    t.field_amount_twelve = 3;
    t.payout_whole = true;
    t.payout_matrix_TO = true;
    t.town_bets_allowed = true;
    t.bar_twelve = true;
    t.buy5and9 = true;
    t.roll_type = "button";
    t.rebuys_max = 3;
    t.rebuys_amount = 1500;
    return t;
  }

  // The player has signed in and the join flow has left the menu.
  void LeaveTheMenu() {
    // Either panel may be missing from the hub, so each is checked before it is hidden.
    for (platform::GameObject *panel : {hub()->MenuScreenPanel, hub()->LoginScreen})
      if (panel != nullptr)
        panel->SetActive(false);
  }
  void SitPractice(const Tables &record, bool crapless = false) {
    LeaveTheMenu();
    // The set-up gets a copy with `crapless` written in; the caller's record stays as it was.
    Tables table = record;
    table.crapless = crapless;
    UIMFTable::SetTableValueFromDB(table, table.id, false, true, false);
    // At the default frame time of 0.02 s, this runs five frames.
    Settle();
  }
  void SitPrivate(const Tables &record, const Velmora::Type::TableJoinAck *answer, bool crapless = false) {
    LeaveTheMenu();
    // The hub takes its own copy before the set-up is called, and adminJoined is set on that copy
    // only. A `crapless` value in the record is not touched; the parameter goes to the set-up
    // separately.
    hub()->CurrentTableDetail = record;
    hub()->CurrentTableDetail->adminJoined = true;
    GameTable_SetUI::Table_Private_SetUI(false, crapless, answer, 0);
    Settle();
  }
  void SitGroup(const Tables &record, const Velmora::Type::TableJoinAck &answer, bool admin,
                bool crapless = false) {
    // Same steps as for a private table, but the join answer is a reference and so must exist, and
    // adminJoined stays as the record has it.
    LeaveTheMenu();
    hub()->CurrentTableDetail = record;
    GameTable_SetUI::Table_Group_SetUI(admin, crapless, answer, 0);
    Settle();
  }
  // The puck finishes its move on the next physics steps.
  void Settle() { world.RunFor(0.1); }

  // The lookup goes through the dice manager's bets, so it needs the scene's DiceManager instance
  // to be set.
  ObjectDetails *Spot(const std::string &name) const { return dice()->mainBets->FindBets(name); }
  // The middle of a spot's printed area, in canvas units (the screen's pixels at 1920 x 1080).
  static platform::ui::Vector2 Middle(const ObjectDetails *spot) {
    return platform::ui::RectOf(spot->gameObject())->WorldRect().center();
  }
  void Click(platform::ui::Vector2 at, int button = 1) {
    using K = platform::render::InputEvent;
    // Move, press and release are queued together, in this order, and handled by the single frame
    // below. The move comes first so that the pointer is at the spot before the press.
    for (K::Kind kind : {K::PointerMove, K::PointerDown, K::PointerUp}) {
      K e;
      e.kind = kind;
      e.x = at.x;
      // Canvas y grows upwards and event y downwards from the top: a spot at y 1000 is clicked at
      // 80. The 1080 assumes the screen size set in the constructor.
      e.y = 1080 - at.y;
      e.button = button;
      events->Queue(e);
    }
    world.Frame();
  }

  // The screen drawn offscreen at that size.
  std::unique_ptr<platform::render::FrameBuffer> Draw(int width, int height) {
    // The screen takes the requested size only for the drawing and is then put back, because Click
    // relies on a height of 1080. No frame runs in between, so game time does not move.
    platform::ui::Screen::SetSize(width, height);
    auto frame = std::make_unique<platform::render::FrameBuffer>(width, height);
    // Opaque black, so parts that no element covers have a defined colour.
    frame->Clear(0xFF000000);
    platform::render::UIRenderer().Draw(world.scene(), *frame);
    platform::ui::Screen::SetSize(1920, 1080);
    return frame;
  }

  // The screen at 1920 x 1080 and 1280 x 720, written as name_WxH.png into the working folder.
  void WriteShots(const std::string &name) {
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
      auto frame = Draw(width, height);
      const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
      // ASSERT_TRUE leaves this function at the first failure, so a failed large picture means the
      // small one is not tried. The macro needs a function that returns void. The name "lobby"
      // gives lobby_1920x1080.png and lobby_1280x720.png.
      ASSERT_TRUE(frame->WritePng(path)) << path;
    }
  }

  // Declared before the world, whose objects still report while it goes.
  Calls calls;
  // Also before the world, since the sound recorder in its scene keeps a pointer to this list.
  std::vector<std::string> sounds;
  // The scene is built here, before the constructor's body runs, so hub() already has its instance
  // when Record uses it.
  TestWorld world{velmora::app::BuildScene};
  // Declared after the world and so destroyed before it, as it was made from the world's engine
  // and scene.
  std::unique_ptr<platform::ui::EventSystem> events;

private:
  // The scene object owns the new component; the returned pointer is only borrowed and is good for
  // as long as that object lives.
  template <class T> T *Recorder(platform::GameObject *object) {
    T *recorder = object->AddComponent<T>();
    recorder->calls = &calls;
    return recorder;
  }

  // Before the first frame, so that start-up's own manager never starts: the world is a signed-in
  // player's.
  void Record() {
    UIManager *h = hub();
    if (platform::GameObject *startUp = world.scene().Find("AppManager"))
      world.scene().DestroyImmediate(startUp);
    // Both the canvas and the panel are optional here, so a scene without them is accepted.
    if (platform::GameObject *canvas = world.scene().Find("Canvas"))
      if (platform::GameObject *loading = canvas->FindChild("LoadingPanel"))
        loading->SetActive(false);
    platform::GameObject *object = world.scene().CreateObject("Recorders");
    Recorder<RecApp>(object);
    h->HeaderButtons = Recorder<RecHeader>(object);
    h->GameUserNet = Recorder<RecNet>(object);
    h->GameStatistic = Recorder<RecStatistics>(object);
    h->GameBonusBet = Recorder<RecBonus>(object);
    h->RollDistribution = Recorder<RecDistribution>(object);
    // Kept under its own type too, because the hub's pointer shows only the base class, without
    // `players` and `net`.
    rank = Recorder<RecRank>(object);
    h->RankTab_Core_ = rank;
    h->RollsTab_Core_ = Recorder<RecRolls>(object);
    h->ShootersTab_Core = Recorder<RecShooters>(object);
    // These are reached through their instances, which the scene's own have taken.
    platform::ClaimInstance(TabRollData::ins, static_cast<TabRollData *>(Recorder<RecRollData>(object)),
                            platform::InstancePolicy::LastWins);
    // The cast gives the pointer the base type that the instance variable has. LastWins lets the
    // recorder replace the component that claimed the instance while the scene was built.
    platform::ClaimInstance(AllMangerOn::ins, static_cast<AllMangerOn *>(Recorder<RecPractice>(object)),
                            platform::InstancePolicy::LastWins);
    platform::ClaimInstance(ReBuyNW::ins, static_cast<ReBuyNW *>(Recorder<RecRebuy>(object)),
                            platform::InstancePolicy::LastWins);
    h->gameSettings = Recorder<RecSettings>(object);
    h->IAP = Recorder<RecTip>(object);
    h->ConferanceController = Recorder<RecConference>(object);
    // This recorder sits on an object of its own, so switching that object off leaves the
    // components on "Recorders" alone.
    platform::ClaimInstance(BroadcastingPanel::Instance,
                            static_cast<BroadcastingPanel *>(Recorder<RecBroadcast>(world.scene().CreateObject("Broadcast"))),
                            platform::InstancePolicy::LastWins);
    h->GameChat = Recorder<RecChat>(object);
    auto *footer = Recorder<RecFooter>(object);
    // The new footer starts without panels, and its overrides run the base code. The built chip
    // panel is read through GameManager's footer, so this line must come before the next one
    // replaces that pointer.
    footer->ChipsPanel = footer->ChipsPanel_Normal = GameManager::ins->Footer->ChipsPanel_Normal;
    GameManager::ins->Footer = footer;
    h->FooterToggles = Recorder<RecToggles>(object);
    h->ComboBtns = Recorder<RecCombo>(object);
    h->PublisherLogo = Recorder<RecLogo>(object);
    h->VerticalBar = Recorder<RecBar>(object);
    auto *outline = Recorder<RecOutline>(object);
    // The reference is to the built outline itself, not to the hub's pointer, so the copies below
    // read the right object. They have to be made before the hub is pointed at the recorder.
    const InGame_TableOutline &built = *h->TableOutline;
    outline->_traditional_leftField = built._traditional_leftField;
    outline->_traditional_rightField = built._traditional_rightField;
    outline->_crapless_leftField = built._crapless_leftField;
    outline->_crapless_rightField = built._crapless_rightField;
    outline->_leftDouble = built._leftDouble;
    outline->_rightDouble = built._rightDouble;
    outline->_leftTwelve = built._leftTwelve;
    outline->_rightTwelve = built._rightTwelve;
    h->TableOutline = outline;
    DisplayHistoryData::ins->Leaderboard = Recorder<RecLeaderboard>(object);
    DisplayHistoryData::ins->TableBets = Recorder<RecHistoryBets>(object);
    // Added without Recorder, since it writes clip names to `sounds` and has no `calls` pointer.
    auto *sound = world.scene().CreateObject("Sounds")->AddComponent<RecSounds>();
    sound->played = &sounds;
    platform::ClaimInstance(SoundManager::instance, static_cast<SoundManager *>(sound),
                            platform::InstancePolicy::LastWins);
  }

public:
  // Set by Record; null in a world made without recorders.
  RecRank *rank = nullptr;
};

// A compact columnar payload of records, as the server sends the join's histories.
inline nlohmann::json Columnar(const std::vector<std::string> &names,
                               const std::vector<std::vector<std::string>> &rows) {
  // Rows are joined by commas and cells by bars: the names {"id", "sum"} with rows {"1", "7"} and
  // {"2", "8"} give "1|7,2|8" under "v" and the names under "m". Nothing is escaped, so a cell
  // must not contain either separator, and each row must list its cells in the order of the names.
  std::string v;
  for (const auto &row : rows) {
    if (!v.empty())
      v += ",";
    // The first cell gets no bar before it, so a row of one cell is just its text.
    for (std::size_t i = 0; i < row.size(); ++i)
      v += (i ? "|" : "") + row[i];
  }
  return {{"m", names}, {"v", v}};
}

// A join answer from its JSON text, as the socket layer reads it.
inline Velmora::Type::TableJoinAck Answer(const nlohmann::json &json) {
  std::string error;
  // The JSON is turned back into text so that it passes through the same record parser as a wire
  // message would.
  auto answer = velmora::wire::ParseRecord<Velmora::Type::TableJoinAck>(json.dump(), &error);
  // EXPECT only marks the test as failed and goes on, so a bad answer yields a default record
  // below instead of reading an empty optional.
  EXPECT_TRUE(answer.has_value()) << error;
  return answer.value_or(Velmora::Type::TableJoinAck{});
}

} // namespace table_world
