/*
 * Moves a table's rules between a CreateTables record and the menu's controls. The controller's
 * Open spreads a stored record, or the defaults, over the panels, and Get_Data passes a fresh
 * record through their SaveData methods, where a panel fills in its own fields and may return a
 * warning. Some toggle groups drive others: a new play type pushes its own limits, odds, vigs and
 * layout into the panels, so stored values have to be set after it. KeptValue carries stored
 * numbers that a control can't show, so that opening and saving doesn't change them.
 */
#include "lobby/InMenu_TableSettings.h"

#include <array>
#include <chrono>
#include <ctime>

#include "table/UIMFTable.h"

namespace {

// Both lists are indexed by a group's option position, so their order has to match the options on
// the screen.
constexpr std::array<int, 9> kOdds{1, 2, 3, 4, 5, 10, 20, 100, 1000};
constexpr std::array<int, 9> kMaxOdds{500, 1000, 2000, 5000, 10000, 15000, 25000, 50000, 100000};
constexpr int kUnlimitedRebuys = 100000;

// A missing group reads as -1. A test for == 0 then gives no and a test for != 0 gives yes, so the
// form of the test decides the result when a control isn't wired.
int Pos(const platform::Ref<Toggle_Controller> &group) { return group ? group.get()->Get_Value() : -1; }
template <class G> int Pos(const platform::Ref<G> &group) { return group ? group.get()->Get_Value() : -1; }

template <class G> void OpenAt(const platform::Ref<G> &group, int id) {
  if (G *g = group.get()) {
    g->Open();
    g->Set_To(id);
  }
}
// Yes/no groups: true selects option 0.
template <class G> void OpenYes(const platform::Ref<G> &group, bool yes) { OpenAt(group, yes ? 0 : 1); }

// Moves the slider to the position it finds for value. kept is told whether the slider shows value
// exactly and gets the real number with its position, for SaveData to ask for through Or.
void Place(const platform::Ref<UI_SliderModifier> &slider, int value, KeptValue *kept = nullptr) {
  UI_SliderModifier *s = slider.get();
  if (!s)
    return;
  const int at = s->Get_ValueID(value);
  s->Set_It(at);
  if (kept)
    kept->Keep(at, s->Get_Value() == value, value);
}

int SliderPos(const platform::Ref<UI_SliderModifier> &slider) { return slider ? slider.get()->CurrentValue : -1; }
int SliderValue(const platform::Ref<UI_SliderModifier> &slider) { return slider ? slider.get()->Get_Value() : 0; }

// Counts UTF-8 text in UTF-16 units, the measure the name limits are tested in. A two-byte é adds
// 1; a four-byte emoji adds 2, because UTF-16 needs a surrogate pair for it.
std::size_t Utf16Length(const std::string &text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80)
      continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Reads local as wall-clock time in the process's time zone, the one mktime uses. A time that
// mktime can't represent comes back as -1.
std::int64_t UnixOfLocal(lobby_time::LocalTime local) {
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day ymd{day};
  const auto inDay = std::chrono::duration_cast<std::chrono::seconds>(local - day).count();
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  tm.tm_hour = static_cast<int>(inDay / 3600);
  tm.tm_min = static_cast<int>(inDay / 60 % 60);
  tm.tm_sec = static_cast<int>(inDay % 60);
  // Lets mktime work out whether daylight saving applies on that day; a fixed 0 would shift summer
  // times where it does.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

int DayOfMonth(lobby_time::LocalTime t) {
  return static_cast<int>(static_cast<unsigned>(
      std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(t)}.day()));
}

} // namespace

// The comparison is exact, so the type has to be in lower case. For other types, such as
// "private", Get_Data skips the publishing panel.
bool TableTypeHasPublishing(const std::string &type) {
  return type == "group" || type == "live" || type == "published";
}

// --- handlers of the four linked groups

