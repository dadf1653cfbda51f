/*
 * Builds the dialog requests that many screens share, with their texts and their reactions to
 * button events, and fills them in before showing them. The queues keep a pointer to the request
 * and not a copy, so a show operation writes the texts into the member first and calls Show or
 * ShowNoRules afterwards. Reactions look up the singletons they need when the event arrives and
 * skip the step whose singleton is missing. Win panels work differently: each gets its own heap
 * request in winRequests_, freed once ModalQueueBehaviour no longer finds it in a queue or window.
 */
#include "ui/ModalContainerBehaviour.h"

#include <algorithm>
#include <cctype>

#include "history/Leaderboard_Core.h"
#include "lobby/Apifunctions.h"
#include "lobby/ReBuyNW.h"
#include "platform/core/Log.h"
#include "platform/scene/Instance.h"
#include "platform/store/Settings.h"
#include "platform/ui/RichText.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/InGame_GameSettings.h"
#include "table/UIMFTable.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"
#include "table/spriteEdit.h"
#include "ui/ModalQueueBehaviour.h"

using UIModal::Type;

namespace {

constexpr const char *kJoinFailed = "The game couldn't get you into the table";

ModalCallBackAction Nothing() {
  return [](const ModalArgs &) {};
}

// The result becomes the second extra of modal_tableJoinError, after the text "Retry". It travels
// as std::any, so a reader has to cast to exactly ModalSettings. Each element name gets its own
// settings object, but copies of the map share those objects through the pointers.
ModalSettings TableErrorSettings() {
  ModalSettings settings;
  for (const char *element : {"Title", "Message", "Button", "SecondButton"}) {
    auto text = std::make_shared<ModalTextSettings>();
    text->VariableColor = platform::ui::Color::black();
    text->FontSizeMin = 30;
    text->FontSizeMax = 20;
    text->AutoSize = false;
    settings.generalSettings[element] = text;
  }
  return settings;
}

// Deleting a table and leaving it from the menu confirm the same way.
ModalCallbacks ConfirmDeleteOnYes() {
  // Apifunctions is looked up when YES arrives, not when the request is built, so the holder can
  // be constructed before it exists.
  return {{"YES", [](const ModalArgs &) {
             if (Apifunctions::Ins)
               Apifunctions::Ins->ConfirmDelete();
           }}};
}

InGame_Chat_Controller *TableChat() { return UIManager::ins ? UIManager::ins->GameChat : nullptr; }

// Upper-cases what the player reads and leaves markup as written, so tags and escaped text survive.
std::string UpperOutsideTags(const std::string &text) {
  // Works byte by byte on a copy. An opening bracket switches upper-casing off and a closing one
  // switches it on again, so a tag name keeps its case while "seat" outside becomes "SEAT". After
  // an opening bracket that is never closed, the rest stays as written. The cast to unsigned char
  // is needed because std::toupper is undefined for negative values other than EOF.
  std::string out = text;
  bool inTag = false;
  for (char &c : out) {
    if (c == '<')
      inTag = true;
    else if (c == '>')
      inTag = false;
    else if (!inTag)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

} // namespace

// Callback keys must equal the text UIModal::EventName gives for the event: a misspelt key
// compiles but its callback never runs. ModalArgs{} is a list that is present but empty, while
// std::nullopt means no list at all. The callbacks capture this or nothing and read other members
// only when an event arrives, so those may change after construction.
ModalContainerBehaviour::ModalContainerBehaviour()
    : modal_Warning4A(Type::WARNING3A, "Warning", kJoinFailed, "Close", ModalArgs{}, ModalCallbacks{}, {}),
      modal_Warning4(Type::WARNING3, "Warning", kJoinFailed, "Close", ModalArgs{}, ModalCallbacks{}, {}),
      modal_tableJoinError(Type::WARNING3, "Table Error", kJoinFailed, "Close",
                           ModalArgs{std::string("Retry"), TableErrorSettings()},
                           ModalCallbacks{{"YES",
                                           [](const ModalArgs &) {
                                             if (UIMFTable::ins)
                                               UIMFTable::ins->ReTryingTable();
                                           }}},
                           {}),
      modal_GameSettings(Type::GAMESET, "", "", "", std::nullopt, ModalCallbacks{}, {}),
      modal_TableFullRules(Type::TABRULES, "", "", "", std::nullopt, ModalCallbacks{}, {}),
      modal_Requests(
          Type::REB, "Re-Buy",
          "You can request any re-buy amount. To cash some of your bankroll out, enter a negative amount",
          "Submit Request",
          ModalArgs{std::string("Restore Bankroll"), std::string("How much would you like to buy-in for?")},
          ModalCallbacks{{"YES",
                          [](const ModalArgs &list) {
                            if (ReBuyNW::ins)
                              ReBuyNW::ins->SentRequestBankRoll(list);
                          }}},
          {}),
      modal_ReqRefused(
          Type::REBA, "Re-Buy",
          "You can request to restore your original bankroll or request a specfic amount from the "
          "table admin",
          "Submit Request", ModalArgs{}, ModalCallbacks{}, {}),
      modal_JoinTable(
          Type::JOINTABLE, "", "", "", std::nullopt,
          ModalCallbacks{
              {"YES",
               [](const ModalArgs &list) {
                 // The pointer form of any_cast gives null instead of throwing when the entry is
                 // not a std::string, so an empty list and a wrong type both end in the error
                 // branch. Text stored as const char * counts as a wrong type.
                 const std::string *code = list.empty() ? nullptr : std::any_cast<std::string>(&list.front());
                 if (!code) {
                   platform::Debug::LogError("Join by code: no table code was handed over");
                   return;
                 }
                 if (Apifunctions::Ins && UIManager::ins)
                   UIManager::ins->StartRoutine(Apifunctions::Ins->AddTableinMyList(*code, false, ""));
               }}},
          {}),
      modal_Errors(Type::WARNING3, "ErrorTitle", "Error", "Close", ModalArgs{}, ModalCallbacks{}, {}),
      modal_UpdateProfile(Type::CLOSENOX, "ErrorTitle", "Error", "Close", ModalArgs{},
                          ModalCallbacks{{"YES",
                                          [](const ModalArgs &) {
                                            if (UIManager::ins)
                                              UIManager::ins->OpenURLDirectly(SignInAddress());
                                          }}},
                          {}),
      modal_NewTable(Type::NEWTABLE, "ErrorTitle", "Error", "Close", ModalArgs{},
                     ModalCallbacks{{"Opened", Nothing()}}, {}),
      modal_Leaderboard(Type::LEADERBOARD, "ErrorTitle", "Error", "Close", std::nullopt,
                        ModalCallbacks{{"Opened",
                                        [](const ModalArgs &) {
                                          if (UIManager::ins && UIManager::ins->Leaderboard_Core)
                                            UIManager::ins->Leaderboard_Core->Open();
                                        }}},
                        {}),
      modal_DeleteTable(Type::DELETETABLE, "", "", "", std::nullopt, ConfirmDeleteOnYes(), {}),
      modal_MENULeaveTable(Type::DELETETABLE, "", "", "", std::nullopt, ConfirmDeleteOnYes(), {}),
      modal_rollscreen(Type::ROLLSCREEN, "", "", "", std::nullopt,
                       ModalCallbacks{{"Opening", Nothing()},
                                      {"Closed",
                                       [this](const ModalArgs &) {
                                         // Reads the callback and id as they stand now, so the
                                         // answer goes to the latest showRollScreen call. The
                                         // check is needed because calling an empty std::function
                                         // throws.
                                         if (OnClickedRefuse)
                                           OnClickedRefuse(RollIDManual);
                                       }},
                                      {"OK", Nothing()},
                                      {"YES",
                                       [this](const ModalArgs &) {
                                         if (OnClickedRoll)
                                           OnClickedRoll(RollIDManual);
                                       }}},
                       {}),
      modal_copyTable(
          Type::TABLECODE, "", "", "", std::nullopt,
          ModalCallbacks{
              {"Opening", Nothing()}, {"Closed", Nothing()}, {"OK", Nothing()}, {"YES", Nothing()}},
          {}),
      modal_BroacastAccepting(Type::CLOSENOX, "ErrorTitle", "Error", "Close", ModalArgs{},
                              ModalCallbacks{{"YES",
                                              [](const ModalArgs &) {
                                                // Accepting switches this player first and then
                                                // sends the chat messages. The two checks are
                                                // independent, so a missing chat does not stop the
                                                // switch.
                                                if (BroadcastingPanel::Instance)
                                                  BroadcastingPanel::Instance->SwitchWatcherToBroadcaster();
                                                if (auto *chat = TableChat()) {
                                                  chat->Send_AdminBroadcasterResponse(true, false);
                                                  chat->Send_AdminBroadcastState(true);
                                                }
                                              }},
                                             {"Cancelled",
                                              [](const ModalArgs &) {
                                                if (auto *chat = TableChat())
                                                  chat->Send_AdminBroadcasterResponse(false, false);
                                              }}},
                              {}),
      modal_SHOWCHART(Type::CHART, "ErrorTitle", "Error", "Close", ModalArgs{}, ModalCallbacks{}, {}),
      modal_Definition(Type::DEFINITIONS, "DEFINITION", "", "", ModalArgs{}, ModalCallbacks{}, {}),
      modal_RollStatistics(Type::ROLLSTATISTICS, "DEFINITION", "", "", ModalArgs{}, ModalCallbacks{}, {}) {}

void ModalContainerBehaviour::OnEnable() {
  platform::ClaimInstance(ins, this, platform::InstancePolicy::NewerDestroysOlder);
}

std::string ModalContainerBehaviour::SignInAddress() {
  // Trailing slashes are stripped so the join has exactly one: a setting ending in two slashes
  // gives the same address as one ending in none. An empty setting gives just "/?showlogin".
  std::string site = platform::Settings::Current().GetString("sites.product");
  while (!site.empty() && site.back() == '/')
    site.pop_back();
  return site + "/?showlogin";
}

void ModalContainerBehaviour::ColourTitle(bool red) {
  auto *title = ErModal_Title.get();
  if (!title)
    return;
  // Without a live spriteEdit its static colours stand in. A colour is assigned for orange as well
  // as red, because the title is shared and would otherwise keep the colour of the message before.
  if (const auto *palette = spriteEdit::ins)
    title->color = red ? palette->redColor : palette->orangeColor;
  else
    title->color = red ? spriteEdit::kRed : spriteEdit::kOrange;
}

void ModalContainerBehaviour::SentWarningMessage(const std::string &Title, const std::string &Message,
                                                 bool ShowLink, bool RedTitle) {
  modal_Warning4.Title = Title;
  modal_Warning4.Message = Message;
  // Set on each call, also to false, because the label keeps its state between warnings and a link
  // shown for one would stay on for the next.
  if (auto *link = WarningLinkLabel.get())
    link->SetActive(ShowLink);
  modal_Warning4.Show();
  ColourTitle(RedTitle);
}

void ModalContainerBehaviour::ShowAnyError(const std::string &Title, const std::string &Message,
                                           bool RedTitle) {
  modal_Errors.Title = UpperOutsideTags(Title);
  modal_Errors.Message = Message;
  modal_Errors.Show();
  ColourTitle(RedTitle);
}

void ModalContainerBehaviour::ShowConfirm(const std::string &ErrorTitle, const std::string &Error) {
  modal_UpdateProfile.Title = ErrorTitle;
  modal_UpdateProfile.Message = Error;
  modal_UpdateProfile.OKMessage = "Confirm Now";
  modal_UpdateProfile.Show();
}

void ModalContainerBehaviour::ShowDeleteTable(const std::string &Message) {
  modal_DeleteTable.Message = Message;
  modal_DeleteTable.Show();
}

void ModalContainerBehaviour::DropFinishedWinRequests() {
  // Erasing a request runs its destructor, which makes the queues and windows forget it. One that
  // still waits or shows must therefore be kept, or the player would lose it.
  std::erase_if(winRequests_,
                [](const auto &request) { return !ModalQueueBehaviour::IsPending(request.get()); });
}

void ModalContainerBehaviour::ShowWinPanel(const std::string &title, const std::string &subtitle,
                                           const WinPanelClass &panel) {
  auto *settings = UIManager::ins ? UIManager::ins->gameSettings : nullptr;
  if (!settings || !settings->GetMsgMode())
    return;
  // Runs before the new request is stored. A request already in the list but not yet shown would
  // count as finished and be freed.
  DropFinishedWinRequests();
  auto request = std::make_unique<ModalMessage>(Type::WIN, "", "", "", ModalArgs{}, ModalCallbacks{},
                                                ModalCustomization{});
  request->NeccesaryNames = ModalArgs{panel, title};
  request->Title = title;
  request->Message = subtitle;
  request->Show();
  // Moving the unique_ptr hands over ownership but leaves the request at the same address, so
  // pointers to it stay valid, also when the vector grows.
  winRequests_.push_back(std::move(request));
}

void ModalContainerBehaviour::ResetAllWin() {
  // The general queue is emptied whole, so waiting requests of other kinds go too. Of the kind
  // queues only WIN is cleared, and a window already open is not closed here.
  ModalQueueBehaviour::queue.clear();
  if (auto *win = ModalQueueBehaviour::Queue(Type::WIN))
    win->clear();
  if (WinPanelController::ins)
    WinPanelController::ins->SaveListModals.clear();
  // Comes last because IsPending searches the queues cleared above: run first, it would still find
  // the waiting win requests and keep them. One on show stays until a later call.
  DropFinishedWinRequests();
}

void ModalContainerBehaviour::showRollScreen(std::function<void(int)> onRoll,
                                             std::function<void(int)> onRefuse, int rollId) {
  // The request's callbacks were fixed at construction and read these members, so they are set
  // before the request is queued.
  OnClickedRoll = std::move(onRoll);
  OnClickedRefuse = std::move(onRefuse);
  RollIDManual = rollId;
  if (UIManager::ins)
    UIManager::ins->ManualRollReset();
  modal_rollscreen.ShowNoRules();
}

void ModalContainerBehaviour::ShowConference() {
  // Whatever is open gives way to the invitation.
  if (auto *queue = ModalQueueBehaviour::ModalQueue)
    queue->Hide();
  // Cancelling first means two invitations within 0.2 seconds open one dialog, timed from the
  // second.
  CancelInvoke("ShowFullConference");
  Invoke("ShowFullConference", 0.2, [this] { ShowFullConference(); });
}

void ModalContainerBehaviour::ShowFullConference() {
  const std::string admin = UIManager::ins && UIManager::ins->CurrentTableDetail
                                ? UIManager::ins->CurrentTableDetail->AdminName
                                : "";
  modal_BroacastAccepting.Title = "BROADCASTER INVITE";
  // The admin's name is typed by a player: it must show as typed, never as markup.
  modal_BroacastAccepting.Message =
      platform::ui::EscapeRichText(admin) + " has invited\nyou to be a Joint Broadcaster";
  modal_BroacastAccepting.OKMessage = "Accept";
  modal_BroacastAccepting.Show();
}

platform::Routine ModalContainerBehaviour::ShowConferenceAcceptRefuseLater(std::function<void()> action) {
  if (auto *queue = ModalQueueBehaviour::ModalQueue)
    queue->Hide();
  // The action is a by-value parameter, so it lives in the coroutine frame and still exists after
  // the wait. A reference to a caller's temporary would not.
  co_await platform::WaitForSeconds(0.2);
  if (action)
    action();
}

void ModalContainerBehaviour::SentWarningMessageTypeA(const std::string &Title, const std::string &Message) {
  // The title is not recoloured here: ErModal_Title belongs to the WARNING3 window, and this
  // request shows in the WARNING3A one.
  modal_Warning4A.Title = Title;
  modal_Warning4A.Message = Message;
  modal_Warning4A.Show();
}
