/*
 * Declares the sections as scene components joined by Ref to their controls. Open methods put
 * values in, and each SaveData takes a CreateTables by value and returns one, so the result of one
 * section can be handed on to the next. References run both ways between sections and the
 * Toggle_Controller subclasses, whose OnValueChanged overrides can reach whatever depends on the
 * choice. Sections whose controls cover only some values hold KeptValue members, which take part
 * in saving only if opening has filled them first.
 */
#pragma once
// The sections of the table creation and settings screen: each puts a table's values onto its option
// groups, sliders and fields and writes them back into a CreateTables record; the controller opens
// them together and collects them with the first warning.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lobby/LobbyTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "session/CreateTables.h"
#include "ui/Toggle_Controller.h"
#include "ui/UI_Field.h"
#include "ui/UI_SliderModifier.h"

// The sections that react to a change of play type take only a Bubble flag, so Traditional and
// Crapless look the same to them.
enum class TablePlayType { Traditional = 0, Crapless = 1, Bubble = 2 };
// The enumerators number themselves from 0, so they are list places and not multiples: Ten is 5
// and OneHundred is 7. An entry inserted in the middle shifts all those after it.
enum class OddsValueSet { One, Two, Three, Four, Five, Ten, Twenty, OneHundred, OneThousand };
// Also numbered by place from 0: FiveHundred is 0 and TenK is 4, so a value must not be read as an
// amount.
enum class MaxOddsValueSet { FiveHundred, OneK, Twok, FiveK, TenK, FifTeenK, TwentyFiveK, FiftyK, OneHundredk };

// Tables whose rules include the publishing section.
bool TableTypeHasPublishing(const std::string &type);

// A stored value no control position stands for (odds of 7x, a bankroll off the list). It is written
// back while its control still shows the position it opened on, so opening and saving loses nothing.
struct KeptValue {
  // Consulted only while a value is held, so the -1 has no effect before Keep runs.
  int position = -1;
  std::optional<std::int64_t> value;
  // Replaces whatever was kept before. A representable value leaves nothing held, because the
  // control alone can then give it back.
  void Keep(int openedAt, bool representable, std::int64_t stored) {
    position = openedAt;
    value = representable ? std::nullopt : std::optional<std::int64_t>(stored);
  }
  // Leaves the position alone: without a value, Or returns the fresh reading wherever the control
  // stands.
  void Clear() { value.reset(); }
  // With 7 kept at position 4, Or(4, 5) gives 7 and Or(5, 10) gives 10. Moving away and back to 4
  // gives 7 again, since nothing here drops the value. T must be wide enough for the stored
  // number, as the cast does not check.
  template <class T> T Or(int nowAt, T fresh) const {
    return value && nowAt == position ? static_cast<T>(*value) : fresh;
  }
};

// Declared ahead because the toggle classes below refer to sections that in turn hold those same
// toggle classes.
class InMenu_TableSettings_MinMax;
class InMenu_TableSettings_OddsRule;
class InMenu_TableSettings_Payouts;
class InMenu_TableSettings_TableLayout;
class InMenu_TableSettings_Publish;

// The play type reaches furthest of the toggles: the four sections referenced here are the ones
// with a ChangeValue or ChangeValues method taking a Bubble flag.
class Toggle_Controller_TableType : public Toggle_Controller {
public:
  platform::Ref<Toggle_Controller> CraplessPayout;
  platform::Ref<InMenu_TableSettings_MinMax> MinMax;
  platform::Ref<InMenu_TableSettings_OddsRule> OddsRule;
  platform::Ref<InMenu_TableSettings_Payouts> Payouts;
  platform::Ref<InMenu_TableSettings_TableLayout> Layout;
  void OnValueChanged(int id) override;
};

class Toggle_Controller_PayoutMatrix : public Toggle_Controller {
public:
  platform::Ref<Toggle_Controller> HopsPay;
  void OnValueChanged(int id) override;
};

// Refers back to the Publish section, which holds this toggle as _Publish, so the two must be
// linked to each other in the scene.
class Toggle_Controller_Publisher : public Toggle_Controller {
public:
  platform::Ref<InMenu_TableSettings_Publish> PublishController;
  void OnValueChanged(int id) override;
};

