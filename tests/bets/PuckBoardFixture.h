#pragma once
// A table scene for the puck and the come and don't-come travel: the payout board of either layout
// with a puck, a puck picture on every box, the place, buy and lay spots, two hardway spots, the
// footer's working switches and statistics that record what they are told.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PayoutBoardFixture.h"
#include "history/InGame_RollDistribution.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/ResultEffect.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/InGame_TableStats.h"
#include "table/UIMFToggle.h"

class RecordingTableStats : public InGame_TableStats {
public:
  void CalculateSOR() override { calls.push_back("SOR"); }
  void CalculateSRR() override { calls.push_back("SRR"); }
  std::vector<std::string> calls;
};

class RecordingComboBets : public InGame_ComboBets {
public:
  void AddRollNumber(int number, int count, bool refresh) override {
    if (count == 1 && refresh)
      numbers.push_back(number);
  }
  std::vector<int> numbers;
};

class RecordingRollDistribution : public InGame_RollDistribution {
public:
  void AddValue(int number, bool puckOn) override { rolls.emplace_back(number, puckOn); }
  std::vector<std::pair<int, bool>> rolls;
};

class PuckBoardTest : public PayoutBoardTest {
public:
  // The puck's home and the boxes' puck pictures, in canvas units.
  static constexpr float kHomeX = 100, kHomeY = 100, kPicturesY = 500;

protected:
  void SetUp() override {
    PayoutBoardTest::SetUp();
    auto &scene = world.scene();
    footer = scene.CreateObject("footer")->AddComponent<InGame_Footer_Toggles>();
    hub->FooterToggles = footer;
    scene.CreateObject("hardways")->AddComponent<UIMFToggle>();
    tableStats = scene.CreateObject("tableStats")->AddComponent<RecordingTableStats>();
    hub->GameTableStats = tableStats;
    combo = scene.CreateObject("combo")->AddComponent<RecordingComboBets>();
    hub->GameComboBets = combo;
    distribution = scene.CreateObject("distribution")->AddComponent<RecordingRollDistribution>();
    effect = scene.CreateObject("effect")->AddComponent<ResultEffect>();
    // 10 units a physics step.
    hub->ChipMoveSpeed = 250;
  }

  // The layout with its puck at home (off) and a picture 100 units apart on each box.
  void BuildTable(bool crapless) {
    UseTable({.crapless = crapless});
    BuildBoard(crapless);
    auto *home = platform::ui::CreateUIObject("puck home", board);
    platform::ui::RectOf(home)->set_position({kHomeX, kHomeY});
    puck = platform::ui::RectOf(platform::ui::CreateUIObject("puck", home));
    rules->puckToggle.rect = puck;
    float x = kHomeX;
    for (auto &[number, box] : boxes) {
      auto *picture = platform::ui::CreateUIObject("puck " + std::to_string(number), board);
      platform::ui::RectOf(picture)->set_position({x += 100, kPicturesY});
      box->Puckimg = picture->AddComponent<platform::ui::Image>();
      picture->SetActive(false);
      auto *object = box->gameObject();
      const std::string n = std::to_string(number);
      box->mineAllObj_Scripts[BoardData::Lay] = Recorded("LAY " + n, object);
      box->mineAllObj_Scripts[BoardData::Place] = Recorded("PLACE " + n, object);
      box->mineAllObj_Scripts[BoardData::Buy] = Recorded("BUY " + n, object);
      Link(BoxSpot(number, BoardData::Come), BoxSpot(number, BoardData::ComeOdds));
      Link(BoxSpot(number, BoardData::DontCome), BoxSpot(number, BoardData::DontComeOdds));
    }
    hub->TableHardWays2 = {Recorded("HARD 4"), Recorded("HARD 6")};
  }

  // The puck resting at a point (0: off, at home), as a finished step leaves it.
  void PuckAt(int point) {
    SetPuck(point);
    for (auto &[number, box] : boxes)
      box->Puckimg->gameObject()->SetActive(number == point);
    puck->gameObject()->SetActive(point == 0);
    puck->set_localPosition({0, 0});
    if (point != 0) {
      rules->SavedPucked = boxes.at(point)->Puckimg->gameObject();
      puck->set_position(Picture(point));
    }
  }

  platform::ui::Vector3 Picture(int number) const {
    return platform::ui::RectOf(boxes.at(number)->Puckimg->gameObject())->position();
  }
  bool PictureShown(int number) const { return boxes.at(number)->Puckimg->gameObject()->activeSelf(); }
  int ShownPictures() const {
    int shown = 0;
    for (const auto &[number, box] : boxes)
      shown += box->Puckimg->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  static float Distance(platform::ui::Vector3 a, platform::ui::Vector3 b) {
    const platform::ui::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  int Point() const { return betsUtilities::betsCalculation::PuckValue; }

  InGame_Footer_Toggles *footer = nullptr;
  RecordingTableStats *tableStats = nullptr;
  RecordingComboBets *combo = nullptr;
  RecordingRollDistribution *distribution = nullptr;
  ResultEffect *effect = nullptr;
  platform::ui::RectTransform *puck = nullptr;
};
