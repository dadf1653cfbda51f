/*
 * Adds up stake and net result of the working bets and presents them as house edge and expected
 * win or loss. A click on the button runs CalculateHouseEdge, which writes the panel texts, and
 * then opens the dialog after a short delay. The net is signed from the player's side: below zero
 * is a loss in red, above zero a gain in green, and the texts show the amount without its sign.
 */
#include "bets/InGame_BetAnalysis.h"

#include <string>

#include "bets/Bet_Status_Controller.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/GameObject.h"
#include "round/DiceManager.h"
#include "table/spriteEdit.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/UIModal.h"

namespace {

constexpr const char *kShowModal = "ShowModal";
constexpr platform::ui::Color kWhite{1, 1, 1, 1};

platform::ui::Color Red() {
  return spriteEdit::ins != nullptr ? spriteEdit::ins->redColor : spriteEdit::kRed;
}
platform::ui::Color Green() {
  return spriteEdit::ins != nullptr ? spriteEdit::ins->greenColor : spriteEdit{}.greenColor;
}

// Both overloads skip a null text, so the figures can be calculated before UsePanel has supplied
// the panel.
void Write(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

void Write(platform::ui::Text *text, const std::string &value, platform::ui::Color colour) {
  if (text == nullptr)
    return;
  text->text = value;
  text->color = colour;
}

} // namespace

InGame_BetAnalysis::InGame_BetAnalysis()
    : modal_HouseEdge(UIModal::Type::HOUSEEDGE, "House Edge",
                      "Your working bets and what to expect over 36 rolls", "Close", ModalArgs{},
                      ModalCallbacks{}, {}) {
  // Invoke and CancelInvoke find the call by this name, so it has to be registered before the
  // first click.
  DefineInvokable(kShowModal, [this] { ShowModal(); });
}

void InGame_BetAnalysis::Start() {
  if (HouseEdgeCal == nullptr)
    return;
  // Handlers already on the button are dropped first, so one click does not run the calculation
  // twice.
  HouseEdgeCal->ResetEvents();
  HouseEdgeCal->btnClicked.Add(this, [this](bool /*rightClick*/) { ShowHouseEdge(); });
}

void InGame_BetAnalysis::UsePanel(const HouseEdgePanelTexts &texts) {
  totalBets = texts.totalBets;
  houseEdge = texts.houseEdge;
  expectedLoss = texts.expectedLoss;
  houseEdgeUp = texts.houseEdgeUp;
  expectedLossUp = texts.expectedLossUp;
}

void InGame_BetAnalysis::EnterTable(int /*tableType*/, bool isPrivate, bool guest) {
  if (HouseEdgeCal != nullptr)
    HouseEdgeCal->gameObject()->SetActive(isPrivate && !guest);
}

void InGame_BetAnalysis::ShowHouseEdge() { showRealHouseEdge(); }

void InGame_BetAnalysis::showRealHouseEdge() {
  CalculateHouseEdge();
  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
  // A still pending show is cancelled before the new one is scheduled, so quick repeated clicks
  // open the dialog once, 0.3 seconds after the last.
  CancelInvoke(kShowModal);
  Invoke(kShowModal, 0.3);
}

void InGame_BetAnalysis::ShowModal() { modal_HouseEdge.Show(); }

void InGame_BetAnalysis::CalculateHouseEdge() {
  // The figures load the factors of each bet's number; a rule's loaded factors stay as they were.
  const betsUtilities::betsCalculation::KeptFactors kept;
  double total = 0;
  double net = 0;
  if (DiceManager::ins != nullptr) {
    for (ObjectDetails *spot : DiceManager::ins->objs) {
      // The stake without commission decides whether a spot counts. Spots that are empty, switched
      // off or without a behaviour to supply figures add nothing to either sum.
      if (spot == nullptr || spot->myChipValueWithoutVig <= 0)
        continue;
      auto &holder = spot->Status_Controller;
      if (holder.Bet_Status == Bet_Status::OFF || holder.BetsChangeUI == nullptr)
        continue;
      const HouseFactor figures = holder.BetsChangeUI->Get_HouseFactor(holder);
      total += figures.first;
      net += figures.second;
    }
  }
  Write(totalBets, platform::ShortestRoundTrip(total));
  // With nothing at stake the edge would divide by zero. "N/A" marks that case, while a net of
  // exactly 0 on real bets shows "0".
  if (total == 0) {
    Write(houseEdgeUp, "HOUSE EDGE");
    Write(houseEdge, "N/A", kWhite);
    Write(expectedLossUp, "Expected Loss");
    Write(expectedLoss, "N/A", kWhite);
    return;
  }
  // The net covers 36 rolls, so the stake is multiplied by 36 to give a figure per roll. A total
  // of 10 with a net of -5 gives -5 / 360 * 100, about -1.39, shown as "1.39%" in red, with an
  // expected loss of "5".
  const double edge = net / static_cast<double>(static_cast<float>(total * 36)) * 100;
  changeHouseHedge(edge, houseEdge, true);
  changeExpectedLoss(net, expectedLoss, false);
}

// The heading changes along with the figure, so a heading left from an earlier calculation cannot
// contradict the new sign.
void InGame_BetAnalysis::changeHouseHedge(double value, platform::ui::Text *text, bool percent) {
  if (value == 0) {
    Write(houseEdgeUp, "HOUSE EDGE");
    Write(text, "0", kWhite);
    return;
  }
  Write(houseEdgeUp, value < 0 ? "HOUSE EDGE" : "YOU HAVE THE EDGE!!");
  const double shown = value < 0 ? -value : value;
  const std::string figure = percent ? platform::FormatN2(shown) + "%" : platform::FormatN0(shown);
  Write(text, figure, value < 0 ? Red() : Green());
}

void InGame_BetAnalysis::changeExpectedLoss(double value, platform::ui::Text *text, bool /*percent*/) {
  if (value == 0) {
    Write(expectedLossUp, "Expected Loss");
    Write(text, "0", kWhite);
    return;
  }
  Write(expectedLossUp, value > 0 ? "Expected Win" : "Expected Loss");
  Write(text, platform::FormatN0(value < 0 ? -value : value), value < 0 ? Red() : Green());
}