class Table_Controller_TownBets : public Toggle_Controller {
public:
  platform::Ref<Toggle_Controller> TownBetsPayout;
  void OnValueChanged(int id) override;
};

class InMenu_TableSettings_GeneralSettings : public platform::Component {
public:
  platform::Ref<UI_Field> TableName;
  platform::Ref<Toggle_Controller_TableType> TableType;
  platform::Ref<Toggle_Controller> CraplessPayout;
  platform::Ref<Toggle_Controller> MinBuyLay;
  // The limits and the warning texts are plain public members, so a scene or a caller may replace
  // these defaults.
  int TableName_MinLength = 3;
  int TableName_MaximumLength = 20;
  std::string Warning_TableNameMissing = "!!!";
  std::string Warning_TableNameTooShort = "!!!";
  std::string Warning_TableNameTooLong = "!!!";

  void Open(const std::string &Table_Name, TablePlayType playType, bool MBuyLay, bool PayoutMode);
  // Returns a text beside the record because this section takes input that can be refused, as
  // Publish and MinMax do; the other sections return the record alone.
  std::pair<CreateTables, std::string> SaveData(CreateTables record);
  // Static, so a record's play type can be worked out without an open screen.
  static TablePlayType Get_TablePlayType(const CreateTables &record);
};

class InMenu_TableSettings_Publish : public platform::Component {
public:
  platform::Ref<Toggle_Controller_Publisher> _Publish;
  platform::Ref<UI_Field> PublishURL;
  platform::Ref<Toggle_Controller> PublishDate;
  platform::Ref<UI_SliderModifier> PublishHour;
  platform::Ref<UI_SliderModifier> PublishMinutes;
  int DaysToShow = 7;
  lobby_time::LocalTime exactTime{};
  std::string Warning_PublishURLMissing = "Enter the address of the live table";

  void Open(lobby_time::LocalTime ExactTime, bool IsPublisher, const std::string &PublishURLText, bool IsPublished,
            int Day, int Hour, int Minute);
  // Opens on a stored publish time, which is kept while the player leaves the day, hour and minute.
  void OpenStored(bool IsPublisher, const std::string &url, std::int64_t publishedDate);
  void ResetValues(lobby_time::LocalTime ExactTime, bool IsPublished, const std::string &url, int Day, int Hour,
                   int Minute);
  struct Parsed {
    lobby_time::LocalTime local;
    int day, hour, minute;
  };
  // Static, so it splits a stored date without reading or changing the section's controls.
  static Parsed ParseData(std::int64_t Date);
  std::pair<CreateTables, std::string> SaveData(CreateTables record);

private:
  void SetPublishDate(int Day, int Hour, int Minute);
  // Does the work of a KeptValue for a time spread over several controls: one position number is
  // not enough, so storedAt_ holds a list to compare with what Positions() reports.
  std::optional<std::int64_t> storedDate_;
  // The stored publishing of a table opened without the rights to change it.
  std::optional<std::pair<std::string, std::int64_t>> unseen_;
  std::vector<int> storedAt_;
  std::vector<int> Positions();
};

class InMenu_TableSettings_BonusBets : public platform::Component {
public:
  platform::Ref<Table_Controller_TownBets> _townBets;
  platform::Ref<Toggle_Controller> _townBetsPayout;
  platform::Ref<Toggle_Controller> _NumberOfRebuys;
  platform::Ref<UI_SliderModifier> _RebuyAmount;

  void Open(const std::string &tableType, bool TownBetsState, bool TownBetsPayout, int NumberOfRebuys,
            int RebuyAmount);
  CreateTables SaveData(CreateTables record);

private:
  bool private_ = false;
  // The rebuy amount sits on a slider, so a stored amount between its steps needs keeping; the
  // toggles for the town bets are plain yes or no.
  KeptValue keptAmount_;
};

class InMenu_TableSettings_OddsRule : public platform::Component {
public:
  platform::Ref<Toggle_Controller> _OddsOn410, _Odds59, _OddsOn68, _MaxOdds;

