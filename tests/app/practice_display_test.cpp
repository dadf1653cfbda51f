// A practice round played in the real window, as a player plays it: xdotool moves and clicks the
// pointer through the X server, so every press reaches the game as an SDL event of the window. The
// program runs on this thread; the player's script runs on another and reads the game between frames.
// Screenshots of the X display are written beside the test executables (build/tests/practice_*.png).

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/XDisplayShot.h"
#include "bets/BettingRules.h"
#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/InGame_Footer_ChipsSelector.h"
#include "bets/MainBetsRules.h"
#include "bets/ObjectDetails.h"
#include "history/RankTab_Core.h"
#include "history/RankTab_UI_SetUp.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager_State_Controller.h"
#include "round/GameManager_State_Template.h"
#include "round/GameManager_Task_UI_Template.h"
#include "bets/InGame_BetsController.h"
#include "platform/ui/Text.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableStats.h"
#include "platform/ui/Image.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "table/UIManager.h"

namespace {

// The practice draw asks for r in [0, 43200), whose residue mod 36 gives the faces; every other draw
// (animations, call choices) gets a seeded value.
class ScriptedDraw : public platform::SeededRandom {
public:
  ScriptedDraw(int die1, int die2) : SeededRandom(7), residue_((die1 - 1) + 6 * (die2 - 1)) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive == 43200)
      return 36 * 100 + residue_;
    return SeededRandom::Range(minInclusive, maxExclusive);
  }

private:
  int residue_;
};

// Runs questions about the game on the program's thread between two frames.
class Bridge {
public:
  bool AfterFrame(platform::Scene &scene) {
    std::deque<std::function<void(platform::Scene &)>> due;
    {
      std::lock_guard lock(mutex_);
      due.swap(asked_);
    }
    for (auto &fn : due)
      fn(scene);
    return !quit_;
  }
  void Quit() { quit_ = true; }

  // The answer of `fn`, or `fallback` when the program gave none within 20 s (it stopped running).
  template <class T> T Ask(std::function<T(platform::Scene &)> fn, T fallback) {
    auto promise = std::make_shared<std::promise<T>>();
    auto answer = promise->get_future();
    {
      std::lock_guard lock(mutex_);
      asked_.push_back([promise, fn](platform::Scene &scene) { promise->set_value(fn(scene)); });
    }
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
      return fallback;
    return answer.get();
  }
  // Asks once a frame until the condition holds; false when it did not within `seconds` of real time.
  bool WaitFor(std::function<bool(platform::Scene &)> condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
      if (Ask<bool>(condition, false))
        return true;
    return false;
  }

private:
  std::mutex mutex_;
  std::deque<std::function<void(platform::Scene &)>> asked_;
  std::atomic<bool> quit_{false};
};

std::string Output(const std::string &command) {
  std::string out;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
      out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
    out.pop_back();
  return out;
}

struct Point {
  int x = -1, y = -1;
  bool valid() const { return x >= 0 && y >= 0; }
};