void Toggle_Controller_TableType::OnValueChanged(int id) {
  Toggle_Controller::OnValueChanged(id);
  if (Toggle_Controller *payout = CraplessPayout.get()) {
    if (id == static_cast<int>(TablePlayType::Crapless)) {
      payout->Show();
      payout->Set_To(0);
    } else {
      payout->Hide();
    }
  }
  const bool bubble = id == static_cast<int>(TablePlayType::Bubble);
  if (InMenu_TableSettings_MinMax *m = MinMax.get())
    m->ChangeValues(bubble);
  if (InMenu_TableSettings_OddsRule *o = OddsRule.get())
    o->ChangeValues(bubble);
  if (InMenu_TableSettings_Payouts *p = Payouts.get())
    p->ChangeValue(bubble);
  if (InMenu_TableSettings_TableLayout *l = Layout.get())
    l->ChangeValue(bubble);
}

void Toggle_Controller_PayoutMatrix::OnValueChanged(int id) {
  Toggle_Controller::OnValueChanged(id);
  Toggle_Controller *hops = HopsPay.get();
  if (!hops)
    return;
  // Option 1 is the FOR wording, in which the stake is part of the payout: 16 FOR 1 wins the same
  // as 15 TO 1, so 16/31 goes with it. Going back to TO changes the labels but leaves the chosen
  // position.
  if (id == 1) {
    hops->ChangeTogglesNames({"15/30 FOR 1", "16/31 FOR 1"});
    hops->Set_To(1);
  } else {
    hops->ChangeTogglesNames({"15/30 TO 1", "16/31 TO 1"});
  }
}

void Toggle_Controller_Publisher::OnValueChanged(int id) {
  Toggle_Controller::OnValueChanged(id);
  // Turning the switch on empties the address and puts the time back to today at 21:00, so Open
  // sets the switch first and fills in the real values after it.
  if (InMenu_TableSettings_Publish *p = PublishController.get())
    p->ResetValues(p->exactTime, id != 1, "", 0, 21, 0);
}

void Table_Controller_TownBets::OnValueChanged(int id) {
  Toggle_Controller::OnValueChanged(id);
  Toggle_Controller *payout = TownBetsPayout.get();
  if (!payout)
    return;
  if (id == 1) {
    payout->Hide();
  } else {
    payout->Show();
    payout->Set_To(0);
  }
}

// --- general

void InMenu_TableSettings_GeneralSettings::Open(const std::string &Table_Name, TablePlayType playType, bool MBuyLay,
                                                bool PayoutMode) {
  if (UI_Field *f = TableName.get())
    f->Open(Table_Name);
  // Setting the type runs the handler that puts the crapless payout back to option 0, so the
  // stored payout below has to come after it.
  OpenAt(TableType, static_cast<int>(playType));
  // Here and in the crapless payout option 1 means true, the reverse of the OpenYes groups.
  OpenAt(MinBuyLay, MBuyLay ? 1 : 0);
  if (Toggle_Controller *c = CraplessPayout.get()) {
    c->Open();
    c->Set_To(PayoutMode ? 1 : 0);
  }
}

// Crapless is tested first because SaveData stores a crapless table with payout_whole set; the
// other way round it would read back as Traditional.
TablePlayType InMenu_TableSettings_GeneralSettings::Get_TablePlayType(const CreateTables &record) {
  if (record.crapless)
    return TablePlayType::Crapless;
  return record.payout_whole ? TablePlayType::Traditional : TablePlayType::Bubble;
}

// A refused name returns the record as it came, so the play type and the buy/lay choice aren't
// stored either. The empty name is tested ahead of the length to get its own message.
std::pair<CreateTables, std::string> InMenu_TableSettings_GeneralSettings::SaveData(CreateTables record) {
  const std::string name = TableName ? TableName.get()->Get_Input() : std::string();
  const std::size_t length = Utf16Length(name);
  if (name.empty())
    return {record, Warning_TableNameMissing};
  if (length < static_cast<std::size_t>(TableName_MinLength))
    return {record, Warning_TableNameTooShort};
  if (length > static_cast<std::size_t>(TableName_MaximumLength))
    return {record, Warning_TableNameTooLong};
  record.name = name;
  switch (static_cast<TablePlayType>(Pos(TableType))) {
  case TablePlayType::Crapless:
    record.crapless = true;
    record.crapless_payout = Pos(CraplessPayout) != 0;
    record.payout_whole = true;
    break;
  case TablePlayType::Bubble:
    record.crapless = record.crapless_payout = record.payout_whole = false;
    break;
  default:
    record.crapless = record.crapless_payout = false;
    record.payout_whole = true;
  }
  record.buylay_min = Pos(MinBuyLay) != 0;
  return {record, ""};
}

