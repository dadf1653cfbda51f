#pragma once
// The product site, where accounts are made, confirmed and given new passwords. Its address is the
// setting "sites.product"; the game opens its pages in the browser.

#include <string>
#include <string_view>

namespace velmora::session {

// The site's page for a query such as "?showlogin": the address without its trailing "/", then
// "/" and the query.
std::string ProductSitePage(std::string_view query);
// The site's host name, as the player reads it ("velmora.example").
std::string ProductSiteDomain();
// Opens the page in the browser; false when it could not be opened.
bool OpenProductSitePage(std::string_view query);

} // namespace velmora::session