// The window's pixel under the middle of an object (the frame is the window's size, so one to one).
Point MiddleOnScreen(const platform::GameObject *object) {
  if (object == nullptr || !object->activeInHierarchy())
    return {};
  const auto *canvas = platform::ui::Canvas::RootOf(object);
  if (canvas == nullptr)
    return {};
  const auto screen = canvas->CanvasToScreen(platform::ui::RectOf(object)->WorldRect().center());
  return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

class Player {
public:
  explicit Player(std::string window) : window_(std::move(window)) {}
  void Click(Point at, int button = 1) const {
    // Raised first, so the click lands in this window whatever else the display shows.
    Output("xdotool windowraise " + window_ + " mousemove --window " + window_ + " " + std::to_string(at.x) + " " + std::to_string(at.y) +
           " click " + std::to_string(button));
  }
  void Screenshot(const std::string &name) const {
    std::string error;
    Output("xdotool windowraise " + window_);
    EXPECT_TRUE(x_display::WriteWindowPng(std::stoul(window_), name, &error)) << name << ": " << error;
  }

private:
  std::string window_;
};

InGame_Footer_ChipsSelector *RackChip(ChipType type) {
  if (GameManager::ins == nullptr || GameManager::ins->Footer == nullptr ||
      GameManager::ins->Footer->ChipsPanel == nullptr)
    return nullptr;
  for (auto *chip : GameManager::ins->Footer->ChipsPanel->Chips)
    if (chip->OwnChip == type)
      return chip;
  return nullptr;
}

ObjectDetails *BoardSpot(const std::string &name) {
  if (DiceManager::ins == nullptr || DiceManager::ins->mainBets == nullptr)
    return nullptr;
  return DiceManager::ins->mainBets->FindBets(name);
}

InGame_PlayerStatistics *Header() { return UIManager::ins != nullptr ? UIManager::ins->GameStatistic : nullptr; }

// The stickman's caption while the banner shows it.
const platform::ui::Text *CallCaption() {
  const auto *message = GameManager::ins != nullptr ? GameManager::ins->Message : nullptr;
  if (message == nullptr || !message->Active || message->onMessage != InGame_MessageType::RoundResult)
    return nullptr;
  const auto *view = message->currentMessage;
  if (view == nullptr || view->message == nullptr || !view->message->gameObject()->activeInHierarchy() ||
      view->message->text.empty())
    return nullptr;
  return view->message;
}

bool BettingOpen() {
  const GameManager *game = GameManager::ins;
  if (game == nullptr || game->CurrentController == nullptr || game->BetsController == nullptr)
    return false;
  const auto *controller = game->CurrentController;
  if (!controller->IsReadyPlaceYourBets() || !game->BetsController->AllowUserMakeBets)
    return false;
  const auto *presentation = controller->currentState->UITask;
  return presentation == nullptr || !presentation->OnTask();
}

// Plays `table` in the real window with every practice roll giving these dice: `play` runs on the
// player's thread once betting is open, and the program quits when it returns.
void PlayInTheWindow(const std::string &table, int die1, int die2,
                     const std::function<void(Bridge &, const Player &)> &play) {
  char tmpl[] = "/tmp/velmora-practice-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  platform::Random::SetSource(std::make_unique<ScriptedDraw>(die1, die2));

  Bridge bridge;
  std::thread script([&bridge, &play] {
    struct QuitAtEnd {
      Bridge &bridge;
      ~QuitAtEnd() { bridge.Quit(); }
    } quit{bridge};
    ASSERT_TRUE(bridge.WaitFor([](platform::Scene &) { return BettingOpen(); }, 60)) << "betting never opened";
    const std::string window = Output("xdotool search --sync --name '^Velmora Craps$' | head -1");
    ASSERT_FALSE(window.empty()) << "the window is not on the X display";
    play(bridge, Player(window));
  });

  const int code = velmora::app::Run({"--practice", table, "--size", "1280x720"},
                                     [&bridge](platform::Scene &scene) { return bridge.AfterFrame(scene); });
  script.join();
  EXPECT_EQ(code, 0);
  platform::Random::SetSource(nullptr);
  std::filesystem::remove_all(dir);
}

bool CanPlayInTheWindow(std::string &why) {
  if (!std::getenv("DISPLAY"))
    why = "no display";
  else if (Output("command -v xdotool").empty())
    why = "xdotool is not installed (scripts/setup installs it)";
  return why.empty();
}

// Puts a 25 chip on a spot of the board.
void Stake(Bridge &bridge, const Player &player, const char *name) {
  const Point at = bridge.Ask<Point>([name](platform::Scene &) { return MiddleOnScreen(BoardSpot(name)->gameObject()); }, {});
  ASSERT_TRUE(at.valid()) << name;
  player.Click(at);
  EXPECT_TRUE(bridge.WaitFor([name](platform::Scene &) { return BoardSpot(name)->myChipValueWithoutVig == 25; }, 10))
      << name;
}

void PickChip25(Bridge &bridge, const Player &player) {
  const Point chip = bridge.Ask<Point>([](platform::Scene &) { return MiddleOnScreen(RackChip(ChipType::c25)->gameObject()); }, {});
  ASSERT_TRUE(chip.valid());
  player.Click(chip);
  EXPECT_TRUE(bridge.WaitFor([](platform::Scene &) { return BettingRules::ChipsValue == 25; }, 10));
}

void PressRoll(Bridge &bridge, const Player &player) {
  const Point roll = bridge.Ask<Point>([](platform::Scene &) {
    auto *button = GameManager::ins->Footer->RollBtn->currentBtn;
    return MiddleOnScreen(button != nullptr ? button->gameObject() : nullptr);
  }, {});
  ASSERT_TRUE(roll.valid());
  player.Click(roll);
}

TEST(PracticeWindow, APlayerStakesRollsAndSeesTheRoundBookedToTheBankroll) {
  std::string why;
  if (!CanPlayInTheWindow(why))
    GTEST_SKIP() << why;
  // An eleven on the come-out: the pass line wins, the place 6 has no action.
  PlayInTheWindow("Money", 5, 6, [](Bridge &bridge, const Player &player) {
    player.Screenshot("practice_seated.png");
    const float before = bridge.Ask<float>([](platform::Scene &) { return Header()->getBankroll(); }, -1);
    EXPECT_EQ(before, 1500);

    PickChip25(bridge, player);
    for (const char *name : {"PASSLINE", "PLACE 6"})
      Stake(bridge, player, name);
    player.Screenshot("practice_chips_on.png");
    PressRoll(bridge, player);

    // The dealer's dice-out call goes first; then the dice land on the strip with the net and the
    // stickman's call of the eleven shows its caption.
    const auto elevenCalled = [](platform::Scene &) {
      const auto *caption = CallCaption();
      return caption != nullptr && (caption->text.find("11") != std::string::npos ||
                                    caption->text.find("eleven") != std::string::npos);
    };
    ASSERT_TRUE(bridge.WaitFor(elevenCalled, 30)) << "no call of the eleven in the banner";
    // What the player reads: the faces drawn, both dice on screen, the strip's net and the caption.
    const auto seen = bridge.Ask<std::string>(
        [](platform::Scene &) {
          const auto *view = GameManager::ins->DiceAnimationController;
          const auto *caption = CallCaption();
          const bool shown = view->Dice1->activeInHierarchy() && view->Dice2->activeInHierarchy();
          return std::to_string(DiceManager::ins->number) + "-" + std::to_string(DiceManager::ins->number1) +
                 (shown ? " shown " : " hidden ") + view->RoundResult_Turbo->text + " | " +
                 (caption != nullptr ? caption->text : "");
        },
        "");
    EXPECT_EQ(seen.substr(0, seen.find(" | ")), "5-6 shown +25") << seen;
    player.Screenshot("practice_dice_caption.png");
    // The footer is hidden while the dice roll; its band stays, not a black gap under the board.
    EXPECT_NE(x_display::PixelOfPng("practice_dice_caption.png", 640, 700) & 0xFFFFFF, 0u);

    // The round ends with betting open again and the net booked to the header's bankroll.
    ASSERT_TRUE(bridge.WaitFor([](platform::Scene &) { return CallCaption() == nullptr && BettingOpen(); }, 60))
        << "the next round did not open";
    const auto after = bridge.Ask<std::pair<float, std::string>>([](platform::Scene &) {
      return std::pair{Header()->getBankroll(), Header()->_bankroll->text};
    }, {-1.0f, ""});
    // Even money on the pass line; the place 6 stays up.
    EXPECT_EQ(after.first, before + 25);
    EXPECT_NE(after.second.find("1,525"), std::string::npos) << after.second;
    EXPECT_EQ(bridge.Ask<int>([](platform::Scene &) { return BoardSpot("PLACE 6")->myChipValueWithoutVig; }, -1), 25);
    // The header counts the roll, and the new round leaves the hop-bets opener in the board buttons' colour.
    const auto header = bridge.Ask<std::string>(
        [](platform::Scene &) {
          const auto colour = [](platform::GameObject *o) { return o->GetComponent<platform::ui::Image>()->color; };
          UIManager *hub = UIManager::ins;
          const auto a = colour(hub->OpenHopBetsHalf), b = colour(hub->UndoLastBet->gameObject());
          const bool sameColour = a.r == b.r && a.g == b.g && a.b == b.b;
          return "rolls " + hub->GameTableStats->_rolls->text + (sameColour ? ", opener as the others" : ", opener recoloured");
        },
        "");
    EXPECT_EQ(header, "rolls 1, opener as the others");
    player.Screenshot("practice_after_result.png");
  });
}

// The local ranking of a practice table: the user's row shows no result once the table has loaded
// and his net after the first roll. The side bar shows no rank button at a practice table, so the
// script opens the tab itself.
TEST(PracticeWindow, TheRankTabScoresTheUserAfterTheFirstRoll) {
  std::string why;
  if (!CanPlayInTheWindow(why))
    GTEST_SKIP() << why;
  // A seven on the come-out: the pass line wins even money.
  PlayInTheWindow("Bubble", 3, 4, [](Bridge &bridge, const Player &player) {
    const auto userRow = [](platform::Scene &) {
      const RankTab_Core *rank = UIManager::ins->RankTab_Core_;
      if (rank->rankTab.empty())
        return std::string("none");
      const auto &me = rank->rankTab.front();
      return me.screen_name + " " + (me.win_loss ? std::to_string(static_cast<int>(*me.win_loss)) : "-");
    };
    EXPECT_EQ(bridge.Ask<std::string>(userRow, ""), "Guest -");
    bridge.Ask<bool>([](platform::Scene &) {
      UIManager::ins->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::RANKINDEX, false);
      return true;
    }, false);
    PickChip25(bridge, player);
    Stake(bridge, player, "PASSLINE");
    PressRoll(bridge, player);
    EXPECT_TRUE(bridge.WaitFor([&](platform::Scene &scene) { return userRow(scene) == "Guest 25"; }, 60))
        << bridge.Ask<std::string>(userRow, "");
    ASSERT_TRUE(bridge.WaitFor([](platform::Scene &) { return CallCaption() == nullptr && BettingOpen(); }, 60));
    const auto shown = bridge.Ask<std::string>([](platform::Scene &) {
      auto *row = dynamic_cast<RankTab_UI_SetUp *>(UIManager::ins->RankTab_Core_->lazyLoad.Get_CellByDataID(0));
      return row != nullptr ? row->_balance->text : std::string("no row");
    }, "");
    EXPECT_EQ(shown, "+25.00");
    player.Screenshot("practice_rank_tab.png");
  });
}

} // namespace
