#pragma once
// The holder of the game's fixed dialogs: the requests many screens share, built once with the
// holder, and the short show operations that fill one in and queue it. The show helpers take
// rich text; callers put text from other players or the server through EscapeRichText first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "table/WinPanelClass.h"
#include "ui/Modal.h"
#include "ui/ModalMessage.h"

class ModalContainerBehaviour : public platform::Component {
public:
  static inline ModalContainerBehaviour *ins = nullptr;

  ModalContainerBehaviour();

  ModalMessage modal_Warning4A;
  ModalMessage modal_Warning4;
  ModalMessage modal_tableJoinError;
  ModalMessage modal_GameSettings;
  ModalMessage modal_TableFullRules;
  ModalMessage modal_Requests;
  ModalMessage modal_ReqRefused;
  ModalMessage modal_JoinTable;
  // The title of the shared warning and error window, recoloured by the show helpers.
  platform::Ref<platform::ui::Text> ErModal_Title;
  ModalMessage modal_Errors;
  ModalMessage modal_UpdateProfile;
  ModalMessage modal_NewTable;
  ModalMessage modal_Leaderboard;
  ModalMessage modal_DeleteTable;
  ModalMessage modal_MENULeaveTable;
  std::function<void(int)> OnClickedRoll;
  std::function<void(int)> OnClickedRefuse;
  int RollIDManual = 0;
  ModalMessage modal_rollscreen;
  ModalMessage modal_copyTable;
  ModalMessage modal_BroacastAccepting;
  ModalMessage modal_SHOWCHART;
  ModalMessage modal_Definition;
  ModalMessage modal_RollStatistics;
  // The warning window's clickable link label, shown when a warning asks for it.
  platform::Ref<platform::GameObject> WarningLinkLabel;

  void OnEnable() override;

  void SentWarningMessage(const std::string &Title, const std::string &Message, bool ShowLink, bool RedTitle);
  void SentWarningMessage(const std::string &Title, const std::string &Message, bool RedTitle) {
    SentWarningMessage(Title, Message, false, RedTitle);
  }
  void ShowAnyError(const std::string &Title, const std::string &Message, bool RedTitle);
  void ShowConfirm(const std::string &ErrorTitle, const std::string &Error);
  void ModalShowNewTable() { modal_NewTable.Show(); }
  void ShowDeleteTable(const std::string &Message);
  // Nothing while dealer help is off.
  void ShowWinPanel(const std::string &title, const std::string &subtitle, const WinPanelClass &panel);
  void ResetAllWin();
  void showRollScreen(std::function<void(int)> onRoll, std::function<void(int)> onRefuse, int rollId);
  void ShowConference();
  void ShowFullConference();
  platform::Routine ShowConferenceAcceptRefuseLater(std::function<void()> action);
  void SentWarningMessageTypeA(const std::string &Title, const std::string &Message);
  void ShowTableCode() { modal_copyTable.Show(); }

  // The sign-in page the profile-update dialog opens: the product site (a setting) + "/?showlogin".
  static std::string SignInAddress();

private:
  void ColourTitle(bool red);
  void DropFinishedWinRequests();

  std::vector<std::unique_ptr<ModalMessage>> winRequests_;
};