// --- publishing

InMenu_TableSettings_Publish::Parsed InMenu_TableSettings_Publish::ParseData(std::int64_t Date) {
  const lobby_time::LocalTime local = lobby_time::FromUnix(Date);
  const auto inDay = std::chrono::duration_cast<std::chrono::minutes>(
                         local - std::chrono::floor<std::chrono::days>(local))
                         .count();
  return {local, DayOfMonth(local), static_cast<int>(inDay / 60), static_cast<int>(inDay % 60)};
}

// A publisher can edit a start that lies today or later; the test compares with midnight, so an
// earlier hour today still passes. Otherwise the switch goes to off and the fields are hidden.
void InMenu_TableSettings_Publish::Open(lobby_time::LocalTime ExactTime, bool IsPublisher,
                                        const std::string &PublishURLText, bool IsPublished, int Day, int Hour,
                                        int Minute) {
  exactTime = ExactTime;
  // Cleared here and set again by OpenStored after its call to this method; the other order would
  // lose them.
  storedDate_.reset();
  unseen_.reset();
  Toggle_Controller_Publisher *sw = _Publish.get();
  const auto today = std::chrono::floor<std::chrono::days>(lobby_time::Now());
  if (sw)
    sw->Open();
  if (IsPublisher && today <= ExactTime) {
    if (sw) {
      sw->Show();
      sw->Set_To(IsPublished ? 0 : 1);
    }
    ResetValues(ExactTime, IsPublished, PublishURLText, Day, Hour, Minute);
  } else {
    if (sw)
      sw->Set_To(1);
    ResetValues(ExactTime, false, "", 0, 21, 0);
  }
}

void InMenu_TableSettings_Publish::OpenStored(bool IsPublisher, const std::string &url, std::int64_t publishedDate) {
  const Parsed p = ParseData(publishedDate);
  const auto today = std::chrono::floor<std::chrono::days>(lobby_time::Now());
  // A live table whose start lies on an earlier day stays published: the switch shows it on at today.
  const bool past = p.local < today;
  // For a past start the day -1 matches no label, so SetPublishDate falls back to today. For a
  // publisher, a start on the 3rd at 20:30 opened on the 5th shows the 5th at 20:30.
  Open(past ? lobby_time::Now() : p.local, IsPublisher, url, true, past ? -1 : p.day, p.hour, p.minute);
  // Someone without publishing rights may change the rules but not take the table off the air.
  if (!IsPublisher)
    unseen_ = std::make_pair(url, publishedDate);
  // Remembers where the controls stood after opening, so an untouched panel saves the stored time
  // exactly. A start at 20:32 puts the minute slider at position 6 (32 / 5), which alone couldn't
  // give the 32 back.
  if (Pos(_Publish) == 0) {
    storedDate_ = publishedDate;
    storedAt_ = Positions();
  }
}

std::vector<int> InMenu_TableSettings_Publish::Positions() {
  return {Pos(_Publish), Pos(PublishDate), SliderPos(PublishHour), SliderPos(PublishMinutes)};
}

void InMenu_TableSettings_Publish::ResetValues(lobby_time::LocalTime /*ExactTime*/, bool IsPublished,
                                               const std::string &url, int Day, int Hour, int Minute) {
  if (IsPublished) {
    if (UI_Field *f = PublishURL.get())
      f->Open(url);
    SetPublishDate(Day, Hour, Minute);
  }
  auto show = [IsPublished](auto *control) {
    if (control)
      IsPublished ? control->Show() : control->Hide();
  };
  show(PublishURL.get());
  show(PublishDate.get());
  show(PublishHour.get());
  show(PublishMinutes.get());
}

