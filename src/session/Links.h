#pragma once
// The server bases and REST paths. The bases are settings; which server set they come from is read
// from the socket manager each time a link is built (the live set when there is no manager). Values
// that go into a path or a query are percent-encoded, so an id or a name can never address another
// resource.

#include <string>
#include <string_view>

class Links {
public:
  Links() = delete;

  // The game server's REST base, ending with "/".
  static std::string ServerLink();
  // The socket base: the REST base followed by "updates/".
  static std::string ServerSocketLink();
  // The credit-coin service's base, ending with "/".
  static std::string MySQLServerLink();

  static std::string NewLoginlink();
  static std::string CreateTables();
  static std::string UpdateTable(std::string_view table_id);
  static std::string DeleteTable(std::string_view table_id);
  // kind: "private", "group" or "published"
  static std::string GetTableByType(std::string_view kind);
  static std::string GetTablePlayersGroup(std::string_view table_id);
  static std::string AskForNewBankRoll();
  static std::string FindUserID();
  static std::string GetTableHistoryURL(std::string_view table_id, std::string_view shooter,
                                        std::string_view roll, std::string_view player);
  static std::string GetTableChartPerPlayer(std::string_view table_id, std::string_view player);
  // The bare path piece of the bankroll chart, without a base.
  static constexpr const char *GetTableChaerPerPlayer2 = "/user-bankroll-history/";
  static std::string Leaderboard(std::string_view table_id, int page_size, std::string_view tab,
                                 std::string_view roll, std::string_view shooter, bool latest_roll);
  static std::string RollHistory(std::string_view table_id, std::string_view tab);
  static std::string Shooters(std::string_view table_id, std::string_view tab);

  // The video call's channel token: the setting video.token_url + channel/role/tokenType/account.
  static std::string VideoCallToken(std::string_view channel, std::string_view role, std::string_view tokenType,
                                    std::string_view account);

  static std::string MySQL_Login();
  static std::string MySQL_AvailableCoins();
  static std::string MySQL_TipDealer();
  static std::string MySQL_PostPurchaseCoinToServer();
  static std::string MySQL_PurchaseHistory();
  static std::string MYSQL_GetReceiptInfo();
  static std::string MYSQL_GetTransferMessage();
};
