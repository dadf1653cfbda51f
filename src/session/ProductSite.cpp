/*
 * Derives page addresses and the bare host name from a single setting, which is read again on each
 * call.
 */
#include "session/ProductSite.h"

#include "platform/services/WebPages.h"
#include "platform/store/Settings.h"

namespace velmora::session {
namespace {

std::string SiteAddress() {
  std::string site = platform::Settings::Current().GetString("sites.product");
  while (!site.empty() && site.back() == '/')
    site.pop_back();
  return site;
}

} // namespace

std::string ProductSitePage(std::string_view query) { return SiteAddress() + "/" + std::string(query); }

std::string ProductSiteDomain() {
  std::string host = SiteAddress();
  if (const auto scheme = host.find("://"); scheme != std::string::npos)
    host.erase(0, scheme + 3);
  // The path is cut before the user and port are looked for, so an '@' or ':' inside it cannot
  // mislead them: "velmora.example:8080/x@y" gives "velmora.example".
  host = host.substr(0, host.find_first_of("/?#"));
  if (const auto user = host.rfind('@'); user != std::string::npos)
    host.erase(0, user + 1);
  if (const auto port = host.rfind(':'); port != std::string::npos && host.find(']') == std::string::npos)
    host.erase(port);
  return host;
}

bool OpenProductSitePage(std::string_view query) {
  return platform::services::WebPages::Open(ProductSitePage(query));
}

} // namespace velmora::session
