#pragma once
// The dealer-tip dialog of a live table: the amount (an option or the free field), the checks with
// their notes, the confirmation panel, and the tip sent through the wallet. The dialog closes only
// once the wallet has sent the tip; a refused tip says so in the note.

#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "lobby/Tip_CCReceip.h"
#include "platform/scene/Component.h"
#include "ui/ModalMessage.h"

class IAP_Manager;
class Shiny_ButtonWithEvent;
class Toggle_Controller;
struct Tables;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class InputField;
class Text;
} // namespace platform::ui

class Tip_Dealer_Modal : public platform::Component {
public:
  static inline int TipAmount = 0;

  static constexpr const char *NormalNote = "Note: Dealers can cash out their cc tips for real money";
  static constexpr const char *TooLowNote = "Note: <color=#C00000>You need to tip more than 99 Coins!</color>";
  static constexpr const char *LackNote = "Note: You lack balance for this tip, change it or add more";
  static constexpr const char *RefusedNote = "Note: <color=#C00000>The tip could not be sent. Please try again!</color>";

  // What a press of the send button leads to.
  enum class Outcome { Nothing, TooLow, NeedCoins, Confirm };
  struct Decision {
    Outcome outcome = Outcome::Nothing;
    int amount = 0;
  };
  // The selected option's amount, else the free field (empty is 0; not a whole number does nothing).
  static Decision Decide(std::optional<int> option, const std::string &freeField, int balance);
  // The confirmation's description, with the admin's name and the message shown literally.
  static std::string ConfirmText(const std::string &admin, int amount, const std::string &message);

  // Tipping is offered only at a live table the player does not run: the tip button shows there, and
  // the dialog's controls are bound.
  virtual void Instantiate_Tipping(bool BroadcastTable);
  bool tipping = false;
  // Fills and shows the amount panel for a new tip.
  void OpenPanelOne();

  Shiny_ButtonWithEvent *btn_OpenTipTheDealer = nullptr;
  ModalMessage modal_TipDealer{UIModal::Type::TIPEDEALER, "", "", "", std::nullopt, std::nullopt, {}};
  Toggle_Controller *controllerToggles = nullptr;
  // The amount of each option of controllerToggles, in order.
  std::vector<int> TogglesValues;
  platform::ui::InputField *secondTip = nullptr;
  platform::ui::InputField *message = nullptr;
  platform::ui::Button *tipAdminButton = nullptr;
  platform::ui::Button *addButton = nullptr;
  platform::ui::Button *WP_Confirmation = nullptr;
  platform::ui::Button *WP_Cancel = nullptr;
  IAP_Manager *IAPMan = nullptr;
  platform::GameObject *storePanel = nullptr;
  platform::ui::Text *txt_UserBalance = nullptr;
  platform::ui::Text *txt_SubTitleUser = nullptr;

  platform::GameObject *Gmj_PanelOne = nullptr;
  platform::GameObject *WP_Panel = nullptr;
  platform::ui::Text *txt_Note = nullptr;
  platform::ui::Text *WP_Title = nullptr;
  platform::ui::Text *WP_Description = nullptr;
  platform::ui::Text *WP_ButtonText = nullptr;
  int CurrentUserBalance = 0;
  std::optional<int> selectedOption;
  std::string freeAmount;
  std::string messageText;
  // Shows the store panel (the confirmation of "Credit Coins Needed", the add-coins button).
  void OpenBuyButton();

  void TippedPressed();
  void ShowWarningPanel(const std::string &title, const std::string &description, const std::string &button,
                        std::function<void()> confirm);
  // The confirmation panel's confirm button.
  void ConfirmWarningPanel();
  void Close_WPPanel();
  void ChangeUserNoteToNormal();

private:
  // Reads the dialog's controls into the amount and message state.
  void ReadControls();
  void Note(const std::string &text, bool backToNormal);
  void SendTip();
  std::function<void()> confirm_;
  std::function<void(int)> groupAction_;
  bool groupActionKept_ = false;
};
