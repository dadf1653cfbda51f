#pragma once
// The lobby's rows, one class per sub-tab, each a cell of the recycling list. A row shows one table's
// rules and the player's standing there and offers Play, Settings and, by kind, Delete or Leave, Live
// video and Leaderboard. The Group row is the full one; the others leave out what their kind lacks.

#include <functional>
#include <string>
#include <vector>

#include "lobby/LobbyTime.h"
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "session/Tables.h"
#include "ui/ICell.h"

class Shiny_ButtonWithEvent;
namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

class TableList_UI_Row : public platform::Component, public ICell {
public:
  int dataID = 0;
  int rowID = 0;
  std::string _rowStringID;
  Tables table;

  platform::ui::Text *txt_TableName = nullptr;
  platform::ui::Text *txt_TableType = nullptr;
  platform::ui::Text *txt_TableStartBankroll = nullptr;
  platform::ui::Text *txt_TableUserBankroll = nullptr;
  platform::ui::Text *txt_TableMin = nullptr;
  platform::ui::Text *txt_TableMax = nullptr;
  platform::ui::Text *txt_TablexOddx = nullptr;
  platform::ui::Text *txt_TableMaxOdds = nullptr;
  platform::ui::Text *txt_TableBonusGame = nullptr;
  platform::ui::Text *txt_PayoutMetric = nullptr;

  Shiny_ButtonWithEvent *btn_Play = nullptr;
  Shiny_ButtonWithEvent *btn_Setting = nullptr;

  std::string spr_Setting_Unlocked = "lobby_settings_open";
  std::string spr_Setting_Locked = "lobby_settings_locked";

  // Every background cell of the row; they alternate by list index.
  std::vector<platform::ui::Image *> Backgrounds;
  platform::ui::Color Background_Color_1{0.12f, 0.15f, 0.20f, 0.96f};
  platform::ui::Color Background_Color_2{0.17f, 0.21f, 0.28f, 0.96f};

  void Start() override;
  virtual void Set_Table_UI(const Tables &entry, int data, int row);

  virtual void btn_PressPlay() = 0;
  virtual void btn_PressSettings() = 0;

  // The table has rolls: a shooter or roll number that is missing or not 0.
  static bool TableHasRolls(const Tables &t);
  static std::string TypeText(const Tables &t);
  static std::string OddsText(const Tables &t);
  static std::string PayoutText(const Tables &t);
  static float StartingBankroll(const Tables &t);

protected:
  // Binds the row's buttons to their handlers (the common two, then the kind's own).
  virtual void BindButtons();
  void FillCommon(bool withType);
  void ColourBackgrounds();
  void ClickSound() const;
  void ShowRules() const;
  void OpenSettings() const;
  static void Bind(Shiny_ButtonWithEvent *button, platform::Component *owner, std::function<void()> fn);
};

// Delete or Leave, Live video and Leaderboard, shared by the Group and Live rows.
class TableList_UI_Shared : public TableList_UI_Row {
public:
  platform::ui::Text *txt_AdminName = nullptr;
  platform::ui::Text *total_Players = nullptr;
  Shiny_ButtonWithEvent *btn_Delete = nullptr;
  Shiny_ButtonWithEvent *btn_Live = nullptr;
  Shiny_ButtonWithEvent *btn_Leaderboard = nullptr;
  platform::ui::Image *img_Delete = nullptr;
  std::string spr_DeleteBtn = "lobby_delete";
  std::string spr_LeaveBtn = "lobby_leave";
  bool IsAdmin = false;

  virtual void btn_PressDelete() = 0;
  void btn_PressLive();
  void btn_PressLeaderboard();

protected:
  void BindButtons() override;
};

class TableList_UI_Group : public TableList_UI_Shared {
public:
  bool HasRolls = false;
  bool isLive = false;
  platform::ui::Text *txt_TableCode = nullptr;
  platform::ui::Image *img_Setting = nullptr;

  void Set_Table_UI(const Tables &entry, int data, int row) override;
  void btn_PressPlay() override;
  void btn_PressSettings() override;
  void btn_PressDelete() override;
};

class TableList_UI_Live : public TableList_UI_Shared {
public:
  lobby_time::LocalTime publishedDate{};
  std::string _rowJoinCode;
  platform::ui::Text *txt_DataDMY = nullptr;
  platform::ui::Text *txt_Hour = nullptr;
  platform::GameObject *liveIcon = nullptr;
  platform::GameObject *liveOutline = nullptr;

  void Set_Table_UI(const Tables &entry, int data, int row) override;
  void SetOutline();
  void btn_PressPlay() override;
  void btn_PressSettings() override;
  void btn_PressDelete() override;
};

// Guest and Private rows show the vig rules in place of the admin column.
class TableList_UI_Vig : public TableList_UI_Row {
public:
  platform::ui::Text *txt_TableBuyVig = nullptr;
  platform::ui::Text *txt_TableLayVig = nullptr;

  void Set_Table_UI(const Tables &entry, int data, int row) override;
};

class TableList_UI_Guest : public TableList_UI_Vig {
public:
  void btn_PressPlay() override;
  void btn_PressSettings() override;
};

class TableList_UI_Private : public TableList_UI_Vig {
public:
  bool HasRolls = false;
  Shiny_ButtonWithEvent *btn_Delete = nullptr;
  platform::ui::Image *img_Setting = nullptr;

  void Set_Table_UI(const Tables &entry, int data, int row) override;
  void btn_PressPlay() override;
  void btn_PressSettings() override;
  void btn_PressDelete();

protected:
  void BindButtons() override;
};