  void Open(int Odds410, int Odds59, int Odds68, int MaxOdds);
  // Opens on stored values, keeping any no position stands for.
  void OpenValues(int odds410, int odds59, int odds68, int maxOdds);
  void ChangeValues(bool Bubble);
  // The converters come in pairs: the two ending in ID turn a multiple or an amount into a
  // position, and the two WithID turn a position back. A change to one list has to be made in both
  // directions.
  static int Convert_OddsValueID(int multiple);
  static int Convert_MaxOddsID(int amount);
  static int Convert_OddsValueWithID(int position);
  static int Convert_MaxOddsWithID(int position);
  CreateTables SaveData(CreateTables record);

private:
  // One slot for each of the four toggles, so moving one of them gives up only its own stored
  // value.
  KeptValue kept_[4];
};

class InMenu_TableSettings_RollType : public platform::Component {
public:
  platform::Ref<Toggle_Controller> _rollSettings;
  platform::Ref<UI_SliderModifier> _TimerNoMoreBets;

  void Open(const std::string &TableType, bool Manual, int Timer);
  CreateTables SaveData(CreateTables record);

private:
  bool private_ = false;
  KeptValue keptTimer_;
};

// Every setting here is a bool, which a two-way choice can always show, so this section needs no
// KeptValue.
class InMenu_TableSettings_TableLayout : public platform::Component {
public:
  platform::Ref<Toggle_Controller> _field2, _field12, _dpdc, _putBets, _buy59;

  void Open(bool field2PaysTwo, bool field12PaysTwo, bool noBarTwelve, bool putBets, bool buy59);
  void ChangeValue(bool Bubble);
  CreateTables SaveData(CreateTables record);
};

class InMenu_TableSettings_MinMax : public platform::Component {
public:
  platform::Ref<UI_SliderModifier> _StartingBankroll, _MinimumBet, _MaximumBet, _MaxHopsAndHWS;
  // Minimum bets are listed separately for Bubble and for the other play types, matching the flag
  // that Open and ChangeValues take.
  std::vector<int> minimumValuesBubble;
  std::vector<int> minimumValuesNotBubble;
  // As worded, equal limits are acceptable; only a maximum below the minimum is refused.
  std::string WarningMinMax = "The maximum bet must not be below the minimum bet";
  bool NewTable = true;
  bool PrivateTable = false;

  void Open(bool Bubble, bool NewTableFlag, bool PrivateTableFlag, int StartingValue, int MinimumBet, int MaximumBet,
            int MaxHopsAndHWS);
  void ChangeValues(bool Bubble);
  std::pair<CreateTables, std::string> SaveData(CreateTables record);

private:
  KeptValue kept_[4];
};

class InMenu_TableSettings_Payouts : public platform::Component {
public:
  platform::Ref<Toggle_Controller_PayoutMatrix> _payoutMatrix;
  platform::Ref<Toggle_Controller> _HopsPay, _BuyBetVig, _LayBetVig;

  void Open(bool PayoutMatrix, bool HopsPay, bool BuyBetVig, bool LayBetVig);
  void ChangeValue(bool Bubble);
  CreateTables SaveData(CreateTables record);
};

class InMenu_TableSettings_Controller : public platform::Component {
public:
  std::string _Title;
  platform::Ref<Toggle_Controller> HeaderController;
  platform::Ref<InMenu_TableSettings_GeneralSettings> GeneralSettings;
  platform::Ref<InMenu_TableSettings_BonusBets> BonusBets;
  platform::Ref<InMenu_TableSettings_OddsRule> OddsRule;
  platform::Ref<InMenu_TableSettings_RollType> RollType;
  platform::Ref<InMenu_TableSettings_TableLayout> TableLayout;
  platform::Ref<InMenu_TableSettings_MinMax> MinMax;
  platform::Ref<InMenu_TableSettings_Payouts> Payouts;
  // This is the Publish section, under a different name from its class.
  platform::Ref<InMenu_TableSettings_Publish> Live;
  std::optional<CreateTables> TableCreationInfo;
  std::string TableTypeOn;

  void Open(bool IsPublisher, const std::string &TableType, std::optional<CreateTables> NewTable);
  void Open_Default(const std::string &Table_Type, bool IsPublisher);
  // The record is optional, so a caller has to test it before use and not rely on the text alone.
  std::pair<std::optional<CreateTables>, std::string> Get_Data();
  // Changes the stored string only; no text control is touched here.
  void ChangeTitle(const std::string &NewTitle) { _Title = NewTitle; }

private:
  void OpenHeader(bool IsPublisher);
};
