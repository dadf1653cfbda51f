#pragma once
// The table set-up's entry from the lobby and the practice-table cards, and the last table request,
// kept for the retry of the table-join-error dialog.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/TableRoot.h"
#include "session/Tables.h"
#include "session/WireDate.h"

class UIMFTable : public platform::Component {
public:
  static inline UIMFTable *ins = nullptr;

  // The last request, for the whole run of the app.
  static inline std::string SavedTableID;
  static inline bool Published = false;
  static inline std::optional<NeededToJoinTableDB> TableJoin;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // With guest, sits down at the practice table `record`; otherwise only shows the loading screen and
  // remembers the request.
  static void SetTableValueFromDB(const Tables &record, const std::string &tableID, bool fromStart,
                                  bool guest, bool published);
  // Shows the loading screen and repeats the last table request.
  virtual void ReTryingTable();
  // The admin's name: the first entry that starts with "admin#", without the marker; empty when none.
  static std::string Get_Admin_TableStatus(const std::vector<std::string> &connectedPlayers,
                                           const std::string &ownName);

  // Time conversions of the lobby and the table settings, all in the device's local time zone.
  // The Unix seconds of that local date and time (seconds 0); out-of-range fields carry over as a
  // calendar does (day 32 of January is the 1st of February).
  static std::int64_t ConvertUnixTimestampToLocalTime(int year, int month, int day, int hour, int minute);
  // "yyyy-MM-dd".
  static std::string ConvertUnixTimestampToLocalTime_Date(std::int64_t unixSeconds);
  // "HH:mm local".
  static std::string ConvertUnixTimestampToLocalTime_Hour(std::int64_t unixSeconds);
  // The moment itself as a date-time value; shown through the two above, so in local time.
  static velmora::wire::Date ConvertUnixTimestampToLocalTime_ActualDate(std::int64_t unixSeconds);
  static velmora::wire::Date ConvertUnixTimestampToLocalTime_HourINT(std::int64_t unixSeconds);
  // The Unix seconds of a date-time value.
  static std::int64_t UnixSecondsOf(velmora::wire::Date date);
  // Now, in Unix seconds: the system clock unless a test set `NowSource`.
  static std::int64_t NowUnixSeconds();
  static inline std::function<std::int64_t()> NowSource;
};
