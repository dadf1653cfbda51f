#pragma once
// Records declared for a practice table's computer players; nothing fills them yet.

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "session/MyBets.h"

// A bet of another player: its amount and its name.
struct DoubleStringInt {
  float Points = 0;
  std::string Name;
};

// A saved bet: a whole amount and the bet's name.
struct DoubleSaved {
  int BetAmount = 0;
  std::string betName;
};

struct BotSaveData {
  bool ActiveBot = false;
  std::string BetName;
  std::vector<float> PlaceBets;
  std::vector<float> OtherBets;
};

struct SavedBotData {
  bool IsOn = false;
  std::string BotName;
  int RackAmount = 0;
  std::vector<DoubleSaved> TheBets;
  Velmora::Type::MyBets BotBets;

  SavedBotData(bool isOn, std::string botName, int rackAmount, std::vector<DoubleSaved> theBets)
      : IsOn(isOn), BotName(std::move(botName)), RackAmount(rackAmount), TheBets(std::move(theBets)) {}
};

struct SavedHistoryBot {
  std::vector<DoubleSaved> SavedBets;
  explicit SavedHistoryBot(std::vector<DoubleSaved> savedBets) : SavedBets(std::move(savedBets)) {}
};

// A computer player's name and score texts.
class PlayerRankAI : public platform::Component {
public:
  platform::ui::Text *userName = nullptr;
  platform::ui::Text *userScore = nullptr;
};
