/*
 * Builds request addresses as text and sends nothing itself. Game and Coin start a builder on one
 * of two bases, and each method adds its path and ends with str(). Fixed text goes in through Path
 * with its slashes written out, and caller values go in through Segment or Query. Nothing is
 * cached, so an address reflects the server set in use when it was built.
 */
#include "session/Links.h"

#include "platform/net/UrlBuilder.h"
#include "platform/store/Settings.h"
#include "session/TSocketManager.h"

namespace {

using platform::net::UrlBuilder;

bool OnDev() { return TSocketManager::ins && TSocketManager::ins->ItsOnDev; }

// Both arguments are setting names, not addresses; the chosen one is looked up on each call.
std::string Base(const char *dev, const char *live) {
  return platform::Settings::Current().GetString(OnDev() ? dev : live);
}

// The builder is moved into the return value, so no caller is left with a reference to the
// temporary.
UrlBuilder Game(std::string_view path) { return std::move(UrlBuilder(Links::ServerLink()).Path(path)); }
UrlBuilder Coin(std::string_view path) { return std::move(UrlBuilder(Links::MySQLServerLink()).Path(path)); }

// A table list that comes back in the compact columnar form JsonParsing decodes.
std::string CompactTableList(std::string_view table_id, std::string_view list, std::string_view tab) {
  // `list` is added as fixed path text, so it must bring its own slashes and must not come from a
  // user. `table_id` and `tab` go through Segment. Both query values belong to the compact form.
  return Game("tables/table/")
      .Segment(table_id)
      .Path(list)
      .Segment(tab)
      .Query("compress", "1")
      .Query("header", "true")
      .str();
}

} // namespace

std::string Links::ServerLink() { return Base("servers.dev.rest", "servers.live.rest"); }
// Plain concatenation, not the builder: the base setting has to end with "/", or the last part of
// its path would run into "updates/".
std::string Links::ServerSocketLink() { return ServerLink() + "updates/"; }
std::string Links::MySQLServerLink() { return Base("coins.dev_rest", "coins.rest"); }

std::string Links::NewLoginlink() { return Game("auth/login").str(); }
std::string Links::CreateTables() { return Game("tables").str(); }
// UpdateTable and DeleteTable give the same address for one id, so the address alone does not tell
// the two requests apart.
std::string Links::UpdateTable(std::string_view table_id) { return Game("tables/").Segment(table_id).str(); }
std::string Links::DeleteTable(std::string_view table_id) { return Game("tables/").Segment(table_id).str(); }
// The kind takes the place in the path where the two methods above put a table id.
std::string Links::GetTableByType(std::string_view kind) { return Game("tables/").Segment(kind).str(); }
std::string Links::GetTablePlayersGroup(std::string_view table_id) {
  return Game("tables/table/").Segment(table_id).str();
}
std::string Links::AskForNewBankRoll() { return Game("tables/rebuy").str(); }
std::string Links::FindUserID() { return Game("admin/users/findUser/").str(); }

std::string Links::GetTableHistoryURL(std::string_view table_id, std::string_view shooter,
                                      std::string_view roll, std::string_view player) {
  // The path order is table, shooter, roll, player. All four are plain text, so the compiler
  // cannot catch two swapped arguments.
  return Game("users/user-table-history/roll/")
      .Segment(table_id)
      .Segment(shooter)
      .Segment(roll)
      .Segment(player)
      .str();
}

std::string Links::GetTableChartPerPlayer(std::string_view table_id, std::string_view player) {
  // The path piece starts and ends with "/", which separates the table id before it from the
  // player after it.
  return Game("tables/").Segment(table_id).Path(GetTableChaerPerPlayer2).Segment(player).str();
}

// Takes roll before shooter, the reverse of GetTableHistoryURL. The page size becomes text to fit
// a path segment, and the flag is sent as the words "True" or "False", with capitals.
std::string Links::Leaderboard(std::string_view table_id, int page_size, std::string_view tab,
                               std::string_view roll, std::string_view shooter, bool latest_roll) {
  return Game("tables/")
      .Segment(table_id)
      .Path("/leaderboard/")
      .Segment(std::to_string(page_size))
      .Segment(tab)
      .Path("/")
      .Query("roll", roll)
      .Query("shooter", shooter)
      .Query("latestRoll", latest_roll ? "True" : "False")
      .str();
}

std::string Links::RollHistory(std::string_view table_id, std::string_view tab) {
  return CompactTableList(table_id, "/roll_history/", tab);
}

std::string Links::Shooters(std::string_view table_id, std::string_view tab) {
  return CompactTableList(table_id, "/shooters/", tab);
}

// From here on the addresses use the coin service's base, which follows the same dev or live
// switch under its own setting names.
std::string Links::MySQL_Login() { return Coin("login").str(); }
std::string Links::MySQL_AvailableCoins() { return Coin("User/AvailableCoins").str(); }
std::string Links::MySQL_TipDealer() { return Coin("User/TipDealer").str(); }
std::string Links::MySQL_PostPurchaseCoinToServer() { return Coin("User/CoinPurchase").str(); }
std::string Links::MySQL_PurchaseHistory() { return Coin("User/UserActions").str(); }
std::string Links::MYSQL_GetReceiptInfo() { return Coin("User/GetReceiptInfo").str(); }
std::string Links::MYSQL_GetTransferMessage() { return Coin("User/GetMessage").str(); }

std::string Links::VideoCallToken(std::string_view channel, std::string_view role, std::string_view tokenType,
                                  std::string_view account) {
  // Read straight from one setting, so the dev or live switch does not affect this address.
  return UrlBuilder(platform::Settings::Current().GetString("video.token_url"))
      .Segment(channel)
      .Segment(role)
      .Segment(tokenType)
      .Segment(account)
      .str();
}