void InMenu_TableSettings_Publish::SetPublishDate(int Day, int Hour, int Minute) {
  const lobby_time::LocalTime now = lobby_time::Now();
  std::vector<std::string> labels;
  int selected = 0;
  for (int i = 0; i < DaysToShow; ++i) {
    const int day = DayOfMonth(now + std::chrono::days{i});
    labels.push_back(std::to_string(day));
    // Finds the first later day with the wanted number and otherwise stays at 0, today. If today
    // is 30 January the labels start 30, 31, 1, so Day 1 selects position 2.
    if (i > 0 && selected == 0 && day == Day)
      selected = i;
  }
  if (Toggle_Controller *d = PublishDate.get()) {
    d->Open(labels);
    d->Set_To(selected);
  }
  if (UI_SliderModifier *h = PublishHour.get())
    h->Set_It(Hour);
  if (UI_SliderModifier *m = PublishMinutes.get())
    m->Set_It(Minute / 5);
}

std::pair<CreateTables, std::string> InMenu_TableSettings_Publish::SaveData(CreateTables record) {
  // Tested before the switch is read, because for a player without publishing rights Open has put
  // the switch to off, which would unpublish the table.
  if (unseen_) {
    record.published = true;
    record.published_url = unseen_->first;
    record.published_date = unseen_->second;
    return {record, ""};
  }
  if (Pos(_Publish) != 0) {
    record.published = false;
    record.published_url.clear();
    record.published_date = 0;
    return {record, ""};
  }
  const std::string url = PublishURL ? PublishURL.get()->Get_Input() : std::string();
  if (url.empty())
    return {record, Warning_PublishURLMissing};
  record.published = true;
  record.published_url = url;
  // Unchanged positions give the stored time back, even one in the past; computing it from the
  // controls would move that table to today.
  if (storedDate_ && Positions() == storedAt_) {
    record.published_date = *storedDate_;
    return {record, ""};
  }
  const auto today = std::chrono::floor<std::chrono::days>(lobby_time::Now());
  const int day = std::max(0, Pos(PublishDate));
  // Local midnight plus the chosen offsets: option 2 with hour 21 and minute 30, saved on the 5th,
  // gives the 7th at 21:30. The days count from the day of saving, not of opening.
  const lobby_time::LocalTime at = today + std::chrono::days{day} + std::chrono::hours{SliderValue(PublishHour)} +
                                   std::chrono::minutes{SliderValue(PublishMinutes)};
  record.published_date = UnixOfLocal(at);
  return {record, ""};
}

// --- bonus bets and rebuys

void InMenu_TableSettings_BonusBets::Open(const std::string &tableType, bool TownBetsState, bool TownBetsPayout,
                                          int NumberOfRebuys, int RebuyAmount) {
  private_ = tableType == "private";
  // The switch comes before its payout because the town bets handler puts the payout back to
  // option 0.
  OpenYes(_townBets, TownBetsState);
  OpenYes(_townBetsPayout, TownBetsPayout);
  // Positions 0 to 5 are the count itself and 6 means unlimited: 3 stays 3, 100000 becomes 6 and a
  // negative count becomes 0. A private table gets 6 whatever was stored.
  OpenAt(_NumberOfRebuys, private_ ? 6 : (NumberOfRebuys > 5 ? 6 : std::max(0, NumberOfRebuys)));
  if (Toggle_Controller *r = _NumberOfRebuys.get())
    r->SetInter(!private_);
  Place(_RebuyAmount, RebuyAmount, &keptAmount_);
}

CreateTables InMenu_TableSettings_BonusBets::SaveData(CreateTables record) {
  record.town_bets_allowed = Pos(_townBets) == 0;
  record.town_bets_payout_low = record.town_bets_allowed && Pos(_townBetsPayout) == 0;
  const int amount = keptAmount_.Or(SliderPos(_RebuyAmount), SliderValue(_RebuyAmount));
  const int count = Pos(_NumberOfRebuys);
  // Without the group count is -1, which ends in the last branch unless the table is private. That
  // branch saves the amount as 0 as well, so a chosen amount doesn't outlive switching rebuys off.
  if (private_ || count >= 6) {
    record.rebuys_enabled = true;
    record.rebuys_max = kUnlimitedRebuys;
    record.rebuys_amount = amount;
  } else if (count >= 1) {
    record.rebuys_enabled = true;
    record.rebuys_max = count;
    record.rebuys_amount = amount;
  } else {
    record.rebuys_enabled = false;
    record.rebuys_max = record.rebuys_amount = 0;
  }
  return record;
}

