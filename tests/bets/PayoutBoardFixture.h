#pragma once
// A table scene for the payout rules: the bet board's scene plus the line spots on the hub, the number
// boxes of either layout with their come and don't-come spots, win panels that record the offers they
// are asked to start, the come-odds and practice-resolution components and dice that tests set.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/BoardData.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/betsCalculation.h"
#include "table/WinPanelController.h"

// Records each status the rules ask a spot for; the status itself is left as it was.
class RecordingStatus : public BetsStatus_ScriptableObject {
public:
  void Get_Bet_Server(Bet_Status_Controller & /*holder*/, bool puckOn) override {
    asked.push_back(puckOn ? "on" : "off");
  }
  std::vector<std::string> asked;
};

// Records which offers started, each with the fields that offer reads.
class RecordingPanels : public WinPanelController {
public:
  void ActiveComeOddsWinPanel() override { Add("come odds", ComeObj, ComeValueint, ComeoddsObj); }
  void ActiveDCOddsWinPanel() override { Add("dc odds", DcObj, DcValueint, DcOddsObj); }
  void ActivePlaceWinPanel() override { Add("place", PlacewinObj, winAmount); }
  void ActiveBuyWinPanel() override { Add("buy", BuywinObj, buywinAmount); }
  void ActiveHardwaysWinPanel() override { Add("hard", HardwinObj, hardwinAmount); }
  void ActiveHopWinPanel() override { Add("hop", HopwinObj, hopwinAmount); }
  void ActivePasslineWinPanel() override { Add("pass win", PasslineObj); }
  void ActivePasslineOddsWinPanel() override { Add("pass odds", PasslineObj); }
  void ActiveDontPassWinPanel() override { Add("dp win", DontPassObj); }
  void ActiveDontPassOddsWinPanel() override { Add("dp odds", DontPassObj); }
  void ShowAllModals() override { ++shownAll; }
  int shownAll = 0;

  struct Offer {
    std::string kind;
    ObjectDetails *spot = nullptr;
    int amount = 0;
    ObjectDetails *odds = nullptr;
  };
  std::vector<Offer> offers;

  std::string Kinds() const {
    std::string all;
    for (const auto &offer : offers)
      all += (all.empty() ? "" : ", ") + offer.kind;
    return all;
  }

private:
  void Add(const char *kind, ObjectDetails *spot, int amount = 0, ObjectDetails *odds = nullptr) {
    offers.push_back({kind, spot, amount, odds});
  }
};

class PayoutBoardTest : public BetBoardTest {
public:
  // A result no rule books, so an untouched spot shows.
  static constexpr float kUnbooked = 99;

protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    auto &scene = world.scene();
    panels = scene.CreateObject("panels")->AddComponent<RecordingPanels>();
    travel = scene.CreateObject("travel")->AddComponent<InGame_BetsNew_Travelling>();
    hub->BetsTravelling = travel;
    comeOdds = scene.CreateObject("comeOdds")->AddComponent<ComeOdds_Calculations>();
    payouts = scene.CreateObject("payouts")->AddComponent<CommonPayouts>();
    ResetTotals();
  }

  void TearDown() override {
    ResetTotals();
    BettingRules::TablePayOutOption = 0;
    betsUtilities::betsCalculation::isCrapless = false;
    BetBoardTest::TearDown();
  }

  static void ResetTotals() {
    betsUtilities::betsCalculation::WinningAmount = 0;
    betsUtilities::betsCalculation::LosingAmount = 0;
  }

  ObjectDetails *Recorded(const std::string &betName, platform::GameObject *parent = nullptr) {
    auto *spot =
        Spot(SpotOf(betName, betName, Board_ID::HopTab, std::make_shared<RecordingStatus>()), parent);
    dice->objs.push_back(spot);
    return spot;
  }
  static std::vector<std::string> &Asked(ObjectDetails *spot) {
    return std::static_pointer_cast<RecordingStatus>(spot->Status_Controller.BetsChangeUI)->asked;
  }

  // The line spots on the hub and the number boxes of the layout, each box named by its number with
  // its don't-come, don't-come odds, come and come odds spots at their places.
  void BuildBoard(bool craplessLayout) {
    hub->PassLineBar = Recorded("PASSLINE");
    hub->PassLineOdds = Recorded("PASS ODDS");
    hub->DontPassLineBar = Recorded("DON'T PASS");
    hub->DontPasslineOdds = Recorded("DP ODDS");
    hub->ComeBar = Recorded("COME");
    hub->DontComeBar = Recorded("DC");
    const std::vector<int> numbers = craplessLayout ? std::vector<int>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}
                                                    : std::vector<int>{4, 5, 6, 8, 9, 10};
    for (int number : numbers) {
      const std::string n = std::to_string(number);
      auto *object = world.scene().CreateObject(n, board);
      auto *box = object->AddComponent<BoardData>();
      box->BoardIndex = numbers.front();
      box->mineAllObj_Scripts[BoardData::DontCome] = Recorded("DC " + n, object);
      box->mineAllObj_Scripts[BoardData::DontComeOdds] = Recorded("DC " + n + " ODDS", object);
      box->mineAllObj_Scripts[BoardData::Come] = Recorded("COME " + n, object);
      box->mineAllObj_Scripts[BoardData::ComeOdds] = Recorded("COME " + n + " ODDS", object);
      hub->TradPointObjs.push_back(box);
      boxes[number] = box;
    }
  }
  ObjectDetails *BoxSpot(int number, std::size_t place) {
    return boxes.at(number)->mineAllObj_Scripts[place];
  }
  // The index of the box a pending come (or don't-come) travel goes to; -1 when none is pending.
  int TravelBox(bool dontCome) const {
    const ObjectDetails *spot = dontCome ? travel->_currentDC.get() : travel->_currentCome.get();
    const std::size_t place = dontCome ? BoardData::DontCome : BoardData::Come;
    for (std::size_t i = 0; i < hub->TradPointObjs.size(); ++i)
      if (spot != nullptr && hub->TradPointObjs[i]->mineAllObj_Scripts[place] == spot)
        return static_cast<int>(i);
    return -1;
  }

  // Empties every spot and every record between two cases of one board.
  void ClearBoard() {
    for (auto *spot : dice->objs) {
      spot->myChipValue() = 0;
      spot->VigValue = 0;
      spot->BetResult = kUnbooked;
      spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
      Asked(spot).clear();
    }
    panels->offers.clear();
    panels->AllowWinBet = true;
    travel->currentComeValue = travel->currentDCValue = 0;
    travel->_currentCome = travel->_currentDC = nullptr;
    dice->RollResults.clear();
    ResetTotals();
  }

  struct TableKind {
    bool exact = false;
    bool crapless = false;
    bool barTwelve = false;
  };
  void UseTable(TableKind kind) {
    Tables table = SampleTable();
    table.payout_whole = !kind.exact;
    table.crapless = kind.crapless;
    table.bar_twelve = kind.barTwelve;
    SetTable(table);
    BettingRules::SetPayOutOptions(table);
    betsUtilities::betsCalculation::isCrapless = kind.crapless;
  }
  void Roll(int die1, int die2) {
    dice->number = die1;
    dice->number1 = die2;
  }
  bool Booked(ObjectDetails *spot) const {
    return std::find(dice->RollResults.begin(), dice->RollResults.end(), spot) != dice->RollResults.end();
  }

  RecordingPanels *panels = nullptr;
  InGame_BetsNew_Travelling *travel = nullptr;
  ComeOdds_Calculations *comeOdds = nullptr;
  CommonPayouts *payouts = nullptr;
  std::map<int, BoardData *> boxes;
};
