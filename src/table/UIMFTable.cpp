/*
 * Keeps the last table request in statics and, for a guest, also seats the player by filling the
 * hub's current table and setting up the table screen. A retry replays the stored request with
 * guest off, so it shows the loading screen and stores the request again without seating anyone.
 * The other functions pick the admin's name out of a player list and convert between Unix seconds,
 * local calendar fields and the wire date.
 */
#include "table/UIMFTable.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "round/DiceManager.h"
#include "table/GameTable_SetUI.h"
#include "table/UIManager.h"

namespace {

void ShowLoadingScreen() {
  if (UIManager::ins != nullptr && UIManager::ins->LoadingScreen != nullptr)
    UIManager::ins->LoadingScreen->SetActive(true);
}

} // namespace

void UIMFTable::SetTableValueFromDB(const Tables &record, const std::string &tableID, bool fromStart,
                                    bool guest, bool published) {
  ShowLoadingScreen();
  SavedTableID = tableID;
  Published = published;
  if (guest && UIManager::ins != nullptr) {
    // The hub's copy takes the id passed in and counts the admin as joined; the request stored
    // below keeps the record as it came.
    Tables table = record;
    table.id = tableID;
    table.adminJoined = true;
    UIManager::ins->CurrentTableDetail = table;
    GameTable_SetUI::Table_Private_SetUI(true, false, nullptr, -1);
    if (DiceManager::ins != nullptr)
      DiceManager::ins->PuckNumber = 0;
    GameTable_SetUI::OpenEmptyHistoryTabs();
  }
  TableJoin.emplace(record, fromStart);
}

void UIMFTable::ReTryingTable() {
  ShowLoadingScreen();
  if (!TableJoin)
    return;
  // Copied out first: the call takes the record by reference and re-emplaces TableJoin, which
  // destroys the stored record before the new one is built from it.
  const NeededToJoinTableDB request = *TableJoin;
  SetTableValueFromDB(request.CurrentTable, request.CurrentTable.id, request.SetItFromstart, false,
                      Published);
}

std::string UIMFTable::Get_Admin_TableStatus(const std::vector<std::string> &connectedPlayers,
                                             const std::string & /*ownName*/) {
  for (const std::string &entry : connectedPlayers)
    if (GameTable_SetUI::IsAdminEntry(entry))
      return entry.substr(GameTable_SetUI::kAdminMarker.size());
  return {};
}

namespace {

std::tm LocalFields(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  // A failed conversion leaves all fields zero, which the formatters print as "1900-01-00" and
  // "00:00 local".
  if (localtime_r(&t, &fields) == nullptr)
    fields = std::tm{};
  return fields;
}

} // namespace

std::int64_t UIMFTable::ConvertUnixTimestampToLocalTime(int year, int month, int day, int hour, int minute) {
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = 0;
  // The zone's own rules say whether summer time holds on that day.
  fields.tm_isdst = -1;
  // mktime returns -1 for a time it cannot represent, the same value as one second before the
  // epoch.
  return static_cast<std::int64_t>(std::mktime(&fields));
}

std::string UIMFTable::ConvertUnixTimestampToLocalTime_Date(std::int64_t unixSeconds) {
  const std::tm fields = LocalFields(unixSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                fields.tm_mday);
  return text;
}

std::string UIMFTable::ConvertUnixTimestampToLocalTime_Hour(std::int64_t unixSeconds) {
  const std::tm fields = LocalFields(unixSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d local", fields.tm_hour, fields.tm_min);
  return text;
}

velmora::wire::Date UIMFTable::ConvertUnixTimestampToLocalTime_ActualDate(std::int64_t unixSeconds) {
  return velmora::wire::Date(std::chrono::seconds(unixSeconds));
}

velmora::wire::Date UIMFTable::ConvertUnixTimestampToLocalTime_HourINT(std::int64_t unixSeconds) {
  return ConvertUnixTimestampToLocalTime_ActualDate(unixSeconds);
}

std::int64_t UIMFTable::UnixSecondsOf(velmora::wire::Date date) {
  // Rounds down before 1970 too: -1.5 s gives -2, where a plain duration_cast would give -1.
  return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::int64_t UIMFTable::NowUnixSeconds() {
  if (NowSource)
    return NowSource();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