// --- odds

int InMenu_TableSettings_OddsRule::Convert_OddsValueID(int multiple) {
  // A multiple missing from the list gives the last position, 8. A stored 7 thus shows as 1000,
  // and OpenValues keeps the 7 beside it.
  for (std::size_t i = 0; i < kOdds.size(); ++i)
    if (kOdds[i] == multiple)
      return static_cast<int>(i);
  return 8;
}
int InMenu_TableSettings_OddsRule::Convert_MaxOddsID(int amount) {
  for (std::size_t i = 0; i < kMaxOdds.size(); ++i)
    if (kMaxOdds[i] == amount)
      return static_cast<int>(i);
  return 8;
}
int InMenu_TableSettings_OddsRule::Convert_OddsValueWithID(int position) {
  return position >= 0 && position < 8 ? kOdds[position] : 1000;
}
int InMenu_TableSettings_OddsRule::Convert_MaxOddsWithID(int position) {
  return position >= 0 && position < 8 ? kMaxOdds[position] : 100000;
}

// Takes positions, not multiples. Kept values are dropped because they belong to the earlier
// positions; OpenValues puts its own back after the call.
void InMenu_TableSettings_OddsRule::Open(int Odds410, int Odds59, int Odds68, int MaxOdds) {
  for (KeptValue &k : kept_)
    k.Clear();
  OpenAt(_OddsOn410, Odds410);
  OpenAt(_Odds59, Odds59);
  OpenAt(_OddsOn68, Odds68);
  OpenAt(_MaxOdds, MaxOdds);
}

void InMenu_TableSettings_OddsRule::OpenValues(int odds410, int odds59, int odds68, int maxOdds) {
  const std::array<int, 4> at{Convert_OddsValueID(odds410), Convert_OddsValueID(odds59), Convert_OddsValueID(odds68),
                              Convert_MaxOddsID(maxOdds)};
  Open(at[0], at[1], at[2], at[3]);
  // Any later change of a group is the player's or the play type's: its stored value gives way.
  Toggle_Controller *groups[] = {_OddsOn410.get(), _Odds59.get(), _OddsOn68.get(), _MaxOdds.get()};
  for (int i = 0; i < 4; ++i)
    if (groups[i])
      groups[i]->ToggleEvent([this, i](int) { kept_[i].Clear(); });
  // Keep comes after Open, because Open clears kept_ and a later change of a group clears its
  // entry. A stored 7 has at[0] = 8, which converts to 1000, so it is reported as not shown
  // exactly.
  kept_[0].Keep(at[0], Convert_OddsValueWithID(at[0]) == odds410, odds410);
  kept_[1].Keep(at[1], Convert_OddsValueWithID(at[1]) == odds59, odds59);
  kept_[2].Keep(at[2], Convert_OddsValueWithID(at[2]) == odds68, odds68);
  kept_[3].Keep(at[3], Convert_MaxOddsWithID(at[3]) == maxOdds, maxOdds);
}

// These are positions in the lists: the bubble set stands for 2x, 2x, 2x and a maximum of 500, the
// other for 3x, 4x, 5x and 5000.
void InMenu_TableSettings_OddsRule::ChangeValues(bool Bubble) {
  if (Bubble)
    Open(1, 1, 1, 0);
  else
    Open(2, 3, 4, 3);
}

CreateTables InMenu_TableSettings_OddsRule::SaveData(CreateTables record) {
  record.x_odds_410 = kept_[0].Or(Pos(_OddsOn410), Convert_OddsValueWithID(Pos(_OddsOn410)));
  record.x_odds_59 = kept_[1].Or(Pos(_Odds59), Convert_OddsValueWithID(Pos(_Odds59)));
  record.xOdds68 = kept_[2].Or(Pos(_OddsOn68), Convert_OddsValueWithID(Pos(_OddsOn68)));
  record.max_odds = kept_[3].Or(Pos(_MaxOdds), Convert_MaxOddsWithID(Pos(_MaxOdds)));
  return record;
}

