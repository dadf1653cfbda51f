#pragma once
// The side panel's shooters tab: the table's shooters, newest first, each with its rolls, its passes and
// the user's win or loss during its turn. The join fills it, the rolls tab counts every new roll into the
// newest shooter and starts new ones, and older shooters come from the server 50 a page when the list
// is scrolled to its bottom.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/ShooterStats.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/TableRoll.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/LazyLoadScrollList.h"

// One row of the tab.
class ShooterTab_UI_SetUp : public platform::Component, public ICell {
public:
  int rowID = 0;
  int dataID = 0;
  ShooterStats_New ShooterData;
  platform::Ref<platform::ui::Image> _Background_Row_Rolls;
  platform::ui::Color Background_Color_1{1, 1, 1, 0.06f};
  platform::ui::Color Background_Color_2{1, 1, 1, 0.02f};
  platform::Ref<platform::ui::Text> _shooter, _PlayerName, _Passes, _Rolls, _Amount;

  // Shows the entry; `index` picks the background, `payoutN` the money format.
  void Set_Table_UI(const ShooterStats_New &shooter, int index, const std::string &prefix,
                    const std::string &payoutN);
};

class ShooterTab_Core : public platform::Component {
public:
  // Element 0 is the newest shooter; row i shows element i.
  std::vector<ShooterStats_New> Shooters_Tab;
  int Shooter_Number = 0;
  int Shooters_CurrentTab = 0;
  int Shooter_PerPageCount = 50;
  bool ResetListOnResolutionUpdate = false;
  CellPrototype RowTemplate;
  LazyLoadScrollList LazyLoad;

  void Awake() override;
  void Start() override;

  // The join's shooters, newest first; the rolls are not used.
  virtual void Started(const std::vector<ShooterStats_New> &Rolls_Tab,
                       const std::vector<Velmora::Type::TableRoll> &Rolls);
  // Takes the newest shooter's number as the table's shooter count.
  virtual void Open();
  std::optional<ShooterStats_New> Get_LastShooter() const;
  int Get_TotalRows() const { return static_cast<int>(Shooters_Tab.size()); }
  // A new shooter started.
  virtual void Add_Shooter(ShooterStats_New Shooter);
  // A new roll, counted when it is the newest shooter's; Pass when it made the point.
  virtual void AddRoll_LastShooter(const Velmora::Type::TableRoll &roll, bool Pass);
  // True when the rolls tab's newest roll belongs to a shooter this tab does not lead with.
  bool RefreshTheTopListIfWrong() const;
  virtual void RefreshTopWithButton();
  virtual void RefreshListOnResolutionUpdate();
  // The paged list's bottom: the next page, or `Done` at once when every shooter is held.
  void LoadMoreData(std::function<void()> Done);
  // Merges a page; `Done` is called once it is in.
  void Add_ShooterList(const std::optional<ShooterStats> &New_Shooters, const std::function<void()> &Done);
  void Spawn_User(ICell *cell, int dataID, int rowID);

  // The side panel shows or hides the tab.
  void TabShown();
  void TabHidden();
  bool IsShown() const { return shown_; }

  // Seconds before a page is asked, and the request's own delay after that.
  float PageWait = 1;
  float RequestDelay = 1;

private:
  platform::Routine GetShooters(int Tab, std::function<void()> completion);
  void StopRunning();
  // Open's work, also done by Started (a recorder of Open sees only the set-up's own calls).
  void OpenHeld();
  void ReportNewest();
  void UpdateShooter();
  bool Crapless() const;
  std::string PayoutN() const;

  bool shown_ = false;
  platform::RoutineHandle fetch_;
  platform::RoutineHandle watch_;
};