// --- roll type

void InMenu_TableSettings_RollType::Open(const std::string &TableType, bool Manual, int Timer) {
  private_ = TableType == "private";
  OpenAt(_rollSettings, Manual ? 0 : 1);
  if (UI_SliderModifier *t = _TimerNoMoreBets.get()) {
    // A private table has no timer: SaveData writes 0 for it, and a kept value from an earlier
    // opening is cleared.
    if (private_) {
      t->Hide();
      keptTimer_.Clear();
    } else {
      t->Show();
      Place(_TimerNoMoreBets, Timer, &keptTimer_);
    }
  }
}

CreateTables InMenu_TableSettings_RollType::SaveData(CreateTables record) {
  record.roll_type = Pos(_rollSettings) == 0 ? "manual" : "button";
  record.timer = private_ ? 0 : keptTimer_.Or(SliderPos(_TimerNoMoreBets), SliderValue(_TimerNoMoreBets));
  return record;
}

// --- layout

void InMenu_TableSettings_TableLayout::Open(bool field2PaysTwo, bool field12PaysTwo, bool noBarTwelve, bool putBets,
                                            bool buy59) {
  OpenYes(_field2, field2PaysTwo);
  OpenYes(_field12, field12PaysTwo);
  OpenYes(_dpdc, noBarTwelve);
  OpenYes(_putBets, putBets);
  OpenYes(_buy59, buy59);
}

void InMenu_TableSettings_TableLayout::ChangeValue(bool Bubble) { Open(true, Bubble, false, false, Bubble); }

CreateTables InMenu_TableSettings_TableLayout::SaveData(CreateTables record) {
  // Option 0 is stored as 2 and option 1 as 3, hence the + 2; the controller reads a 2 back as
  // option 0.
  record.field_amount_two = Pos(_field2) + 2;
  record.field_amount_twelve = Pos(_field12) + 2;
  record.bar_twelve = Pos(_dpdc) != 0;
  record.put_bets = Pos(_putBets) == 0;
  record.buy5and9 = Pos(_buy59) == 0;
  return record;
}

// --- limits

void InMenu_TableSettings_MinMax::Open(bool Bubble, bool NewTableFlag, bool PrivateTableFlag, int StartingValue,
                                       int MinimumBet, int MaximumBet, int MaxHopsAndHWS) {
  NewTable = NewTableFlag;
  PrivateTable = PrivateTableFlag;
  // The minimum's list of values has to be set before Place looks up a position, because the same
  // bet can lie elsewhere in the other list.
  if (UI_SliderModifier *m = _MinimumBet.get())
    m->Set_It(0, Bubble ? minimumValuesBubble : minimumValuesNotBubble);
  Place(_StartingBankroll, StartingValue, &kept_[0]);
  Place(_MinimumBet, MinimumBet, &kept_[1]);
  Place(_MaximumBet, MaximumBet, &kept_[2]);
  Place(_MaxHopsAndHWS, MaxHopsAndHWS, &kept_[3]);
  if (UI_SliderModifier *s = _StartingBankroll.get())
    s->SetInter(NewTable);
  for (auto *s : {_MinimumBet.get(), _MaximumBet.get(), _MaxHopsAndHWS.get()})
    if (s)
      s->SetInter(true);
}

void InMenu_TableSettings_MinMax::ChangeValues(bool Bubble) {
  if (Bubble)
    Open(true, NewTable, PrivateTable, 500, 1, 100, 250);
  else
    Open(false, NewTable, PrivateTable, 1500, 15, 5000, 250);
}

std::pair<CreateTables, std::string> InMenu_TableSettings_MinMax::SaveData(CreateTables record) {
  record.starting_bankroll = kept_[0].Or(SliderPos(_StartingBankroll), SliderValue(_StartingBankroll));
  record.bet_min = kept_[1].Or(SliderPos(_MinimumBet), SliderValue(_MinimumBet));
  record.bet_max = kept_[2].Or(SliderPos(_MaximumBet), SliderValue(_MaximumBet));
  record.max_hops = kept_[3].Or(SliderPos(_MaxHopsAndHWS), SliderValue(_MaxHopsAndHWS));
  // Equal limits pass; a minimum of 100 with a maximum of 50 warns. The record carries the limits
  // even then, unlike one with a refused name.
  return {record, record.bet_max < record.bet_min ? WarningMinMax : std::string()};
}

// --- payouts

void InMenu_TableSettings_Payouts::Open(bool PayoutMatrix, bool HopsPay, bool BuyBetVig, bool LayBetVig) {
  OpenYes(_HopsPay, HopsPay);
  OpenYes(_payoutMatrix, PayoutMatrix);
  // The matrix handler moves the hops to 16/31 on "FOR"; the stored choice wins.
  if (Toggle_Controller *h = _HopsPay.get())
    h->Set_To(HopsPay ? 0 : 1);
  OpenYes(_BuyBetVig, BuyBetVig);
  OpenYes(_LayBetVig, LayBetVig);
}

// Option 1 is no, so the buy vig goes to no for both kinds of play and the lay vig to yes except
// for bubble. Matrix and hops stay as they are.
void InMenu_TableSettings_Payouts::ChangeValue(bool Bubble) {
  if (Toggle_Controller *b = _BuyBetVig.get())
    b->Set_To(1);
  if (Toggle_Controller *l = _LayBetVig.get())
    l->Set_To(Bubble ? 1 : 0);
}

CreateTables InMenu_TableSettings_Payouts::SaveData(CreateTables record) {
  record.payout_matrix_TO = Pos(_payoutMatrix) == 0;
  // One toggle sets two numbers, 15 with 30 or 16 with 31, so the controller needs just hard_way
  // == 30 to restore it.
  const bool low = Pos(_HopsPay) == 0;
  record.easy_way = low ? 15 : 16;
  record.hard_way = low ? 30 : 31;
  record.vig_buy_before = Pos(_BuyBetVig) == 0;
  record.vig_lay_before = Pos(_LayBetVig) == 0;
  return record;
}

// --- controller

void InMenu_TableSettings_Controller::OpenHeader(bool IsPublisher) {
  if (Toggle_Controller *h = HeaderController.get())
    h->Open({}, IsPublisher);
}

// Doesn't touch TableCreationInfo, so opening again without a record gives the defaults until
// Get_Data has stored one.
void InMenu_TableSettings_Controller::Open_Default(const std::string &Table_Type, bool IsPublisher) {
  TableTypeOn = Table_Type;
  OpenHeader(IsPublisher);
  if (InMenu_TableSettings_Payouts *p = Payouts.get())
    p->Open(true, true, true, false);
  if (InMenu_TableSettings_TableLayout *l = TableLayout.get())
    l->Open(true, false, false, false, false);
  if (InMenu_TableSettings_GeneralSettings *g = GeneralSettings.get())
    g->Open("", TablePlayType::Traditional, false, true);
  if (InMenu_TableSettings_BonusBets *b = BonusBets.get())
    b->Open(Table_Type, true, true, 1, 1500);
  if (InMenu_TableSettings_OddsRule *o = OddsRule.get())
    o->Open(2, 3, 4, 3);
  if (InMenu_TableSettings_RollType *r = RollType.get())
    r->Open(Table_Type, false, 10);
  if (InMenu_TableSettings_MinMax *m = MinMax.get())
    m->Open(false, true, Table_Type == "private", 1500, 15, 5000, 250);
  if (InMenu_TableSettings_Publish *p = Live.get())
    p->Open(lobby_time::Now(), IsPublisher, "", false, 0, 21, 0);
}

void InMenu_TableSettings_Controller::Open(bool IsPublisher, const std::string &TableType,
                                           std::optional<CreateTables> NewTable) {
  // A given record replaces the remembered one; without one the last record saved or opened is
  // shown again.
  if (NewTable)
    TableCreationInfo = std::move(NewTable);
  if (!TableCreationInfo) {
    Open_Default(TableType, IsPublisher);
    return;
  }
  TableTypeOn = TableType;
  const CreateTables &r = *TableCreationInfo;
  const TablePlayType playType = InMenu_TableSettings_GeneralSettings::Get_TablePlayType(r);
  const bool isPrivate = TableType == "private";
  OpenHeader(IsPublisher);
  // The general panel opens first because setting the play type fills the limits, odds, vigs and
  // layout with standard values, which the stored ones below then overwrite. Moved further down,
  // it would wipe them out.
  if (InMenu_TableSettings_GeneralSettings *g = GeneralSettings.get())
    g->Open(r.name, playType, r.buylay_min, r.crapless_payout);
  if (InMenu_TableSettings_MinMax *m = MinMax.get())
    m->Open(playType == TablePlayType::Bubble, false, isPrivate, r.starting_bankroll, r.bet_min, r.bet_max,
            r.max_hops);
  if (InMenu_TableSettings_OddsRule *o = OddsRule.get())
    o->OpenValues(r.x_odds_410, r.x_odds_59, r.xOdds68, r.max_odds);
  if (InMenu_TableSettings_BonusBets *b = BonusBets.get())
    b->Open(TableType, r.town_bets_allowed, r.town_bets_payout_low, r.rebuys_enabled ? r.rebuys_max : 0,
            r.rebuys_amount);
  if (InMenu_TableSettings_RollType *rt = RollType.get())
    rt->Open(TableType, r.roll_type == "manual", r.timer);
  if (InMenu_TableSettings_TableLayout *l = TableLayout.get())
    l->Open(r.field_amount_two == 2, r.field_amount_twelve == 2, !r.bar_twelve, r.put_bets, r.buy5and9);
  if (InMenu_TableSettings_Payouts *p = Payouts.get())
    p->Open(r.payout_matrix_TO, r.hard_way == 30, r.vig_buy_before, r.vig_lay_before);
  if (InMenu_TableSettings_Publish *p = Live.get()) {
    const bool publisher = IsPublisher && !isPrivate;
    if (r.published)
      p->OpenStored(publisher, r.published_url, r.published_date);
    else
      p->Open(lobby_time::Now(), publisher, "", false, 0, 21, 0);
  }
}

// Starts from an empty record, so fields that no panel writes keep their defaults. The panels
// present save even after a warning; the first warning wins, in the order name, publishing,
// limits, and the caller then gets no record.
std::pair<std::optional<CreateTables>, std::string> InMenu_TableSettings_Controller::Get_Data() {
  CreateTables record;
  record.type = TableTypeOn;
  std::string warning;
  if (InMenu_TableSettings_GeneralSettings *g = GeneralSettings.get())
    std::tie(record, warning) = g->SaveData(record);
  if (TableTypeHasPublishing(TableTypeOn))
    if (InMenu_TableSettings_Publish *p = Live.get()) {
      auto [saved, publishWarning] = p->SaveData(record);
      record = saved;
      if (warning.empty())
        warning = publishWarning;
    }
  if (InMenu_TableSettings_BonusBets *b = BonusBets.get())
    record = b->SaveData(record);
  if (InMenu_TableSettings_OddsRule *o = OddsRule.get())
    record = o->SaveData(record);
  if (InMenu_TableSettings_RollType *r = RollType.get())
    record = r->SaveData(record);
  if (InMenu_TableSettings_TableLayout *l = TableLayout.get())
    record = l->SaveData(record);
  std::string limitsWarning;
  if (InMenu_TableSettings_MinMax *m = MinMax.get())
    std::tie(record, limitsWarning) = m->SaveData(record);
  if (InMenu_TableSettings_Payouts *p = Payouts.get())
    record = p->SaveData(record);
  // Stored before the warning is looked at, so opening the menu again after a refusal shows what
  // the panels saved.
  TableCreationInfo = record;
  if (warning.empty())
    warning = limitsWarning;
  if (!warning.empty())
    return {std::nullopt, warning};
  return {record, ""};
}
